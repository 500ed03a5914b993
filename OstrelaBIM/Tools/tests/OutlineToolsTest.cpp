// The outline tools that put what they draw into the slab under it (shaft, surface load, drop
// panel, span direction), the area measure and the torus sector, driven through the view over a
// level slab of 10 x 10 m.
#include <gtest/gtest.h>

#include <numbers>
#include <span>

#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Tools/ToolSurface.h"
#include "OstrelaBIM/Tools/tests/ToolTestScene.h"
#include "OstrelaBIM/UiKit/MeasureDialogs.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kShaftTool = 8, kDirectionTool = 9, kLoadTool = 17, kAreaTool = 42, kDropPanelTool = 88,
              kTorusTool = 94, kParamTorusTool = 95;
// Outlines of side 2 or 3 from (2, 2) end at 4 or 5, well inside 0 to 10; those from x = 12 miss
// the slab by 2 m.
constexpr double kSlabSide = 10;

class OutlineToolTest : public ToolScene {
 protected:
  void SetUp() override {
    ToolScene::SetUp();
    const double corners[] = {0, 0, 0, kSlabSide, 0, 0, kSlabSide, kSlabSide, 0, 0, kSlabSide, 0};
    slab = new CSurface(std::span<const double>(corners, 12), 4);
    // A fatal failure here also keeps the test body from running, so the tests can use slab
    // unchecked.
    ASSERT_GT(doc.AddEntity(slab, false, nullptr, 0), 0);
    // Entities() and EntitiesOf() count from this handle, so it is taken after the slab went in: a
    // test can then expect no CSurface, or no entity at all, with the slab present.
    m_firstHandle = doc.m_nextEntityHandle;
  }
  // A square outline from (x, y), closed with C.
  void Square(double x, double y, double side) {
    // Square(2, 2, 2) clicks (2, 2), (4, 2), (4, 4) and (2, 4); the key adds the closing side, so
    // the first corner is not clicked again.
    Click(x, y);
    Click(x + side, y);
    Click(x + side, y + side);
    Click(x, y + side);
    Key('C');
  }
  bool Selected(const CEntity& entity) {
    return doc.m_selection.GetCount() == 1 && doc.m_selection.GetHandleAt(0) == entity.GetHandle();
  }

  CSurface* slab = nullptr;
};

// Where the outline lies: on the slab it goes into it, off it the tool says so and ends.
struct HostCase {
  double x;
  bool onSlab;
};
// The slab case runs first and what it made is still there in the second pass, which is why the
// tests compare with a count taken before the outline.
constexpr HostCase kHostCases[] = {{2, true}, {12, false}};
// What ends the tool: a report of the input made, or of the tool cancelled; then the selection
// tool starts.
std::vector<DISPID> Ending(bool made) { return {made ? 22 : 21, 14}; }

TEST_F(OutlineToolTest, AShaftCutsTheSlabOrIsRefusedOffIt) {
  for (const HostCase& c : kHostCases) {
    SCOPED_TRACE(c.x);
    // A new script for each pass, so that Texts() holds the boxes of this pass; the answer is
    // queued early because a refusal asks while the closing key is handled.
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    Start(kShaftTool);
    // Starting a tool reports an event of its own; with that cleared, what remains is how the tool
    // ended.
    host.events.clear();
    const int before = slab->GetShaftsCount();
    Square(c.x, 2, 2);
    EXPECT_EQ(slab->GetShaftsCount() - before, c.onSlab ? 1 : 0);
    EXPECT_EQ(boxes.Texts().size(), c.onSlab ? 0u : 1u);
    if (!c.onSlab) {
      EXPECT_EQ(boxes.Texts().front(),
                CString("No se ha encontrado ninguna entidad válida que admita el hueco definido."));
    }
    EXPECT_EQ(ToolEvents(), Ending(c.onSlab));
    EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  }
}

TEST_F(OutlineToolTest, AClosedLoadOutlineIsAnAreaLoadOfTheSlabAndSelected) {
  for (const HostCase& c : kHostCases) {
    SCOPED_TRACE(c.x);
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    Start(kLoadTool).SetToolData(7);
    const std::size_t before = EntitiesOf<CSLoad>().size();
    Square(c.x, 2, 3);
    const auto loads = EntitiesOf<CSLoad>();
    ASSERT_EQ(loads.size() - before, c.onSlab ? 1u : 0u);
    EXPECT_EQ(boxes.Texts().size(), c.onSlab ? 0u : 1u);
    if (!c.onSlab) continue;
    const CSLoad& load = *loads.front();
    EXPECT_TRUE(load.IsAreaLoad());
    EXPECT_EQ(load.GetToolData(), 7);
    EXPECT_EQ(load.GetSurfaceHandle(), slab->GetHandle());
    // The link is held on both sides: the load names the slab by its handle, and the slab finds
    // the load at an index from 0 up.
    EXPECT_GE(slab->FindSurfaceLoad(load.GetHandle()), 0);
    EXPECT_TRUE(Selected(load));
  }
}

