// The selection through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include <set>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Short names for two dispatch calls: 1305 selects one entity and answers true only if it was
// added, and 1307 counts the selected ones. The tests use the count to see that a refused or
// repeated call left the selection as it was.
class SelectionMethods : public bim::test::SitedControl {
 protected:
  bool Select(LONG handle) { return CallBool(1305, {CComVariant(handle)}); }
  LONG Count() { return CallLong(1307, {}); }
};

}  // namespace

// One selection taken from empty to full and back. Each answer depends on the calls before it: a
// is selected alone, then b and c together, then b is taken out and the rest cleared.
TEST_F(SelectionMethods, SelectingUnselectingAndWalking) {
  const LONG a = AddLine({0, 0, 0}, {1, 0, 0}), b = AddLine({0, 2, 0}, {1, 2, 0}), c = AddSurface(5, 5, 6, 6);
  // With nothing selected, the questions answer false and the walk ends before it starts.
  EXPECT_FALSE(CallBool(1308, {}));
  EXPECT_FALSE(CallBool(1309, {}));
  EXPECT_EQ(CallLong(1311, {}), 0);
  EXPECT_TRUE(Select(a));
  EXPECT_FALSE(Select(a)) << "already selected";
  EXPECT_FALSE(Select(987654));
  // The unknown handle comes last on purpose. With a count of 3 the call still answers true
  // because b and c are added; with a count of 2 only those two are offered again and nothing
  // changes.
  LONG more[] = {b, c, 987654};
  EXPECT_TRUE(CallBool(1320, {CComVariant(more), CComVariant(LONG(3)), CComVariant::Bool(true)}));
  EXPECT_FALSE(CallBool(1320, {CComVariant(more), CComVariant(LONG(2)), CComVariant::Bool(true)})) << "none added";
  EXPECT_FALSE(CallBool(1320, {CComVariant(more), CComVariant(LONG(0)), CComVariant::Bool(true)}));
  EXPECT_EQ(Count(), 3);
  EXPECT_TRUE(CallBool(1309, {})) << "lines and slabs are of a calculation kind";
  // The walk visits each selected entity once and ends with 0.
  std::multiset<LONG> visited;
  // 1311 gives the first handle and 1312 the one after the handle it is given. The multiset
  // matters: a plain set would hide an entity that the walk visited twice.
  for (LONG h = CallLong(1311, {}); h != 0; h = CallLong(1312, {CComVariant(h)})) visited.insert(h);
  EXPECT_EQ(visited, (std::multiset<LONG>{a, b, c}));
  EXPECT_EQ(CallLong(1312, {CComVariant(LONG(987654))}), 0);
  EXPECT_TRUE(CallBool(1306, {CComVariant(b)}));
  EXPECT_FALSE(CallBool(1306, {CComVariant(b)}));
  EXPECT_FALSE(CallBool(1310, {CComVariant(b)}));
  EXPECT_TRUE(CallBool(1310, {CComVariant(a)}));
  // After b was taken out, a and c are still selected, so there is something to clear the first
  // time and nothing the second.
  EXPECT_TRUE(CallBool(1301, {}));
  EXPECT_FALSE(CallBool(1301, {})) << "nothing was selected";
}

// An entity made after a selected one takes its attributes but not its selection: joining two
// selected slabs leaves a slab that is drawn with its layer and can be selected.
TEST_F(SelectionMethods, AnEntityMadeAfterASelectedOneIsNotSelected) {
  // Two squares of side 2 that share the edge at x = 2, so that they can be joined into one.
  const LONG left = AddSurface(0, 0, 2, 2), right = AddSurface(2, 0, 4, 2);
  ASSERT_TRUE(Select(left) && Select(right));
  ASSERT_EQ(CallLong(205, {}), 1);
  // The joined slab is the entity made after the two.
  LONG joined = 0;
  // The method does not return the new handle. New entities get higher handles, so the search
  // takes the first surface among the 99 handles after the right slab and skips the numbers that
  // lead to nothing.
  for (LONG h = right + 1; h < right + 100 && !joined; ++h)
    if (const CEntity* entity = Document().FindEntity(h); entity && entity->IsSurface()) joined = h;
  ASSERT_NE(joined, 0);
  EXPECT_FALSE(CallBool(1310, {CComVariant(joined)}));
  // The host was asked to remove the two; it kept them, selected.
  EXPECT_EQ(Count(), 2);
  // This would answer false if the new slab had inherited the selected state from the one it was
  // made after.
  EXPECT_TRUE(Select(joined));
  EXPECT_EQ(Count(), 3);
}

