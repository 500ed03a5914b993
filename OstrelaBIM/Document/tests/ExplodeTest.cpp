// Composite entities replaced by their parts.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

using host_event::kEntitiesCreated;
using host_event::kRemovalRequested;

// Falls apart into a line of length 2 and a line of no length on its own layer.
class CCompositeDouble : public CEntity {
 public:
  // Both parts take the composite's owner, which is how they come to lie on its layer. The second
  // starts and ends at the origin and so has no length. The 1 returned reports success, not the
  // number of parts, which is two.
  int Explode(CObArray& out) const override {
    const double lengths[] = {2, 0};
    for (double length : lengths) {
      auto* part = new CLine(CVector(0, 0, 0), CVector(length, 0, 0));
      part->SetOwner(GetOwner());
      out.Add(part);
    }
    return 1;
  }
};

// Falls apart into a reference to a block it brings along, and brings a second block of a name
// the block table knows already.
class CBlockBringerDouble : public CEntity {
 public:
  // The reference knows its block by name alone and has no pointer to it. It can be bound only
  // once the block called "Traido" is in the document's table, so the blocks have to be entered
  // before the parts are resolved.
  int ExplodeWithBlocks(CObArray& blocks, CObArray& parts) override {
    for (const char* name : {"Traido", "Existente"}) {
      CObArray entities;
      entities.Add(new CLine(CVector(0, 0, 0), CVector(1, 0, 0)));
      blocks.Add(new CBlock(name, "", 0, entities, nullptr));
    }
    auto* reference = new CBlockRef;
    reference->SetBlockName("Traido");
    reference->SetOwner(GetOwner());
    parts.Add(reference);
    return 1;
  }
};

using Explode = NetworkTest;

TEST_F(Explode, BlocksThePartsNeedEnterTheTableOnceByName) {
  CObArray entities;
  entities.Add(new CLine(CVector(0, 0, 0), CVector(2, 0, 0)));
  auto* existing = new CBlock("Existente", "", 0, entities, nullptr);
  doc.m_blocks.AddBlock(existing);
  // Counted with "Existente" already in the table. Of the two blocks brought along only "Traido"
  // is new, hence the expected growth of 1.
  const int blocks = doc.m_blocks.GetCount();
  auto* bringer = new CBlockBringerDouble;
  doc.AddEntity(bringer, false, plain, 0);
  ASSERT_TRUE(doc.ExplodeEntities({bringer}));

  EXPECT_EQ(doc.m_blocks.GetCount(), blocks + 1);
  EXPECT_EQ(doc.m_blocks.FindBlockByName("Existente"), existing) << "not duplicated";
  const CBlock* brought = doc.m_blocks.FindBlockByName("Traido");
  ASSERT_TRUE(brought);
  ASSERT_EQ(SelectionOrder().size(), 1u);
  const auto* part = dynamic_cast<const CBlockRef*>(doc.FindEntity(SelectionOrder()[0]));
  ASSERT_TRUE(part);
  EXPECT_EQ(part->GetBlock(), brought) << "the nested reference is bound to the table";
}

TEST_F(Explode, PartsReplaceTheEntityAndTheDegenerateOneIsNeitherAddedNorSelected) {
  auto* composite = new CCompositeDouble;
  doc.AddEntity(composite, false, plain, 0);
  const int handle = composite->GetHandle();
  host.events.clear();
  // The null entry is passed over, and the composite after it is still exploded.
  EXPECT_TRUE(doc.ExplodeEntities({nullptr, composite}));
  int lines = 0;
  // The comma expression first adds 1 for a line and then yields true, which keeps the visit
  // going. Without the true, the count itself would be the answer, and a zero would end the visit
  // at the first entity that is no line.
  plain->VisitEntities([&](CEntity* entity) { return lines += dynamic_cast<CLine*>(entity) != nullptr, true; });
  EXPECT_EQ(lines, 1);
  ASSERT_EQ(SelectionOrder().size(), 1u);
  EXPECT_NEAR(doc.m_layers.FindEntity(SelectionOrder()[0])->GetLength(), 2, 1e-9);
  ASSERT_TRUE(host.Last(kEntitiesCreated));
  // The part first, any nodes it made after it.
  EXPECT_EQ(host.Last(kEntitiesCreated)->handles.front(), SelectionOrder()[0]);
  ASSERT_TRUE(host.Last(kRemovalRequested));
  EXPECT_EQ(host.Last(kRemovalRequested)->handles, (std::vector<int>{handle}));
}

