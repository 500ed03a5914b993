// The view's camera moves over an off-screen context: animations ticked by hand, the zoom
// history, zoom windows, the orbit, camera-path playback and the 3D mouse.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>

#include "OstrelaBIM/Model/CameraPathSource.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewAnimation.h"
#include "TempConfigHome.h"
#include "ViewTestDocument.h"

namespace {

bool SameOrientation(const CQuaternion& a, const CQuaternion& b) {
  const double dot = std::fabs(a.Dot(b)) / std::sqrt(a.Dot(a) * b.Dot(b));
  return dot > 1 - 1e-9;
}

class IGViewNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    GlCapabilities() = CGlCapabilities{};
    m_test = std::make_unique<CTestView>(m_document, m_pane);
    if (!m_test->valid) GTEST_SKIP() << "no off-screen GL";
  }
  CIGView& View() { return m_test->view; }
  // Ticks the timer until the animation ends; how many ticks it took.
  int TickUntilStopped(UINT timer) {
    int ticks = 0;
    while (View().AnimationTimer() == timer && ticks < 1000) {
      View().OnTimer(timer);
      ++ticks;
    }
    return ticks;
  }

  CTempConfigHome m_home;
  CIGPane m_pane;
  CNavigationDocument m_document{m_pane};
  std::unique_ptr<CTestView> m_test;
};

// A straight path along x at one unit per second, 0.05 long.
class CTestPath : public CEntity, public ICameraPathSource {
 public:
  CEntity* Clone() const override {
    auto* copy = new CTestPath;
    copy->SetHandle(GetHandle());
    return copy;
  }
  double GetSpeed() const override { return 1.0; }
  bool GetCameraAt(double distance, CVector& position, CQuaternion& orientation) const override {
    if (distance > 0.05 + 1e-9) return false;
    position = CVector(distance, -5, 1);
    orientation = CQuaternion();
    return true;
  }
};

}  // namespace

TEST_F(IGViewNavigation, RotationShowsEachStepOnce) {
  View().ShowPredefinedView(1, 0);
  EXPECT_EQ(View().AnimationTimer(), kRotationTimer);
  CQuaternion front;
  PredefinedViewQuaternion(front, 1);
  View().OnTimer(kRotationTimer);
  EXPECT_FALSE(SameOrientation(m_pane.m_orientation, front));
  EXPECT_EQ(TickUntilStopped(kRotationTimer), 11);  // 12 ticks in all: 1/12 to 12/12
  EXPECT_TRUE(SameOrientation(m_pane.m_orientation, front));
  // Another animation is refused while one runs.
  View().ShowPredefinedView(0, 0);
  View().FlyTo(CVector(1, 2, 3), front);
  EXPECT_EQ(View().AnimationTimer(), kRotationTimer);
  TickUntilStopped(kRotationTimer);
  // Index 18 is no predefined view: the plan's identity.
  View().ShowPredefinedView(18, 0);
  TickUntilStopped(kRotationTimer);
  EXPECT_TRUE(SameOrientation(m_pane.m_orientation, CQuaternion()));
}

TEST_F(IGViewNavigation, RotationToThePresentOrientation) {
  View().RotateCameraTo(m_pane.m_orientation, 0, nullptr, 1.0);
  EXPECT_EQ(View().AnimationTimer(), 0u);
  // With a point the end action runs after one tick: a zoom around the point.
  const CVector point(3, 4, 0);
  View().RotateCameraTo(m_pane.m_orientation, kEndZoomAroundPoint, &point, 2.0);
  ASSERT_EQ(View().AnimationTimer(), kRotationTimer);
  View().OnTimer(kRotationTimer);
  EXPECT_EQ(View().AnimationTimer(), kZoomTimer);
  TickUntilStopped(kZoomTimer);
  EXPECT_NEAR(m_pane.CurrentZoom()->m_centre.x, 3, 1e-9);
  EXPECT_NEAR(m_pane.CurrentZoom()->m_centre.y, 4, 1e-9);
}

