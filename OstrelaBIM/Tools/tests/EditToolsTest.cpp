// The editing tools driven through the view: move with and without copies, continuous
// duplication, symmetry, break, explode with a question and join.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Tools/ToolEdit.h"
#include "OstrelaBIM/Tools/ToolRotate.h"
#include "OstrelaBIM/Tools/tests/ToolTestScene.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"

namespace {

class EditToolsTest : public ToolScene {
 protected:
  // Gives the new line's handle, which the tests keep because tools may change the line's vertices
  // while its handle stays the same.
  int AddLine(CVector a, CVector b) { return doc.AddEntity(new CLine(a, b), false, nullptr, 0); }
  void Select(int handle) { doc.SelectEntityByHandle(&handle); }
  std::vector<CVector> VerticesOf(int handle) { return Vertices(*doc.FindEntity(handle)); }
};

TEST_F(EditToolsTest, MoveTransformsOrCopiesTheSelection) {
  struct Case {
    bool copy;
    std::size_t entities;
  } const cases[] = {{false, 1}, {true, 2}};
  for (const Case& c : cases) {
    // The cases share one scene, so the entities of the previous case go first; the counts below
    // would otherwise add up.
    for (CEntity* entity : Entities()) doc.RemoveEntityByHandle(entity->GetHandle());
    const int a = AddLine({2, 2, 0}, {4, 2, 0});
    Select(a);
    CTool& tool = Start(tool_ids::kMove);
    tool.SetCopyMode(c.copy);
    Click(2, 2);
    // A press on the base point would give a move of zero length, so the tool waits for another
    // point.
    Click(2, 2);
    EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kMove) << "a second press on the base point does nothing";
    Move(7, 5);
    Click(7, 5);
    // Copy mode is switched off again so that it cannot carry over from the copying case to a
    // later use of the tool.
    tool.SetCopyMode(false);
    EXPECT_EQ(Entities().size(), c.entities) << c.copy;
    const std::vector<CVector> original = VerticesOf(a);
    // The move is (7, 5) less (2, 2), that is (5, 3). Without copying, the line itself starts at
    // (7, 5); with copying it stays put and the newest entity starts there.
    ExpectNear(original[0], c.copy ? CVector(2, 2, 0) : CVector(7, 5, 0));
    if (c.copy) ExpectNear(Vertices(*Entities().back())[0], CVector(7, 5, 0));
    EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  }
}

TEST_F(EditToolsTest, ContinuousDuplicateMeasuresFromTheLastTarget) {
  const int a = AddLine({2, 2, 0}, {4, 2, 0});
  Select(a);
  Start(21);
  // A setting reached through a reference rather than a property of one tool; it is set back to 0
  // below before Escape ends the tool.
  ContinuousTool() = 1;
  Click(2, 2);
  Click(5, 2);
  EXPECT_TRUE(Current()->IsInProgress()) << "the next copy starts at the last target";
  ExpectNear(Current()->GetBasePoint(), CVector(5, 2, 0));
  // Measured from the last target at x = 5, this click moves the copy by 3 to x = 8. The starts
  // are then 2, 5 and 8, sorted because the order of the entities does not matter here.
  Click(8, 2);
  ContinuousTool() = 0;
  Key(VK_ESCAPE);
  std::vector<double> starts;
  for (CEntity* entity : Entities()) starts.push_back(Vertices(*entity)[0].x);
  std::sort(starts.begin(), starts.end());
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[1], 5, 1e-5);
  EXPECT_NEAR(starts[2], 8, 1e-5);
}

TEST_F(EditToolsTest, SymmetryMirrorsAboutTheDrawnSegment) {
  const int a = AddLine({2, 2, 0}, {4, 2, 0});
  Select(a);
  Start(26);
  // The mirror axis is y = 5, so y = 2 goes to 8 while the x values stay.
  Click(1, 5);
  Click(9, 5);
  const std::vector<CVector> mirrored = VerticesOf(a);
  ExpectNear(mirrored[0], CVector(2, 8, 0));
  ExpectNear(mirrored[1], CVector(4, 8, 0));
}

TEST_F(EditToolsTest, BreakSplitsInsideTheSegmentOnly) {
  struct Case {
    // 5 lies inside the segment from 2 to 8. 2 and 8 are its own ends, where a break would leave
    // an empty piece, and 11 lies beyond it.
    double x;
    bool breaks;
  } const cases[] = {{5, true}, {2, false}, {8, false}, {11, false}};
  for (const Case& c : cases) {
    for (CEntity* entity : Entities()) doc.RemoveEntityByHandle(entity->GetHandle());
    const int line = AddLine({2, 4, 0}, {8, 4, 0});
    Select(line);
    // Without this, the removal request of the breaking case would still be found in the cases
    // that must not break.
    host.events.clear();
    Start(30);
    Click(c.x, 4);
    // A broken line's two pieces join the model and the host is asked to remove the line.
    EXPECT_EQ(Entities().size(), c.breaks ? 3u : 1u) << c.x;
    // The tool asks for the removal and does not carry it out. That is why the broken line is
    // still counted above, with its two pieces making 3.
    const CRecordedEvent* removal = host.Last(host_event::kRemovalRequested);
    EXPECT_EQ(removal && removal->handles == std::vector<int>{line}, c.breaks) << c.x;
  }
}

