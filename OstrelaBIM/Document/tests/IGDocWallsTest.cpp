// Walls in the document: made from the host's points and joined with the walls of the visible
// layers, their surface models set up by the host, their openings registered with them, let go of
// when deleted and taken back by an undo, and the host's questions about both, their position
// among them.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Document/DocumentUndo.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Works on the fixture's document through its public calls and adds shorthands for the walls, the
// filling blocks and the undo.
class DocumentWalls : public DocumentTest {
 protected:
  // Makes a wall 3 high and 0.2 thick from x, y, z triples and returns its handle, or 0 when none
  // was made. Its axis runs along the points, so each face lies 0.1 to its side.
  int Wall(const std::vector<double>& xyz, bool closed = false) {
    const double up[] = {0, 0, 1};
    return doc.CreateWall(int(xyz.size() / 3), xyz.data(), closed, up, 3, 0.2, 0, 0, false);
  }
  // A block of one unit prism whose parameter table holds the opening's width and height.
  void AddFillingBlock(const char* name) {
    CObArray entities;
    static constexpr double kSquare[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    entities.Add(new CPrism(kSquare, 4, 0, 1));
    auto* block = new CBlock(name, "", 0, entities, nullptr);
    // Each parameter starts at "1", which lets a test tell a value taken from the opening from one
    // the block still has.
    for (const char* parameter : {"Ha", "Hh", "marco"})
      block->GetParamTable().Add(std::make_unique<CItemParam>("", parameter, "1"));
    block->GetParamTable().Recalculate();
    doc.m_blocks.AddBlock(block);
  }
  static double Param(const CBlockRef& filling, const char* name) {
    // Starts at -1, so a value that was never filled in can't pass for a width or a height.
    double value = -1;
    filling.GetParamValue(name, value);
    return value;
  }
  // The handle must belong to a wall of the model, since the result is dereferenced without a
  // check. Looking it up anew each time avoids holding on to a wall that an undo may have
  // replaced.
  CWall& WallOf(int handle) { return *dynamic_cast<CWall*>(doc.m_layers.FindEntity(handle)); }
  bool Undo(int id) { return bim::UndoAction(doc.m_actions, id, replay, doc.m_layers, doc.m_groups, doc.m_docFlags); }

  CDocumentUndo replay{doc};
};

}  // namespace

TEST_F(DocumentWalls, CreatedFromTheHostsPointsAndJoined) {
  // No points at all gives handle 0, while a single point gives an entity whose base line is
  // empty.
  EXPECT_EQ(Wall({}), 0);
  const int empty = Wall({1, 2, 3});
  ASSERT_NE(empty, 0) << "one point still makes a wall";
  EXPECT_EQ(WallOf(empty).GetBasePointCount(), 0);
  const int first = Wall({0, 0, 0, 4, 0, 0});
  const int second = Wall({0, 0, 0, 0, 4, 0});
  CWall& wall = WallOf(first);
  // The outline is worked out when the solid is built, so it has to be built again after each
  // change among the neighbours.
  wall.BuildSolid(nullptr);
  // The walls leave the origin along x and along y. Mitred, the outer corner moves out by half the
  // thickness both ways, to (-0.1, -0.1); alone, the wall ends square at (0, -0.1).
  EXPECT_TRUE(wall.GetBaseOutline()[0].IsEqual(CVector(-0.1, -0.1, 0), 1e-9)) << "mitred with the second wall";
  // A hidden layer's wall does not join.
  plain->SetFlags(layer_flags::kVisible, false, 0);
  wall.BuildSolid(nullptr);
  EXPECT_TRUE(wall.GetBaseOutline()[0].IsEqual(CVector(0, -0.1, 0), 1e-9));
  EXPECT_NE(second, 0);
}

TEST_F(DocumentWalls, KeepsTheHostsElementCode) {
  const double xyz[] = {0, 0, 0, 4, 0, 0}, up[] = {0, 0, 1};
  // The code is the next to last argument, and the entity has to hand it back unchanged.
  const int handle = doc.CreateWall(2, xyz, false, up, 3, 0.2, 0, 4711, false);
  ASSERT_NE(handle, 0);
  EXPECT_EQ(WallOf(handle).GetElementCode(), 4711);
}

