// The block dialogs on a real screen (bin/screenshots/block-*.png): the definition dialog's name
// checks, the library's drags of categories and the picture they carry, its question before leaving changes, the export of a
// category that reads back, and the commands its bars and menus enable and how its thumbnails turn.
#include <gtest/gtest.h>

#include <map>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Category.h"
#include "OstrelaBIM/Ui/BlockDefDialog.h"
#include "OstrelaBIM/Ui/BlockLibraryDialog.h"
#include "Platform/Ui/DragImage.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Messages.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

// Gives each test a fresh document with category "Válvulas" under the root and "Esfera" inside it,
// block "Tramo" in the outer one and "Codo" in the inner. The tests rely on this nesting for the
// drop, export and protection rules.
class GuiBlockDialogs : public DocumentTest {
 protected:
  GuiBlockDialogs() {
    CCategoryTable& categories = doc.m_blocks.Categories();
    // A root is made just when the document's table lacks one, as both categories hang below it.
    if (!categories.Find(categories.GetRootId())) categories.CreateRoot();
    CCategory* root = categories.Find(categories.GetRootId());
    outer = categories.AddCategory(std::make_unique<CCategory>("Válvulas", 0), root);
    inner = categories.AddCategory(std::make_unique<CCategory>("Esfera", 0), categories.Find(outer));
    own = AddBlock("Tramo", outer);
    other = AddBlock("Codo", inner);
  }
  // Makes a block the way the document does, from a selection: a one-unit line is added and
  // selected, and CreateBlock builds from that selection.
  CBlock* AddBlock(const char* name, int category) {
    CLine* line = new CLine(CVector(0, 0, 0), CVector(1, 0, 0));
    const int handle = doc.AddEntity(line, false, nullptr, 0);
    // Drops whatever was selected before, so the block is built from this line alone.
    doc.ClearSelection(0);
    doc.SelectEntityByHandle(&handle);
    std::vector<std::unique_ptr<CVector>> none;
    std::unique_ptr<CBlock> block = doc.CreateBlock(name, CString(name) + " de prueba", 0, CVector(0, 0, 0),
                                                    &doc.m_selection, none);
    block->SetCategory(category);
    // The pointer is taken before release() hands the block to the table; the tests go on using it
    // while the table holds the block.
    CBlock* kept = block.get();
    EXPECT_GT(doc.m_blocks.AddBlock(block.release()), 0);
    return kept;
  }
  // Pass the table the dialog was given as m_pTable, since the tree items are those of its
  // categories, and ask while the dialog is shown.
  HTREEITEM ItemOf(CBlockTable& table, int category) { return table.Categories().Find(category)->m_treeItem; }
  // Runs the library on a header copy opened on the category; the script sees it shown.
  void RunLibrary(int category, const std::function<void(CBlockRefInsertDialog&)>& script) {
    doc.m_blocks.CopyTo(library);
    CBlockRefInsertDialog dialog;
    dialog.m_pDocTable = &doc.m_blocks;
    dialog.m_pTable = &library;
    dialog.m_nCategory = category;
    ModalHookScope hook([&](CWnd& shown) {
      ASSERT_TRUE(kv::WaitForIdle());
      script(dialog);
      // Clears the mark of unsaved changes, so that Cancel closes the library without its
      // question, for which no answer is scripted here.
      dialog.m_bModified = 0;
      shown.SendMessage(WM_COMMAND, IDCANCEL);
    });
    dialog.DoModal();
  }

  CBlockTable library;

  int outer = 0, inner = 0;
  CBlock* own = nullptr;
  CBlock* other = nullptr;
};

