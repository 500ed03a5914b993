#include <cmath>
#include <memory>

#include "DocumentTestSupport.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Render/ViewAnimation.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

class ViewCentringTest : public OffScreenViewTest {
 protected:
  ViewCentringTest() : OffScreenViewTest(320, 240) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    view.SetNavigationSteps(12);
  }
  CTestKind* Add(int handle, CVector low, CVector high, CLayer* layer = nullptr) {
    CTestKind* entity = NewKind(handle);
    entity->GetBoundingCube()->m_min = low;
    entity->GetBoundingCube()->m_max = high;
    (layer ? layer : doc.m_layers.GetCurrentLayer())->AddEntity(entity);
    return entity;
  }
  CIGPane& Pane() { return doc.m_panes[0]; }
};

TEST_F(ViewCentringTest, CenterViewPutsTheObserverFiveBackAndOneUp) {
  Pane().m_observer = CVector(40, 50, 60);
  Pane().m_observerDistance = 3;
  EXPECT_EQ(doc.CenterView(CVector(1, 2, 3), view), 1);
  EXPECT_TRUE(Pane().m_observer.IsEqual(CVector(1, -3, 4), 1e-12));
  EXPECT_TRUE(Pane().m_target.IsEqual(CVector(1, 2, 3), 1e-12));
  EXPECT_NEAR(Pane().m_observerDistance, std::sqrt(26.0), 1e-12);
}

TEST_F(ViewCentringTest, FlyingToAPointTakesAHundredTicksAndStopsOneUnitShort) {
  doc.AddView(&view);
  EXPECT_EQ(view.FlyToPoint(CVector(30, 40, 0)), 0) << "not in perspective";
  Pane().SetFlag(kPanePerspective, true);
  Pane().m_observer = CVector(0, 0, 0);
  ASSERT_EQ(view.FlyToPoint(CVector(30, 40, 0)), 1);
  int ticks = 0;
  while (view.AnimationTimer() == kCameraPathTimer && ticks < 1000) {
    view.OnTimer(kCameraPathTimer);
    ++ticks;
  }
  EXPECT_EQ(ticks, 101) << "100 steps along the path, and the one that finds its end";
  // The last camera shown is a hundredth of the flight before its end, one unit short of the point.
  const double left = Pane().m_observer.Distance(CVector(30, 40, 0));
  EXPECT_GT(left, 1);
  EXPECT_LT(left, 2);
  doc.RemoveView(&view);
}

TEST_F(ViewCentringTest, CentreAndZoomSequencesGiveTheStepCountBack) {
  CTestKind* entity = Add(1, {0, 0, 0}, {10, 0, 0});
  const int handles[] = {404, 1};
  EXPECT_TRUE(doc.EnsureEntitiesVisibility(handles, 2, 0, 0));
  EXPECT_EQ(view.NavigationSteps(), 12);
  EXPECT_TRUE(Pane().m_target.IsEqual(CVector(5, 0, 0), 1e-12));
  EXPECT_TRUE(doc.ZoomToEntity(*entity));
  EXPECT_TRUE(doc.CenterViewOnSelection());
  EXPECT_TRUE(Pane().m_target.IsEqual(CVector(0, 0, 0), 1e-12));  // nothing selected: the origin
  EXPECT_EQ(view.NavigationSteps(), 12);

  const CVector before = Pane().m_target;
  EXPECT_FALSE(doc.EnsureEntitiesVisibility(handles, 0, 0, 0));
  EXPECT_FALSE(doc.EnsureEntitiesVisibility(handles, 1, 0, 0));
  EXPECT_TRUE(Pane().m_target.IsEqual(before, 1e-12));
  doc.shown = nullptr;
  EXPECT_FALSE(doc.EnsureEntitiesVisibility(handles, 2, 0, 0));
  EXPECT_FALSE(doc.ZoomToEntity(*entity));
  EXPECT_FALSE(doc.CenterViewOnSelection());
}