TEST_F(DocumentWalls, SurfaceModelsFromTheHost) {
  const int handle = Wall({0, 0, 0, 4, 0, 0});
  EXPECT_EQ(doc.GetWallSurfaceModelCount(handle), 0);
  // The flags in the last argument sit above the lower 16 bits, so 0x10000 arrives at the wall as
  // 1.
  ASSERT_TRUE(doc.SetWallSurfaceRenderInfo(handle, 0.25, 1, 0.1, 0x10000));
  EXPECT_EQ(doc.GetWallSurfaceModelCount(handle), 1);
  double width = 0, height = 0;
  EXPECT_TRUE(doc.GetWallSurfaceModelDimensions(handle, 0, width, height));
  // The model covers the whole panel, 4 long and 3 high. The product is checked so that it doesn't
  // matter which side is called the width.
  EXPECT_NEAR(width * height, 12, 1e-9);
  EXPECT_TRUE(WallOf(handle).CutsOpeningsFromModels()) << "the flags are the word's upper half";
  EXPECT_TRUE(doc.SetCurrentWallSurfaceModel(handle, 0));
  EXPECT_EQ(WallOf(handle).GetCurrentSurfaceModel(), 0);
  // An unknown handle makes the setter fail and the count 0.
  EXPECT_FALSE(doc.SetWallSurfaceRenderInfo(handle + 100, 0.25, 1, 0.1, 0));
  EXPECT_EQ(doc.GetWallSurfaceModelCount(handle + 100), 0);
}

TEST_F(DocumentWalls, OpeningsRegisterLeaveAndComeBack) {
  const int handle = Wall({0, 0, 0, 4, 0, 0});
  CWall& wall = WallOf(handle);
  auto* door = new CWallOpeningDoor;
  // The door is placed and attached before it is added, because adding it is what registers it
  // with its wall.
  door->PlaceOnWall(&wall, 0, CVector(2, 0, 0));
  door->AttachToWall(&wall, 0);
  const int doorHandle = doc.AddEntity(door, false, nullptr, 0);
  ASSERT_NE(doorHandle, 0);
  EXPECT_EQ(wall.GetOpeningCount(), 1) << "registered with its wall";
  EXPECT_EQ(doc.GetWallOpeningLinkedWall(doorHandle), handle);
  // Asked about a wall instead of an opening, the answer is 0.
  EXPECT_EQ(doc.GetWallOpeningLinkedWall(handle), 0);
  // The panel of 4 × 3 = 12 less the 2.024 that the door takes out.
  EXPECT_NEAR(wall.GetPanelArea(0), 9.976, 1e-12);

  ASSERT_TRUE(bim::CreateAction(doc.m_actions, 9));
  CEntsGroup doomed;
  doomed.Add(door);
  doc.RequestRemoval(doomed);  // asks the host, who removes it
  doc.RemoveEntities(&doorHandle, 1, false);
  ASSERT_TRUE(bim::EndAction(doc.m_actions));
  ASSERT_EQ(doc.m_layers.FindEntity(doorHandle), nullptr);
  // Fetched again instead of reusing `wall`, so the checks hold whichever object now stands for
  // the handle.
  CWall& after = WallOf(handle);
  EXPECT_EQ(after.GetOpeningCount(), 0) << "the wall let go of it";
  after.BuildSolidWithOpenings(nullptr);  // no opening left to reach

  ASSERT_TRUE(Undo(9));
  CWall& restored = WallOf(handle);
  ASSERT_NE(doc.m_layers.FindEntity(doorHandle), nullptr);
  EXPECT_EQ(restored.GetOpeningCount(), 1) << "taken back";
  ASSERT_EQ(restored.GetOpenings().size(), 1u);
  // The wall must point at the door that is in the model now. The opening count alone would not
  // show a pointer to the deleted one.
  EXPECT_EQ(restored.GetOpenings()[0], doc.m_layers.FindEntity(doorHandle));
  restored.BuildSolidWithOpenings(nullptr);
}