TEST_F(GuiBlockDialogs, TheDefinitionRefusesBadAndTakenNamesButNotItsOwn) {
  CBlockDefDialog dialog;
  dialog.m_pTable = &doc.m_blocks;
  // Names the block being edited, which is why "Tramo" is accepted below while "Codo", held by
  // another block, is refused.
  dialog.m_pEditedBlock = dialog.m_pBlock = own;
  dialog.m_strReference = "Tramo";
  dialog.m_nCategory = outer;
  // A result of 0 accepts the name; 13220 refuses an empty one or one with characters such as "+"
  // or "[", and 13221 one that is taken.
  const struct {
    const char* name;
    UINT refusal;
  } cases[] = {{"Tramo", 0}, {"Nuevo", 0}, {"", 13220}, {"Tramo+1", 13220}, {"a[2]", 13220}, {"Codo", 13221}};
  for (const auto& c : cases) EXPECT_EQ(dialog.CheckReference(c.name), c.refusal) << c.name;

  kv::MessageBoxScript boxes;
  // One answer is enough: the bad name brings up a box, and the block's own name passes without
  // one.
  boxes.Answer(IDOK);
  bool stayedOpen = false;
  ModalHookScope hook([&](CWnd& shown) {
    shown.SetDlgItemText(CBlockDefDialog::kReferenceId, "Tramo+1");
    shown.SendMessage(WM_COMMAND, IDOK);
    // SendMessage returns after the OK has been handled, so a window still visible here means the
    // refusal kept the dialog open.
    stayedOpen = ::IsWindowVisible(shown.m_hWnd) != FALSE;
    ASSERT_TRUE(kv::WaitForIdle());
    EXPECT_TRUE(kv::CaptureWindow(shown.m_hWnd, kv::test::ScreenshotPath("block-definition.png")));
    shown.SetDlgItemText(CBlockDefDialog::kReferenceId, "Tramo");
    shown.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK) << "the block's own name passes";
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Introduzca un nombre o identificador válido para el símbolo"});
  EXPECT_EQ(dialog.m_nCategory, outer);
}

TEST_F(GuiBlockDialogs, TheLibraryRefusesACategoryUnderItsChildAndAsksBeforeLosingChanges) {
  CBlockTable headers;
  doc.m_blocks.CopyTo(headers);
  CBlockRefInsertDialog dialog;
  dialog.m_pDocTable = &doc.m_blocks;
  dialog.m_pTable = &headers;
  dialog.m_nCategory = outer;
  kv::MessageBoxScript boxes;
  // The answers are used in order: No to the first Cancel, which keeps the library open, then Yes
  // to the second, which lets it close.
  boxes.Answer(IDNO).Answer(IDYES);
  bool refused = false, moved = false, keptOpen = false;
  std::vector<CString> listed;
  ModalHookScope hook([&](CWnd& shown) {
    listed = dialog.ListedNames();
    dialog.m_hDragItem = ItemOf(headers, outer);
    // "Válvulas" dropped on its own child "Esfera" must be turned down and leave the library
    // unmodified, or the next check of m_bModified would prove nothing.
    refused = !dialog.DropCategoryOn(ItemOf(headers, inner)) && !dialog.m_bModified;
    ASSERT_TRUE(kv::WaitForIdle());
    EXPECT_TRUE(kv::CaptureWindow(shown.m_hWnd, kv::test::ScreenshotPath("block-library.png")));
    dialog.m_hDragItem = ItemOf(headers, inner);
    // Moving "Esfera" up to the root is allowed and marks the library modified; that mark is what
    // makes the Cancel below ask.
    moved = dialog.DropCategoryOn(ItemOf(headers, headers.Categories().GetRootId())) && dialog.m_bModified;
    shown.SendMessage(WM_COMMAND, IDCANCEL);
    keptOpen = ::IsWindow(shown.m_hWnd) && ::IsWindowVisible(shown.m_hWnd);
    shown.SendMessage(WM_COMMAND, IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(listed, std::vector<CString>{"Tramo"}) << "the blocks of the category opened";
  EXPECT_TRUE(refused) << "a category never goes under its own child";
  EXPECT_TRUE(moved);
  EXPECT_TRUE(keptOpen) << "No keeps the library open";
  // Stops the test here if the count is wrong, as the next line reads the first text by index.
  ASSERT_EQ(boxes.Texts().size(), 2u);
  EXPECT_NE(boxes.Texts()[0].Find("Ha modificado la librería de símbolos 3D."), -1);
}

TEST_F(GuiBlockDialogs, ACategorysDragCarriesItsPictureUntilLetGo) {
  CBlockTable headers;
  doc.m_blocks.CopyTo(headers);
  CBlockRefInsertDialog dialog;
  dialog.m_pDocTable = &doc.m_blocks;
  dialog.m_pTable = &headers;
  dialog.m_nCategory = outer;
  bool follows = false, gone = false, highlightsParent = false, noneOverItself = false;
  ModalHookScope hook([&](CWnd& shown) {
    // The item must be scrolled into view, as the drag starts on it and its rectangle is asked for
    // later.
    dialog.m_Tree.EnsureVisible(ItemOf(headers, inner));
    // The tree's drag notification is filled in by hand and sent to the dialog, so no real mouse
    // is needed. SendMessage returns after handling it, so the structure can live on the stack.
    NMTREEVIEW drag{};
    drag.hdr = {dialog.m_Tree.m_hWnd, UINT_PTR(CBlockRefInsertDialog::kTreeId), TVN_BEGINDRAG};
    drag.itemNew.hItem = ItemOf(headers, inner);
    drag.ptDrag = {20, 20};
    shown.SendMessage(WM_NOTIFY, CBlockRefInsertDialog::kTreeId, reinterpret_cast<LPARAM>(&drag));
    CRect before, after;
    const bool started = kv::GetDragImageRect(before);
    shown.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 80));
    ASSERT_TRUE(kv::WaitForIdle());
    // The hot spot, 4 pixels into the picture each way, under the mouse.
    CPoint mouse(60, 80);
    // The message carried client coordinates of the dialog, while the picture's rectangle is on
    // the screen, so the point is converted before the two are compared.
    shown.ClientToScreen(&mouse);
    follows = started && kv::GetDragImageRect(after) && after.TopLeft() == CPoint(mouse.x - 4, mouse.y - 4) &&
              after.TopLeft() != before.TopLeft();
    EXPECT_TRUE(kv::CaptureDragImage(kv::test::ScreenshotPath("block-library-drag.png")));
    // Over its parent the item is the drop target, over itself none is.
    const auto moveOver = [&](HTREEITEM item) {
      CRect shownAt;
      if (!dialog.m_Tree.GetItemRect(item, &shownAt, TRUE)) return false;
      CPoint at = shownAt.CenterPoint();
      dialog.m_Tree.ClientToScreen(&at);
      shown.ScreenToClient(&at);
      shown.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
      return kv::WaitForIdle();
    };
    ASSERT_TRUE(moveOver(ItemOf(headers, outer)));
    highlightsParent = dialog.m_Tree.GetDropHilightItem() == ItemOf(headers, outer);
    EXPECT_TRUE(kv::CaptureWindow(shown.m_hWnd, kv::test::ScreenshotPath("block-library-drop-target.png")));
    ASSERT_TRUE(moveOver(ItemOf(headers, inner)));
    noneOverItself = dialog.m_Tree.GetDropHilightItem() == nullptr;
    // Let go over the list, where no category takes it.
    CRect list;
    dialog.m_List.GetWindowRect(&list);
    CPoint overList = list.CenterPoint();
    shown.ScreenToClient(&overList);
    shown.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(overList.x, overList.y));
    shown.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(overList.x, overList.y));
    // Letting go must end all three traces of the drag: the picture, the dragging state and the
    // highlighted item.
    gone = !kv::GetDragImageRect(after) && !dialog.m_bDragging && !dialog.m_Tree.GetDropHilightItem();
    shown.SendMessage(WM_COMMAND, IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_TRUE(follows) << "the picture moves with the mouse";
  EXPECT_TRUE(highlightsParent) << "a category it may go under is the drop target";
  EXPECT_TRUE(noneOverItself);
  EXPECT_TRUE(gone);
  EXPECT_FALSE(dialog.m_bModified) << "let go where no category takes it";
}

TEST_F(GuiBlockDialogs, AnExportedCategoryReadsBack) {
  CBlockTable headers;
  doc.m_blocks.CopyTo(headers);
  CBlockRefInsertDialog dialog;
  dialog.m_pDocTable = &doc.m_blocks;
  dialog.m_pTable = &headers;
  dialog.m_nCategory = outer;
  const char* temporary = std::getenv("TMPDIR");
  const CString path = CString(temporary ? temporary : "/tmp") + "/valvulas.sb3";
  // Stands in for the user at the file dialog: it chooses the path and answers OK. The earlier
  // hook is kept and put back after the dialog, so that later tests don't inherit this one.
  auto previous = kv::SetFileDialogHook([&](CFileDialog& chooser) {
    chooser.SetChosenPaths({path});
    return INT_PTR(IDOK);
  });
  ModalHookScope hook([&](CWnd& shown) {
    shown.SendMessage(WM_COMMAND, CBlockRefInsertDialog::kExportCategory);
    shown.SendMessage(WM_COMMAND, IDCANCEL);
  });
  dialog.DoModal();
  kv::SetFileDialogHook(std::move(previous));
  // Reading into an empty table proves that the blocks and the category found below come from the
  // file.
  CBlockTable read;
  ASSERT_GT(read.ImportBlocks(path), 0);
  EXPECT_NE(read.FindBlockByName("Tramo"), nullptr);
  EXPECT_NE(read.FindBlockByName("Codo"), nullptr) << "the branch holds its sub-category's blocks";
  EXPECT_NE(read.Categories().FindByName("Esfera"), nullptr);
}

// Which commands of a bar are enabled now.
std::map<UINT, bool> Enabled(CBlockRefInsertDialog& dialog, CToolBar& bar) {
  // Runs the dialog's update handlers on the bar first, so the styles read below are current;
  // FALSE leaves buttons without a handler as they are.
  bar.OnUpdateCmdUI(&dialog, FALSE);
  std::map<UINT, bool> states;
  // Separators have id 0 and are left out of the map.
  for (int i = 0; i < bar.GetCount(); ++i)
    if (const UINT id = bar.GetItemID(i)) states[id] = !(bar.GetButtonStyle(i) & TBBS_DISABLED);
  return states;
}

// Sets the state of each row, not just the named ones, so the earlier selection goes too; an empty
// list of names deselects everything.
void SelectNamed(CBlockRefInsertDialog& dialog, std::initializer_list<const char*> names) {
  for (int i = 0; i < dialog.m_List.GetItemCount(); ++i) {
    // Each row's item data is the pointer to its block.
    const CString name = reinterpret_cast<const CBlock*>(dialog.m_List.GetItemData(i))->GetName();
    const bool chosen = std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
    dialog.m_List.SetItemState(i, chosen ? LVIS_SELECTED : 0, LVIS_SELECTED);
  }
}

TEST_F(GuiBlockDialogs, TheBlockBarEnablesByItemsSelectionAndBlocksInUse) {
  AddBlock("Brida", outer);
  using D = CBlockRefInsertDialog;
  // The numbers in `used` count from 1 into `handles` below: 1 is "Tramo", 2 is "Brida". Modify
  // and rename want exactly one block selected; delete stays enabled with one of two in use and
  // goes once both are.
  const struct {
    bool inOuter;
    std::initializer_list<const char*> selected;
    std::vector<int> used;
    std::vector<UINT> enabled;
  } cases[] = {
      {false, {}, {}, {}},
      {true, {}, {}, {D::kSelectAll, D::kTurnLeft, D::kTurnRight, D::kTurnUp, D::kTurnDown, D::kRefresh}},
      {true, {"Tramo"}, {}, {D::kModify, D::kDelete, D::kRename, D::kSelectAll, D::kExport, D::kTurnLeft,
                             D::kTurnRight, D::kTurnUp, D::kTurnDown, D::kRefresh}},
      {true, {"Tramo", "Brida"}, {1}, {D::kDelete, D::kSelectAll, D::kExport, D::kTurnLeft, D::kTurnRight,
                                       D::kTurnUp, D::kTurnDown, D::kRefresh}},
      {true, {"Tramo", "Brida"}, {1, 2}, {D::kSelectAll, D::kExport, D::kTurnLeft, D::kTurnRight, D::kTurnUp,
                                          D::kTurnDown, D::kRefresh}},
  };
  const int handles[] = {own->GetHandle(), doc.m_blocks.FindBlockByName("Brida")->GetHandle()};
  for (const auto& c : cases) {
    std::map<UINT, bool> states, expected;
    UINT menuModify = 0;
    RunLibrary(c.inOuter ? outer : inner, [&](CBlockRefInsertDialog& dialog) {
      // The inner category still holds "Codo", so its row is removed to get the case of an empty
      // list.
      if (!c.inOuter) dialog.m_List.DeleteAllItems();
      for (const int used : c.used) dialog.m_aUsedBlocks.push_back(handles[used - 1]);
      SelectNamed(dialog, c.selected);
      states = Enabled(dialog, dialog.m_wndListBar);
      // Takes the place of showing the context menu: it notes the state of the modify entry and
      // returns 0, so no command is run.
      auto previous = kv::SetPopupMenuHook([&](CMenu& menu, CPoint) {
        menuModify = menu.GetMenuState(D::kModify, MF_BYCOMMAND);
        return UINT(0);
      });
      CRect list;
      dialog.m_List.GetWindowRect(&list);
      // WM_CONTEXTMENU carries screen coordinates, so the window rectangle is used unconverted; 4
      // pixels in from the corner lies inside the list.
      dialog.SendMessage(WM_CONTEXTMENU, WPARAM(dialog.m_List.m_hWnd), MAKELPARAM(list.left + 4, list.top + 4));
      kv::SetPopupMenuHook(std::move(previous));
    });
    // Goes over the ids the bar reported, so a button the case doesn't list is expected to be
    // disabled.
    for (const auto& [id, on] : states) expected[id] = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
    EXPECT_EQ(states, expected) << c.selected.size() << " selected, " << c.used.size() << " used";
    EXPECT_EQ((menuModify & MF_GRAYED) == 0, expected[D::kModify]) << "the menu asks the same rule";
  }
}

TEST_F(GuiBlockDialogs, TheCategoryBarFollowsTheSelectedCategorysProtections) {
  using D = CBlockRefInsertDialog;
  using namespace category_flags;
  // kNoChildren takes away just the new-category command, the four flags of the third case
  // together clear the bar, and kNoMove alone disables none of these buttons.
  const struct {
    int flags;
    bool selected;
    std::vector<UINT> enabled;
  } cases[] = {
      {0, true, {D::kNewCategory, D::kRenameCategory, D::kDeleteCategory, D::kExportCategory}},
      {kNoChildren, true, {D::kRenameCategory, D::kDeleteCategory, D::kExportCategory}},
      {kNoDelete | kNoRename | kNoExport | kNoChildren, true, {}},
      {kNoMove, true, {D::kNewCategory, D::kRenameCategory, D::kDeleteCategory, D::kExportCategory}},
      {0, false, {}},
  };
  for (const auto& c : cases) {
    // Set on the document's category before RunLibrary copies the table, so that the library opens
    // with the flags.
    doc.m_blocks.Categories().Find(inner)->m_flags = c.flags;
    std::map<UINT, bool> states, expected;
    RunLibrary(inner, [&](CBlockRefInsertDialog& dialog) {
      if (!c.selected) dialog.m_Tree.SelectItem(nullptr);
      states = Enabled(dialog, dialog.m_wndTreeBar);
    });
    for (const auto& [id, on] : states) expected[id] = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
    EXPECT_EQ(states, expected) << std::hex << c.flags << (c.selected ? "" : " none selected");
  }
}

TEST_F(GuiBlockDialogs, TurningTheThumbnailsStepsTheSelectedBlocksOrAllOfThem) {
  AddBlock("Brida", outer);
  CBlock* flange = doc.m_blocks.FindBlockByName("Brida");
  constexpr double kStep = 0.2617993877991494;
  // The angles add up from row to row, as one dialog runs all the steps. "Brida" turns left to
  // -kStep and right to 0, tilts down to kStep and up to 0 again; the final refresh changes
  // nothing.
  const struct {
    std::initializer_list<const char*> selected;
    UINT command;
    double ownSpin, ownTilt, flangeSpin, flangeTilt;
  } steps[] = {
      {{}, CBlockRefInsertDialog::kTurnLeft, -kStep, 0, -kStep, 0},
      {{"Brida"}, CBlockRefInsertDialog::kTurnRight, -kStep, 0, 0, 0},
      {{"Brida"}, CBlockRefInsertDialog::kTurnDown, -kStep, 0, 0, kStep},
      {{"Tramo", "Brida"}, CBlockRefInsertDialog::kTurnUp, -kStep, -kStep, 0, 0},
      {{}, CBlockRefInsertDialog::kRefresh, -kStep, -kStep, 0, 0},
  };
  RunLibrary(outer, [&](CBlockRefInsertDialog& dialog) {
    for (const auto& step : steps) {
      SelectNamed(dialog, step.selected);
      dialog.SendMessage(WM_COMMAND, step.command);
      // Both pointers are the document's blocks, so a turn made in the library, which was given a
      // copy of the table, must reach them.
      EXPECT_NEAR(own->GetThumbnailSpin(), step.ownSpin, 1e-12) << step.command;
      EXPECT_NEAR(own->GetThumbnailTilt(), step.ownTilt, 1e-12) << step.command;
      EXPECT_NEAR(flange->GetThumbnailSpin(), step.flangeSpin, 1e-12) << step.command;
      EXPECT_NEAR(flange->GetThumbnailTilt(), step.flangeTilt, 1e-12) << step.command;
    }
    // The idle message is sent by hand so that the dialog's idle work is done before the picture
    // is taken.
    dialog.SendMessage(WM_KICKIDLE, 0, 0);
    ASSERT_TRUE(kv::WaitForIdle());
    EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath("block-library-turned.png")));
  });
}

}  // namespace