TEST_F(EditToolsTest, ExplodeOfALinkAsksAndNoChangesNothing) {
  auto* link = new CExternalLink(2, "plano.dxf");
  const int handle = doc.AddEntity(link, false, nullptr, 0);
  Select(handle);
  kv::MessageBoxScript boxes;
  boxes.Answer(IDNO);
  Start(31);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_NE(boxes.Texts()[0].Find("entidades complejas"), -1);
  EXPECT_NE(doc.FindEntity(handle), nullptr);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  EXPECT_EQ(ToolEvents().back(), 14) << "cancelled (21), then the selection tool started";
}

TEST_F(EditToolsTest, JoinRefusedByTheHostLeavesTheModel) {
  const int a = AddLine({2, 2, 0}, {4, 2, 0});
  const int b = AddLine({4, 2, 0}, {6, 2, 0});
  Select(a);
  Select(b);
  // An answer of 0 to event 14 makes the host refuse the tool. Erasing it lets the second start
  // join the same two lines, which are still selected.
  host.answers[14] = 0;
  Start(33);
  EXPECT_EQ(Entities().size(), 2u);
  EXPECT_EQ(host.Last(host_event::kRemovalRequested), nullptr);
  host.answers.erase(14);
  Start(33);
  EXPECT_NE(host.Last(host_event::kRemovalRequested), nullptr) << "the two lines end to end became one";
}

TEST_F(EditToolsTest, RotationFollowsTheAbsoluteDirectionFromTheCentre) {
  struct Case {
    double x, y;
    // The click gives a direction from the centre and its distance plays no part: (2, 6) is 4
    // away, yet the end 2 away turns to (2, 4). A click to the right leaves the line alone, and
    // one to the left turns it by half a turn.
    CVector end;  // where (4, 2) goes about the centre (2, 2)
  } const cases[] = {{6, 2, {4, 2, 0}}, {2, 6, {2, 4, 0}}, {0, 2, {0, 2, 0}}};
  for (const Case& c : cases) {
    for (CEntity* entity : Entities()) doc.RemoveEntityByHandle(entity->GetHandle());
    const int a = AddLine({2, 2, 0}, {4, 2, 0});
    Select(a);
    Start(23);
    Click(2, 2);
    Click(c.x, c.y);
    ExpectNear(VerticesOf(a)[1], c.end);
  }
}

TEST_F(EditToolsTest, ReferenceRotationTurnsByTheAngleBetweenTheReferences) {
  const int a = AddLine({2, 2, 0}, {4, 2, 0});
  Select(a);
  auto& tool = static_cast<CToolRotate2D&>(Start(23));
  Click(2, 2);
  // After this command the next points are taken as references: a common origin at (5, 5), then a
  // start and an end direction.
  tool.OnToolCommand(view, CToolRotate2D::kReferenceCommand);
  Click(5, 5);
  Click(5, 5);
  EXPECT_EQ(tool.ReferenceCount(), 1) << "a press on the last reference point is ignored";
  Click(8, 5);
  Click(5, 8);
  // From (8, 5) to (5, 8) about (5, 5): a quarter turn, applied about the centre (2, 2).
  ExpectNear(VerticesOf(a)[1], CVector(2, 4, 0));
}

TEST_F(EditToolsTest, ScaleFollowsTheCursorOrTakesTheMenusFactor) {
  const int a = AddLine({2, 2, 0}, {3, 2, 0});
  Select(a);
  CTool& tool = Start(22);
  Click(2, 2);
  Move(2.5, 2);
  EXPECT_NEAR(tool.GetScaleArgument(), 0.5, 1e-5) << "half a metre from the base point";
  std::vector<CString> items;
  // The hook stands in for the popup menu: it notes the item texts and returns 0, which chooses
  // nothing. The factor is sent as a command of its own afterwards.
  kv::SetPopupMenuHook([&](CMenu& menu, CPoint) -> UINT {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      CString text;
      menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
      items.push_back(text);
    }
    return 0u;
  });
  view.OnRButtonDown(MK_RBUTTON, Pixel(2.5, 2));
  // Taken out before the test ends, because the hook refers to the local list of items.
  kv::SetPopupMenuHook(nullptr);
  doc.RouteViewCommand(view, 32401, nullptr, false);  // "x 4"
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items[1], "Fijar factor de &escala");
  // The end lies 1 from the base point (2, 2); four times that puts it at x = 6. The cursor's
  // factor of 0.5 is not used.
  ExpectNear(VerticesOf(a)[1], CVector(6, 2, 0));
}

TEST_F(EditToolsTest, Rotate3DIgnoresPressesOnTheAxisPoints) {
  const int a = AddLine({2, 2, 0}, {4, 2, 0});
  Select(a);
  CTool& tool = Start(24);
  // Two different points are needed for an axis, and a later press on its end must not count as
  // the start of the turn. The state tells the steps apart: 1 after the first axis point, 2 after
  // the second.
  Click(6, 6);
  Click(6, 6);
  EXPECT_EQ(tool.GetInputState(), 1u) << "the axis needs two points";
  Click(6, 9);
  EXPECT_EQ(tool.GetInputState(), 2u);
  Click(6, 9);
  EXPECT_EQ(tool.GetInputState(), 2u) << "a press on the axis end does nothing";
  EXPECT_EQ(Current()->GetToolNumber(), 24);
}

}  // namespace