TEST_F(IGViewNavigation, ZoomAnimationAndHistory) {
  const int records = m_pane.ZoomCount();
  EXPECT_EQ(View().AnimateZoomTo(CVector(1, 2, 0), 10, 200), 1);
  EXPECT_EQ(m_pane.ZoomCount(), records + 1);
  EXPECT_EQ(TickUntilStopped(kZoomTimer), 13);  // 0/12 to 12/12
  EXPECT_EQ(m_pane.ZoomCount(), records + 1);
  EXPECT_DOUBLE_EQ(m_pane.CurrentZoom()->m_height, 10);
  EXPECT_DOUBLE_EQ(m_pane.CurrentZoom()->m_depth, 200);
  EXPECT_EQ(View().AnimateZoomTo(CVector(1, 2, 0), 10, 200), 0);  // already there
  EXPECT_EQ(m_pane.ZoomCount(), records + 1);
  View().ZoomPrevious();
  EXPECT_DOUBLE_EQ(m_pane.CurrentZoom()->m_height, 30);
  View().ZoomPrevious();  // one record left: nothing
  EXPECT_EQ(m_pane.ZoomCount(), 1);
  EXPECT_EQ(View().DoZoom(3), 1);  // in
  EXPECT_DOUBLE_EQ(m_pane.CurrentZoom()->m_height, 27);
  EXPECT_EQ(View().DoZoom(0), 1);  // previous
  EXPECT_DOUBLE_EQ(m_pane.CurrentZoom()->m_height, 30);
  EXPECT_EQ(View().DoZoom(6), 0);
  EXPECT_EQ(View().DoZoom(-1), 0);
  View().SetNavigationSteps(0);  // at least one step
  View().AnimateZoomTo(CVector(), 5, 100);
  EXPECT_EQ(TickUntilStopped(kZoomTimer), 2);
}

TEST_F(IGViewNavigation, ZoomWindowFitsTheRectangle) {
  const int records = m_pane.ZoomCount();
  View().ZoomWindow(POINT{10, 10}, POINT{10, 50});  // empty
  View().ZoomWindow(POINT{10, 10}, POINT{10, 10});
  EXPECT_EQ(View().AnimationTimer(), 0u);
  EXPECT_EQ(m_pane.ZoomCount(), records);
  struct Case {
    POINT a, b;
    double height, centreX, centreY;
  } const cases[] = {
      // The window's shape: the height decides.
      {{0, 0}, {160, 120}, 30 * 126.0 / 240, 30 * -80.0 / 240, 30 * 60.0 / 240},
      // Wider than the window: the width decides.
      {{160, 120}, {320, 140}, 30 * 168.0 / (4.0 / 3) / 240, 30 * 80.0 / 240, 30 * -10.0 / 240},
  };
  for (const Case& c : cases) {
    m_pane.Reset();
    m_pane.m_aspectRatio = 320.0 / 240;
    View().ZoomWindow(c.a, c.b);
    TickUntilStopped(kZoomTimer);
    EXPECT_NEAR(m_pane.CurrentZoom()->m_height, c.height, 1e-9);
    EXPECT_NEAR(m_pane.CurrentZoom()->m_centre.x, c.centreX, 1e-9);
    EXPECT_NEAR(m_pane.CurrentZoom()->m_centre.y, c.centreY, 1e-9);
  }
}

TEST_F(IGViewNavigation, ZoomExtentsUsesTheModelBox) {
  EXPECT_EQ(View().ZoomExtents(), 0);  // an empty model
  m_document.hasModel = true;
  const double box[6] = {-10, 10, -5, 5, 0, 3};
  std::copy(box, box + 6, m_document.modelBox);
  EXPECT_EQ(View().ZoomExtents(), 1);
  TickUntilStopped(kZoomTimer);
  EXPECT_NEAR(m_pane.CurrentZoom()->m_height, 20 * 1.05 / (320.0 / 240), 1e-9);
}

TEST_F(IGViewNavigation, ImmediateChanges) {
  m_pane.m_observer = CVector(7, 8, 9);
  View().ResetObserver();  // orthographic: only the model view again
  EXPECT_TRUE(m_pane.m_observer == CVector(7, 8, 9));
  View().SetPerspectiveMode(true);
  EXPECT_TRUE(m_pane.HasFlags(kPanePerspective));
  View().ResetObserver();
  EXPECT_TRUE(m_pane.m_observer == CVector(0, -5, 1));
  View().MoveForward(2);
  EXPECT_NEAR(m_pane.m_observer.y, -3, 1e-9);  // looking along +y
  double height = 0;
  EXPECT_TRUE(View().GetZoomHeight(height));
  EXPECT_EQ(height, 30);
}

