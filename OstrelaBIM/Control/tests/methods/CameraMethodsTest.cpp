// The background and the pane cameras through the dispatch table of a sited control.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Ui/WaitFor.h"

namespace bim::test {
namespace {

using Values = std::vector<double>;

// Sets the background and moves the camera by dispatch id, then reads the result back through
// other ids or from the document. Camera turns can be animated, so a test waits for the view's
// timer to stop before it compares orientations, except where the change must be immediate.
// Buffers for the control to fill mostly start with values that no correct answer contains. Pane 3
// is the one used throughout, save for one call that expects a refusal.
class CameraMethods : public SitedControl {
 protected:
  CIGView& View() { return *m_control->Frame()->MainView(); }
  // A timer of 0 means that no turn is running. A timeout records a fatal failure but leaves only
  // this helper, so the calling test goes on.
  void WaitForTurn() { ASSERT_TRUE(kv::WaitUntil([&] { return View().AnimationTimer() == 0; })); }
  Values Orientation(LONG pane = 3) {
    // Four sevens are no unit quaternion, so an untouched buffer cannot pass for an orientation.
    // The order is x, y, z, w, with the identity as 0, 0, 0, 1.
    Values q(4, 7);
    EXPECT_TRUE(CallBool(1209, {CComVariant(q.data()), CComVariant(pane)}));
    return q;
  }
  // The camera as read back: eye or window centre, direction, up, field or zoom, kind.
  struct Camera {
    Values eye = Values(3), direction = Values(3), up = Values(3);
    double field = 0;
    // Starts as neither of the kinds the tests use, 0 for perspective and 1 for parallel.
    LONG kind = -1;
  };
  Camera ReadCamera() {
    Camera c;
    EXPECT_TRUE(CallBool(1215, {CComVariant(c.eye.data()), CComVariant(c.direction.data()), CComVariant(c.up.data()),
                                CComVariant(&c.field), CComVariant(&c.kind), CComVariant(LONG(3))}));
    return c;
  }
};

void ExpectNear(const Values& got, const Values& expected, const char* what, double tolerance = 1e-9) {
  // Has to be fatal, because the loop indexes both vectors by the length of the first.
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], tolerance) << what << " [" << i << "]";
}

TEST_F(CameraMethods, BackgroundColour) {
  Call(1202, {CComVariant(LONG(0x1E140A))});
  EXPECT_EQ(CallLong(1201, {}), 0x1E140A);
  EXPECT_EQ(Document().GetBackgroundColour(), COLORREF(0x1E140A));
}

// Colour 7 contrasts with the background: black once any channel reaches 128, white below.
TEST_F(CameraMethods, ColourSevenFollowsTheBackground) {
  // The cases lie on both sides of the limit. 128 in red alone gives black, while the grey of
  // three 127s still gives white, so the largest channel decides and not the sum.
  struct Case {
    COLORREF background, seven;
  } cases[] = {
      {RGB(128, 0, 0), RGB(0, 0, 0)},
      {RGB(127, 127, 127), RGB(255, 255, 255)},
      {RGB(0, 0, 200), RGB(0, 0, 0)},
      {RGB(30, 20, 10), RGB(255, 255, 255)},
  };
  for (const Case& c : cases) {
    Call(1202, {CComVariant(LONG(c.background))});
    EXPECT_EQ(CallLong(72, {CComVariant(SHORT(7))}), LONG(c.seven)) << std::hex << c.background;
  }
  // The present background again still puts colour 7 back in contrast.
  Call(1702, {CComVariant(SHORT(7)), CComVariant(LONG(RGB(10, 200, 10))), CComVariant(LONG(0))});
  // Proves that the override took hold. The loop ended on this same background with colour 7
  // white, so without this check the last expectation could pass with nothing done.
  ASSERT_EQ(CallLong(72, {CComVariant(SHORT(7))}), LONG(RGB(10, 200, 10)));
  Call(1202, {CComVariant(LONG(RGB(30, 20, 10)))});
  EXPECT_EQ(CallLong(72, {CComVariant(SHORT(7))}), LONG(RGB(255, 255, 255)));
}

