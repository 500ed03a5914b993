// The pages of the parametric prism and face in the entity sheet on a real screen
// (bin/screenshots/prism-page.png, param-face-page.png): the texts, the points' list edited in
// place, the list's menu (CSV import and export, text listing, the last two only with points), and
// OK giving the entity its texts and points, the document evaluating them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/DlgTabParamFace3D.h"
#include "OstrelaBIM/Entities/DlgTabPrism.h"
#include "OstrelaBIM/Entities/GeometryPageFields.h"
#include "OstrelaBIM/Entities/ParamFace3D.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Ui/EntityDialog.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::KindPageOf;
using kv::test::ModalHookScope;

// Reads the headings from the control's own stored columns, in column order, so that a test can
// compare them all in one go.
std::vector<CString> Headings(CListCtrl& list) {
  std::vector<CString> headings;
  for (const kv::ListViewColumn& column : kv::ControlStateOf<kv::ListViewData>(list.m_hWnd).columns)
    headings.push_back(column.heading);
  return headings;
}

// Opens the cell's editor, types into it and leaves it, as a person does.
void TypeInCell(CDlgTabPointTable& page, int row, int column, const char* text) {
  // A failed assertion here leaves this helper alone, not the calling test, which goes on and
  // fails at its own checks.
  CWnd* editor = page.m_list.EditSubItem(row, column);
  ASSERT_NE(editor, nullptr);
  editor->SetWindowText(text);
  // Taking the focus away from the editor ends the edit; the wait then lets pending messages run
  // before the caller reads the point or the cell.
  page.m_list.SetFocus();
  kv::WaitForIdle();
}

// Right-clicks the list; the menu's items as the hook saw them (enabled or not) and the command
// chosen.
struct MenuSeen {
  std::vector<std::pair<UINT, bool>> items;
};
// Sends the list's context menu message to the page with a hook standing in for the popup, so no
// menu waits for a real click. The command in choose is returned as the user's pick; 0 picks
// nothing.
MenuSeen RightClick(CDlgTabPointTable& page, UINT choose) {
  MenuSeen seen;
  kv::PopupMenuHook previous = kv::SetPopupMenuHook([&](CMenu& menu, CPoint) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      const UINT id = menu.GetMenuItemID(i);
      // Items with id 0, such as separators, are skipped. The flag is true for an item that is not
      // greyed.
      if (id != 0) seen.items.emplace_back(id, !(menu.GetMenuState(UINT(i), MF_BYPOSITION) & MF_GRAYED));
    }
    return choose;
  });
  CRect rect;
  // WM_CONTEXTMENU carries screen coordinates, which is what GetWindowRect gives; the point lies 5
  // pixels inside the list's top left corner.
  page.m_list.GetWindowRect(&rect);
  page.SendMessage(WM_CONTEXTMENU, WPARAM(page.m_list.m_hWnd), MAKELPARAM(rect.left + 5, rect.top + 5));
  // The hook refers to this function's locals, so the previous one has to be back in place before
  // the function returns.
  kv::SetPopupMenuHook(std::move(previous));
  // The chosen command arrives as a posted message.
  kv::WaitForIdle();
  return seen;
}

// Sets up a document with file dialogs and the desktop opener answered by hooks, so exports and
// imports run unattended. Both hooks capture this, which is why the destructor must put the
// earlier ones back.
class GuiPointTablePages : public DocumentTest {
 protected:
  GuiPointTablePages() : csv((std::filesystem::temp_directory_path() / "puntos.csv").string()) {
    files = kv::SetFileDialogHook([this](CFileDialog& dialog) {
      // Export and import get the same path, so a test can export, alter the file and import it
      // again.
      dialog.SetChosenPaths({csv.c_str()});
      return INT_PTR(IDOK);
    });
    opener = kv::SetDesktopOpenerHook([this](const CString& file) {
      // Records the file instead of starting a desktop program; returning true reports it as
      // opened.
      opened.push_back(file);
      return true;
    });
  }
  ~GuiPointTablePages() override {
    kv::SetFileDialogHook(std::move(files));
    kv::SetDesktopOpenerHook(std::move(opener));
    // Removing a file that does not exist is no error, so a test that exported nothing ends
    // cleanly too.
    std::filesystem::remove(csv);
  }

  std::string csv;
  // The hooks that were in place before the fixture, kept to be restored and not called here.
  kv::FileDialogHook files;
  kv::DesktopOpener opener;
  std::vector<CString> opened;
};