TEST_F(OutlineToolTest, AnOpenLoadOutlineOfTwoPointsIsALineLoad) {
  Start(kLoadTool);
  Click(2, 2);
  Click(5, 2);
  // Return ends the outline without closing it; the C key in Square is what makes an area of it.
  Key(VK_RETURN);
  const auto loads = EntitiesOf<CSLoad>();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_FALSE(loads.front()->IsAreaLoad());
  EXPECT_EQ(loads.front()->GetPointCount(), 2);
}

TEST_F(OutlineToolTest, ASurfaceNeedsThreePointsAndTwoKeepTheInput) {
  // The reference is kept to compare addresses: after the refused Return the very same tool object
  // must still be current.
  CTool& tool = Start(7);
  Click(12, 2);
  Click(15, 2);
  Key(VK_RETURN);
  EXPECT_TRUE(EntitiesOf<CSurface>().empty());
  EXPECT_EQ(Current(), &tool);
  EXPECT_EQ(static_cast<CToolSurface&>(tool).Points().size(), 2u);
  // The third point joins the two that were kept, giving the triangle (12, 2), (15, 2), (15, 5),
  // and the same key now succeeds.
  Click(15, 5);
  Key(VK_RETURN);
  EXPECT_EQ(EntitiesOf<CSurface>().size(), 1u);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
}

TEST_F(OutlineToolTest, ADrawnDropPanelGoesIntoTheSlabOrIsRefusedOffIt) {
  for (const HostCase& c : kHostCases) {
    SCOPED_TRACE(c.x);
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    Start(kDropPanelTool);
    host.events.clear();
    const std::size_t before = EntitiesOf<CSurfaceContainedAbacus>().size();
    Square(c.x, 2, 2);
    const auto panels = EntitiesOf<CSurfaceContainedAbacus>();
    ASSERT_EQ(panels.size() - before, c.onSlab ? 1u : 0u);
    EXPECT_EQ(ToolEvents(), Ending(c.onSlab));
    if (!c.onSlab) {
      ASSERT_EQ(boxes.Texts().size(), 1u);
      EXPECT_EQ(boxes.Texts().front(),
                CString("No se ha encontrado ninguna entidad válida que admita el ábaco definido."));
      continue;
    }
    EXPECT_EQ(panels.front()->GetOwnerSurface(), slab);
    EXPECT_GE(slab->FindContained(panels.front()->GetHandle()), 0);
    EXPECT_TRUE(Selected(*panels.front()));
  }
}

TEST_F(OutlineToolTest, ASelectedWaffleSlabIsOfferedItsAutomaticDropPanels) {
  // With this flag set and the slab selected the tool asks first; the drop panel test above does
  // neither and goes straight to drawing.
  slab->SetFlags(CSurface::kWaffleCells, true);
  // Yes reports the start, the input made and the selection tool; Cancel reports no start before
  // the cancel; No reports the start alone and the drop panel tool stays.
  const struct {
    int answer;
    std::vector<DISPID> events;
    int toolAfter;
  } cases[] = {{IDYES, {14, 22, 14}, tool_ids::kSelection}, {IDCANCEL, {21, 14}, tool_ids::kSelection},
               {IDNO, {14}, kDropPanelTool}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    doc.ClearSelection(0);
    const int handle = slab->GetHandle();
    doc.SelectEntityByHandle(&handle);
    kv::MessageBoxScript boxes;
    // The question comes up inside SetCurrentTool, so its answer has to be queued before that
    // call.
    boxes.Answer(c.answer);
    host.events.clear();
    doc.SetCurrentTool(kDropPanelTool, 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts().front().Left(28), CString("¿ Desea generar de forma aut"));
    EXPECT_EQ(ToolEvents(), c.events);
    EXPECT_EQ(Current()->GetToolNumber(), c.toolAfter);
    if (c.toolAfter == kDropPanelTool) {
      EXPECT_EQ(Current()->GetOutlineMode(), 32310u) << "the outline is drawn";
    }
  }
}

