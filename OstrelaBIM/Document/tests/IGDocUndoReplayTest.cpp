// Undo and redo of recorded entities on the document, and the notices to the host.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/DocumentUndo.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/NetworkDoubles.h"
#include "OstrelaBIM/Geometry/CuthillMcKee.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Records actions on the fixture's document and replays them by their id. The document's layers,
// groups and flags go to the undo calls one by one, and `replay` does the work that needs the
// document as a whole.
class UndoReplay : public DocumentTest {
 protected:
  bool Undo(int id) { return bim::UndoAction(doc.m_actions, id, replay, doc.m_layers, doc.m_groups, doc.m_docFlags); }
  bool Redo(int id) { return bim::RedoAction(doc.m_actions, id, replay, doc.m_layers, doc.m_groups, doc.m_docFlags); }
  // Stores the layer table as bytes, so two states of the model can be compared in full and not
  // just by their entity counts.
  std::vector<BYTE> ModelBytes() {
    return kv::test::StoreBytes([&](CArchive& ar) { doc.m_layers.Serialize(ar); });
  }

  // Bound to the base fixture's document, which is built before this member and destroyed after
  // it.
  CDocumentUndo replay{doc};
};

// The line comes before its nodes in the record, so only the second pass finds them.
TEST_F(UndoReplay, UndoingADeletionRelinksTheEntitiesAndRedoingItStoresTheSameModelAgain) {
  auto* line = new CLineDouble({{0, 0, 0}, {1, 0, 0}});
  const int lineHandle = doc.AddEntity(line, false, nullptr, 0);
  auto* a = new CNodeDouble({0, 0, 0});
  auto* b = new CNodeDouble({1, 0, 0});
  doc.AddEntity(a, false, nullptr, 0);
  doc.AddEntity(b, false, nullptr, 0);
  Link(*line, {a, b});
  // Noted before the removal, since afterwards the pointers can't be relied on and only the
  // handles identify the entities.
  const int handles[] = {lineHandle, a->GetHandle(), b->GetHandle()};

  // Only what happens between CreateAction and EndAction is recorded, here under id 7, the number
  // that Undo and Redo ask for.
  ASSERT_TRUE(bim::CreateAction(doc.m_actions, 7));
  doc.RemoveEntities(handles, 3, false);
  ASSERT_TRUE(bim::EndAction(doc.m_actions));
  const std::vector<BYTE> afterDelete = ModelBytes();

  ASSERT_TRUE(Undo(7));
  // Looked up by handle because what comes back need not be the object that was removed.
  auto* restored = dynamic_cast<CLineDouble*>(doc.m_layers.FindEntity(lineHandle));
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->nodesFound, 2);
  EXPECT_EQ(doc.m_layers.GetEntityCount(), 3);
  ASSERT_TRUE(Redo(7));
  EXPECT_EQ(doc.m_layers.GetEntityCount(), 0);
  // Redo has to reach the same bytes as the first deletion; an entity count of 0 would not show
  // other differences in the layers.
  EXPECT_EQ(ModelBytes(), afterDelete);
}

// The wall is put back before its opening: only the second pass finds the opening for it.
TEST_F(UndoReplay, UndoingTheDeletionOfAWallRelinksItAndItsOpening) {
  auto* wall = new CHostDouble(true);
  const int wallHandle = doc.AddEntity(wall, false, nullptr, 0);
  // The opening names its wall by handle, so the wall has to be added first to have one.
  auto* opening = new CHeldDouble(CHeldDouble::kOpening, wallHandle);
  doc.AddContainedEntities({opening});
  const int handles[] = {wallHandle, opening->GetHandle()};

  ASSERT_TRUE(bim::CreateAction(doc.m_actions, 8));
  doc.RemoveEntities(handles, 2, false);
  ASSERT_TRUE(bim::EndAction(doc.m_actions));
  ASSERT_TRUE(Undo(8));
  auto* restoredWall = dynamic_cast<CHostDouble*>(doc.m_layers.FindEntity(wallHandle));
  auto* restoredOpening = dynamic_cast<CHeldDouble*>(doc.m_layers.FindEntity(handles[1]));
  ASSERT_TRUE(restoredWall && restoredOpening);
  // The link is checked from both ends: the wall lists the opening's handle and found it once, and
  // the opening found its wall once.
  EXPECT_EQ(restoredWall->held, std::vector<int>{handles[1]});
  EXPECT_EQ(restoredWall->heldFound, 1);
  EXPECT_EQ(restoredOpening->hostFound, 1);
}

TEST_F(UndoReplay, ACopyWhoseHandleIsAliveIsNotPutBackTwice) {
  auto* line = new CLineDouble({{0, 0, 0}, {1, 0, 0}});
  const int handle = doc.AddEntity(line, false, nullptr, 0);
  bim::StoredEntities copies;
  // The map owns its copies and is keyed by handle. This copy carries the handle of a line that is
  // still in the model.
  copies[handle].reset(line->Clone());
  doc.RestoreRecordedEntities(copies);
  EXPECT_EQ(doc.m_layers.GetEntityCount(), 1);
  // The pointer has to be the original line: the copy neither replaced it nor was added beside it.
  EXPECT_EQ(doc.m_layers.FindEntity(handle), line);
}

