// The distance tool's live text and colour, the zoom window, the dynamic view's wheel and pan,
// and the door placed in a wall.
#include <gtest/gtest.h>

#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/Zoom.h"
#include "OstrelaBIM/Tools/ToolMeasure.h"
#include "OstrelaBIM/Tools/tests/ToolTestScene.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kDistanceTool = 40, kDoorTool = 84;

using MeasureToolTest = ToolScene;

TEST_F(MeasureToolTest, TheDistanceReadsInMetresGreenOnTheLevelAndBrownFalling) {
  auto& tool = static_cast<CToolDistance&>(Start(kDistanceTool));
  Click(1, 1);
  Move(4, 5);
  // The cursor is 3 across and 4 up from the base point, so the distance is exactly 5.
  EXPECT_EQ(tool.MeasureText(), nuConvertFltToIntlStr(5, 4, 2) + "m");
  // The line above builds its expectation with the formatter itself; this one fixes the four
  // decimals and the unit literally, whatever the decimal separator.
  EXPECT_EQ(tool.MeasureText().Right(5), CString("0000m"));
  EXPECT_EQ(tool.MeasureColour(), RGB(61, 127, 0));
  Key(VK_ESCAPE);
  // On a vertical plane the cursor can fall below the base point.
  TiltView();
  // The plane is y = 1, which contains both the base point (1, 1, 0) and the cursor point two
  // below it.
  doc.m_panes[0].m_workPlane.SetPlane(0, 1, 0, -1);
  Start(kDistanceTool);
  ClickAt(CVector(1, 1, 0));
  MoveTo(CVector(1, 1, -2));
  EXPECT_NEAR(tool.GetCursorPoint().z, -2, 0.05);
  EXPECT_EQ(tool.MeasureColour(), RGB(127, 61, 0));
}

class NavigationToolTest : public ToolScene {
 protected:
  void SetUp() override {
    ToolScene::SetUp();
    CIGPane& pane = doc.m_panes[0];
    // Zoom() dereferences the pane's current zoom unchecked, so the fixture makes sure there is
    // one.
    if (!pane.CurrentZoom()) pane.SetCurrentZoom(CZoom());
  }
  // Returns the live zoom, not a snapshot: a test that compares before and after has to copy it
  // first.
  const CZoom& Zoom() { return *doc.m_panes[0].CurrentZoom(); }
};

TEST_F(NavigationToolTest, AWheelTurnBelowOneUnitDoesNothing) {
  const CZoom before = Zoom();
  view.OnMouseWheel(0, 19, CPoint(100, 100));
  // Turns both ways, with and without Control, must leave height and centre alone. The full notch
  // of 120 then shows that the wheel does reach the zoom.
  view.OnMouseWheel(MK_CONTROL, -19, CPoint(100, 100));
  EXPECT_EQ(Zoom().m_height, before.m_height);
  ExpectNear(Zoom().m_centre, before.m_centre);
  view.OnMouseWheel(0, 120, CPoint(100, 100));
  EXPECT_NE(Zoom().m_height, before.m_height) << "one notch zooms";
}

TEST_F(NavigationToolTest, ALeftDragBackToThePressPointRestoresTheCentre) {
  Start(tool_ids::kDynamicView);
  const CVector centre = Zoom().m_centre;
  view.OnLButtonDown(MK_LBUTTON, CPoint(100, 100));
  view.OnMouseMove(MK_LBUTTON, CPoint(140, 70));
  EXPECT_GT(std::abs(Zoom().m_centre.x - centre.x), 1e-3) << "the drag pans";
  // The pan goes 40 right and 30 up in pixels, then back to the press point. The centre must
  // return within 1e-9, so intermediate moves may not leave any drift.
  view.OnMouseMove(MK_LBUTTON, CPoint(100, 100));
  EXPECT_NEAR(Zoom().m_centre.x, centre.x, 1e-9);
  EXPECT_NEAR(Zoom().m_centre.y, centre.y, 1e-9);
}

TEST_F(NavigationToolTest, AZoomWindowClosedOnItsFirstCornerDoesNothing) {
  CTool& tool = Start(tool_ids::kZoom);
  const CZoom before = Zoom();
  Click(5, 5);
  Click(5, 5);
  EXPECT_EQ(Zoom().m_height, before.m_height);
  EXPECT_EQ(view.AnimationTimer(), 0u) << "no zoom on its way";
  // The tool still waits for its second corner, so the click at (9, 8) completes a rectangle from
  // the kept corner (5, 5).
  EXPECT_EQ(tool.GetInputState(), 1u);
  host.events.clear();
  Click(9, 8);
  EXPECT_NE(view.AnimationTimer(), 0u) << "the view zooms to the rectangle";
  // The zoom runs on a timer; stopping it keeps the animation from going on past the checks.
  view.StopAnimation();
  EXPECT_EQ(ToolEvents().front(), 22);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
}

class DoorToolTest : public ToolScene {
 protected:
  void SetUp() override {
    ToolScene::SetUp();
    // A wall of one panel 2 m wide along y = 1.
    const double points[] = {1, 1, 0, 3, 1, 0}, normal[] = {0, 0, 1};
    // The points are x, y, z triples. A fatal failure in SetUp keeps the test body from running
    // without its wall.
    ASSERT_GT(doc.CreateWall(2, points, false, normal, 3, 0.2, 0, 0, false), 0);
  }
};

TEST_F(DoorToolTest, ADoorThatFitsThePanelGoesIntoTheWall) {
  Start(kDoorTool);
  Click(1.5, 1);
  Click(2.5, 1);
  const auto doors = EntitiesOf<CWallOpeningDoor>();
  ASSERT_EQ(doors.size(), 1u);
  EXPECT_NEAR(doors.front()->GetWidth(), 1.0, 1e-4);
  // Both clicks lie on y = 1 and give just the width, 2.5 - 1.5; the height comes from the tool.
  EXPECT_DOUBLE_EQ(doors.front()->GetHeight(), 2.2);
}

TEST_F(DoorToolTest, ADoorWiderThanItsPanelIsRefusedAndTheToolCancelled) {
  Start(kDoorTool);
  kv::MessageBoxScript boxes;
  // The reply is queued before the click that raises the message box.
  boxes.Answer(IDOK);
  Click(1.2, 1);
  host.events.clear();
  // From 1.2 to 3.6 the door would be 2.4 wide, more than the 2 m panel, and would pass the wall's
  // end at x = 3.
  Click(3.6, 1);
  EXPECT_TRUE(EntitiesOf<CWallOpeningDoor>().empty());
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts().front().Left(7), CString("Error: "));
  EXPECT_NE(boxes.Texts().front().Find("ancho"), -1) << "the wall says what does not fit";
  // The first event is 21, not the 22 sent when a command finishes.
  EXPECT_EQ(ToolEvents().front(), 21);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
}

}  // namespace