TEST_F(GuiPointTablePages, ThePrismPageEditsItsTextsAndPointsAndItsMenuExportsAndImports) {
  const int key = doc.m_paramTables.GetDefaultTable();
  // A triangle as the base and a height of 3. The highest y is 1 and the highest z is 3, so the
  // edits below show up in the box.
  auto* owned = new CParamPrism(CPrism({CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 1, 0)}, true, 3), key);
  doc.AddEntity(owned, plain);
  CParamPrism& prism = *owned;
  ModalHookScope hook([&](CWnd& window) {
    auto& page = KindPageOf<CDlgTabPrism>(window);
    EXPECT_EQ(CEntityDialog::IconOfPage(page), 18);
    EXPECT_EQ(Headings(page.m_list), (std::vector<CString>{"Pto", "x'", "y'"}));
    ASSERT_EQ(page.m_list.GetItemCount(), 3);
    // The two cells both read "2" for different reasons: column 0 is the point's number counted
    // from 1, column 1 the x of (2, 0, 0).
    EXPECT_EQ(page.m_list.GetItemText(1, 0), "2");
    EXPECT_EQ(page.m_list.GetItemText(1, 1), "2");
    CString text;
    page.GetDlgItemText(CDlgTabPrism::kHeightId, text);
    EXPECT_EQ(text, "3");
    // Row 2, column 2 is the second coordinate of the third point. The formula has to stay as
    // typed, in the cell and in the point, not turn into 2.
    TypeInCell(page, 2, 2, "1+1");
    EXPECT_EQ(page.m_points.GetAt(2)->Y, "1+1") << "the cell's text is the point's second text";
    EXPECT_EQ(page.m_list.GetItemText(2, 2), "1+1");
    page.SetDlgItemText(CDlgTabPrism::kHeightId, "2*2");
    // The menu: export writes the CSV and opens it; an import of another count is refused.
    const MenuSeen menu = RightClick(page, CDlgTabPointTable::kExportCsv);
    EXPECT_EQ(menu.items, (std::vector<std::pair<UINT, bool>>{{CDlgTabPointTable::kImportCsv, true},
                                                               {CDlgTabPointTable::kExportCsv, true},
                                                               {CDlgTabPointTable::kTextList, true}}));
    EXPECT_EQ(opened, (std::vector<CString>{csv.c_str()}));
    // The export wrote one line for each of the three points; this adds a fourth, so the import
    // finds 4 lines for 3 points and must refuse.
    std::ofstream(csv, std::ios::app) << "\"9\";\"9\";\"\"\r\n";
    kv::MessageBoxScript boxes;
    // The answers are used in order: Yes to replacing the points, then OK to the refusal. The
    // script has to exist before the import starts.
    boxes.Answer(IDYES).Answer(IDOK);
    RightClick(page, CDlgTabPointTable::kImportCsv);
    ASSERT_EQ(boxes.Texts().size(), 2u) << "replace the points?, then the refusal";
    EXPECT_EQ(boxes.Texts()[1], "Número de líneas del CSV no coincide con el número de puntos de la tabla. "
                                "Importación cancelada.");
    EXPECT_EQ(page.m_points.GetAt(2)->Y, "1+1") << "the table unchanged";
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("prism-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  // Opening the sheet through the document, not through the entity, is what lets the box be
  // checked as evaluated afterwards.
  ASSERT_EQ(doc.EditEntity(&prism), 1);
  EXPECT_EQ(prism.height, "2*2");
  EXPECT_EQ(prism.GetPointTable().GetAt(2)->Y, "1+1");
  // The entity keeps the text "2*2" while its box reaches z = 4; likewise "1+1" on the third point
  // moves the highest y from 1 to 2.
  EXPECT_NEAR(prism.GetBox().m_max.z, 4, 1e-9) << "evaluated by the document";
  EXPECT_NEAR(prism.GetBox().m_max.y, 2, 1e-9);
}

TEST_F(GuiPointTablePages, TheFacePageEditsItsCornersAndAnEmptyTableOffersOnlyImport) {
  // A unit square in the plane z = 0, so any height in the face's box has to come from the edited
  // corner.
  const CVector corners[CParamFace3D::kCorners] = {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0),
                                                    CVector(0, 1, 0)};
  auto* owned = new CParamFace3D(corners, doc.m_paramTables.GetDefaultTable());
  doc.AddEntity(owned, plain);
  CParamFace3D& face = *owned;
  ModalHookScope hook([&](CWnd& window) {
    auto& page = KindPageOf<CDlgTabParamFace3D>(window);
    EXPECT_EQ(Headings(page.m_list), (std::vector<CString>{"Vértice", "X", "Y", "Z"}));
    ASSERT_EQ(page.m_list.GetItemCount(), 4);
    // Row 2, column 3 is the Z of the third corner, which lifts (1, 1, 0) to (1, 1, 5).
    TypeInCell(page, 2, 3, "5");
    page.CheckDlgButton(geometry_page::kRemoveTransformationId, BST_CHECKED);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("param-face-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_EQ(doc.EditEntity(&face), 1);
  EXPECT_EQ(face.GetPointTable().GetAt(2)->Z, "5");
  EXPECT_NEAR(face.GetBox().m_max.z, 5, 1e-9) << "evaluated by the document";

  // Declared outside the hook so that the menu's items outlive the sheet and can be compared after
  // it has closed.
  std::vector<std::pair<UINT, bool>> items;
  ModalHookScope again([&](CWnd& window) {
    auto& page = KindPageOf<CDlgTabParamFace3D>(window);
    // Empties the page's points, not the face's: after Cancel the face still has its 4. FillList
    // then brings the list in line with the empty table before the menu is asked for.
    page.m_points.RemoveAll();
    page.FillList();
    // Choosing 0 runs no command; the menu is opened just to read which items are enabled.
    items = RightClick(page, 0).items;
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  EXPECT_FALSE(face.EditProperties(0));
  EXPECT_EQ(items, (std::vector<std::pair<UINT, bool>>{{CDlgTabPointTable::kImportCsv, true},
                                                        {CDlgTabPointTable::kExportCsv, false},
                                                        {CDlgTabPointTable::kTextList, false}}));
  EXPECT_EQ(face.GetPointTable().GetCount(), 4) << "cancelled: the table kept";
}

}  // namespace