TEST_F(ViewCentringTest, EntityBoxesByMode) {
  CLayer* hidden = doc.m_layers.CreateLayer("Oculta", 7, 0);
  Add(1, {0, 0, 0}, {1, 1, 1});
  Add(2, {-5, 2, 0}, {-4, 3, 8}, hidden);
  CTestKind* swapped = Add(3, {9, 9, 9}, {7, 7, 7});
  double low[3] = {42, 42, 42}, high[3] = {42, 42, 42};
  for (int mode : {0, 2, 4}) EXPECT_FALSE(doc.GetBoundingCube(mode, low, high)) << mode;
  EXPECT_EQ(low[0], 42.0);
  ASSERT_TRUE(doc.GetBoundingCube(1, low, high));
  EXPECT_EQ((std::vector<double>{low[0], low[1], low[2], high[0], high[1], high[2]}),
            (std::vector<double>{-5, 0, 0, 9, 9, 9}));
  ASSERT_TRUE(doc.GetBoundingCube(3, low, high));
  EXPECT_EQ((std::vector<double>{low[0], high[2]}), (std::vector<double>{0, 9}));
  doc.m_selection.AddEntity(swapped);
  ASSERT_TRUE(doc.GetBoundingCube(2, low, high));
  EXPECT_EQ(low[0], 9.0);  // one box: taken as it stands
}

TEST_F(ViewCentringTest, AnEmptyModelFramesTheDefaultScenery) {
  CBoundingCube box;
  doc.GetModelBoundingCube(box);
  EXPECT_TRUE(box.m_min.IsEqual(CVector(-12.5, -12.5, 0), 0));
  EXPECT_TRUE(box.m_max.IsEqual(CVector(12.5, 12.5, 25), 0));
  doc.m_modelExtents.m_max = CVector(2, 2, 2);
  doc.GetModelBoundingCube(box);
  EXPECT_TRUE(box.m_max.IsEqual(CVector(2, 2, 2), 0));
}

}  // namespace

namespace {

bool SameOrientation(const CQuaternion& a, const CQuaternion& b) {
  return std::fabs(a.Dot(b)) / std::sqrt(a.Dot(a) * b.Dot(b)) > 1 - 1e-9;
}

TEST_F(ViewCentringTest, PredefinedViewsTurnTheCameraAndOnlyTheFixedOnesAnimate) {
  CQuaternion plan;
  PredefinedViewQuaternion(plan, 1);
  EXPECT_EQ(doc.SetPredefinedView(1u, short(0), false), 1);
  EXPECT_TRUE(SameOrientation(Pane().m_orientation, plan));

  const CQuaternion before = Pane().m_orientation;
  for (UINT kind : {28u, 1000u}) EXPECT_EQ(doc.SetPredefinedView(kind, short(0), true), 0);
  EXPECT_TRUE(SameOrientation(Pane().m_orientation, before));

  // The site's and the work plane's views turn at once, asked to animate or not.
  CQuaternion quadrant;
  PredefinedViewQuaternion(quadrant, 7);
  for (UINT kind : {18u, 22u, 25u, 26u}) {
    Pane().m_orientation = quadrant;
    EXPECT_EQ(doc.SetPredefinedView(kind, short(0), true), 1) << kind;
    EXPECT_EQ(view.AnimationTimer(), 0u) << kind;
    EXPECT_FALSE(SameOrientation(Pane().m_orientation, quadrant)) << kind;
  }
  // The view from the site's north, with its north on +Y, is the fixed view from +Y.
  CQuaternion rear;
  PredefinedViewQuaternion(rear, 5);
  EXPECT_EQ(doc.SetPredefinedView(18u, short(0), false), 1);
  EXPECT_TRUE(SameOrientation(Pane().m_orientation, rear));
  EXPECT_EQ(doc.SetPredefinedView(26u, short(0), false), 1);
  // Square to the default work plane (XY) is the plan from above, the identity.
  EXPECT_TRUE(SameOrientation(Pane().m_orientation, CQuaternion(0, 0, 0, 1)));

  // The host's turn ends with a zoom to the model, nothing being selected.
  doc.AddView(&view);
  Add(1, {0, 0, 0}, {4, 3, 2});
  EXPECT_EQ(doc.SetPredefinedView(6u, short(0), true), 1);
  EXPECT_EQ(view.AnimationTimer(), kRotationTimer);
  for (int ticks = 0; view.AnimationTimer() == kRotationTimer && ticks < 100; ++ticks) view.OnTimer(kRotationTimer);
  EXPECT_EQ(view.AnimationTimer(), kZoomTimer);
  view.StopAnimation();
  doc.RemoveView(&view);
}

TEST_F(ViewCentringTest, TheSelectionsPlaneAnswersZeroAndKeepsTheCameraWithoutOne) {
  const CQuaternion before = Pane().m_orientation;
  EXPECT_EQ(doc.SetPredefinedView(27u, short(0), false), 0);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(SameOrientation(Pane().m_orientation, before));
  doc.shown = nullptr;
  EXPECT_EQ(doc.SetPredefinedView(0u, short(0), false), 0);
}

TEST_F(ViewCentringTest, IsolationTogglesAndHidingTakesTheSelectionAway) {
  CTestKind* a = Add(1, {}, {});
  CTestKind* b = Add(2, {}, {});
  CTestKind* c = Add(3, {}, {});
  ViewListsDirty() = 0;
  EXPECT_EQ(doc.HideSelection(), 1);  // nothing isolated nor selected: nothing happens
  EXPECT_EQ(ViewListsDirty(), 0u);
  EXPECT_EQ(doc.IsolateSelection(), 1);
  EXPECT_TRUE(doc.m_isolated.IsEmpty());

  doc.m_selection.AddEntity(a);
  EXPECT_EQ(doc.IsolateSelection(), 1);
  EXPECT_EQ(doc.m_isolated.GetCount(), 1);
  EXPECT_EQ(ViewListsDirty() & 0x2a, 0x2au);
  EXPECT_EQ(doc.IsolateSelection(), 1);  // again: everything shows
  EXPECT_TRUE(doc.m_isolated.IsEmpty());
  EXPECT_FALSE(a->TestFlags(entity_flags::kIsolated));

  // Hiding the selection isolates the rest and clears the selection.
  EXPECT_EQ(doc.HideSelection(), 1);
  EXPECT_TRUE(doc.m_selection.IsEmpty());
  EXPECT_EQ(doc.m_isolated.GetCount(), 2);
  EXPECT_TRUE(b->TestFlags(entity_flags::kIsolated) && c->TestFlags(entity_flags::kIsolated));
  doc.m_selection.AddEntity(b);
  EXPECT_EQ(doc.HideSelection(), 1);
  EXPECT_EQ(doc.m_isolated.GetCount(), 1);
  EXPECT_EQ(doc.HideSelection(), 1);  // nothing selected: the isolation ends
  EXPECT_TRUE(doc.m_isolated.IsEmpty());
}

}  // namespace

