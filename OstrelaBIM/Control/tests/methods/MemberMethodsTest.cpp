// Groups of bars, structural members and their cages, and the pure segment computations, through
// the dispatch table of a sited control.
#include <gtest/gtest.h>

#include <numbers>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"

namespace {

// The two flags make 0x10001, the value CurrentLayer gets before the grouping test creates the
// bars it gathers.
constexpr LONG kCalculation = 0x10000 | 0x1;
// Stands for a handle that names no entity; the test counts on the few entities it creates getting
// other handles.
constexpr LONG kUnknown = 987654;

class MemberMethods : public bim::test::SitedControl {
 protected:
  // Taken by value because SelectEntities wants a writable array and a pointer to its length.
  void Select(std::vector<LONG> handles) {
    LONG count = LONG(handles.size());
    // Clearing first makes the selection exactly the listed handles; otherwise the entities of an
    // earlier Select would stay in it and reach the next 215.
    Document().ClearSelection(0);
    Document().SelectEntities(handles.data(), &count, nullptr);
  }
  // Sets the section's rotation of a bar.
  void Turn(LONG bar, double theta) {
    // Four x, y corners of a 0.2 by 0.2 square centred on the bar's axis; SHORT(4) below must
    // match their number.
    double outer[8] = {-0.1, -0.1, 0.1, -0.1, 0.1, 0.1, -0.1, 0.1};
    // The second contour has count 0, so outer is passed again only to fill its place. A fatal
    // failure here ends Turn alone, and the calling test goes on.
    ASSERT_TRUE(CallBool(2301, {CComVariant(bar), CComVariant(SHORT(4)), CComVariant(outer), CComVariant(SHORT(0)),
                                CComVariant(outer), CComVariant(theta), CComVariant(SHORT(1))}));
  }
};

}  // namespace

TEST_F(MemberMethods, AMissingGroupOrEntityGivesEachMethodsFailureValue) {
  const DISPID ids[] = {212, 213, 214, 215, 219, 222, 223, 230, 233, 234, 235, 236, 246, 248, 255, 256, 430};
  bim::test::ExpectFailureValues(*m_control, ids);
  // 221 is checked apart because its failure value is -1, where the ids above share the default
  // one.
  const DISPID minusOne[] = {221};
  bim::test::ExpectFailureValues(*m_control, minusOne, minusOne);
  // No groups: none counted, none copied.
  LONG room[4] = {};
  // The room for four handles does not matter: with nothing to copy, 214 answers FALSE.
  EXPECT_EQ(CallLong(213, {}), 0);
  EXPECT_FALSE(CallBool(214, {CComVariant(room), CComVariant(LONG(4))}));
}

TEST_F(MemberMethods, AGroupOfTheSelectedBarsIsReportedWalkedAndGoneWithItsLastBar) {
  CurrentLayer("Estructura", kCalculation);
  // The bars are collinear and share the point (2, 0, 0); their lengths 2 and 3 give the 5.0
  // expected of 248 further down.
  const LONG a = CreateLine({0, 0, 0}, {2, 0, 0}), b = CreateLine({2, 0, 0}, {5, 0, 0});
  double polyline[9] = {0, 3, 0, 1, 3, 0, 1, 4, 0};
  const LONG bent = CallLong(2106, {CComVariant(polyline), CComVariant(LONG(3)), CComVariant::Bool(false),
                                    CComVariant(LONG(0)), CComVariant::Bool(false)});
  ASSERT_NE(bent, 0);
  // A polyline alone makes no group.
  Select({bent});
  EXPECT_EQ(CallLong(215, {}), 0);

  // The polyline is selected along with the bars to show that it is left out: 212 then counts 2
  // members, not 3.
  Select({a, b, bent});
  // Emptied so that an event 23 found below can only come from the grouping call.
  m_events.events.clear();
  const LONG group = CallLong(215, {});
  ASSERT_NE(group, 0);
  const bim::test::EventRecorder::Event* made = m_events.Find(23);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->args[0].Long(), group);
  EXPECT_EQ(CallLong(213, {}), 1);
  // One place more than there are groups, so the copy succeeds with room to spare and the handle
  // is in the first place.
  LONG room[2] = {};
  EXPECT_TRUE(CallBool(214, {CComVariant(room), CComVariant(LONG(2))}));
  EXPECT_EQ(room[0], group);
  EXPECT_EQ(CallLong(212, {CComVariant(group)}), 2);
  EXPECT_DOUBLE_EQ(CallDouble(248, {CComVariant(group)}), 5.0);

  // The member's section angles: equal agree, a right angle apart do not.
  EXPECT_EQ(CallLong(221, {CComVariant(group)}), 1);
  Turn(a, 0);
  Turn(b, std::numbers::pi / 2);
  // -1 is also what 221 gives for a missing group, so the value alone does not tell a caller which
  // of the two happened.
  EXPECT_EQ(CallLong(221, {CComVariant(group)}), -1);
  double theta = 0;
  EXPECT_TRUE(CallBool(256, {CComVariant(b), CComVariant(&theta)}));
  EXPECT_DOUBLE_EQ(theta, std::numbers::pi / 2);
  EXPECT_FALSE(CallBool(223, {CComVariant(group)}));

  // Reinforcement of the member's cages.
  double cage[6] = {0, 0, 0.1, 5, 0, 0.1};
  EXPECT_TRUE(CallBool(236, {CComVariant(group), CComVariant(cage), CComVariant(LONG(2)), CComVariant(0.012)}));
  EXPECT_TRUE(CallBool(430, {CComVariant(group), CComVariant(cage), CComVariant(LONG(2)), CComVariant(0.008)}));
  EXPECT_TRUE(CallBool(235, {CComVariant(group)}));
  // Each setter is read back through its own getter; the different values 12 and 2 would show the
  // two settings being mixed up.
  Call(237, {CComVariant(SHORT(12))});
  EXPECT_EQ(CallLong(238, {}), 12);
  Call(239, {CComVariant(SHORT(2))});
  EXPECT_EQ(CallLong(240, {}), 2);

  // Releasing the last bar removes the group.
  EXPECT_TRUE(CallBool(234, {CComVariant(a)}));
  EXPECT_EQ(CallLong(213, {}), 1);
  EXPECT_TRUE(CallBool(234, {CComVariant(b)}));
  EXPECT_EQ(CallLong(213, {}), 0);
  EXPECT_TRUE(CallBool(234, {CComVariant(bent)}));  // in no group: TRUE and nothing else
  EXPECT_FALSE(CallBool(234, {CComVariant(kUnknown)}));
}