TEST_F(CameraMethods, TheBackgroundReachesTheAssociatedDocuments) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const LONG fd = fileno(file);
  // The methods take a file descriptor. Writing leaves its offset at the end, so it is moved back
  // to the start before the same descriptor is read.
  ASSERT_TRUE(CallBool(1022, {CComVariant(fd), CComVariant(LONG(0))}));
  ::lseek(fd, 0, SEEK_SET);
  // The first argument, 7, is the id under which the associated document is found later.
  ASSERT_TRUE(CallBool(1050, {CComVariant(LONG(7)), CComVariant(fd), CComVariant(LONG(0)), CComVariant(LONG(0)),
                              CComVariant(LONG(4)), CComVariant(LONG(2)), CComVariant("Planta")}));
  std::fclose(file);
  // Set after the document was loaded, so a match shows that the change was passed on and not read
  // from the file.
  Call(1202, {CComVariant(LONG(0x1E140A))});
  CIGDoc* associated = Document().FindAssociatedDoc(7);
  ASSERT_NE(associated, nullptr);
  EXPECT_EQ(associated->GetBackgroundColour(), COLORREF(0x1E140A));
}

// The site's views and the work plane's turn the camera without a zoom; 27 turns it square to the
// selection's plane, when there is one, and answers 0 either way.
TEST_F(CameraMethods, SiteWorkPlaneAndSelectionViews) {
  // Gives the model an extent, so that there is something a zoom could fit.
  AddLine({0, 0, 0}, {10, 0, 0});
  for (LONG view = 18; view <= 26; ++view) {
    // Read again for each view, so every turn is compared with the state just before it.
    const Camera before = ReadCamera();
    EXPECT_TRUE(CallBool(1207, {CComVariant(view), CComVariant(LONG(3))})) << view;
    WaitForTurn();
    EXPECT_DOUBLE_EQ(ReadCamera().field, before.field) << "no zoom after view " << view;
  }
  Values plan(4, 7);
  ASSERT_TRUE(CallBool(1206, {CComVariant(LONG(0)), CComVariant(plan.data())}));
  // Turns away from the plan first, otherwise the check against it could pass with the camera
  // never moving.
  ASSERT_TRUE(CallBool(1207, {CComVariant(LONG(1)), CComVariant(LONG(3))}));
  WaitForTurn();
  Document().SetModifiedFlag(FALSE);
  // The answer is 0 and no plane exists to turn to, yet the document is still marked as modified.
  EXPECT_FALSE(CallBool(1207, {CComVariant(LONG(27)), CComVariant(LONG(3))})) << "nothing selected";
  EXPECT_TRUE(Document().IsModified());
  Call(1305, {CComVariant(AddSurface(0, 0, 2, 2))});
  EXPECT_FALSE(CallBool(1207, {CComVariant(LONG(27)), CComVariant(LONG(3))}));
  // There is no wait before this, as view 27 has to be in place when the call returns.
  ExpectNear(Orientation(), plan, "square to the slab", 1e-6);
  EXPECT_FALSE(CallBool(1207, {CComVariant(LONG(28)), CComVariant(LONG(3))}));
}

TEST_F(CameraMethods, PredefinedQuaternionTurnsAsThePredefinedViewWithoutZoom) {
  AddLine({0, 0, 0}, {10, 0, 0});
  for (LONG predefined : {1L, 6L}) {
    Values q(4, 7);
    ASSERT_TRUE(CallBool(1206, {CComVariant(predefined), CComVariant(q.data())}));
    ASSERT_TRUE(CallBool(1207, {CComVariant(predefined), CComVariant(LONG(3))}));
    WaitForTurn();
    const Values shown = Orientation();
    // Goes to another view in between, so that the quaternion has a real turn to make. The field
    // is read only once that turn has ended.
    ASSERT_TRUE(CallBool(1207, {CComVariant(LONG(0)), CComVariant(LONG(3))}));
    WaitForTurn();
    const Camera before = ReadCamera();
    ASSERT_TRUE(CallBool(1210, {CComVariant(q.data()), CComVariant(LONG(3))}));
    WaitForTurn();
    ExpectNear(Orientation(), shown, "same orientation");
    EXPECT_DOUBLE_EQ(ReadCamera().field, before.field) << "no zoom after the turn to view " << predefined;
  }
  // Values past the table answer the identity.
  Values q(4, 7);
  EXPECT_TRUE(CallBool(1206, {CComVariant(LONG(40)), CComVariant(q.data())}));
  ExpectNear(q, {0, 0, 0, 1}, "identity");
}

TEST_F(CameraMethods, APlaneIsSeenSquareFromTheSideItsNormalPointsTo) {
  Values front(4, 7);
  ASSERT_TRUE(CallBool(1206, {CComVariant(LONG(1)), CComVariant(front.data())}));
  // The first three values are the normal. It points to -y, so the camera looks along +y from that
  // side, as the front view does.
  Values plane{0, -1, 0, 5};
  Document().SetModifiedFlag(FALSE);
  ASSERT_TRUE(CallBool(1208, {CComVariant(plane.data()), CComVariant(LONG(3))}));
  WaitForTurn();
  ExpectNear(Orientation(), front, "the front view's orientation");
  EXPECT_TRUE(Document().IsModified());
  EXPECT_FALSE(CallBool(1208, {CComVariant(plane.data()), CComVariant(LONG(7))})) << "no such pane";
}