namespace {

TEST_F(ViewCentringTest, TheWindowSelectionGivesThePreviousContextBack) {
  const HGLRC before = wglGetCurrentContext();
  std::vector<int> output;
  EXPECT_FALSE(doc.PickEntities(view, RECT{0, 0, 320, 240}, true, output));
  EXPECT_TRUE(output.empty());
  EXPECT_EQ(wglGetCurrentContext(), before);
}

// The view's own zooms on this document: all it shows, then the selection, each animated to its
// box; with nothing to fit they do nothing.
TEST_F(ViewCentringTest, TheViewsZoomsFitTheModelAndTheSelection) {
  doc.AddView(&view);
  const auto finish = [&] {
    for (int ticks = 0; view.AnimationTimer() == kZoomTimer && ticks < 100; ++ticks) view.OnTimer(kZoomTimer);
  };
  const int records = Pane().ZoomCount();
  EXPECT_EQ(view.ZoomExtents(), 0);
  EXPECT_EQ(view.ZoomToSelection(), 0);
  EXPECT_EQ(Pane().ZoomCount(), records);

  Add(1, {0, 0, 0}, {40, 30, 10});
  CTestKind* small = Add(2, {0, 0, 0}, {2, 1, 1});
  EXPECT_NE(view.ZoomExtents(), 0);
  finish();
  const double whole = Pane().CurrentZoom()->m_height;
  doc.m_selection.AddEntity(small);
  EXPECT_NE(view.ZoomToSelection(), 0);
  finish();
  EXPECT_LT(Pane().CurrentZoom()->m_height, whole / 10);
  EXPECT_EQ(Pane().ZoomCount(), records + 2);
  doc.RemoveView(&view);
}

// In perspective, zoom to the selection or all flies to the selection, or without one takes the
// observer above the first quadrant's corner of the model.
TEST_F(ViewCentringTest, APerspectiveZoomToAllLooksFromTheFirstQuadrant) {
  doc.AddView(&view);
  Pane().SetFlag(kPanePerspective, true);
  Add(1, {0, 0, 0}, {3, 4, 0});
  EXPECT_EQ(view.ZoomToSelectionOrAll(), 1);
  EXPECT_TRUE(Pane().m_observer.IsEqual(CVector(4, -1, 1), 1e-12));  // 0.2 of the diagonal 5 beyond
  doc.RemoveView(&view);
}

}  // namespace
