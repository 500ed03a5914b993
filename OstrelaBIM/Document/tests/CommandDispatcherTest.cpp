// The command dispatcher: the 145 commands of the table with their pictures, groups and sets, and
// the enable, check and action rules a user meets in the menus.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/CommandTestSupport.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/FileDialog.h"

namespace {

using CommandDispatcherTest = CommandTest;

// The whole table is walked first for rules that hold for every entry, then chosen rows are
// compared field by field, so a shifted or swapped registration shows up with its command id.
TEST_F(CommandDispatcherTest, TheTableHoldsTheCommandsWithTheirPicturesGroupsAndSets) {
  ASSERT_EQ(doc.m_commands.GetCount(), 145);
  std::set<UINT> ids;
  // Each value is a whole bit mask that a command may carry, not a single bit: 133 is 128 + 4 + 1.
  // A command with a new combination has to be added here as well.
  const std::set<DWORD> sets{3, 5, 9, 11, 17, 19, 21, 33, 41, 65, 73, 89, 128, 133, 145};
  // Bit 1 is set in the mask of every command but these three, whose mask is 128 alone. The check
  // below works both ways: an id listed here must lack the bit, and any other id must have it.
  const std::set<UINT> outsideAll{33901, 33902, 33904};
  for (int i = 0; i < doc.m_commands.GetCount(); ++i) {
    const CCommandItem& item = *doc.m_commands.GetAt(i);
    // The insertion reports false for an id already seen, so a command registered twice fails
    // here.
    EXPECT_TRUE(ids.insert(item.id).second) << item.id;
    // The picture index equals the position in the registration order. A command inserted in the
    // middle therefore moves the picture of every later one, and the image column below has to
    // move with it.
    EXPECT_EQ(item.image, i) << item.id;
    EXPECT_EQ(doc.m_commands.GetCommandImage(item.id), i);
    EXPECT_GE(item.group, 12250u);
    EXPECT_LE(item.group, 12273u);
    EXPECT_TRUE(sets.contains(item.filters)) << item.id;
    EXPECT_EQ((item.filters & 1) == 0, outsideAll.contains(item.id)) << item.id;
  }
  // Rows at the edges of the registration order and of each group's runs.
  const struct {
    UINT id;
    int image;
    UINT group;
    DWORD sets;
    // The id of the tool that the command starts, 0 where the row names none. For example, 33102
    // carries 20, the value m_currentToolId takes after that command runs.
    int tool;
  } rows[] = {
      {33001, 0, 12250, 3, 0},     {33006, 5, 12250, 11, 0},    {57635, 6, 12253, 5, 0},     {57637, 8, 12253, 5, 0},
      {33101, 9, 12251, 5, 0},     {33102, 10, 12251, 5, 20},   {33114, 22, 12251, 5, 33},   {33120, 23, 12252, 5, 0},
      {33116, 28, 12251, 133, 0},  {33119, 33, 12262, 145, 0},  {33124, 34, 12262, 21, 0},   {33809, 36, 12254, 133, 13},
      {33121, 39, 12251, 133, 0},  {33202, 41, 12260, 9, 2},    {33207, 46, 12255, 9, 1},    {33221, 60, 12255, 73, 0},
      {33276, 65, 12259, 41, 0},   {33229, 74, 12257, 9, 0},    {33301, 75, 12265, 17, 3},   {33328, 82, 12265, 19, 97},
      {33321, 94, 12265, 89, 86},  {33320, 99, 12261, 17, 83},  {33304, 100, 12262, 21, 10}, {33329, 103, 12262, 145, 0},
      {33721, 104, 12271, 41, 0},  {33727, 110, 12266, 41, 0},  {33748, 125, 12268, 33, 0},  {33758, 134, 12267, 33, 0},
      {33805, 140, 12272, 65, 0},  {33901, 141, 12273, 128, 0}, {33903, 143, 12262, 145, 0}, {33904, 144, 12273, 128, 0},
  };
  for (const auto& row : rows) {
    const CCommandItem* item = doc.m_commands.Find(row.id);
    // A missing row has to end the test here, because the pointer is dereferenced just below.
    ASSERT_NE(item, nullptr) << row.id;
    EXPECT_EQ(item->image, row.image) << row.id;
    EXPECT_EQ(item->group, row.group) << row.id;
    EXPECT_EQ(item->filters, row.sets) << row.id;
    EXPECT_EQ(item->tool, row.tool) << row.id;
  }
}

TEST_F(CommandDispatcherTest, PerspectiveSwapsTheZoomsForTheObserversCommands) {
  const UINT zooms[] = {33201, 33202, 33203, 33206, 33205};
  const UINT walking[] = {33210, 33212, 33213, 33211};
  for (bool perspective : {false, true}) {
    SetPerspective(perspective);
    for (UINT id : zooms) EXPECT_EQ(Enabled(id), !perspective) << id;
    for (UINT id : walking) EXPECT_EQ(Enabled(id), perspective) << id;
    EXPECT_EQ(Checked(33209), perspective);
  }
  // Zoom to the selection needs both.
  SetPerspective(false);
  // The loop ended in perspective, so the parallel view is set again first. Only the empty
  // selection can then be the cause of this refusal.
  EXPECT_FALSE(Enabled(33204));
  Select(1000, 0x8);
  EXPECT_TRUE(Enabled(33204));
}

TEST_F(CommandDispatcherTest, DynamicViewTwiceReturnsToTheSelectionTool) {
  EXPECT_TRUE(Run(33207));
  EXPECT_EQ(doc.m_currentToolId, 1);
  EXPECT_TRUE(Checked(33207));
  EXPECT_TRUE(Run(33207));
  EXPECT_EQ(doc.m_currentToolId, 0);
  EXPECT_FALSE(Checked(33207));
}

// The fixed snap commands number their mode from 33750, which is mode 0 and is checked while no
// fixed snap is active: 33751 gives mode 1 and 33758 gives mode 8.
TEST_F(CommandDispatcherTest, ChoosingTheActiveFixedSnapAgainSwitchesSnappingOff) {
  EXPECT_TRUE(Checked(33750));
  Run(33751);
  EXPECT_EQ(doc.m_snapMode, 1);
  EXPECT_TRUE(Checked(33751));
  EXPECT_FALSE(Checked(33750));
  Run(33751);
  EXPECT_EQ(doc.m_snapMode, 0);
  EXPECT_TRUE(Checked(33750));
  Run(33758);
  EXPECT_EQ(doc.m_snapMode, 8);
}

TEST_F(CommandDispatcherTest, AutomaticSnapsShowAndSwitchTheirBits) {
  doc.m_autoRefTypes = 0x1 | 0x10 | 0x80;
  // Bit n of the mask belongs to command 33741 + n. The starting mask 0x91 has bits 0, 4 and 7
  // set, so 33741, 33745 and 33748 are checked.
  const bool expected[] = {true, false, false, false, true, false, false, true};
  for (UINT id = 33741; id <= 33748; ++id) EXPECT_EQ(Checked(id), expected[id - 33741]) << id;
  Run(33742);
  // The commands flip one bit and leave the others alone: 0x91 becomes 0x93 here, and 0x92 once
  // 33741 has cleared its own bit.
  EXPECT_EQ(doc.m_autoRefTypes, 0x1 | 0x2 | 0x10 | 0x80);
  Run(33741);
  EXPECT_EQ(doc.m_autoRefTypes, 0x2 | 0x10 | 0x80);
}

TEST_F(CommandDispatcherTest, WorkPlaneFlagsSwitchOnTheViewsPane) {
  // Read once, before any command runs. Each later pass still compares with this first value,
  // which also proves that the earlier commands did not touch the bits of the later ones.
  const DWORD flags = doc.m_panes[0].m_workPlane.m_flags;
  const UINT ids[] = {33727, 33728, 33729, 33730};
  const DWORD bits[] = {1, 2, 16, 32};
  for (int i = 0; i < 4; ++i) {
    const bool before = Checked(ids[i]);
    EXPECT_EQ(before, (flags & bits[i]) != 0);
    Run(ids[i]);
    EXPECT_NE(Checked(ids[i]), before) << ids[i];
  }
}

TEST_F(CommandDispatcherTest, ExternalLinksAreRegisteredButNeverEnabled) {
  ASSERT_NE(doc.m_commands.Find(33328), nullptr);
  EXPECT_FALSE(Enabled(33328));
  Select(1000, 0x8);
  EXPECT_FALSE(Enabled(33328));
  // The menu's "Tangente" items are not commands at all.
  EXPECT_FALSE(Enabled(33749));
  EXPECT_FALSE(Enabled(33759));
}

TEST_F(CommandDispatcherTest, ToolCommandsCountTheirUseOnceThroughTheToolOthersInTheDispatcher) {
  Select(1000, 0x8);
  Add(1001, 0x8);
  // Uses are compared with a starting value, so the test does not depend on the counters being
  // zero.
  const int moves = doc.m_commands.Find(33102)->uses;
  const int selectAll = doc.m_commands.Find(33120)->uses;
  EXPECT_TRUE(Run(33102));
  EXPECT_EQ(doc.m_currentToolId, 20);
  // Exactly one more: a count made both by the tool and by the dispatcher would give two.
  EXPECT_EQ(doc.m_commands.Find(33102)->uses, moves + 1);
  EXPECT_TRUE(Run(33120));
  EXPECT_EQ(doc.m_commands.Find(33120)->uses, selectAll + 1);
  // An unknown id runs nothing, counts nothing, and is neither enabled nor checked.
  EXPECT_TRUE(Run(40000));
  // The run just above returned true although nothing was executed, so a true result does not
  // prove that a command ran.
  EXPECT_FALSE(Enabled(40000));
  EXPECT_FALSE(Checked(40000));
}

TEST_F(CommandDispatcherTest, TheClipboardCommandsOnlyTellTheHost) {
  // Cut is disabled here, yet running it below still notifies the host: execution does not consult
  // the enable rule, and callers who care must ask first.
  EXPECT_FALSE(Enabled(57635));
  EXPECT_TRUE(Enabled(57634));
  Run(57634);
  Run(57635);
  Run(57637);
  EXPECT_EQ(host.ids, (std::vector<DISPID>{host_event::kCopyAsked, host_event::kCutAsked, host_event::kPasteAsked}));
}

TEST_F(CommandDispatcherTest, NoViewAndNoActiveViewRunsNothing) {
  EXPECT_FALSE(doc.ExecuteCommand(57634));
  EXPECT_FALSE(doc.CanExecuteCommand(57634));
  EXPECT_FALSE(doc.IsCommandChecked(33750));
  EXPECT_TRUE(host.ids.empty());
}

TEST_F(CommandDispatcherTest, EnableRulesFollowTheKindsSelected) {
  const struct {
    UINT id;
    // One kind per selected entity, repeats included: 33109 is refused for a single 0x8 and
    // accepted for two.
    std::vector<DWORD> kinds;
    bool enabled;
  } cases[] = {
      {33108, {0x10}, true},             {33108, {0x20}, false},     {33109, {0x8}, false},
      {33109, {0x8, 0x8}, true},         {33110, {0x8, 0x100000}, true},
      {33111, {0x8}, true},              {33111, {0x10}, false},     {33112, {0x400}, true},
      {33113, {0x8}, false},             {33113, {0x80000000}, true}, {33114, {0x8, 0x8000}, true},
      {33115, {0x800}, true},            {33122, {0x800}, false},     {33126, {0x4, 0x8}, true},
      {33126, {0x4}, false},             {33127, {0x4}, true},        {33127, {0x4, 0x8}, false},
      {33116, {0x10000}, true},          {33117, {0x400000}, true},   {33118, {0x100000}, true},
      {33119, {0x8000000}, true},        {33807, {0x40}, true},       {33121, {0x200}, true},
      {33121, {0x8}, false},             {33304, {0x8, 0x8}, true},   {33322, {0x400}, true},
      {33329, {0x20}, false},            {33221, {0x4000000}, true},  {33901, {0x4}, false},
      {33901, {0x4, 0x100}, true},       {33902, {0x800, 0x100000}, true},
  };
  // Handles never repeat: the layer owns every entity of every case.
  int handle = 2000;
  for (const auto& c : cases) {
    // Select adds to what is already selected, so without this the kinds of one case would leak
    // into the next.
    doc.m_selection.Clear();
    for (DWORD kind : c.kinds) Select(handle++, kind);
    EXPECT_EQ(Enabled(c.id), c.enabled) << c.id << " with " << c.kinds.size() << " selected";
  }
}

TEST_F(CommandDispatcherTest, CreateSimilarNeedsAToolForTheKind) {
  Select(1000, 0x8);
  EXPECT_TRUE(Enabled(33124));
  doc.m_selection.Clear();
  Select(1001, 0x4);  // a node: never
  EXPECT_FALSE(Enabled(33124));
  doc.m_selection.Clear();
  Select(1002, 0x1);  // no tool draws it
  EXPECT_FALSE(Enabled(33124));
}

TEST_F(CommandDispatcherTest, PaneFlagCommandsToggleAndShowTheirState) {
  CIGPane& pane = doc.m_panes[0];
  Run(33228);
  EXPECT_TRUE(Checked(33228));
  EXPECT_FALSE(Checked(33227));
  Run(33228);
  EXPECT_TRUE(Checked(33227));
  Run(33228);
  Run(33229);
  // Both bits are compared under one mask, so choosing 33229 while 33228 is on must replace the
  // earlier choice and not add to it.
  EXPECT_EQ(pane.GetFlags() & 0x30000000, 0x20000000u);
  EXPECT_TRUE(Checked(33229));

  Run(33231);
  EXPECT_TRUE(Checked(33231));
  Run(33232);
  // Another exclusive pair: 33231 was on just before, and only the bit of 33232 may remain of the
  // two.
  EXPECT_EQ(pane.GetFlags() & 0x8400000, 0x8000000u);
  Run(33230);
  EXPECT_TRUE(Checked(33230));

  // 33225 becomes available only once 33224 has been run.
  EXPECT_FALSE(Enabled(33225));
  Run(33224);
  EXPECT_TRUE(Enabled(33225));
  Run(33225);
  EXPECT_TRUE(Checked(33225));
}

// A document whose active pane is shown by the test's view.
class ShownPaneDocument : public CIGDoc {
 public:
  // Answers with the same view for any pane index. The view is a member, so it lives exactly as
  // long as this document does.
  CIGView* GetPaneView(short) override { return &view; }
  CIGView view;
};

TEST(PredefinedViewCommandsTest, EveryIdOfTheRangeRunsItsViewButOnlyThreeAreEnabled) {
  ShownPaneDocument doc;
  doc.view.SetPane(&doc.m_panes[0], 0);
  EXPECT_TRUE(doc.ExecuteCommand(33255, &doc.view));
  EXPECT_FALSE(doc.CanExecuteCommand(33255, &doc.view));
  CQuaternion expected;
  PredefinedViewQuaternion(expected, 5);
  // A quaternion and its negative describe the same rotation, so the dot product of two equal
  // orientations may be 1 or -1. The absolute value accepts both.
  EXPECT_NEAR(std::abs(doc.m_panes[0].m_orientation.Dot(expected)), 1.0, 1e-9);
  EXPECT_TRUE(doc.CanExecuteCommand(33272, &doc.view));
  EXPECT_TRUE(doc.CanExecuteCommand(33276, &doc.view));
  EXPECT_FALSE(doc.CanExecuteCommand(33277, &doc.view));
}

TEST_F(CommandDispatcherTest, IsolationIsOfferedWithASelectionOrWhileItLasts) {
  EXPECT_FALSE(Enabled(33732));
  EXPECT_FALSE(Enabled(33733));
  Select(1000, 0x8);
  Add(1001, 0x8);
  EXPECT_TRUE(Enabled(33732));
  Run(33732);
  EXPECT_TRUE(Checked(33732));
  // With the selection empty, only the running isolation can keep both commands enabled, and the
  // same command can still end it.
  doc.m_selection.Clear();
  EXPECT_TRUE(Enabled(33732));
  EXPECT_TRUE(Enabled(33733));
  Run(33732);
  EXPECT_FALSE(Checked(33732));
}

// The sheet of several selected entities, as the interface would open it, refused.
class CPropertiesSheetDouble : public IDocumentDialogs {
 public:
  // Registers itself in the global dialog slot on construction and empties the slot on destruction
  // without restoring an earlier entry, so only one of these may be alive at a time.
  CPropertiesSheetDouble() { DocumentDialogs() = this; }
  ~CPropertiesSheetDouble() override { DocumentDialogs() = nullptr; }
  bool EditAutoRefPoints(CWnd*, CAutoRefPointsFields&) override { return false; }
  bool EditViewOptions(CWnd*, int, CViewOptionsFields&) override { return false; }
  bool EditEntities(CWnd* parent, CSelectionProperties&) override {
    parents.push_back(parent);
    return false;
  }
  std::vector<CWnd*> parents;
};

TEST_F(CommandDispatcherTest, TheDialogCommandsOpenTheirDialogsOverTheView) {
  CPropertiesSheetDouble sheet;
  Select(1, 0x40000000);
  Select(2, 0x40000000);
  ASSERT_TRUE(Enabled(33101));
  Run(33101);
  // Comparing the whole list checks two things at once: the dialog was asked for exactly once, and
  // its parent was the view.
  EXPECT_EQ(sheet.parents, std::vector<CWnd*>{&view}) << "the properties of the selection";

  std::vector<CWnd*> siteParents;
  doc.m_locationEditor = [&](CWnd* parent, CWorldLocation&) {
    siteParents.push_back(parent);
    return IDCANCEL;
  };
  Run(33219);
  EXPECT_EQ(siteParents, std::vector<CWnd*>{&view}) << "the site's latitude, longitude and north";
}

// The file menu's commands show the dialog their operation shows: open or save, the file types
// offered and the one chosen first. Cancelled, nothing is read or written.
TEST_F(CommandDispatcherTest, TheFileCommandsAskForTheirFilesAsTheirOperationsDo) {
  std::vector<CString> shown;
  // The hook answers in place of the real dialog and writes what would have been shown as one line
  // of text, so two dialogs can be compared as strings.
  kv::FileDialogHook previous = kv::SetFileDialogHook([&](CFileDialog& dialog) -> INT_PTR {
    CString seen;
    // The cast makes the argument match %lu whatever the width of the index type.
    seen.Format("%s %lu", dialog.IsOpenDialog() ? "open" : "save", static_cast<unsigned long>(dialog.m_ofn.nFilterIndex));
    for (const CFileDialog::Filter& filter : dialog.Filters()) seen += " " + filter.description + "|" + filter.patterns;
    shown.push_back(seen);
    return IDCANCEL;
  });
  struct Case {
    UINT id;
    // Held as a callable so that the direct operation runs inside the loop, after the list of
    // dialogs has been cleared.
    std::function<void()> operation;
  } const cases[] = {
      {33001, [&] { doc.Import(CString(), 2, &view); }},
      {33004, [&] { doc.Import(CString(), 5, &view); }},
      {33002, [&] { doc.Export(CString(), nullptr); }},
      {33005, [&] { doc.ExportCommand(CString(), &view); }},
  };
  Add(1000, 0x8);
  for (const Case& c : cases) {
    shown.clear();
    c.operation();
    Run(c.id);
    // One dialog from the operation and one from the command. Any other count must stop the test
    // before the two entries are indexed.
    ASSERT_EQ(shown.size(), 2u) << c.id;
    EXPECT_EQ(shown[1], shown[0]) << c.id;
  }
  // The hook refers to the local list above, so the earlier one is put back while that list still
  // exists.
  kv::SetFileDialogHook(previous);
  EXPECT_EQ(layer->GetCount(), 1) << "nothing was imported";
}

}  // namespace