TEST_F(DocumentWalls, HostQuestions) {
  // The first two points are 0.0005 apart, below the 0.001 allowed. One of them goes, and the
  // answer is the 2 points left; -1 stands for an unknown handle.
  const int handle = Wall({0, 0, 0, 0.0005, 0, 0, 4, 0, 0});
  EXPECT_EQ(doc.RemoveEntityClosePoints(handle, 0.001), 2);
  EXPECT_EQ(doc.RemoveEntityClosePoints(handle + 100, 0.001), -1);
  // The result says whether something changed: the first call lifts the wall to 0.04, and the
  // second finds it there already.
  EXPECT_TRUE(doc.FixBuildingElement(handle, 0.04, 3, 0.05));
  EXPECT_DOUBLE_EQ(WallOf(handle).GetElevation(), 0.04);
  EXPECT_FALSE(doc.FixBuildingElement(handle, 0.04, 3, 0.05)) << "nothing left to change";
  // The codes tell the failures apart: -1 because the handle names a wall and no opening, -2 below
  // because the opening exists but the block does not.
  EXPECT_EQ(doc.SetWallOpeningFillingBlock(handle, "P01"), -1);
  auto* window = new CWallOpeningWindow;
  const int windowHandle = doc.AddEntity(window, false, nullptr, 0);
  EXPECT_EQ(doc.SetWallOpeningFillingBlock(windowHandle, "V99"), -2);
  EXPECT_TRUE(doc.UpdateEntityRelationships(handle));
  EXPECT_FALSE(doc.UpdateEntityRelationships(handle + 100));
}

// The host's position query (automation GetEntityPosition) reads it from the entity.
TEST_F(DocumentWalls, PositionOfAWall) {
  const int handle = Wall({1, 2, 0, 1, 6, 0});
  double p1[3] = {}, p2[3] = {}, angle = 0;
  ASSERT_TRUE(doc.GetEntityPosition(handle, p1, p2, angle));
  EXPECT_DOUBLE_EQ(p1[1], 2);
  EXPECT_DOUBLE_EQ(p2[1], 6);
  // The wall runs from (1, 2) to (1, 6), straight along y, which is a quarter turn: acos(-1) / 2.
  EXPECT_NEAR(angle, std::acos(-1.0) / 2, 1e-12);
  EXPECT_FALSE(doc.GetEntityPosition(handle + 100, p1, p2, angle)) << "no such entity";
  const double square[] = {0, 0, 1, 0, 1, 1, 0, 1};
  const int prism = doc.AddEntity(new CPrism(square, 4, 0, 1), false, nullptr, 0);
  EXPECT_FALSE(doc.GetEntityPosition(prism, p1, p2, angle)) << "a kind that reports none";
}

TEST_F(DocumentWalls, OpeningsFromATemplate) {
  const int handle = Wall({0, 0, 0, 4, 0, 0});
  CWallOpeningWindow model;
  // At 3.9 on a wall that ends at 4 there is no room for the full width, so placing the template
  // narrows it.
  model.PlaceOnWall(&WallOf(handle), 0, CVector(3.9, 0, 0));
  // The caller owns the new opening, and the template is only read. An offset of 0.1 on the
  // template's sill of 0.8 gives 0.9.
  std::unique_ptr<CWallOpening> window = doc.CreateWallOpeningWindow(model, &WallOf(handle), 0, 0.1);
  EXPECT_TRUE(window->IsWindow());
  EXPECT_EQ(window->GetHostWallHandle(), handle);
  EXPECT_NEAR(window->GetElevation(), 0.9, 1e-12) << "the sill raised by the offset";
  EXPECT_NEAR(window->GetWidth(), 0.7, 1e-12) << "clamped to the panel as the template was";
  EXPECT_EQ(window->GetBlockName(), CString("V01")) << "the block is missing: the name stays";
  EXPECT_EQ(window->GetBlockRef(), nullptr);
  // Without a wall the door is still made; its host handle is then 0.
  std::unique_ptr<CWallOpening> door = doc.CreateWallOpeningDoor(CWallOpeningDoor(), nullptr, -1, 0);
  EXPECT_TRUE(door->IsDoor());
  EXPECT_EQ(door->GetHostWallHandle(), 0);
}

