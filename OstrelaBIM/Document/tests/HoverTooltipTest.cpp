#include <GL/gl.h>

#include "DocumentTestSupport.h"
#include "OstrelaBIM/Document/HostEvents.h"

namespace {

// A point the hover picks see; one kind wants to be highlighted under the cursor and gives a
// tooltip text of its own.
class CHoverPoint : public CTestKind {
 public:
  void Draw(DWORD, const CMat4x4*) override { DrawPoint(); }
  void DrawOutline(DWORD, const CMat4x4*) override { DrawPoint(); }
  void BuildDisplayList() override {}
  bool WantsHoverHighlight() const override { return highlights; }
  void AppendToolTipInfo(CString& text) const override { text += own; }
  void DrawPoint() const {
    glBegin(GL_POINTS);
    glVertex3d(points[0].x, points[0].y, points[0].z);
    glEnd();
  }
  bool highlights = false;
  CString own;
};

class HoverTooltipTest : public OffScreenViewTest {
 protected:
  HoverTooltipTest() : OffScreenViewTest(320, 240, true) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    if (IsSkipped()) return;
    doc.SetEventSink(&host);
    doc.drawNamed = [&](CIGView& shown, int kind) { doc.CIGDoc::DrawNamed(shown, kind); };
    layer = doc.m_layers.CreateLayer("Red", 7, layer_flags::kVisible);
    // The host answers event 16 with a text naming the entity, as a program does.
    host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
      if (id != host_event::kEntityToolTip) return;
      CString text;
      text.Format("Elemento %d", int(args[0].Long()));
      if (answering) doc.AppendToolTipText(text);
    };
  }
  CHoverPoint* Point(int handle, const CVector& at) {
    auto* entity = new CHoverPoint;
    entity->SetHandle(handle);
    entity->points = {at};
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    return entity;
  }
  // The handles event 16 asked about, in order.
  std::vector<int> Asked() const {
    std::vector<int> asked;
    for (const CRecordedEvent& event : host.events)
      if (event.id == host_event::kEntityToolTip) asked.push_back(int(event.values[0]));
    return asked;
  }
  CVector Target() const { return doc.m_panes[0].m_target; }

  static constexpr POINT kCentre{160, 120};
  CRecordingHost host;
  CLayer* layer = nullptr;
  bool answering = true;
};

TEST_F(HoverTooltipTest, TheHostIsAskedAboutTheEntityUnderTheCursor) {
  Point(3, Target());
  EXPECT_TRUE(doc.UpdateHoverTooltip(view, 0, kCentre));
  EXPECT_EQ(Asked(), (std::vector<int>{3}));
  EXPECT_EQ(host.Last(host_event::kEntityToolTip)->values[1], 0);  // the view's pane
  EXPECT_EQ(doc.ToolTipText(), "Elemento 3");
  EXPECT_EQ(doc.ToolTipEntity(), 3);

  // Nothing under the cursor: no tooltip, the earlier text gone.
  host.events.clear();
  EXPECT_FALSE(doc.UpdateHoverTooltip(view, 0, POINT{20, 20}));
  EXPECT_TRUE(Asked().empty());
  EXPECT_TRUE(doc.ToolTipText().IsEmpty());
  EXPECT_EQ(doc.ToolTipEntity(), 0);
}

TEST_F(HoverTooltipTest, SelectedEntitiesAreAskedAboutFirstAndTheFirstHitWhenTheyGiveNothing) {
  Point(3, Target());
  Point(4, Target())->AddFlags(entity_flags::kSelected);
  EXPECT_TRUE(doc.UpdateHoverTooltip(view, 0, kCentre));
  EXPECT_EQ(Asked(), (std::vector<int>{4}));
  EXPECT_EQ(doc.ToolTipEntity(), 4);

  // A host that gives no text for the selected one is asked about the nearest hit as well.
  host.events.clear();
  answering = false;
  EXPECT_FALSE(doc.UpdateHoverTooltip(view, 0, POINT{158, 120}));
  ASSERT_EQ(Asked().size(), 2u);
  EXPECT_EQ(Asked()[0], 4);
}

TEST_F(HoverTooltipTest, HeldKeysAndSmallMovesMakeNoNewPick) {
  Point(3, Target());
  for (const UINT keys : {UINT(MK_LBUTTON), UINT(MK_SHIFT), UINT(MK_CONTROL)}) {
    SCOPED_TRACE(keys);
    EXPECT_FALSE(doc.UpdateHoverTooltip(view, keys, kCentre));
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(doc.ToolTipText().IsEmpty());
  }
  // Two picks made; a move of less than 4 pixels from the older one keeps the tooltip as it is.
  EXPECT_TRUE(doc.UpdateHoverTooltip(view, 0, kCentre));
  EXPECT_TRUE(doc.UpdateHoverTooltip(view, 0, POINT{kCentre.x + 1, kCentre.y}));
  host.events.clear();
  EXPECT_TRUE(doc.UpdateHoverTooltip(view, 0, POINT{kCentre.x + 3, kCentre.y - 3}));
  EXPECT_TRUE(Asked().empty());
  EXPECT_EQ(doc.ToolTipText(), "Elemento 3");
  EXPECT_TRUE(doc.UpdateHoverTooltip(view, 0, POINT{kCentre.x + 4, kCentre.y}));
  EXPECT_EQ(Asked(), (std::vector<int>{3}));
}

TEST_F(HoverTooltipTest, TheFirstEntityThatWantsItIsHighlightedUntilTheCursorLeaves) {
  Point(3, Target());
  Point(5, Target())->highlights = true;
  EXPECT_TRUE(doc.UpdateHoverTooltip(view, 0, kCentre));
  EXPECT_EQ(doc.HoverHighlightedEntity(), 5);
  EXPECT_FALSE(doc.UpdateHoverTooltip(view, 0, POINT{20, 20}));
  EXPECT_EQ(doc.HoverHighlightedEntity(), 0);
}

TEST_F(HoverTooltipTest, TooltipInfoComesFromTheHostOrTheEntityAndKeepsTheText) {
  CHoverPoint* silent = Point(3, Target());
  doc.AppendToolTipText("kept");
  EXPECT_FALSE(doc.HasTooltipInfo(nullptr, 3));
  answering = false;
  EXPECT_FALSE(doc.HasTooltipInfo(silent, 3));
  silent->own = "own";
  EXPECT_TRUE(doc.HasTooltipInfo(silent, 3));
  silent->own.Empty();
  answering = true;
  EXPECT_TRUE(doc.HasTooltipInfo(silent, 3));
  EXPECT_EQ(host.Last(host_event::kEntityToolTip)->values[1], 0);
  EXPECT_EQ(doc.ToolTipText(), "kept");
}

}  // namespace
