// The block tools driven through the view: loose entities offered to the one selected reference's
// block, connection points that coincide refuse a definition, and the insertion's grip cycles
// through the block's connection points.
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Tools/ToolBlocks.h"
#include "OstrelaBIM/Tools/tests/ToolTestScene.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using BlockToolsTest = ToolScene;

// A reference of a one-line block placed 10 along x, and a loose line beside it, both selected;
// the block definition started on them, the question answered as given.
TEST_F(BlockToolsTest, LooseEntitiesJoinTheReferencesBlockOnlyWhenTheUserSaysYes) {
  // Yes puts the loose line into the block, giving 2 entities, and ends the tool. No leaves the
  // block at 1 entity and the definition goes on with the same tool.
  static constexpr struct {
    int answer;
    std::size_t blockEntities;
    bool toolGoesOn;
  } kCases[] = {{IDYES, 2, false}, {IDNO, 1, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer == IDYES ? "Yes" : "No");
    doc.ClearSelection(0);
    // Both cases share one scene, so each starts from an empty document; otherwise the block
    // "Tramo" of the first case would still be there in the second.
    doc.ResetDocument();
    if (CLayer* plain = doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible))
      doc.m_layers.SetCurrentLayer(plain->GetHandle());
    const int part = doc.AddEntity(new CLine(CVector(0, 0, 0), CVector(2, 0, 0)), false, nullptr, 0);
    doc.SelectEntityByHandle(&part);
    std::vector<std::unique_ptr<CVector>> none;
    std::unique_ptr<CBlock> made = doc.CreateBlock("Tramo", "Recto", 0, CVector(0, 0, 0), &doc.m_selection, none);
    ASSERT_NE(made, nullptr);
    // The block is released from its unique_ptr after AddBlock has accepted it. If the assertion
    // fails, the pointer still owns the block and frees it.
    ASSERT_GT(doc.m_blocks.AddBlock(made.get()), 0);
    CBlock* block = made.release();
    doc.ClearSelection(0);
    CMat4x4 placement;
    // Row 3 of the matrix holds the translation, so the reference shows the block's line from (10,
    // 0, 0) to (12, 0, 0).
    placement.m[3][0] = 10;
    const int reference = doc.AddEntity(new CBlockRef(*block, placement), false, nullptr, 0);
    const int loose = doc.AddEntity(new CLine(CVector(10, 3, 0), CVector(12, 3, 0)), false, nullptr, 0);
    doc.SelectEntityByHandle(&reference);
    doc.SelectEntityByHandle(&loose);
    kv::MessageBoxScript boxes;
    // The second answer is for the box that reports the redefinition. It comes up after Yes; after
    // No the case ends without looking for it.
    boxes.Answer(c.answer).Answer(IDOK);
    CTool& tool = Start(13);
    ASSERT_GE(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Ha seleccionado:\n- Una referencia del símbolo «Tramo: Recto».\n- 1 entidades "
                                "sueltas.\n¿Desea añadir estas últimas a la definición del símbolo?");
    EXPECT_EQ(std::size_t(block->GetCount()), c.blockEntities);
    EXPECT_EQ(Current() == &tool, c.toolGoesOn);
    if (c.answer != IDYES) continue;
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], "El símbolo «Tramo: Recto» ha sido redefinido.\n1 referencias han sido actualizadas.");
    EXPECT_EQ(doc.m_selection.GetSelectionOrder(), std::vector<int>{reference}) << "the references become the selection";
    EXPECT_TRUE(doc.IsModified());
    // The added line lies in the block's own frame: where the reference shows it, it stays.
    CPtrArray parts;
    block->GetEntities(parts);
    bool inBlockFrame = false;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
      CVector start;
      // The block's first line lies on y = 0, so a start above y = 1 picks out the added one. It
      // was drawn from (10, 3, 0); taking off the reference's shift of 10 gives (0, 3, 0).
      if (static_cast<const CEntity*>(parts[i])->GetVertex(0, start) && start.y > 1) {
        ExpectNear(start, CVector(0, 3, 0));
        inBlockFrame = true;
      }
    }
    EXPECT_TRUE(inBlockFrame);
  }
}

