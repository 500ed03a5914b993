// The placement tools driven through the view: paste carried by the plan centre at the lowest
// level, an empty clipboard, points and marks, and the identification of a point.
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Tools/ToolPlacement.h"
#include "OstrelaBIM/Tools/tests/ToolTestScene.h"
#include "Platform/Ui/Clipboard.h"

namespace {

using PlacementToolsTest = ToolScene;

// The clipboard outlives a test, so one that needs it empty, or has filled it, calls this. It must
// be open to be emptied, and closed again for the next user.
void EmptyTheClipboard() {
  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
}

TEST_F(PlacementToolsTest, PasteCarriesTheGroupByItsPlanCentreAtItsLowestLevel) {
  const int a = doc.AddEntity(new CLine(CVector(2, 2, 1), CVector(4, 2, 1)), false, nullptr, 0);
  const int b = doc.AddEntity(new CLine(CVector(2, 4, 3), CVector(6, 4, 3)), false, nullptr, 0);
  doc.SelectEntityByHandle(&a);
  doc.SelectEntityByHandle(&b);
  // The paste tool looks at the clipboard as it starts, so the copy has to be there first.
  ASSERT_TRUE(doc.EditCopy());
  auto& tool = static_cast<CToolPaste&>(Start(tool_ids::kPaste));
  ASSERT_EQ(Current(), &tool);
  // The lines span x 2 to 6, y 2 to 4 and z 1 to 3: the middle is 4 and 3 in plan, while z takes
  // the lowest level, 1, and not the middle, 2.
  ExpectNear(tool.GetBasePoint(), CVector(4, 3, 1));
  Click(10, 10);
  const auto entities = Entities();
  // Two originals and then their two copies, so index 2 is the copy of the first line.
  ASSERT_EQ(entities.size(), 4u);
  // The first copy's start: (2, 2, 1) moved by (10, 10, 0) - (4, 3, 1).
  ExpectNear(Vertices(*entities[2])[0], CVector(8, 9, 0));
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  EmptyTheClipboard();
}

TEST_F(PlacementToolsTest, PasteWithAnEmptyClipboardCancels) {
  EmptyTheClipboard();
  host.events.clear();
  Start(tool_ids::kPaste);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  const std::vector<DISPID> events = ToolEvents();
  ASSERT_GE(events.size(), 3u);
  // The last three events alone are compared, so anything reported ahead of them does not matter;
  // the size check above keeps end() - 3 in range.
  EXPECT_EQ(std::vector<DISPID>(events.end() - 3, events.end()), (std::vector<DISPID>{14, 21, 14}))
      << "the paste starts, is cancelled and the selection tool starts";
  EXPECT_TRUE(Entities().empty());
}

TEST_F(PlacementToolsTest, APointAMarkWithShiftAndTheToolStays) {
  Start(3);
  Click(3, 4);
  Click(5, 6, MK_SHIFT);
  const auto entities = Entities();
  ASSERT_EQ(entities.size(), 2u);
  ASSERT_NE(dynamic_cast<CPoint3D*>(entities[0]), nullptr);
  const auto* mark = dynamic_cast<CQ4Label*>(entities[1]);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->GetTitle().Left(22), "Marca insertada a las ");
  const CVector at = static_cast<CQ4Label*>(entities[1])->GetAnchor();
  // Compared with the text for the mark's own anchor and not for (5, 6), since a click passes
  // through pixels and 15 decimals would show the smallest difference.
  EXPECT_EQ(mark->GetLabelText(), CToolPoint::MarkText(at));
  EXPECT_EQ(CToolPoint::MarkText(CVector(5, 6, 0.25)),
            "Coordenadas de la marca:\nX = 5.000000000000000\nY = 6.000000000000000\nZ = 0.250000000000000");
  EXPECT_EQ(doc.m_selection.GetSelectionOrder(), std::vector<int>{mark->GetHandle()});
  EXPECT_EQ(Current()->GetToolNumber(), 3) << "the point tool asks to start again and stays";
}

TEST_F(PlacementToolsTest, IdentifyingAPointReportsItsCoordinatesAndEnds) {
  Start(41);
  host.events.clear();
  Click(3, 4);
  const CRecordedEvent* identified = host.Last(44);
  ASSERT_NE(identified, nullptr);
  ASSERT_EQ(identified->values.size(), 3u);
  // A tolerance, because the point comes back from a pixel position.
  EXPECT_NEAR(identified->values[0], 3, 1e-5);
  EXPECT_NEAR(identified->values[1], 4, 1e-5);
  EXPECT_EQ(ToolEvents().front(), 21) << "the tool ends, it does not finish";
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
}

}  // namespace