TEST_F(OutlineToolTest, TheAreaToolProjectsOntoTheFirstPointsPlaneAndShowsTheArea) {
  CTool& area = Start(kAreaTool);
  EXPECT_EQ(area.GetOutlineMode(), 32314u);
  EXPECT_EQ(Start(kShaftTool).GetOutlineMode(), 32310u);
  Start(kAreaTool);
  doc.SetDocFlags(0x4, true);
  // No area is negative, so a value still at -1 means that no dialog was shown.
  double shown = -1;
  // The hook reads the area and closes the dialog in the user's place. It refers to locals of this
  // test, so the earlier hook is put back before they go.
  const auto previous = kv::SetModalDialogHook([&](CWnd& dialog) {
    auto& measured = static_cast<CAreaDialog&>(dialog);
    shown = measured.m_dArea;
    measured.EndDialog(IDCANCEL);
  });
  host.events.clear();
  Click(1, 1);
  Click(4, 1);
  Key(VK_RETURN);
  EXPECT_EQ(shown, -1) << "two points measure nothing";
  // The first two points survived the refused Return; with these the outline is 3 by 2 m, hence
  // the 6 below.
  Click(4, 3);
  Click(1, 3);
  Key('C');
  kv::SetModalDialogHook(previous);
  EXPECT_NEAR(shown, 6, 1e-4);
  // Closing the dialog with IDCANCEL does not cancel the tool: a measured area counts as an input
  // made.
  EXPECT_EQ(ToolEvents(), Ending(true));
  EXPECT_TRUE(Entities().empty()) << "a measure adds nothing";
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
}

TEST_F(OutlineToolTest, ADirectionGoesToTheSlabUnderItOrIsRefused) {
  Start(kDirectionTool);
  host.events.clear();
  Click(2, 2);
  Click(2, 2);
  EXPECT_EQ(Current()->GetInputState(), 1u) << "a second click on the first point is ignored";
  Click(2, 8);
  // From (2, 2) to (2, 8) is (0, 6, 0), expected here at unit length.
  ExpectNear(slab->GetAxisDirection(), CVector(0, 1, 0));
  EXPECT_EQ(ToolEvents(), Ending(true));
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  Start(kDirectionTool);
  host.events.clear();
  // This vector runs along x, unlike the first, so the axis check below would show it if it
  // reached the slab.
  Click(12, 2);
  Click(15, 2);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts().front(),
            CString("No se ha encontrado ninguna entidad válida que admita el vector de dirección definido."));
  ExpectNear(slab->GetAxisDirection(), CVector(0, 1, 0));
  EXPECT_EQ(ToolEvents(), Ending(false));
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
}

TEST_F(OutlineToolTest, ATorusSectorOfCentreStartPointAndEndAngle) {
  const struct {
    int tool;
    bool keepTube;
    double tube;
  } cases[] = {{kTorusTool, false, 1.5}, {kParamTorusTool, false, 1.5}, {kTorusTool, true, 0.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    CTool& tool = Start(c.tool);
    if (c.keepTube) {
      // The model's centre and its ring radius of 2 differ from what the clicks give, so the
      // checks below show that the tube radius of 0.25 is kept and those two are not.
      CTorus model(CVector(0, 0, 1), 2, 0.25, 0.25, 0, 1);
      tool.SetParameter(model);
      tool.SetAuxState(1);
    }
    Click(5, 5);
    Click(8, 5);
    Move(5, 9);
    // (5, 9) lies 4 m from the centre, yet the radius stays at the 3 m of the second click: the
    // last point gives just the angle, 90 degrees from the start point.
    Click(5, 9);
    const auto tori = EntitiesOf<CTorus>();
    ASSERT_FALSE(tori.empty());
    const CTorus& torus = *tori.back();
    // A CParamTorus is a CTorus too, so the list takes both kinds and the cast has to tell them
    // apart.
    EXPECT_EQ(dynamic_cast<const CParamTorus*>(&torus) != nullptr, c.tool == kParamTorusTool);
    EXPECT_NEAR(torus.GetTorusRadius(), 3, 1e-5);
    EXPECT_NEAR(torus.GetSweepAngle(), std::numbers::pi / 2, 1e-5);
    EXPECT_NEAR(torus.GetRingOuterRadius(), c.tube, 1e-5);
    EXPECT_NEAR(torus.GetRingInnerRadius(), c.tube, 1e-5);
    ExpectNear(torus.GetCentre(), CVector(5, 5, 0));
    EXPECT_TRUE(Selected(torus));
  }
}

}  // namespace
