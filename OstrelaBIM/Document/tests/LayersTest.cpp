// Layers by name and handle, their per-pane states, the pane flags with event 53, and the camera
// of a view set from a view point.
#include <memory>

#include "DocumentTestSupport.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

using LayersTest = DocumentTest;

int CountEvents(const CRecordingHost& host, DISPID id) {
  int count = 0;
  for (const auto& event : host.events) count += event.id == id;
  return count;
}

TEST_F(LayersTest, CreateLayerMakesANameOnceAndReportsIt) {
  const int first = doc.CreateLayer("App_main", 150, 1);
  const int second = doc.CreateLayer("App_main", 33, 3);
  EXPECT_EQ(first, second);
  EXPECT_EQ(CountEvents(host, host_event::kLayerCreated), 1);
  const CRecordedEvent* event = host.Last(host_event::kLayerCreated);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->values, (std::vector<double>{double(first), 1, 150}));
  EXPECT_EQ(event->texts, (std::vector<CString>{"App_main"}));
  // The second call's colour and state are not applied.
  const CLayer* layer = doc.m_layers.FindLayer(first);
  EXPECT_EQ(layer->GetColor(), 150);
  EXPECT_EQ(layer->GetFlags(0), 1u);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_GT(windows.propertyUpdates, 0);
}

TEST_F(LayersTest, CurrentLayerAnswersThePreviousOne) {
  const int floor = doc.CreateLayer("App_floor", 7, 3);
  const int before = doc.GetCurrentLayerHandle();
  EXPECT_EQ(doc.SetCurrentLayer(floor), before);
  EXPECT_EQ(doc.GetCurrentLayerHandle(), floor);
  EXPECT_TRUE(doc.m_layers.FindLayer(floor)->IsCurrent());
  EXPECT_FALSE(doc.m_layers.FindLayer(before)->IsCurrent());
  EXPECT_EQ(doc.SetCurrentLayer(424242), -1);
  EXPECT_EQ(doc.GetCurrentLayerHandle(), floor);
}

// The state tests take all bits of the mask: a request the layer already answers changes nothing,
// not even the modified mark.
TEST_F(LayersTest, LayerStateWithThePresentBitsIsSilent) {
  const int handle = calculation->GetHandle();  // visible, not locked
  struct Case {
    DWORD mask;
    bool on;
    bool changes;
  } cases[] = {
      {layer_flags::kVisible, true, false},
      {layer_flags::kLocked, false, false},
      // Of two bits only one is set: clearing both counts as done, setting both does not.
      {layer_flags::kVisible | layer_flags::kLocked, false, false},
      {layer_flags::kVisible | layer_flags::kLocked, true, true},
  };
  for (const Case& c : cases) {
    doc.SetModifiedFlag(FALSE);
    ViewListsDirty() = 0;
    const DWORD before = calculation->GetFlags(0);
    EXPECT_TRUE(doc.SetLayerState(handle, c.mask, c.on, 0, false));
    EXPECT_EQ(calculation->GetFlags(0) != before, c.changes) << c.mask << " " << c.on;
    EXPECT_EQ(bool(doc.IsModified()), c.changes) << c.mask << " " << c.on;
    if (!c.changes) {
      EXPECT_EQ(ViewListsDirty(), 0u);
    }
  }
  EXPECT_FALSE(doc.SetLayerState(424242, layer_flags::kVisible, true, 0, false));
  EXPECT_FALSE(doc.GetLayerState(424242, layer_flags::kVisible, 0));
  EXPECT_FALSE(doc.SetLayerState(handle, layer_flags::kVisible, false, 7, false));
}

TEST_F(LayersTest, LayerStateOnlyEverMakesALayerCurrent) {
  const int other = calculation->GetHandle();
  const int current = doc.GetCurrentLayerHandle();
  doc.SetModifiedFlag(FALSE);
  EXPECT_TRUE(doc.SetLayerState(current, layer_flags::kCurrent, false, 0, false));
  EXPECT_EQ(doc.GetCurrentLayerHandle(), current);
  EXPECT_TRUE(doc.GetLayerState(current, layer_flags::kCurrent, 0));
  EXPECT_FALSE(doc.IsModified());

  EXPECT_TRUE(doc.SetLayerState(other, layer_flags::kCurrent, true, 0, false));
  EXPECT_EQ(doc.GetCurrentLayerHandle(), other);
  EXPECT_FALSE(doc.GetLayerState(current, layer_flags::kCurrent, 0));
}