TEST_F(DocumentWalls, OpeningsFilledByTheirBlocks) {
  // The blocks have to be in the table before the opening is made, as the filling is built from
  // the named block at that moment.
  AddFillingBlock("V01");
  AddFillingBlock("V02");
  const int handle = Wall({0, 0, 0, 4, 0, 0});
  CWallOpeningWindow model;
  model.PlaceOnWall(&WallOf(handle), 0, CVector(2, 0, 0));
  std::unique_ptr<CWallOpening> window = doc.CreateWallOpeningWindow(model, &WallOf(handle), 0, 0);
  const auto* filling = dynamic_cast<const CBlockRef*>(window->GetBlockRef());
  ASSERT_NE(filling, nullptr) << "a block reference of the window's block";
  EXPECT_EQ(filling->GetBlockName(), CString("V01"));
  EXPECT_EQ(filling->GetBlock(), doc.m_blocks.FindBlockByName("V01"));
  // The block's own "1" gives way to the opening's size: Ha takes the width and Hh the height.
  EXPECT_DOUBLE_EQ(Param(*filling, "Ha"), window->GetWidth());
  EXPECT_DOUBLE_EQ(Param(*filling, "Hh"), window->GetHeight());
  EXPECT_DOUBLE_EQ(Param(*filling, "marco"), 1) << "the block's other values stay";
  CMat4x4 insertion;
  EXPECT_TRUE(filling->GetInsertion().IsEqualTol(window->GetInsertionMatrix(insertion), 1e-12));

  // Resizing and moving the window carry over to its filling.
  window->SetWidth(0.5);
  window->SetHeight(0.8);
  window->SetElevation(1.2);
  EXPECT_DOUBLE_EQ(Param(*filling, "Ha"), 0.5);
  EXPECT_DOUBLE_EQ(Param(*filling, "Hh"), 0.8);
  EXPECT_TRUE(filling->GetInsertion().IsEqualTol(window->GetInsertionMatrix(insertion), 1e-12));

  // Another block takes over the filling's width and height.
  ASSERT_EQ(window->ReplaceBlock(doc.m_blocks.FindBlockByName("V02"), &doc), 1);
  // The replacement may be another object, so the filling is asked for again and the old pointer
  // is no longer used.
  const auto* replaced = dynamic_cast<const CBlockRef*>(window->GetBlockRef());
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(replaced->GetBlockName(), CString("V02"));
  EXPECT_DOUBLE_EQ(Param(*replaced, "Ha"), 0.5);
  EXPECT_DOUBLE_EQ(Param(*replaced, "Hh"), 0.8);

  // The host's call fills a door of the model.
  auto* door = new CWallOpeningDoor;
  door->PlaceOnWall(&WallOf(handle), 0, CVector(0.6, 0, 0));
  const int doorHandle = doc.AddEntity(door, false, nullptr, 0);
  // Here 1 means filled. The door is already in the model and gets its filling in place, so `door`
  // can be read directly.
  ASSERT_EQ(doc.SetWallOpeningFillingBlock(doorHandle, "V02"), 1);
  const auto* doorFilling = dynamic_cast<const CBlockRef*>(door->GetBlockRef());
  ASSERT_NE(doorFilling, nullptr);
  EXPECT_DOUBLE_EQ(Param(*doorFilling, "Ha"), door->GetWidth());
  EXPECT_DOUBLE_EQ(Param(*doorFilling, "Hh"), door->GetHeight());
}

TEST_F(DocumentWalls, ALoadedFillingFindsItsBlock) {
  AddFillingBlock("V01");
  const int handle = Wall({0, 0, 0, 4, 0, 0});
  CWallOpeningWindow model;
  model.PlaceOnWall(&WallOf(handle), 0, CVector(2, 0, 0));
  std::unique_ptr<CWallOpening> window = doc.CreateWallOpeningWindow(model, &WallOf(handle), 0, 0);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { window->Serialize(ar); });
  // Each pass loads a fresh window from the same bytes; only the block table it is resolved
  // against differs.
  for (const bool blockThere : {true, false}) {
    CWallOpeningWindow loaded;
    kv::test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    CBlockTable none;
    EXPECT_EQ(loaded.ResolveReferences(blockThere ? &doc.m_blocks : &none, 0), 1) << "kept either way";
    const auto* filling = dynamic_cast<const CBlockRef*>(loaded.GetBlockRef());
    ASSERT_NE(filling, nullptr);
    // With an empty table the filling remains without a block, and the name survives, so the block
    // can still be identified.
    EXPECT_EQ(filling->GetBlock(), blockThere ? doc.m_blocks.FindBlockByName("V01") : nullptr);
    EXPECT_EQ(loaded.GetBlockName(), CString("V01"));
  }
}

