// The creation methods as a host calls them on a sited control: what each makes on the current
// layer, what it reports, the lines that split what they cross, and what is refused.
#include <algorithm>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Sphere.h"

namespace {

using CreationMethods = bim::test::SitedControl;
// Works out as 0x10001. The other tests put their layer on flag 0x1 alone, so the 0x10000 bit is
// what makes the layer of the crossing test a different kind.
constexpr LONG kCalculationLayer = 0x10000 | 0x1;

}  // namespace

// A table of calls, run twice over in meaning: the handle answered must be non-zero exactly when
// the entity is made, and event 1 must carry that same handle or not come at all. The last
// argument of every case asks for the notification, since without it the event could not be
// checked.
TEST_F(CreationMethods, EachMethodMakesItsEntityOrAnswersZeroForWhatItRefuses) {
  CurrentLayer("Dibujo", 0x1);
  double p[3] = {1, 2, 3}, q[3] = {4, 2, 3}, r[3] = {4, 5, 3}, s[3] = {1, 5, 3};
  // Coordinates go as flat arrays, three doubles to a point, with the count passed beside them.
  // That lets the refused cases reuse the same data: two holds two points and cloud three, and
  // passing a count of 1 is enough to make either one too short.
  double two[6] = {0, 0, 0, 1, 0, 0}, cloud[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0}, up[3] = {0, 0, 1};
  // Triangles name points from zero, so with three points the valid indices are 0 to 2. The 3 in
  // outside is one past the end and must get the whole cloud refused.
  LONG inside[3] = {0, 1, 2}, outside[3] = {0, 1, 3}, flags[3] = {}, cloudFlags[3] = {};
  double values[3] = {1, 2, 3};
  struct Case {
    const char* what;
    DISPID id;
    std::vector<CComVariant> args;
    bool made;
  };
  const CComVariant yes = CComVariant::Bool(true), no = CComVariant::Bool(false);
  const Case cases[] = {
      {"point", 2101, {CComVariant(p), CComVariant(SHORT(1)), CComVariant(LONG(77)), yes}, true},
      {"polyline", 2106, {CComVariant(two), CComVariant(LONG(2)), no, CComVariant(LONG(5)), yes}, true},
      {"polyline of one point", 2106, {CComVariant(two), CComVariant(LONG(1)), no, CComVariant(LONG(5)), yes}, false},
      {"face", 2201, {CComVariant(p), CComVariant(q), CComVariant(r), CComVariant(s), yes}, true},
      {"sphere", 2204, {CComVariant(p), CComVariant(2.0), CComVariant(LONG(0)), yes}, true},
      {"missing image", 2111, {CComVariant("/no/such/image.png"), CComVariant(two), CComVariant(LONG(0)), yes}, false},
      {"external link", 2112,
       {CComVariant("x.ifc"), CComVariant(two), CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(LONG(0)), yes},
       false},
      {"cloud", 2206, {CComVariant(cloud), CComVariant(LONG(3)), CComVariant(up), CComVariant(LONG(0)), yes}, true},
      {"cloud of one point", 2206, {CComVariant(cloud), CComVariant(LONG(1)), CComVariant(up), CComVariant(LONG(0)), yes},
       false},
      {"cloud with values", 2207,
       {CComVariant(cloud), CComVariant(values), CComVariant(cloudFlags), CComVariant(LONG(3)), CComVariant(up),
        CComVariant(LONG(10)), CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(0.0), CComVariant(3.0),
        CComVariant("m"), yes},
       true},
      {"cloud with its triangle", 2208,
       {CComVariant(cloud), CComVariant(values), CComVariant(flags), CComVariant(LONG(3)), CComVariant(inside),
        CComVariant(LONG(1)), CComVariant(up), CComVariant(LONG(10)), CComVariant(LONG(0)), CComVariant(LONG(0)),
        CComVariant(0.0), CComVariant(3.0), CComVariant("m"), yes},
       true},
      {"triangle naming a fourth point", 2208,
       {CComVariant(cloud), CComVariant(values), CComVariant(flags), CComVariant(LONG(3)), CComVariant(outside),
        CComVariant(LONG(1)), CComVariant(up), CComVariant(LONG(10)), CComVariant(LONG(0)), CComVariant(LONG(0)),
        CComVariant(0.0), CComVariant(3.0), CComVariant("m"), yes},
       false},
  };
  for (const Case& c : cases) {
    // Cleared for every case, because an event 1 left by an earlier entity would be found by a
    // refused case and fail it, or stand in for the missing event of a made one.
    m_events.events.clear();
    const LONG handle = CallLong(c.id, c.args);
    EXPECT_EQ(handle != 0, c.made) << c.what;
    if (!c.made) {
      EXPECT_EQ(m_events.Find(1), nullptr) << c.what;
      continue;
    }
    // An assertion rather than an expectation, as the next line goes through the pointer.
    ASSERT_NE(m_events.Find(1), nullptr) << c.what;
    EXPECT_EQ(m_events.Find(1)->handles, std::vector<LONG>{handle}) << c.what;
  }
  // The LONG handed over at creation must come back as the entity's tool data, here 77.
  const LONG point = CallLong(2101, {CComVariant(p), CComVariant(SHORT(1)), CComVariant(LONG(77)), no});
  EXPECT_EQ(Document().m_layers.FindEntity(point)->GetToolData(), 77);
  const LONG sphere = CallLong(2204, {CComVariant(p), CComVariant(2.0), CComVariant(LONG(0)), no});
  const auto* made = dynamic_cast<const CSphere*>(Document().m_layers.FindEntity(sphere));
  ASSERT_NE(made, nullptr);
  // The radius point lies one radius from the centre along x: centre x 1 plus radius 2 gives 3.
  EXPECT_NEAR(made->GetRadiusPoint().x, 3, 1e-12);
  EXPECT_NEAR(made->GetRadius(), 2, 1e-12);
}