TEST_F(CameraMethods, ZoomPastTheKindsZoomsNothing) {
  AddLine({0, 0, 0}, {10, 0, 0});
  const Camera before = ReadCamera();
  // A kind past the last one still answers TRUE, so only the unchanged camera shows that nothing
  // happened.
  EXPECT_TRUE(CallBool(1205, {CComVariant(LONG(6)), CComVariant(LONG(3))}));
  const Camera after = ReadCamera();
  EXPECT_DOUBLE_EQ(after.field, before.field);
  ExpectNear(after.eye, before.eye, "centre kept");
}

TEST_F(CameraMethods, ViewPointRoundTripInPerspective) {
  // The direction need not be of unit length: (-2, 2, -1) has length 3 and reads back divided by
  // it. Nor must the up vector be square to it.
  Values eye{10, -10, 5}, direction{-2, 2, -1}, up{0, 0, 1};
  ASSERT_TRUE(CallBool(1214, {CComVariant(eye.data()), CComVariant(direction.data()), CComVariant(up.data()),
                              CComVariant(45.0), CComVariant(LONG(0)), CComVariant(LONG(3))}));
  const Camera c = ReadCamera();
  EXPECT_EQ(c.kind, 0);
  EXPECT_DOUBLE_EQ(c.field, 45.0);
  ExpectNear(c.eye, eye, "eye", 1e-6);
  ExpectNear(c.direction, {-2 / 3.0, 2 / 3.0, -1 / 3.0}, "direction", 1e-9);
  // No line of sight: refused, the camera kept.
  Values none{0, 0, 0};
  EXPECT_FALSE(CallBool(1214, {CComVariant(eye.data()), CComVariant(none.data()), CComVariant(up.data()),
                               CComVariant(45.0), CComVariant(LONG(0)), CComVariant(LONG(3))}));
}

// In parallel projection the camera turns, then zooms to a window of the width given centred on the
// point; it reads back as the point under the window's centre and the width shown, which keeps the
// zoom window's margin of a twentieth.
TEST_F(CameraMethods, ViewPointInParallelProjection) {
  Values centre{5, 5, 0}, down{0, 0, -1}, north{0, 1, 0};
  ASSERT_TRUE(CallBool(1214, {CComVariant(centre.data()), CComVariant(down.data()), CComVariant(north.data()),
                              CComVariant(20.0), CComVariant(LONG(1)), CComVariant(LONG(3))}));
  WaitForTurn();
  const Camera c = ReadCamera();
  EXPECT_EQ(c.kind, 1);
  ExpectNear(c.direction, down, "direction");
  ExpectNear(c.up, north, "up");
  // Only x and y are compared. Looking straight down in parallel projection, the window's centre
  // does not fix a height.
  EXPECT_NEAR(c.eye[0], 5, 1e-6);
  EXPECT_NEAR(c.eye[1], 5, 1e-6);
  // The width asked for is 20 and the margin adds a twentieth, so 21 is read back.
  EXPECT_NEAR(c.field, 20 * 1.05, 1e-6);
}

TEST_F(CameraMethods, PaneRotationAboutAPoint) {
  const double h = std::sqrt(0.5);
  // With h = sin 45° = cos 45°, this is a quarter turn about z.
  Values quarter{0, 0, h, h};
  ASSERT_TRUE(CallBool(1210, {CComVariant(quarter.data()), CComVariant(LONG(3))}));
  WaitForTurn();
  Values about{1, 0, 0}, m(16, 7), p{2, 0, 0};
  ASSERT_TRUE(CallBool(1257, {CComVariant(about.data()), CComVariant(LONG(3)), CComVariant(m.data())}));
  // Transforms the point in place. (2, 0, 0) lies at (1, 0, 0) from the centre, a quarter turn
  // takes that to (0, 1, 0), and adding the centre back gives (1, 1, 0).
  Call(1264, {CComVariant(p.data()), CComVariant(m.data())});
  ExpectNear(p, {1, 1, 0}, "turned about the point");
  EXPECT_TRUE(CallBool(1213, {CComVariant(0.5)}));
}

}  // namespace
}  // namespace bim::test