// The layers page draws again the rows of the layers that changed: both current layers, a state
// when asked, a new name; nothing without a panel window.
TEST_F(LayersTest, TheLayersPageRedrawsTheRowsOfChangedLayers) {
  const int before = doc.GetCurrentLayerHandle();
  const int other = calculation->GetHandle();
  doc.SetCurrentLayer(other);
  EXPECT_EQ(windows.redrawnLayers, (std::vector<int>{other, before}));
  windows.redrawnLayers.clear();
  doc.SetLayerState(other, layer_flags::kLocked, true, 0, false);
  doc.SetLayerState(other, layer_flags::kLocked, false, 0, true);
  doc.SetLayerState(other, layer_flags::kLocked, false, 0, true);
  doc.SetLayerName(before);
  EXPECT_EQ(windows.redrawnLayers, (std::vector<int>{other, before}));
  windows.panel = false;
  doc.SetLayerState(other, layer_flags::kVisible, false, 0, true);
  doc.SetCurrentLayer(before);
  EXPECT_EQ(windows.redrawnLayers.size(), 2u);
}

TEST_F(LayersTest, LockingUnselectsAndUnlockingKeepsTheSelection) {
  CTestKind* locked = Add(5000, {}, calculation);
  CTestKind* elsewhere = Add(5001);
  doc.SelectEntity(locked);
  doc.SelectEntity(elsewhere);
  ViewListsDirty() = 0;
  EXPECT_TRUE(doc.SetLayerState(calculation->GetHandle(), layer_flags::kLocked, true, 0, false));
  EXPECT_FALSE(locked->IsSelected());
  EXPECT_TRUE(elsewhere->IsSelected());
  EXPECT_TRUE(ViewListsDirty() & 0x4);

  EXPECT_TRUE(doc.SetLayerState(calculation->GetHandle(), layer_flags::kLocked, false, 0, false));
  doc.SelectEntity(locked);
  EXPECT_TRUE(doc.SetLayerState(calculation->GetHandle(), layer_flags::kVisible, false, 0, false));
  EXPECT_TRUE(locked->IsSelected());
}

TEST_F(LayersTest, PaneFlagsReportTheResolvedPane) {
  doc.SetModifiedFlag(FALSE);
  EXPECT_TRUE(doc.SetPaneFlagState(0x8, true, 2));
  EXPECT_TRUE(doc.SetPaneFlagState(0x100, true, CIGDoc::kActivePane));
  ASSERT_EQ(CountEvents(host, host_event::kPaneFlagsChanged), 2);
  // The state as an automation boolean.
  EXPECT_EQ(host.events[0].values, (std::vector<double>{0x8, VARIANT_TRUE, 0, 2}));
  // Without an active view the active pane is the first.
  EXPECT_EQ(host.events[1].values, (std::vector<double>{0x100, VARIANT_TRUE, 0, 0}));
  EXPECT_TRUE(doc.TestPaneFlags(0x100, 0));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(windows.marked & panel_pages::kView);

  // Already so: nothing more is reported.
  EXPECT_TRUE(doc.SetPaneFlagState(0x8, true, 2));
  EXPECT_TRUE(doc.SetPaneFlagState(0x8 | 0x10, false, 2));
  EXPECT_EQ(CountEvents(host, host_event::kPaneFlagsChanged), 2);
  EXPECT_FALSE(doc.SetPaneFlagState(0x8, true, 5));
  EXPECT_EQ(doc.GetPaneFlags(2) & 0x8, 0x8u);
}