TEST_F(BlockToolsTest, CoincidingConnectionPointsRefuseTheDefinition) {
  const int line = doc.AddEntity(new CLine(CVector(1, 1, 0), CVector(6, 1, 0)), false, nullptr, 0);
  auto* connection = new CPoint3D(CVector(5, 5, 0), CPoint3D::kDefaultShape);
  connection->AddFlags(0x10000);
  const int point = doc.AddEntity(connection, false, nullptr, 0);
  doc.SelectEntityByHandle(&line);
  doc.SelectEntityByHandle(&point);
  // Counted before the tool starts, so that the refusal can be shown to leave the block table as
  // it was.
  const int blocks = doc.m_blocks.GetCount();
  auto& tool = static_cast<CToolBlockDef&>(Start(13));
  // The first click gives the base point and the second a connection point at (5, 5), where the
  // selected point entity already stands. The third falls on that connection point and is ignored,
  // so the coincidence reported later is between the clicked point and the entity.
  Click(1, 1);
  Click(5, 5);
  Click(5, 5);
  EXPECT_EQ(tool.ConnectionPoints().size(), 1u) << "a press on a connection point adds none";
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  // Cleared here so that the first tool event found below is one caused by the command.
  host.events.clear();
  doc.RouteViewCommand(view, 17023, nullptr, false);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0],
            "Se han encontrado 1 puntos de conexión coincidentes.\nNo se ha podido definir el símbolo.");
  EXPECT_EQ(doc.m_blocks.GetCount(), blocks) << "no block";
  EXPECT_EQ(ToolEvents().front(), 21);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
}

TEST_F(BlockToolsTest, TheInsertionGripCyclesThroughTheConnectionPoints) {
  const int line = doc.AddEntity(new CLine(CVector(1, 1, 0), CVector(6, 1, 0)), false, nullptr, 0);
  doc.SelectEntityByHandle(&line);
  std::vector<std::unique_ptr<CVector>> further;
  further.push_back(std::make_unique<CVector>(6, 1, 0));
  further.push_back(std::make_unique<CVector>(3, 1, 0));
  std::unique_ptr<CBlock> block = doc.CreateBlock("Tramo", "Tres puntos", 0, CVector(1, 1, 0), &doc.m_selection, further);
  ASSERT_NE(block, nullptr);
  CSharedVectors points;
  block->GetConnectionPoints(points, nullptr);
  ASSERT_EQ(points.size(), 3u) << "the base point and the two further points";
  ASSERT_GT(doc.m_blocks.AddBlock(block.get()), 0);
  // The document's block table holds the block from here on; a unique_ptr that kept it would
  // delete it a second time.
  block.release();
  doc.ClearSelection(0);
  doc.m_blocks.SetCurrentBlockName("Tramo");
  auto& tool = static_cast<CToolBlockRefInsert&>(Start(14));
  ASSERT_EQ(Current(), &tool);
  ASSERT_NE(tool.Block(), nullptr);
  // The first entry is the grip before any key. Three presses of C over three connection points
  // then give 1, 2 and back to 0.
  std::vector<int> grips{tool.GripIndex()};
  for (int i = 0; i < 3; ++i) {
    Key('C');
    grips.push_back(tool.GripIndex());
  }
  EXPECT_EQ(grips, (std::vector<int>{0, 1, 2, 0}));
  // The grip sits on the cursor while the block follows it.
  Key(VK_SPACE);
  Move(10, 10);
  // Three presses of C ended on grip 0, while the point checked here is points[1]. It meets the
  // cursor only if the space key has moved the grip on by one.
  const CVector grip = *points[1] * tool.Insertion();
  ExpectNear(grip, CVector(10, 10, 0));
}

}  // namespace