TEST_F(SelectionMethods, SaveAndRestoreFollowTheLayers) {
  // There is nothing to save with an empty selection, and nothing to restore when no save has
  // succeeded.
  EXPECT_FALSE(CallBool(1302, {}));
  EXPECT_FALSE(CallBool(1303, {}));
  const LONG locked = CurrentLayer("Bloqueada", 0x1);
  const LONG onLocked = AddSurface(0, 0, 1, 1);
  CurrentLayer("Libre", 0x1);
  const LONG free = AddSurface(3, 3, 4, 4);
  // Both are selected while neither layer is locked, so the saved selection holds the two
  // entities.
  Select(onLocked), Select(free);
  ASSERT_TRUE(CallBool(1302, {}));
  // Emptied first, so that whatever is selected after the restore can only have come from the
  // saved selection.
  CallBool(1301, {});
  // Lock the first layer in pane 0: its entity stays out of the restored selection.
  Call(1413, {CComVariant(locked), CComVariant(LONG(0x2)), CComVariant::Bool(true), CComVariant(LONG(0))});
  // Without this check a lock that did not take effect would show up further down as a fault in
  // the restore.
  ASSERT_TRUE(Document().m_layers.FindLayer(locked)->IsLocked(0));
  EXPECT_TRUE(CallBool(1303, {}));
  EXPECT_TRUE(CallBool(1310, {CComVariant(free)}));
  EXPECT_FALSE(CallBool(1310, {CComVariant(onLocked)}));
}

TEST_F(SelectionMethods, MovingReportsTheMatrix) {
  // Takes the place of the fixture's own listener to read the matrix of event 3, whose second
  // argument is the number of entities moved. It copies the last row of the matrix, where the
  // translation stands, so the test can compare it after the call.
  struct MatrixSink : kv::IEventSink {
    void OnEvent(DISPID id, std::span<const CComVariant> args) override {
      if (id != 3 || args.size() < 3) return;
      const double* m = static_cast<const double*>(args[2].Reference());
      moved = args[1].Long();
      row3.assign(m + 12, m + 16);
    }
    LONG moved = 0;
    std::vector<double> row3;
  } sink;
  m_control->Advise(&sink);
  EXPECT_FALSE(CallBool(1317, {CComVariant(SHORT(3))})) << "nothing selected";
  const LONG slab = AddSurface(0, 0, 2, 2);
  Select(slab);
  ASSERT_TRUE(CallBool(1314, {CComVariant(1.0), CComVariant(0.0), CComVariant(0.0)}));
  EXPECT_EQ(sink.moved, 1);
  // A move by (1, 0, 0) leaves that translation in the first three elements, followed by the 1
  // that closes the row.
  EXPECT_EQ(sink.row3, (std::vector<double>{1, 0, 0, 1}));
  double box[6];
  Call(2015, {CComVariant(slab), CComVariant(&box[0]), CComVariant(&box[1]), CComVariant(&box[2]),
              CComVariant(&box[3]), CComVariant(&box[4]), CComVariant(&box[5])});
  // The slab covered x from 0 to 2 and now covers 1 to 3.
  EXPECT_DOUBLE_EQ(box[0], 1.0);
  ASSERT_TRUE(CallBool(1315, {CComVariant(1.0), CComVariant(0.0), CComVariant(0.0), CComVariant(2.0), CComVariant(2.0),
                              CComVariant(1.0)}));
  Call(2015, {CComVariant(slab), CComVariant(&box[0]), CComVariant(&box[1]), CComVariant(&box[2]),
              CComVariant(&box[3]), CComVariant(&box[4]), CComVariant(&box[5])});
  // The point x = 1 stays fixed, so the far side goes from 3 to 1 + (3 - 1) * 2 = 5.
  EXPECT_DOUBLE_EQ(box[1], 5.0) << "scaled by 2 about x = 1";
  ASSERT_TRUE(CallBool(1316, {CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0), CComVariant(0.0),
                              CComVariant(1.0), CComVariant(3.14159265358979323846)}));
  Call(2015, {CComVariant(slab), CComVariant(&box[0]), CComVariant(&box[1]), CComVariant(&box[2]),
              CComVariant(&box[3]), CComVariant(&box[4]), CComVariant(&box[5])});
  // Turning x from 1 to 5 about the origin gives -5 to -1, so the lowest x is -5. Pi is rounded,
  // which is why this check needs a tolerance and the earlier ones do not.
  EXPECT_NEAR(box[0], -5.0, 1e-9) << "half a turn about Z";
  // A value of 257 is refused even though an entity is selected; 3 is taken and can be read back
  // from the entity.
  EXPECT_FALSE(CallBool(1317, {CComVariant(SHORT(257))}));
  EXPECT_TRUE(CallBool(1317, {CComVariant(SHORT(3))}));
  EXPECT_EQ(CallLong(2007, {CComVariant(slab)}), 3);
  // The local sink ends with this function, so the fixture's listener is put back before that.
  m_control->Advise(&m_events);
}