TEST_F(MemberMethods, TheSegmentComputationsFollowTheirRules) {
  // The field at stays empty where no crossing is expected, as it is read only when found is true.
  struct Intersection {
    std::vector<double> p1, p2, q1, q2;
    bool found;
    std::vector<double> at;
  };
  // The first pair crosses at the origin. In the third the lines meet at (2, 0, 0), but the first
  // segment ends at x = 1. In the last they cross in plan at (0.5, 0) and are 1 apart in height.
  const Intersection crossings[] = {
      {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, true, {0, 0, 0}},
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false, {}},        // parallel
      {{0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, false, {}},       // the lines meet past the first
      {{0, 0, 0}, {0, 0, 0}, {0, -1, 0}, {0, 1, 0}, false, {}},       // a null segment
      {{0, 0, 0}, {1, 0, 0}, {0.5, -1, 1}, {0.5, 1, 1}, false, {}},   // skew
  };
  for (const Intersection& c : crossings) {
    // Copies, because the cases are const and the method's arguments are pointers to writable
    // doubles.
    auto p1 = c.p1, p2 = c.p2, q1 = c.q1, q2 = c.q2;
    // No crossing in the table lies at 9, so a call that answers TRUE without writing the point
    // fails the comparison.
    double at[3] = {9, 9, 9};
    EXPECT_EQ(CallBool(229, {CComVariant(p1.data()), CComVariant(p2.data()), CComVariant(q1.data()),
                             CComVariant(q2.data()), CComVariant(at)}),
              c.found);
    if (c.found) {
      EXPECT_EQ(std::vector<double>(at, at + 3), c.at);
    }
  }
  // From p1 to p2 the length is 5 and the direction (0.6, 0.8, 0). The distance counts from p2:
  // (3, 4) + 5 · (0.6, 0.8) = (6, 8).
  double p1[3] = {0, 0, 0}, p2[3] = {3, 4, 0}, beyond[3] = {7, 7, 7};
  EXPECT_TRUE(CallBool(231, {CComVariant(p1), CComVariant(p2), CComVariant(5.0), CComVariant(beyond)}));
  EXPECT_NEAR(beyond[0], 6, 1e-12);
  EXPECT_NEAR(beyond[1], 8, 1e-12);
  // Equal points give no direction to extend along, so the method answers FALSE and leaves the
  // output as it was.
  double same[3] = {3, 4, 0}, untouched[3] = {7, 7, 7};
  EXPECT_FALSE(CallBool(231, {CComVariant(same), CComVariant(p2), CComVariant(5.0), CComVariant(untouched)}));
  EXPECT_EQ(untouched[0], 7);

  struct Directions {
    std::vector<double> a, b;
    bool same;
  };
  // Each vector runs from a to b and is compared with the x axis. A sideways part of 0.0005 on a
  // length of 1 still counts as the same direction and 0.01 does not, so the tolerance lies
  // between them.
  const Directions directions[] = {
      {{0, 0, 0}, {1, 0, 0}, true},
      {{0, 0, 0}, {-1, 0, 0}, false},
      {{0, 0, 0}, {0, 0, 0}, true},  // a null first vector
      {{0, 0, 0}, {1, 0.0005, 0}, true},
      {{0, 0, 0}, {1, 0.01, 0}, false},
  };
  for (const Directions& d : directions) {
    // The local a holds the case's end point d.b; its start point d.a goes into start.
    auto origin = std::vector<double>{0, 0, 0}, a = d.b, x = std::vector<double>{1, 0, 0};
    auto start = d.a;
    EXPECT_EQ(CallBool(245, {CComVariant(start.data()), CComVariant(a.data()), CComVariant(origin.data()),
                             CComVariant(x.data())}),
              d.same);
  }
}