TEST_F(IGViewNavigation, OrbitWithoutSelectionTurnsAboutTheOrigin) {
  m_pane.m_observer = CVector(10, 0, 5);
  View().ToggleOrbitAnimation();
  EXPECT_TRUE(View().IsOrbiting());
  View().OnTimer(kOrbitTimer);
  EXPECT_NEAR(m_pane.m_observer.x, 10 * std::cos(kPi / 180), 1e-9);
  EXPECT_NEAR(m_pane.m_observer.y, 10 * std::sin(kPi / 180), 1e-9);
  EXPECT_NEAR(m_pane.m_observer.z, 5, 1e-9);
  View().ToggleOrbitAnimation();
  EXPECT_FALSE(View().IsOrbiting());
  View().OnTimer(kOrbitTimer);  // a late tick does nothing
  EXPECT_NEAR(m_pane.m_observer.y, 10 * std::sin(kPi / 180), 1e-9);
  // About the selected entity's centre, the selection cleared.
  m_document.selection = true;
  m_document.orbitCentre = CVector(10, 10, 0);
  const CVector axis(10, 10, m_pane.m_observer.z);
  const double radius = m_pane.m_observer.Distance(axis);
  View().ToggleOrbitAnimation();
  EXPECT_FALSE(m_document.selection);
  View().OnTimer(kOrbitTimer);
  EXPECT_NEAR(m_pane.m_observer.Distance(axis), radius, 1e-9);
  EXPECT_NEAR(m_pane.m_observer.z, 5, 1e-9);
}

TEST_F(IGViewNavigation, CameraPathsHideTheirSourcesWhilePlaying) {
  CTestPath path;
  path.SetHandle(42);
  m_document.entities[42] = &path;
  EXPECT_FALSE(View().PlayCameraPaths({}));
  ASSERT_TRUE(View().PlayCameraPaths({&path}));
  EXPECT_TRUE(m_pane.HasFlags(kPanePerspective));
  EXPECT_TRUE(path.IsHidden());
  EXPECT_EQ(TickUntilStopped(kCameraPathTimer), 7);  // distances 0 to 0.05, then the end
  EXPECT_NEAR(m_pane.m_observer.x, 0.05, 1e-9);
  EXPECT_FALSE(path.IsHidden());

  // A view that goes during the playback shows its sources again.
  auto other = std::make_unique<CTestView>(m_document, m_pane);
  ASSERT_TRUE(other->view.PlayCameraPaths({&path}));
  other->view.OnTimer(kCameraPathTimer);
  EXPECT_TRUE(path.IsHidden());
  other.reset();
  EXPECT_FALSE(path.IsHidden());
  m_document.entities.erase(42);  // the path goes before the fixture's view, which looks for it
}

TEST_F(IGViewNavigation, Mouse3DInBothProjections) {
  // Orthographic, zoomed in closely: a push that would bring the height to 1e-5 or below is not taken.
  m_pane.CurrentZoom()->m_height = 0.001;
  View().On3DMouseMotion(Mouse3DMotion{0, 0, -2000000, 0, 0, 0});
  EXPECT_DOUBLE_EQ(m_pane.CurrentZoom()->m_height, 0.001);
  View().On3DMouseMotion(Mouse3DMotion{0, 0, 1000000, 0, 0, 0});  // h² x 0.0005 per unit
  EXPECT_NEAR(m_pane.CurrentZoom()->m_height, 0.0015, 1e-12);
  m_pane.CurrentZoom()->m_height = 10;
  View().On3DMouseMotion(Mouse3DMotion{100, 0, 0, 0, 0, 0});
  EXPECT_NEAR(m_pane.CurrentZoom()->m_centre.x, -0.05, 1e-12);
  EXPECT_EQ(m_pane.ZoomCount(), 1);  // changed in place
  // Buttons: 6 turns to the front view.
  View().On3DMouseButton(6);
  TickUntilStopped(kRotationTimer);
  CQuaternion front;
  PredefinedViewQuaternion(front, 1);
  EXPECT_TRUE(SameOrientation(m_pane.m_orientation, front));
  View().On3DMouseButton(99);
  EXPECT_EQ(View().AnimationTimer(), 0u);
}