TEST_F(CreationMethods, WithoutNotificationNothingReachesTheHostButTheEntityIsThere) {
  CurrentLayer("Dibujo", 0x1);
  double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
  m_events.events.clear();
  const LONG line =
      CallLong(2103, {CComVariant(a), CComVariant(b), CComVariant::Bool(false), CComVariant::Bool(false)});
  // Checked before the silence is: a refused line would also raise no event, and the test would
  // then prove nothing.
  ASSERT_NE(line, 0);
  EXPECT_EQ(m_events.Find(1), nullptr);
  EXPECT_NE(Document().m_layers.FindEntity(line), nullptr);
}

// Both lines are two units long and meet at the origin, halfway along each, so the crossing falls
// inside both and not at an end.
TEST_F(CreationMethods, ALineAcrossAnElementOfACalculationLayerReplacesItByItsPieces) {
  CurrentLayer("Calculo", kCalculationLayer);
  const LONG crossed = CreateLine({0, -1, 0}, {0, 1, 0});
  // Drops what making the first line reported, so the events found below belong to the second.
  m_events.events.clear();
  const LONG first = CreateLine({-1, 0, 0}, {1, 0, 0}, true);
  ASSERT_NE(first, 0);
  // The pieces are reported made (1, and 2 for their nodes), what they touched changed (58), and the
  // host is asked to take the crossed element away (7).
  for (DISPID id : {1, 2, 58}) EXPECT_NE(m_events.Find(id), nullptr) << id;
  ASSERT_NE(m_events.Find(1), nullptr);
  // The method answers a single handle though it made several pieces: that of the first one
  // reported.
  EXPECT_EQ(m_events.Find(1)->handles.front(), first);
  ASSERT_NE(m_events.Find(7), nullptr);
  EXPECT_EQ(m_events.Find(7)->handles, std::vector<LONG>{crossed});

  // CreateLine2 answers how many it made and leaves them in the work buffer.
  double a[3] = {5, 5, 0}, b[3] = {6, 5, 0};
  // From (5,5,0) to (6,5,0), well clear of the pieces around the origin, so nothing is split and
  // the count is 1. The 9 is the tool data read back from the buffer below.
  EXPECT_EQ(CallLong(2104, {CComVariant(a), CComVariant(b), CComVariant(LONG(9)), CComVariant::Bool(true),
                        CComVariant::Bool(true)}),
            1);
  ASSERT_EQ(Document().m_collected.GetSize(), 1);
  EXPECT_EQ(Document().m_collected.Entities().front()->GetToolData(), 9);
  // The same request with the six coordinates passed one by one. It starts at x = 7, past the
  // previous line's end at 6, so again one line is made.
  EXPECT_EQ(CallLong(2105, {CComVariant(7.0), CComVariant(5.0), CComVariant(0.0), CComVariant(8.0), CComVariant(5.0),
                        CComVariant(0.0), CComVariant(LONG(0)), CComVariant::Bool(false), CComVariant::Bool(true)}),
            1);
}

TEST_F(CreationMethods, CreateLinesAnswersTrueAndEachLinesHandle) {
  CurrentLayer("Dibujo", 0x1);
  // Six doubles to a line, start then end: the second line runs from (0,1,0) to (1,1,0). The tools
  // and handles arrays hold one element per line in the same order, so handles[1] must lead to
  // tool data 4.
  double ends[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
  LONG tools[2] = {3, 4}, handles[2] = {};
  EXPECT_EQ(CallLong(2102, {CComVariant(ends), CComVariant(LONG(2)), CComVariant(tools), CComVariant(handles)}), TRUE);
  ASSERT_NE(handles[0], 0);
  ASSERT_NE(handles[1], 0);
  EXPECT_EQ(Document().m_layers.FindEntity(handles[1])->GetToolData(), 4);

  // Without a current layer nothing is made, and CreateLines still answers TRUE.
  Document().m_layers.DeleteAll();
  EXPECT_EQ(CreateLine({0, 0, 0}, {1, 1, 1}), 0);
  EXPECT_EQ(CallLong(2102, {CComVariant(ends), CComVariant(LONG(2)), CComVariant(tools), CComVariant(handles)}), TRUE);
  // The array still held the handle of the first call, so a zero here shows that the method writes
  // the failure into it and does not just leave it alone.
  EXPECT_EQ(handles[0], 0);
  EXPECT_EQ(CallLong(1408, {}), 0);
}