TEST_F(SelectionMethods, OnlyOneEntityOfAKind) {
  const LONG slab = AddSurface(0, 0, 2, 2), line = AddLine({5, 0, 0}, {6, 0, 0});
  LONG found = 0;
  // The kind goes as a 64-bit value, and the handle comes back through the pointer in the last
  // argument. A kind of 0 does not filter: it then depends only on how many entities are selected.
  auto onlyOne = [&](LONGLONG kind) {
    return CallBool(1321, {CComVariant(kind), CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(&found)});
  };
  EXPECT_FALSE(onlyOne(0));
  Select(slab);
  EXPECT_TRUE(onlyOne(0x100));
  EXPECT_EQ(found, slab);
  // One entity is selected, but it is a slab and not of the kind asked for.
  EXPECT_FALSE(onlyOne(0x800));
  Select(line);
  EXPECT_FALSE(onlyOne(0)) << "two selected";
}

TEST_F(SelectionMethods, FlagChecksAnswerFromTheCacheUntilFlagsChange) {
  const LONG slab = AddSurface(0, 0, 2, 2);
  AddSurface(4, 4, 5, 5);
  EXPECT_EQ(CallLong(1318, {CComVariant(LONG(0x2)), CComVariant(LONG(0)), CComVariant::Bool(false)}), 0);
  EXPECT_EQ(CallLong(1319, {CComVariant(LONG(0x2)), CComVariant::Bool(true), CComVariant(LONG(0)),
                            CComVariant::Bool(false)}),
            1);
  EXPECT_TRUE(CallBool(2003, {CComVariant(slab), CComVariant(LONG(0x2))}));
  EXPECT_EQ(CallLong(1318, {CComVariant(LONG(0x2)), CComVariant(LONG(0)), CComVariant::Bool(false)}), 1);
  // Cleared behind the cache's back: the second check answers from the cache.
  Document().FindEntity(slab)->SetFlags(0x2, false);
  // Writing the flag straight to the entity does not reset the stored answer. Code that changes
  // flags without going through the control's methods can leave this check out of date.
  EXPECT_EQ(CallLong(1318, {CComVariant(LONG(0x2)), CComVariant(LONG(0)), CComVariant::Bool(false)}), 1);
  // The change looks at the entities themselves: it finds the flag that was cleared above and sets
  // it, so it answers 1. The same call straight after finds nothing to do.
  EXPECT_EQ(CallLong(1319, {CComVariant(LONG(0x2)), CComVariant::Bool(true), CComVariant(LONG(0)),
                            CComVariant::Bool(false)}),
            1);
  EXPECT_EQ(CallLong(1319, {CComVariant(LONG(0x2)), CComVariant::Bool(true), CComVariant(LONG(0)),
                            CComVariant::Bool(false)}),
            0)
      << "nothing left to change";
}

TEST_F(SelectionMethods, EditingGoesToTheHost) {
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  Select(line);
  // Drops what creating and selecting the line may have sent, so the event found below comes from
  // the edit call.
  m_events.events.clear();
  EXPECT_TRUE(CallBool(1313, {}));
  const auto* edit = m_events.Find(12);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->handles, (std::vector<LONG>{line}));
}

TEST_F(SelectionMethods, SelectAllRunsItsCommand) {
  const LONG a = AddSurface(0, 0, 1, 1), b = AddSurface(2, 2, 3, 3);
  bool shown = false;
  // Has to be in place before the command is sent: the command opens a modal dialog and does not
  // return until something closes it.
  kv::test::ModalHookScope hook([&](CWnd& dialog) {
    shown = true;
    // Gives the dialog time to draw itself before its window is captured.
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath("methods-select-all.png")));
    dialog.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_TRUE(CallBool(1161, {CComVariant(LONG(33120)), CComVariant(LONG(3))}));
  // Shows that the selection came by way of the dialog and that the hook's own checks were run.
  EXPECT_TRUE(shown);
  EXPECT_TRUE(CallBool(1310, {CComVariant(a)}));
  EXPECT_TRUE(CallBool(1310, {CComVariant(b)}));
  // Emptied again, so that 1304 has to select everything by itself, this time without a dialog.
  CallBool(1301, {});
  EXPECT_TRUE(CallBool(1304, {}));
  EXPECT_EQ(Count(), Document().m_layers.GetEntityCount());
}