// The pane's view follows the perspective and shadow flags, and switching shadows off gives the
// light its shadowless values.
TEST(PaneViewFlags, PerspectiveAndShadowsReachThePanesView) {
  class CShownDocument : public CIGDoc {
   public:
    CIGView* GetPaneView(short) override { return &view; }
    CIGView view;
  } doc;
  doc.view.SetPane(&doc.m_panes[0], 0);
  doc.m_light.m_ambient = 0.3f;
  doc.SetPaneFlagState(0x1000, true, 0);
  EXPECT_FLOAT_EQ(doc.m_light.m_ambient, 0.3f);
  doc.SetPaneFlagState(0x1000, false, 0);
  EXPECT_FLOAT_EQ(doc.m_light.m_ambient, 0.0f);
  EXPECT_FLOAT_EQ(doc.m_light.m_diffuse, 0.9f);
  EXPECT_FALSE(doc.TestPaneFlags(0x1000, 0));

  const bool perspective = doc.view.IsPerspectiveMode();
  doc.SetPaneFlagState(0x400, !perspective, 0);
  EXPECT_EQ(doc.view.IsPerspectiveMode(), !perspective);
}

class ViewPointTest : public DocumentTest {
 protected:
  void SetUp() override {
    GlCapabilities() = CGlCapabilities{};
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    if (!context->Create(320, 240)) GTEST_SKIP() << "no off-screen GL";
    view.InitializeOpenGL(dc, std::move(context), profile);
    view.SetPane(doc.GetPane(0), 0);
    view.MakeCurrentRC({&view});
    view.OnSize(0, 320, 240);
  }

  kv::Profile profile{"Ostrela", "OstrelaBIM"};
  CImageDC dc{320, 240};
  CIGView view;
};

TEST_F(ViewPointTest, APlacedCameraReadsBack) {
  const CVector position(10, -20, 5), direction(0, 1, 0), up(0, 0, 1);
  ASSERT_TRUE(doc.SetViewPoint(position, direction, up, 12.5, 0, &view));
  CVector gotPosition, gotDirection, gotUp;
  double distance = 0;
  int parallel = -1;
  ASSERT_TRUE(doc.GetViewPoint(gotPosition, gotDirection, gotUp, distance, parallel, view));
  EXPECT_EQ(parallel, 0);
  EXPECT_TRUE(gotPosition.IsEqual(position, 1e-9));
  EXPECT_TRUE(gotDirection.IsEqual(direction, 1e-9));
  EXPECT_TRUE(gotUp.IsEqual(up, 1e-9));
  EXPECT_DOUBLE_EQ(distance, 12.5);
}

// In parallel projection the distance is the width of the zoom, which SetViewPoint takes back.
TEST_F(ViewPointTest, AParallelViewReportsTheWidthOfItsZoom) {
  view.SetPerspectiveMode(false);
  CZoom zoom;
  zoom.m_height = 6;
  view.Pane()->SetCurrentZoom(zoom);
  CVector position, direction, up;
  double distance = 0;
  int parallel = -1;
  ASSERT_TRUE(doc.GetViewPoint(position, direction, up, distance, parallel, view));
  EXPECT_EQ(parallel, 1);
  EXPECT_DOUBLE_EQ(distance, 6 * 320.0 / 240.0);
}

// A camera needs a line of sight and an up vector off it: otherwise it stays as it was.
TEST_F(ViewPointTest, NoSightOrUpAlongItKeepsTheCamera) {
  ASSERT_TRUE(doc.SetViewPoint(CVector(1, 2, 3), CVector(1, 0, 0), CVector(0, 0, 1), 4, 0, &view));
  const CVector observer = view.Pane()->m_observer;
  const CQuaternion orientation = view.Pane()->m_orientation;
  EXPECT_FALSE(doc.SetViewPoint(CVector(9, 9, 9), CVector(0, 0, 0), CVector(0, 0, 1), 7, 0, &view));
  EXPECT_FALSE(doc.SetViewPoint(CVector(9, 9, 9), CVector(0, 0, -2), CVector(0, 0, 1), 7, 1, &view));
  EXPECT_FALSE(doc.SetViewPoint(CVector(9, 9, 9), CVector(1, 0, 0), CVector(0, 0, 1), 7, 0, nullptr));
  EXPECT_TRUE(view.Pane()->m_observer.IsEqual(observer, 0));
  EXPECT_DOUBLE_EQ(view.Pane()->m_orientation.Dot(orientation), orientation.Dot(orientation));
  EXPECT_TRUE(view.IsPerspectiveMode());
}

}  // namespace