TEST_F(DocumentWalls, AWallAlongAnEdgeOfASpace) {
  // Points as x, y pairs. The first square runs counter-clockwise, with edge 0 from (0, 0) to (4,
  // 0). The second runs clockwise, with edge 0 from (10, 0) to (10, 4).
  static constexpr double kSquare[8] = {0, 0, 4, 0, 4, 4, 0, 4};
  static constexpr double kClockwise[8] = {10, 0, 10, 4, 14, 4, 14, 0};
  auto space = [&](const double* points, double height, bool closed) {
    auto* prism = new CPrism(points, 4, 0, height);
    prism->SetFlags(CPrism::kClosed, closed);
    return doc.AddEntity(prism, false, nullptr, 0);
  };
  const int room = space(kSquare, 3, true);
  // Only the thickness and the code are given here. The axis comes from the chosen edge and the
  // height of 3 from the space itself.
  const int wall = doc.CreateWallAdjacentToPrism(room, 0, 0.2, 0, 0, 77, false);
  ASSERT_NE(wall, 0);
  CVector a, b;
  WallOf(wall).GetPoint(0, a);
  WallOf(wall).GetPoint(1, b);
  EXPECT_TRUE(a.IsEqual(CVector(0, 0, 0), 1e-9) && b.IsEqual(CVector(4, 0, 0), 1e-9)) << "along the edge";
  EXPECT_DOUBLE_EQ(WallOf(wall).GetHeight(), 3);
  EXPECT_DOUBLE_EQ(WallOf(wall).GetThickness(), 0.2);
  EXPECT_EQ(WallOf(wall).GetElementCode(), 77);
  const int turned = doc.CreateWallAdjacentToPrism(space(kClockwise, 3, true), 0, 0.2, 0, 0, 0, false);
  ASSERT_NE(turned, 0);
  WallOf(turned).GetPoint(0, a);
  EXPECT_TRUE(a.IsEqual(CVector(10, 4, 0), 1e-9)) << "a clockwise space's edge runs back, so the wall faces out";

  // Four points of an open space have the edges 0 to 2; edge 3, from the last point back to the
  // first, exists only when the space is closed.
  EXPECT_EQ(doc.CreateWallAdjacentToPrism(space(kSquare, 3, false), 3, 0.2, 0, 0, 0, false), 0)
      << "the closing edge of an open space";
  EXPECT_EQ(doc.CreateWallAdjacentToPrism(space(kSquare, 0, true), 0, 0.2, 0, 0, 0, false), 0) << "no height";
  // The edges of a closed square are numbered 0 to 3, so 4 is past the end.
  EXPECT_EQ(doc.CreateWallAdjacentToPrism(room, 4, 0.2, 0, 0, 0, false), 0);
  EXPECT_EQ(doc.CreateWallAdjacentToPrism(wall, 0, 0.2, 0, 0, 0, false), 0) << "no space";

  // Walls of the calculation layer: one on the edge, one just outside the next.
  auto calculationWall = [&](CVector p, CVector q) {
    auto* made = new CWall({p, q}, 0, CVector(0, 0, 1), 3, 0.2, 0);
    return doc.AddEntity(made, false, calculation, 0);
  };
  // Lies exactly on edge 1 of the room, which blocks a new wall there even with no option set.
  // Walls of another layer count as well.
  calculationWall(CVector(4, 0, 0), CVector(4, 4, 0));
  EXPECT_EQ(doc.CreateWallAdjacentToPrism(room, 1, 0.2, 0, 0, 0, false), 0) << "the edge carries a wall";
  // This wall covers y from 4.05 to 4.25, and a new one on edge 2 would cover 3.9 to 4.1. They
  // overlap by 0.05, which is refused only when the option 0x1 is given.
  calculationWall(CVector(0, 4.15, 0), CVector(4, 4.15, 0));
  // Counted after the last wall was added, so a refused call has to leave exactly this number.
  const int count = doc.m_layers.GetEntityCount();
  EXPECT_EQ(doc.CreateWallAdjacentToPrism(room, 2, 0.2, 0, 0x1, 0, false), 0) << "it would overlap the wall outside";
  EXPECT_EQ(doc.m_layers.GetEntityCount(), count) << "nothing added";
  EXPECT_NE(doc.CreateWallAdjacentToPrism(room, 2, 0.2, 0, 0, 0, false), 0) << "overlaps allowed";
  EXPECT_NE(doc.CreateWallAdjacentToPrism(room, 3, 0.2, 0, 0x1, 0, false), 0) << "touching at an end point only";
}
