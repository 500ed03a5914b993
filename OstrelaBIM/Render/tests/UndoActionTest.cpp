/*
 * Replays recorded editing steps against a small model and checks that entities, groups, document
 * flags and the layer's order come back as they were. In the usual path CreateAction opens a step,
 * record calls copy an entity or group, the test edits the live object, EndAction closes the step,
 * and Undo and Redo find it by id. The replay reaches the layers through the callbacks of Model,
 * which looks live entities up by handle. Order matters: changes and removals are recorded before
 * the edit, additions after the new object exists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/GroupTable.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Render/Action.h"

using namespace bim;

namespace {

// A model whose document replays the copies the way the document does: into the current layer,
// swapping states through copies, and removing by handle.
struct Model : IUndoDocument {
  // The other members use GetCurrentLayer() without a null check, so the table is reset before any
  // entity is added.
  Model() { layers.Reset(); }

  void RestoreRemovedEntities(const StoredEntities& copies) override {
    for (const auto& [handle, copy] : copies) {
      // The stored copy stays in the step for the next replay, so the layer gets a clone. When
      // AddEntity returns false the clone is still owned here and has to be deleted.
      CEntity* clone = copy->Clone();
      if (!layers.GetCurrentLayer()->AddEntity(clone)) delete clone;
    }
  }
  void ExchangeChangedEntities(StoredEntities& copies) override { ExchangeEntityStates(copies, layers); }
  void DeleteAddedEntities(const StoredEntities& copies) override {
    // The copy is a different object from the live entity, so only its handle is used; a handle
    // that is in no layer is skipped.
    for (const auto& [handle, copy] : copies)
      if (CEntity* live = layers.FindEntity(handle)) layers.GetCurrentLayer()->RemoveEntity(live);
  }

  CEntity* Add(int handle, short color = 7) {
    auto* entity = new CEntity;
    entity->SetHandle(handle);
    entity->SetColor(color);
    entity->SetOwner(layers.GetCurrentLayer());
    layers.GetCurrentLayer()->AddEntity(entity);
    return entity;
  }
  int Count() const { return layers.GetCurrentLayer()->GetCount(); }
  bool Undo(int id) { return UndoAction(list, id, *this, layers, groups, flags); }
  bool Redo(int id) { return RedoAction(list, id, *this, layers, groups, flags); }
  // The pointer is dereferenced unchecked, so call this after CreateAction and before EndAction,
  // while an item is being recorded.
  CItemAction& Item() { return *CurrentRecordingItem(list); }

  CLayerTable layers;
  CGroupTable groups;
  ActionList list;
  // UndoAction and RedoAction write the replayed bits back into this word.
  DWORD flags = 0;
};

}  // namespace

// The three colours show which copy undo uses. The entity is recorded at 1 and then set to 2 and
// 3, with the later record calls refused, so undo gives 1. Redo gives 3, the live state that undo
// put in the step in exchange for the copy.
TEST(UndoAction, FirstCopyOfAStepIsKept) {
  Model model;
  ASSERT_TRUE(CreateAction(model.list, 1));
  EXPECT_EQ(model.list.current->GetCurrentItem()->GetNumber(), CAction::kFirstItem);
  CEntity* entity = model.Add(5, 1);
  EXPECT_TRUE(RecordInCurrentAction(model.list, *entity, CItemAction::kChangedEntities));
  entity->SetColor(2);
  EXPECT_FALSE(RecordInCurrentAction(model.list, *entity, CItemAction::kChangedEntities));
  entity->SetColor(3);
  EXPECT_FALSE(RecordInCurrentAction(model.list, *entity, 6));
  EndAction(model.list);
  EXPECT_FALSE(RecordInCurrentAction(model.list, *entity, CItemAction::kRemovedEntities));

  ASSERT_TRUE(model.Undo(1));
  EXPECT_EQ(model.layers.FindEntity(5)->GetColor(), 1);
  ASSERT_TRUE(model.Redo(1));
  EXPECT_EQ(model.layers.FindEntity(5)->GetColor(), 3);
  // No step has the id 2, so nothing is replayed and the result is false.
  EXPECT_FALSE(model.Undo(2));
}

// Two steps share the id 7: the first takes the colour from 1 to 2, the second from 2 to 3. Undo
// giving 1 and not 2 shows that the search stops at the first match.
TEST(UndoAction, SameIdTwiceReplaysTheFirstAndRemovingTheCurrentStopsRecording) {
  Model model;
  CEntity* entity = model.Add(5, 1);
  CreateAction(model.list, 7);
  RecordInCurrentAction(model.list, *entity, CItemAction::kChangedEntities);
  entity->SetColor(2);
  EndAction(model.list);
  CreateAction(model.list, 7);
  RecordInCurrentAction(model.list, *entity, CItemAction::kChangedEntities);
  entity->SetColor(3);
  EXPECT_EQ(model.list.actions.size(), 2u);
  ASSERT_TRUE(model.Undo(7));
  EXPECT_EQ(entity->GetColor(), 1);

  EXPECT_TRUE(RemoveAction(model.list, 7));  // the first of the two
  // The second step is still current, so the one removed was the first.
  EXPECT_NE(model.list.current, nullptr);
  EXPECT_TRUE(RemoveAction(model.list, 7));  // the current one
  // Removing the current step has to clear this pointer too; the record call below then finds no
  // step and returns false.
  EXPECT_EQ(model.list.current, nullptr);
  EXPECT_FALSE(RecordInCurrentAction(model.list, *entity, CItemAction::kChangedEntities));
  EXPECT_FALSE(RemoveAction(model.list, 7));
}

// The word starts as 0x108, becomes 0x10C when 0x4 is set and 0x104 when 0x8 is cleared. Undo and
// redo move between 0x108 and 0x104, and the bit 0x100, outside the recorded mask, stays set
// throughout.
TEST(UndoAction, DocumentFlagsOfAStep) {
  Model model;
  model.flags = 0x8 | 0x100;
  CreateAction(model.list, 1);
  // Set 0x4, then clear 0x8, as the document records them.
  model.Item().RecordFlags(model.flags, 0x4);
  model.flags |= 0x4;
  // The masks add up to 0x4 | 0x8 = 0xC. Bit 0x4 is already set in the word passed here, so its
  // old value must come from the first call.
  model.Item().RecordFlags(model.flags, 0x8);
  model.flags &= ~DWORD(0x8);
  EXPECT_EQ(model.Item().GetChangedFlags(), 0xCu);
  model.Undo(1);
  EXPECT_EQ(model.flags, 0x108u);
  model.Redo(1);
  EXPECT_EQ(model.flags, 0x104u);
}

TEST(UndoAction, AlternatingReplaysKeepCountAndState) {
  Model model;
  CEntity* kept = model.Add(1, 1);
  CEntity* removed = model.Add(2, 2);
  CreateAction(model.list, 3);
  // The step changes entity 1, removes entity 2 and adds entity 9.
  RecordInCurrentAction(model.list, *kept, CItemAction::kChangedEntities);
  kept->SetColor(11);
  // The copy must be taken before the removal, because undo builds the entity anew from it.
  RecordInCurrentAction(model.list, *removed, CItemAction::kRemovedEntities);
  model.layers.GetCurrentLayer()->RemoveEntity(removed);
  // An addition is recorded once the entity exists, so that redo can bring it back with its handle
  // and colour.
  RecordInCurrentAction(model.list, *model.Add(9, 9), CItemAction::kAddedEntities);
  EndAction(model.list);

  for (int round = 0; round < 10; ++round) {
    ASSERT_TRUE(model.Undo(3));
    // Another exchange would bring colour 11 back to entity 1, so a step that is already undone
    // must leave the model alone and still report true.
    EXPECT_TRUE(model.Undo(3));  // again: nothing more happens
    // The count is 2 on both sides of the step, entities 1 and 2 before and 1 and 9 after, so the
    // lookups by handle are what tell the states apart.
    EXPECT_EQ(model.Count(), 2);
    EXPECT_EQ(model.layers.FindEntity(1)->GetColor(), 1);
    // Entity 2 is a clone by now, so it is looked up again instead of being read through the old
    // pointer.
    ASSERT_NE(model.layers.FindEntity(2), nullptr);
    EXPECT_EQ(model.layers.FindEntity(2)->GetColor(), 2);
    EXPECT_EQ(model.layers.FindEntity(9), nullptr);

    ASSERT_TRUE(model.Redo(3));
    EXPECT_TRUE(model.Redo(3));
    EXPECT_EQ(model.Count(), 2);
    EXPECT_EQ(model.layers.FindEntity(1)->GetColor(), 11);
    EXPECT_EQ(model.layers.FindEntity(2), nullptr);
    EXPECT_EQ(model.layers.FindEntity(9)->GetColor(), 9);
  }
}

// A removal moves the layer's last entity into the hole and an addition goes last: undo and redo
// give the layer the walking order it had before and after the step.
TEST(UndoAction, ReplaysKeepTheLayersWalkingOrder) {
  Model model;
  for (int handle = 1; handle <= 5; ++handle) model.Add(handle);
  const auto order = [&] { return model.layers.GetCurrentLayer()->GetHandleOrder(); };
  const auto remove = [&](int handle) {
    CEntity* entity = model.layers.FindEntity(handle);
    RecordInCurrentAction(model.list, *entity, CItemAction::kRemovedEntities);
    model.layers.GetCurrentLayer()->RemoveEntity(entity);
  };
  const std::vector<int> before = order();
  CreateAction(model.list, 4);
  // The layer goes from {1, 2, 3, 4, 5} to {1, 5, 3, 4} as 5 fills the hole, then to {1, 5, 3, 4,
  // 9} with the addition. Removing 4 gives {1, 5, 3, 9} and removing 1 gives {9, 5, 3}.
  remove(2);
  RecordInCurrentAction(model.list, *model.Add(9), CItemAction::kAddedEntities);
  remove(4);
  remove(1);
  EndAction(model.list);
  const std::vector<int> after = order();
  ASSERT_EQ(after, (std::vector<int>{9, 5, 3}));

  for (int round = 0; round < 3; ++round) {
    // Removing and appending alone would not restore the order: taking 9 out of {9, 5, 3} leaves
    // {3, 5}, and 1, 2 and 4 would land behind them.
    ASSERT_TRUE(model.Undo(4));
    EXPECT_EQ(order(), before);
    ASSERT_TRUE(model.Redo(4));
    EXPECT_EQ(order(), after);
  }
}

TEST(UndoAction, ChangedEntitiesOfMixedKindsSwapWholly) {
  // Plain entities and faces in turn, so the swap's third copy changes kind between them.
  Model model;
  std::vector<CEntity*> entities;
  for (int handle = 1; handle <= 6; ++handle) {
    // Odd handles become plain entities and even ones faces whose corner 1 is (handle, 0, 0), so
    // each face can be recognised by its geometry as well as its colour.
    CEntity* entity = handle % 2 ? new CEntity
                                 : new CFace3D(CVector(0, 0, 0), CVector(handle, 0, 0), CVector(handle, 1, 0),
                                               CVector(0, 1, 0), 0);
    entity->SetHandle(handle);
    entity->SetColor(short(handle));
    model.layers.GetCurrentLayer()->AddEntity(entity);
    entities.push_back(entity);
  }
  CMat4x4 lift;
  // Row 3 holds the translation, so the lift moves corner 1 of face 4 from (4, 0, 0) to (4, 0, 5).
  lift.m[3][2] = 5;
  CreateAction(model.list, 1);
  for (CEntity* entity : entities) {
    RecordInCurrentAction(model.list, *entity, CItemAction::kChangedEntities);
    entity->SetColor(short(entity->GetColor() + 100));
    if (auto* face = dynamic_cast<CFace3D*>(entity)) face->Transform(lift);
  }
  EndAction(model.list);

  for (int round = 0; round < 3; ++round) {
    model.Undo(1);
    // The pointers gathered before the step are still used here: the exchange swaps the contents
    // and leaves the objects in place.
    for (CEntity* entity : entities) {
      EXPECT_EQ(entity->GetColor(), entity->GetHandle());
      if (auto* face = dynamic_cast<CFace3D*>(entity)) {
        EXPECT_EQ(face->GetCorner(1), CVector(face->GetHandle(), 0, 0));
        EXPECT_TRUE(face->IsQuad());
      }
    }
    model.Redo(1);
    for (CEntity* entity : entities) {
      EXPECT_EQ(entity->GetColor(), entity->GetHandle() + 100);
      if (auto* face = dynamic_cast<CFace3D*>(entity)) {
        EXPECT_EQ(face->GetCorner(1), CVector(face->GetHandle(), 0, 5));
      }
    }
  }
}

// The first group is renamed within the step and the second is created in it. Undo gives the first
// its empty name back and removes the second; redo renames the one and recreates the other under
// its old handle, 1001.
TEST(UndoAction, GroupsAreRecreatedExchangedAndRemoved) {
  Model model;
  auto bar = [&](int handle) {
    CEntity* entity = model.Add(handle);
    entity->SetAllFlags(0);
    return entity;
  };
  // CEntity answers no to IsBar, so relinked members are dropped: compare member lists before.
  CEntsGroup members;
  members.Add(bar(1));
  CGroup* changed = model.groups.CreateGroup(members);
  CreateAction(model.list, 1);
  model.Item().RecordGroup(*changed, CItemAction::kChangedGroups);
  changed->SetName("after");
  CEntsGroup none;
  CGroup* added = model.groups.CreateGroup(none);
  model.Item().RecordGroup(*added, CItemAction::kAddedGroups);
  // An entity kind is refused for a group.
  EXPECT_FALSE(model.Item().RecordGroup(*added, CItemAction::kChangedEntities));
  EndAction(model.list);

  model.Undo(1);
  EXPECT_EQ(model.groups.GetCount(), 1);
  EXPECT_EQ(model.groups.FindGroup(1000)->GetName(), "");
  model.Redo(1);
  EXPECT_EQ(model.groups.GetCount(), 2);
  EXPECT_EQ(model.groups.FindGroup(1000)->GetName(), "after");
  EXPECT_NE(model.groups.FindGroup(1001), nullptr);
}

TEST(UndoAction, RecordEntitiesByHandle) {
  Model model;
  model.Add(1);
  model.Add(2);
  CreateAction(model.list, 1);
  // No entity has the handle 77. It is skipped without failing the call, so two copies are stored,
  // while a count of 0 or a null array returns false.
  const int handles[] = {1, 2, 77};
  EXPECT_FALSE(model.Item().RecordEntities(model.layers, handles, 0, CItemAction::kChangedEntities));
  EXPECT_FALSE(model.Item().RecordEntities(model.layers, nullptr, 3, CItemAction::kChangedEntities));
  EXPECT_TRUE(model.Item().RecordEntities(model.layers, handles, 3, CItemAction::kChangedEntities));
  EXPECT_EQ(model.Item().Entities(CItemAction::kChangedEntities).size(), 2u);
}