TEST_F(UndoReplay, ASwapSkipsVanishedEntitiesAndUnselectsTheSwappedOnes) {
  auto* line = new CLineDouble({{0, 0, 0}, {1, 0, 0}});
  const int handle = doc.AddEntity(line, false, nullptr, 0);
  bim::StoredEntities copies;
  copies[handle].reset(line->Clone());
  auto* gone = new CLineDouble({{0, 0, 0}, {9, 0, 0}});
  // No entity of the model has this handle, so the swap has nothing to exchange this copy with and
  // must pass over it without adding it.
  gone->SetHandle(5555);
  copies[5555].reset(gone);
  // The copy now differs from the model in its end point, 3 against 1, which makes the exchange
  // visible on both sides.
  static_cast<CLineDouble&>(*copies[handle]).points[1] = {3, 0, 0};
  doc.m_selection.AddEntity(line);

  // The contents are exchanged while the objects stay: `line` keeps its address and takes the end
  // at 3, and the copy receives the old end at 1. Swapping once more would therefore lead back.
  doc.SwapRecordedEntities(copies);
  EXPECT_EQ(line->points[1], CVector(3, 0, 0));
  EXPECT_FALSE(line->IsSelected());
  EXPECT_EQ(doc.m_selection.GetCount(), 0);
  // The line's shape has changed, so its display list is updated, once.
  EXPECT_EQ(line->displayListUpdates, 1);
  EXPECT_EQ(static_cast<CLineDouble&>(*copies[handle]).points[1], CVector(1, 0, 0));
  EXPECT_EQ(doc.m_layers.FindEntity(5555), nullptr);
}

TEST_F(UndoReplay, UndoingACreationTakesTheEntityOutOfEveryList) {
  ASSERT_TRUE(bim::CreateAction(doc.m_actions, 3));
  auto* line = new CLineDouble({{0, 0, 0}, {1, 0, 0}});
  // Registered while the action is open, so the creation is recorded and the undo knows which
  // entity to take out.
  doc.RegisterNewEntity(line, doc.m_layers.GetCurrentLayer(), true);
  doc.m_selection.AddEntity(line);
  ASSERT_TRUE(bim::EndAction(doc.m_actions));
  ASSERT_TRUE(Undo(3));
  EXPECT_EQ(doc.m_layers.GetEntityCount(), 0);
  EXPECT_EQ(doc.m_selection.GetCount(), 0);
  // The entity was in three places: its layer, the selection and the list of created entities. A
  // pointer left in one of them would outlive the undo.
  EXPECT_TRUE(doc.m_createdEntities.empty());
}

TEST_F(UndoReplay, NoticesReachTheHostAndASilentHostStopsTheRenumbering) {
  doc.NotifyOperationDone(20);
  doc.NotifyOperationFailed(20);
  // Nobody writes to the answer, so it stays at 0 and the result is false, which means stop.
  EXPECT_FALSE(doc.RenumberProgress(10));
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{host_event::kOperationDone, host_event::kOperationFailed,
                                             host_event::kRenumberProgress}));
  EXPECT_EQ(host.events[0].values, std::vector<double>{20});
  EXPECT_EQ(host.events[2].values, (std::vector<double>{10, 0}));

  // Of the events fired here only the progress has two arguments: the percentage and a reference
  // to a SHORT. Writing 1 there lets the work go on.
  host.onEvent = [](DISPID, std::span<const CComVariant> args) {
    if (args.size() == 2) *static_cast<SHORT*>(args[1].Reference()) = 1;
  };
  EXPECT_TRUE(doc.RenumberProgress(50));
}

// The renumbering of a chain of nodes reports its progress through the document: a host that
// does not answer stops it at its first report, one that answers lets it run to the end.
TEST_F(UndoReplay, ARenumberingStopsAtItsFirstReportWhenTheHostDoesNotAnswer) {
  // Builds the renumbering anew for each run, so the stopped first run leaves nothing behind for
  // the second.
  const auto run = [this] {
    CCuthillMcKee renumbering;
    // The document travels as the callback's untyped user pointer, and the cast back has to name
    // the same type. A result of 0 stops the computation.
    renumbering.SetProgressCallback(
        [](int percent, void* user) { return int(static_cast<CIGDoc*>(user)->RenumberProgress(SHORT(percent))); },
        &doc);
    for (LONG node = 1; node <= 4; ++node) renumbering.AddNode(node);
    // Links 1-2, 2-3 and 3-4. Each is added in both directions, six calls in all, so each node
    // lists its neighbours on either side.
    for (LONG node = 1; node < 4; ++node) {
      renumbering.AddConnection(node, node + 1);
      renumbering.AddConnection(node + 1, node);
    }
    return renumbering.Compute();
  };
  EXPECT_FALSE(run());
  EXPECT_EQ(host.Ids(), std::vector<DISPID>{host_event::kRenumberProgress});

  // Emptied so that the count below belongs to the second run alone.
  host.events.clear();
  host.answers[host_event::kRenumberProgress] = 1;
  EXPECT_TRUE(run());
  EXPECT_EQ(host.events.size(), 4u);
}

}  // namespace
