// The block dialogs on a real screen (bin/screenshots/block-*.png): the definition dialog's name
// checks, the library's drags of categories, its question before leaving changes and the export
// of a category that reads back.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Category.h"
#include "OstrelaBIM/Ui/BlockDefDialog.h"
#include "OstrelaBIM/Ui/BlockLibraryDialog.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

class GuiBlockDialogs : public DocumentTest {
 protected:
  GuiBlockDialogs() {
    CCategoryTable& categories = doc.m_blocks.Categories();
    if (!categories.Find(categories.GetRootId())) categories.CreateRoot();
    CCategory* root = categories.Find(categories.GetRootId());
    outer = categories.AddCategory(std::make_unique<CCategory>("Válvulas", 0), root);
    inner = categories.AddCategory(std::make_unique<CCategory>("Esfera", 0), categories.Find(outer));
    own = AddBlock("Tramo", outer);
    other = AddBlock("Codo", inner);
  }
  CBlock* AddBlock(const char* name, int category) {
    CLine* line = new CLine(CVector(0, 0, 0), CVector(1, 0, 0));
    const int handle = doc.AddEntity(line, false, nullptr, 0);
    doc.ClearSelection(0);
    doc.SelectEntityByHandle(&handle);
    std::vector<std::unique_ptr<CVector>> none;
    std::unique_ptr<CBlock> block = doc.CreateBlock(name, CString(name) + " de prueba", 0, CVector(0, 0, 0),
                                                    &doc.m_selection, none);
    block->SetCategory(category);
    CBlock* kept = block.get();
    EXPECT_GT(doc.m_blocks.AddBlock(block.release()), 0);
    return kept;
  }
  HTREEITEM ItemOf(CBlockTable& table, int category) { return table.Categories().Find(category)->m_treeItem; }

  int outer = 0, inner = 0;
  CBlock* own = nullptr;
  CBlock* other = nullptr;
};

TEST_F(GuiBlockDialogs, TheDefinitionRefusesBadAndTakenNamesButNotItsOwn) {
  CBlockDefDialog dialog;
  dialog.m_pTable = &doc.m_blocks;
  dialog.m_pEditedBlock = dialog.m_pBlock = own;
  dialog.m_strReference = "Tramo";
  dialog.m_nCategory = outer;
  const struct {
    const char* name;
    UINT refusal;
  } cases[] = {{"Tramo", 0}, {"Nuevo", 0}, {"", 13220}, {"Tramo+1", 13220}, {"a[2]", 13220}, {"Codo", 13221}};
  for (const auto& c : cases) EXPECT_EQ(dialog.CheckReference(c.name), c.refusal) << c.name;

  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  bool stayedOpen = false;
  ModalHookScope hook([&](CWnd& shown) {
    shown.SetDlgItemText(CBlockDefDialog::kReferenceId, "Tramo+1");
    shown.SendMessage(WM_COMMAND, IDOK);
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
  boxes.Answer(IDNO).Answer(IDYES);
  bool refused = false, moved = false, keptOpen = false;
  std::vector<CString> listed;
  ModalHookScope hook([&](CWnd& shown) {
    listed = dialog.ListedNames();
    dialog.m_hDragItem = ItemOf(headers, outer);
    refused = !dialog.DropCategoryOn(ItemOf(headers, inner)) && !dialog.m_bModified;
    ASSERT_TRUE(kv::WaitForIdle());
    EXPECT_TRUE(kv::CaptureWindow(shown.m_hWnd, kv::test::ScreenshotPath("block-library.png")));
    dialog.m_hDragItem = ItemOf(headers, inner);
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
  ASSERT_EQ(boxes.Texts().size(), 2u);
  EXPECT_NE(boxes.Texts()[0].Find("Ha modificado la librería de símbolos 3D."), -1);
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
  CBlockTable read;
  ASSERT_GT(read.ImportBlocks(path), 0);
  EXPECT_NE(read.FindBlockByName("Tramo"), nullptr);
  EXPECT_NE(read.FindBlockByName("Codo"), nullptr) << "the branch holds its sub-category's blocks";
  EXPECT_NE(read.Categories().FindByName("Esfera"), nullptr);
}

}  // namespace
