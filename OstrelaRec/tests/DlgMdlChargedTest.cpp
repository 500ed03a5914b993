// The loaded-modules dialog, headless: it lists this process, sorts on column clicks and saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "OstrelaRec/Modules/DlgMdlCharged.h"
#include "OstrelaRec/RecModule.h"
#include "OstrelaRec/res/Resource.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace {

namespace fs = std::filesystem;

// Drives the dialog without a person. Run installs a modal hook and calls DoModal; the hook
// receives the open dialog with its list, and a test's lambda clicks, reads and ends it. A lambda
// that does not call EndDialog leaves the closing to the dialog itself.
class ModulesDialog : public ::testing::Test {
 protected:
  // The dialog lists modules through these three function pointers, so they have to be filled
  // before DoModal. A test can still null one afterwards to get the failure path.
  void SetUp() override { rec::LookUpToolhelp(dialog.m_pfnCreateToolhelp32Snapshot, dialog.m_pfnModule32First,
                                              dialog.m_pfnModule32Next); }
  // The hooks hold lambdas that capture a test's locals by reference, so they must be gone before
  // another test opens a dialog.
  void TearDown() override {
    kv::SetModalDialogHook(nullptr);
    kv::SetFileDialogHook(nullptr);
  }
  // Returns what DoModal returns, that is the value given to EndDialog. The hook keeps drive by
  // reference, which holds because DoModal finishes before Run does.
  INT_PTR Run(const std::function<void(CDialog&, CListCtrl&)>& drive) {
    kv::SetModalDialogHook([&](CWnd& window) {
      auto& open = dynamic_cast<CDialog&>(window);
      drive(open, *static_cast<CListCtrl*>(open.GetDlgItem(rec::IDC_LISTA_MODULOS)));
    });
    return dialog.DoModal();
  }
  static void ClickColumn(CListCtrl& list, int column) {
    // Sends the parent the notification of a click on a column header, so the sorting under test
    // is the dialog's own handler. There is no row under a header, hence item -1.
    NMLISTVIEW click{};
    click.hdr.code = LVN_COLUMNCLICK;
    click.iSubItem = column;
    click.iItem = -1;
    kv::NotifyParent(list.m_hWnd, click.hdr);
  }
  static std::vector<unsigned long long> Sizes(CListCtrl& list) {
    std::vector<unsigned long long> sizes;
    // Reads the sizes from top to bottom as displayed. Rows whose item data is 0 are the extra
    // ones; they have no size, and std::stoull throws on text without a number.
    for (int item = 0; item < list.GetItemCount(); ++item)
      if (list.GetItemData(item)) sizes.push_back(std::stoull(list.GetItemText(item, 3).str()));
    return sizes;
  }

  // Declared before the dialog so that the module scope is in place when the dialog is built and
  // still there when it is destroyed.
  kv::ModuleScope scope{rec::RecModule()};
  CDlgMdlCharged dialog;
};

TEST_F(ModulesDialog, ListsThisProcessAndSortsBySizeAsNumbers) {
  // Of the two entries parted by the semicolon only the first becomes a row; the *InfoV* one adds
  // none. The list therefore has one row more than there are modules.
  dialog.m_strInfoExtra = "Servicio|remoto|2.0;*InfoV*no";
  std::vector<unsigned long long> ascending, descending;
  CString firstName, lastName, columnTitle;
  int rows = 0;
  EXPECT_EQ(Run([&](CDialog& open, CListCtrl& list) {
              rows = list.GetItemCount();
              firstName = list.GetItemText(0, 0);
              lastName = list.GetItemText(rows - 1, 0);
              // The sort key is the column plus one, negated for descending: the first click on
              // column 3 gives 4, the second gives -4, which is the value left in m_nOrden.
              ClickColumn(list, 3);
              ascending = Sizes(list);
              ClickColumn(list, 3);
              descending = Sizes(list);
              open.EndDialog(IDOK);
            }),
            IDOK);
  ASSERT_GE(rows, 4);
  // Sorted by name at first: the extra row stays after the modules.
  EXPECT_EQ(lastName, "Servicio");
  EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
  // Walking backwards turns the descending check into an ascending one, and modules of equal size
  // are allowed in both.
  EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
  // Exactly one row, the extra one, was skipped by Sizes.
  EXPECT_EQ(ascending.size(), std::size_t(rows - 1));
  EXPECT_EQ(dialog.m_nOrden, -4);
}

TEST_F(ModulesDialog, SavesTheListInTheTextLayout) {
  const fs::path path = fs::temp_directory_path() / "kv_rec_saved_modules.txt";
  fs::remove(path);
  // Stands in for the person at the save dialog: checks that it is a save dialog with the right
  // title, then picks the path and accepts. It stays installed for the second save below.
  kv::SetFileDialogHook([&](CFileDialog& files) {
    EXPECT_FALSE(files.IsOpenDialog());
    EXPECT_STREQ(files.m_ofn.lpstrTitle, "Guardar lista de componentes cargados");
    files.SetChosenPaths({kv::FromNativePath(path.string())});
    return INT_PTR(IDOK);
  });
  Run([&](CDialog& open, CListCtrl&) {
    static_cast<CButton*>(open.GetDlgItem(rec::IDC_GUARDAR))->Click();
    open.EndDialog(IDOK);
  });
  std::ifstream in(path, std::ios::binary);
  std::stringstream saved;
  saved << in.rdbuf();
  CString expected = rec::FormatModuleList(dialog.Modules().Records());
  // FormatModuleList ends lines with a bare line feed while the file has carriage return and line
  // feed, so the expected text is converted before comparing.
  expected.Replace("\n", "\r\n");
  EXPECT_EQ(CString(saved.str()), expected);
  // rfind with position 0 matches only at the start of the text. The first module listed is the
  // running program itself.
  EXPECT_EQ(saved.str().rfind("Componentes cargados en el sistema: \r\nOstrelaRecTests\t\t\t", 0), 0u);

  // A read-only file is refused with the message naming it.
  fs::permissions(path, fs::perms::owner_read);
  kv::MessageBoxScript boxes;
  // The answer is queued before the dialog runs, because the message box opens inside the click on
  // the save button.
  boxes.Answer(IDOK);
  Run([&](CDialog& open, CListCtrl&) {
    static_cast<CButton*>(open.GetDlgItem(rec::IDC_GUARDAR))->Click();
    open.EndDialog(IDOK);
  });
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], CString("No es posible abrir el archivo " + path.string() + "."));
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  fs::remove(path);
}

TEST_F(ModulesDialog, WithoutTheSnapshotItSaysSoAndCloses) {
  // One missing pointer is enough to get no list. The lambda passed to Run does nothing, so
  // IDCANCEL comes from the dialog closing itself after the message.
  dialog.m_pfnModule32Next = nullptr;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_EQ(Run([](CDialog&, CListCtrl&) {}), IDCANCEL);
  EXPECT_EQ(boxes.Texts(),
            std::vector<CString>{"No se pudo mostrar la lista de componentes cargados por la aplicaci\xF3n."});
}

}  // namespace