TEST_F(Explode, SynchronisedEntitiesStayAsTheyAre) {
  auto* composite = new CCompositeDouble;
  doc.AddEntity(composite, false, plain, 0);
  composite->AddFlags(entity_flags::kSynchronised);
  // Selected beforehand to show that a refusal leaves the selection alone, whereas a successful
  // explosion selects the new parts. With no event sent either, the synchronised entity has to be
  // turned down before any work starts.
  CLine* selected = Bar({0, 0, 0}, {1, 0, 0});
  doc.SelectEntity(selected);
  host.events.clear();
  EXPECT_FALSE(doc.ExplodeEntities({composite}));
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(SelectionOrder(), (std::vector<int>{selected->GetHandle()}));
}

TEST_F(Explode, ADoorFollowsTheWallPieceItStoodIn) {
  // Three corners give two panels: panel 0 from (0, 0, 0) to (4, 0, 0) and panel 1 from there to
  // (4, 4, 0). The door at (4, 2, 0) stands halfway along panel 1.
  const double up[] = {0, 0, 1}, corner[] = {0, 0, 0, 4, 0, 0, 4, 4, 0};
  auto* wall = dynamic_cast<CWall*>(doc.FindEntity(doc.CreateWall(3, corner, false, up, 3, 0.2, 0, 0, false)));
  ASSERT_TRUE(wall);
  CWallOpeningDoor* door = Door(*wall, 1, {4, 2, 0});
  ASSERT_EQ(wall->GetOpeningCount(), 1);
  ASSERT_TRUE(doc.ExplodeEntities({wall}));

  EXPECT_EQ(wall->GetOpeningCount(), 0) << "the exploded wall let go of it";
  const auto* piece = dynamic_cast<const CWall*>(doc.FindEntity(door->GetHostWallHandle()));
  ASSERT_TRUE(piece);
  EXPECT_NE(piece, wall);
  EXPECT_EQ(piece->GetOpeningCount(), 1);
  // Each piece has a single panel, so the door's index has to drop from 1 to 0 as it changes
  // walls; the old index would point past the end of its new host.
  EXPECT_EQ(door->GetPanelIndex(), 0);
  CVector a, b;
  piece->GetPanelEndPoints(0, a, b);
  EXPECT_EQ(a, CVector(4, 0, 0)) << "the second panel's piece";
}

TEST_F(Explode, AParametricReferenceSharesTheTableOfItsNameAndAddsWhatItLacks) {
  CObArray entities;
  entities.Add(doc.CreateParamPrism({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true, 1).release());
  auto* block = new CBlock("Pieza", "", 0, entities, &doc.m_paramTables);
  block->GetParamTable().Add(std::make_unique<CItemParam>("", "a", "1"));
  block->GetParamTable().Recalculate();
  doc.m_blocks.AddBlock(block);
  ASSERT_TRUE(block->HasParametricEntities());
  const int before = doc.m_paramTables.GetCount();
  // The first pass places the reference with the block's parameter "a" alone and creates the
  // shared table. The second adds "b" to its own reference, and the explosion has to find that
  // table by name and extend it. The count is therefore before + 1 after both passes.
  for (const char* extra : {"", "b"}) {
    SCOPED_TRACE(extra);
    CMat4x4 placement;
    std::unique_ptr<CBlockRef> reference = doc.CreateBlockRefFromBlock(*block, placement);
    if (*extra) reference->GetParams().Add(std::make_unique<CItemParam>("", extra, "2"));
    // The document takes the reference over through release, which empties the smart pointer, so
    // the plain pointer is kept for the explosion.
    CBlockRef* placed = reference.get();
    doc.AddEntity(reference.release(), false, plain, 0);
    ASSERT_TRUE(doc.ExplodeEntities({placed}));
    EXPECT_EQ(doc.m_paramTables.GetCount(), before + 1) << "one table for the name";
  }
  const CParamTable* shared = doc.m_paramTables.FindTableByName(block->GetParamTable().GetName());
  ASSERT_TRUE(shared);
  EXPECT_TRUE(shared->FindParam("a"));
  EXPECT_TRUE(shared->FindParam("b")) << "added by the second";
  CEntsGroup prisms;
  doc.m_layers.CollectEntitiesOfKind(prisms, entity_kinds::kParamPrism);
  // One prism from each explosion. The block's own prism belongs to the block and lies on no
  // layer, so it is not counted.
  ASSERT_EQ(prisms.GetSize(), 2);
  // The prism from the first pass is checked as well: extending the table with "b" must not give
  // it a new key, or the earlier part would lose its parameters.
  for (const CEntity* part : prisms.Entities()) EXPECT_EQ(part->ParametricQuery1(), shared->GetKey());
}

}  // namespace
