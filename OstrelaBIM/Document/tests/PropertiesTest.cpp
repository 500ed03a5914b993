// The host's property setters through the setters' one road: what each answers when the value is
// already there, what a refusal leaves filed, and the parameter operations of the host's rebuild.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/AppearanceDoubles.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

class Properties : public DocumentTest {
 protected:
  // The dirty bits are shared state that outlives the document, and one test zeroes them, so all
  // are set again for whatever runs next.
  void TearDown() override { ViewListsDirty() = ~DWORD(0); }

  // The modified flag is cleared after the adding, so that a later IsModified tells of the setters
  // alone.
  CPropertyDouble* AddDouble() {
    auto* entity = new CPropertyDouble;
    doc.AddEntity(entity, false, nullptr, 0);
    doc.SetModifiedFlag(FALSE);
    return entity;
  }
};

TEST_F(Properties, AValueAlreadyThereAnswersAsItsRowSays) {
  CPropertyDouble* entity = AddDouble();
  entity->takesHeight = true;
  entity->height = 3;
  entity->SetTexture(101);
  entity->SetTextureFactor(2);
  const int handle = entity->GetHandle();
  // This is a reference to the step being recorded, so it shows copies filed after this line too.
  const auto& filed = RecordStep(doc.m_actions);
  // A difference of 5e-9 counts as the same value. The height then answers false while the texture
  // and the tool data answer true, but none of the three files a copy or marks the document
  // modified.
  EXPECT_FALSE(doc.SetEntityHeight(handle, 3 + 5e-9));
  EXPECT_TRUE(doc.SetEntityTexture(handle, 101, 2 + 5e-9));
  EXPECT_TRUE(doc.SetEntityToolData(handle, entity->GetToolData()));
  EXPECT_TRUE(filed.empty());
  EXPECT_FALSE(doc.IsModified());

  EXPECT_TRUE(doc.SetEntityHeight(handle, 4));
  EXPECT_EQ(entity->height, 4);
  EXPECT_TRUE(doc.SetEntityTexture(handle, 102, 1));
  EXPECT_EQ(entity->GetTexture(), 102);
  // Two properties changed, one copy filed: the step holds a single copy for each handle.
  EXPECT_EQ(filed.size(), 1u);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(Properties, ARefusedSetterAnswersFalseWithItsCopyFiled) {
  CRenderLine* line = new CRenderLine({{0, 0, 0}, {1, 0, 0}});
  doc.AddEntity(line, false, nullptr, 0);
  const int handle = line->GetHandle();
  const auto& filed = RecordStep(doc.m_actions);
  // The copy is filed before the entity is asked, so it stays in the step even though the line
  // refuses the text.
  EXPECT_FALSE(doc.SetEntityText(handle, "texto"));
  EXPECT_EQ(filed.count(handle), 1u);
  EXPECT_FALSE(doc.SetEntityElevation(handle, 2));
  EXPECT_FALSE(doc.SetEntityPointsArray(handle, nullptr, 3));
  // A kind that takes no points refuses them, and the points array's answer stays true.
  const double points[] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
  // Cleared so that the check below speaks of the points call alone, which marks the document
  // although the line keeps its points.
  doc.SetModifiedFlag(FALSE);
  EXPECT_TRUE(doc.SetEntityPointsArray(handle, points, 3));
  EXPECT_TRUE(doc.IsModified());
  // Point properties are not asked of other kinds at all.
  EXPECT_FALSE(doc.SetPointShape(handle, 401));
  // An unknown handle gets the same false as a refusal.
  EXPECT_FALSE(doc.SetEntityText(424242, "texto"));
  // A label any entity takes.
  EXPECT_TRUE(doc.SetEntityLabel(handle, "Tubo 3"));
  EXPECT_EQ(*line->GetLabel(), "Tubo 3");
}

TEST_F(Properties, PointsTakeTheirShapeAndTurn) {
  CPropertyDouble* point = AddDouble();
  point->point = true;
  point->shape = 401;
  const int handle = point->GetHandle();
  const auto& filed = RecordStep(doc.m_actions);
  EXPECT_TRUE(doc.SetPointShape(handle, 401));
  // The angle is still at its start value, and a turn of 5e-9 is too small to count as a change.
  EXPECT_TRUE(doc.SetPointOZRotateAngle(handle, 5e-9));
  EXPECT_TRUE(filed.empty());
  EXPECT_TRUE(doc.SetPointShape(handle, 410));
  EXPECT_TRUE(doc.SetPointOZRotateAngle(handle, 1.5));
  EXPECT_EQ(point->shape, 410);
  EXPECT_EQ(point->angle, 1.5);
  EXPECT_EQ(filed.size(), 1u);
}

TEST_F(Properties, ParameterValuesAndTheRecomputationMoveTheNodesAtConnections) {
  CPropertyDouble* symbol = AddDouble();
  // The nodes below lie close to these connections but not on them: the first is off by 0.001 and
  // the second by 0.002.
  symbol->attachments = {{0, 0, 0}, {0, 2, 0}};
  auto* near = new CMovableNode({0.001, 0, 0});
  auto* far = new CMovableNode({0, 2.002, 0});
  doc.RegisterNewEntity(near, doc.m_layers.GetNodeLayer(), false);
  doc.RegisterNewEntity(far, doc.m_layers.GetNodeLayer(), false);
  const int handle = symbol->GetHandle();

  const auto& filed = RecordStep(doc.m_actions);
  // Zeroed so that the bit read after the setter is one the setter raised.
  ViewListsDirty() = 0;
  EXPECT_TRUE(doc.SetEntityParamValue(handle, "shift", 0.5));
  EXPECT_EQ(ViewListsDirty(), 0x2u);
  EXPECT_EQ(filed.size(), 1u);
  // The same value within tolerance answers true. Neither call marks the document modified,
  // although the first one filed a copy.
  EXPECT_TRUE(doc.SetEntityParamValue(handle, "shift", 0.5 + 5e-9));
  EXPECT_FALSE(doc.IsModified());

  ASSERT_TRUE(doc.ComputeEntityParams(handle));
  // The node is set onto the moved connection, not shifted by the same amount: it ends at 0.5, not
  // at 0.501. The other node keeps its 2.002 and is not pulled to 2.
  EXPECT_TRUE(near->points[0].IsEqual(CVector(0.5, 0, 0), 1e-12));
  EXPECT_TRUE(far->points[0].IsEqual(CVector(0, 2.002, 0), 1e-12));
  // The moved node has its own copy in the same step as the symbol, so one undo can cover both.
  EXPECT_EQ(filed.count(near->GetHandle()), 1u);
  EXPECT_FALSE(doc.ComputeEntityParams(424242));
}

TEST_F(Properties, EntityPointsByVertexOrConnection) {
  CRenderLine* line = new CRenderLine({{1, 2, 3}, {4, 5, 6}});
  doc.AddEntity(line, false, nullptr, 0);
  double point[3] = {};
  int connection = 0;
  // Vertices count from 0: index 1 is the second point, and index 2 is already past the end of
  // this line.
  ASSERT_TRUE(doc.GetEntityPointEx(line->GetHandle(), 1, point, &connection));
  EXPECT_EQ(std::vector<double>(point, point + 3), (std::vector<double>{4, 5, 6}));
  EXPECT_FALSE(doc.GetEntityPointEx(line->GetHandle(), 2, point, nullptr));
  EXPECT_FALSE(doc.ChangeEntityBlockDef(line->GetHandle(), "NoSuchBlock"));
}

}  // namespace
