// The parameter page in both modes on a real screen (bin/screenshots/param-page-management.png and
// param-page-values.png for a person to look at): the table combo, the two tool bars and their
// enable rules, the parameter commands through the parameter dialog, find and replace through the
// find dialog, deleting tables, CSV export and import, and the values typed in value editing,
// calculated when the sheet applies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>

#include "OstrelaBIM/Entities/ParamTableSetDialog.h"
#include "OstrelaBIM/Model/ParamDialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using Page = CParamTableSetDialog;
using kv::test::ModalHookScope;

// A missing button is allowed here: the command is then sent with a null control handle.
void Click(CWnd& window, int id) {
  CWnd* button = window.GetDlgItem(id);
  window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(button ? button->m_hWnd : nullptr));
}
// Sent as a menu or tool bar would send it, with no control handle. The call returns after the
// page has handled the command, and so after any modal dialog it opened has closed.
void Command(CWnd& page, UINT id) { page.SendMessage(WM_COMMAND, id, 0); }
// Expected values go through the number formatter, so the tests do not depend on how a value such
// as 4 is spelled out in a cell.
CString Value(double value) { return nuConvertFltToIntlStr(value, 3, 2); }

// Each triple is description, name and expression. The table is recalculated at the end, so its
// values are ready before a page shows them.
CParamTable Table(const char* name, std::initializer_list<std::array<const char*, 3>> params) {
  CParamTable table;
  table.SetName(name);
  for (const auto& p : params) table.Add(std::make_unique<CItemParam>(p[0], p[1], p[2]));
  table.Recalculate();
  return table;
}

// The rows' texts of a column, in list order.
std::vector<CString> Column(const CListCtrl& list, int column) {
  std::vector<CString> texts;
  for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column));
  return texts;
}

// Each row carries a pointer to its parameter as item data. Rows are looked up by name each time
// because the list is sorted and a new or renamed parameter can shift them. The result is -1 when
// no row has the name.
int RowNamed(const CListCtrl& list, const char* name) {
  for (int row = 0; row < list.GetItemCount(); ++row)
    if (reinterpret_cast<const CItemParam*>(list.GetItemData(row))->name == name) return row;
  return -1;
}

// The two flags are passed as both state and mask, so the row is selected and given the focus in
// one call.
void Select(CListCtrl& list, int row) { list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); }

// Which of the commands a bar shows are enabled now.
std::map<UINT, bool> Enabled(Page& page, CToolBar& bar) {
  // Asks the page for the button states now, without waiting for idle time, so a selection made
  // just before already counts.
  bar.OnUpdateCmdUI(&page, FALSE);
  std::map<UINT, bool> states;
  for (int i = 0; i < bar.GetCount(); ++i) states[bar.GetItemID(i)] = !(bar.GetButtonStyle(i) & TBBS_DISABLED);
  return states;
}

// Runs the page in a sheet of its own; the script drives the sheet, each parameter or table-name
// dialog it opens goes to the dialog script.
int RunSheet(Page& page, const std::function<void(CPropertySheet&)>& script,
             const std::function<void(CWnd&)>& dialogs = {}) {
  CPropertySheet sheet("Parámetros");
  sheet.AddPage(&page);
  // The hook is called for the sheet and again for each modal dialog opened from it. Such a dialog
  // opens while the script is still inside the command that raised it, so the calls nest.
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    // The sheet is told apart from the dialogs by its address.
    if (&window == &sheet) {
      script(sheet);
      // A failed ASSERT in the script leaves just the lambda, with the sheet still open. Cancel
      // ends it, so DoModal returns and the comparison with IDOK fails where the test would
      // otherwise hang.
      if (sheet.IsModal()) Click(sheet, IDCANCEL);  // a script that stopped early
    } else if (dialogs) {
      dialogs(window);
    } else {
      // With no dialog script the dialog is cancelled, so the command that opened it can return.
      Click(window, IDCANCEL);
    }
  });
  return int(sheet.DoModal());
}

class GuiParamTableSetPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keys are given out from 100 in the order of adding, so Tubos is 100 and Armario 101.
    // Recalculation gives ancho 2 and alto 2*2 = 4.
    page.m_set.AddTableCopy(Table("Tubos", {{{"Ancho del tubo", "ancho", "2"}}, {{"Alto", "alto", "ancho*2"}}}));
    page.m_set.AddTableCopy(Table("Armario", {{{"Fondo", "fondo", "1"}}}));
    // Makes alto private, which gives the tests one parameter of each kind.
    page.m_set.GetTable(0)->FindParam("alto")->type = 1;
    // The page opens on the table with this key, here Tubos.
    page.m_currentKey = 100;
  }
  Page page;
};

TEST_F(GuiParamTableSetPage, ManagementListsTheChosenTableAndEnablesTheCommandsItNeeds) {
  EXPECT_EQ(RunSheet(page, [&](CPropertySheet& sheet) {
              ASSERT_EQ(page.m_tableCombo.GetCount(), 2);
              CString shown;
              // Tubos was added first but stands second in the combo, so the selection is made by
              // key and not by position.
              page.m_tableCombo.GetLBText(page.m_tableCombo.GetCurSel(), shown);
              EXPECT_EQ(shown, "Tubos");
              page.m_tableCombo.GetLBText(0, shown);
              EXPECT_EQ(shown, "Armario") << "the combo holds the tables by name";
              EXPECT_EQ(page.m_list.GetColumnCount(), 4);
              // The parameters were added the other way round, so this order can only come from
              // sorting.
              EXPECT_EQ(Column(page.m_list, 0), (std::vector<CString>{"Alto", "Ancho del tubo"})) << "sorted";
              EXPECT_EQ(Column(page.m_list, 3), (std::vector<CString>{Value(4), Value(2)}));
              EXPECT_FALSE(page.m_list.GetCheck(0)) << "a private parameter";
              EXPECT_TRUE(page.m_list.GetCheck(1));
              EXPECT_TRUE(page.m_paramBar.IsVertical());

              // No row is selected yet, so the three commands that act on a parameter are off,
              // while new and find need no selection.
              std::map<UINT, bool> params = Enabled(page, page.m_paramBar);
              EXPECT_EQ(params, (std::map<UINT, bool>{{Page::kNewParam, true}, {Page::kDuplicateParam, false},
                                                      {Page::kModifyParam, false}, {Page::kDeleteParam, false},
                                                      {Page::kFindReplace, true}}));
              Select(page.m_list, 0);
              params = Enabled(page, page.m_paramBar);
              EXPECT_TRUE(params[Page::kModifyParam] && params[Page::kDuplicateParam] && params[Page::kDeleteParam]);
              const std::map<UINT, bool> tables = Enabled(page, page.m_tableBar);
              EXPECT_TRUE(std::all_of(tables.begin(), tables.end(), [](const auto& t) { return t.second; }));
              kv::WaitForIdle();
              EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, kv::test::ScreenshotPath("param-page-management.png")));

              // Choosing the other table lists it and makes it the one reported.
              page.m_tableCombo.SetCurSel(0);
              // SetCurSel sends no notification of its own, so the change is reported by hand as
              // if a user had picked the table.
              page.SendMessage(WM_COMMAND, MAKEWPARAM(Page::kTableCombo, CBN_SELCHANGE),
                               LPARAM(page.m_tableCombo.m_hWnd));
              EXPECT_EQ(Column(page.m_list, 1), (std::vector<CString>{"fondo"}));
              // Unticking a row makes its parameter private once the sheet is confirmed.
              page.m_list.SetCheck(0, FALSE);
              // OK reads the tick of each row shown back into the type of its parameter: unticked
              // becomes 1, private.
              Click(sheet, IDOK);
            }),
            IDOK);
  // The key follows the choice made in the combo, from 100 for Tubos to 101 for Armario.
  EXPECT_EQ(page.m_currentKey, 101);
  EXPECT_EQ(page.m_set.FindTable(101)->FindParam("fondo")->type, 1);
  EXPECT_EQ(page.m_set.FindTable(100)->FindParam("ancho")->type, 0) << "only the table shown is read";
}

TEST_F(GuiParamTableSetPage, NewModifiedAndCalculatedParametersShowTheirValues) {
  // Counts the dialogs opened, because one script serves both: the first comes from the new
  // command and the second from the duplicate command.
  int dialog = 0;
  EXPECT_EQ(RunSheet(
                page,
                [&](CPropertySheet& sheet) {
                  // The first dialog names the parameter largo with the expression ancho+1, and it
                  // has closed again before this call returns.
                  Command(page, Page::kNewParam);
                  ASSERT_EQ(page.m_list.GetItemCount(), 3);
                  const CItemParam* selected = page.GetSelectedParam();
                  ASSERT_NE(selected, nullptr);
                  EXPECT_EQ(selected->name, "largo") << "the new row is selected";
                  const int row = RowNamed(page.m_list, "largo");
                  EXPECT_EQ(page.m_list.GetItemText(row, 2), "ancho+1");
                  EXPECT_EQ(page.m_list.GetItemText(row, 3), Value(0)) << "not calculated yet";
                  Command(page, Page::kCalculateTable);
                  // With ancho still 2, largo comes to 2+1 = 3.
                  EXPECT_EQ(page.m_list.GetItemText(RowNamed(page.m_list, "largo"), 3), Value(3));

                  // An edit of the expression cell is taken as typed; the value waits for a calculation.
                  CWnd* editor = page.m_list.EditSubItem(RowNamed(page.m_list, "ancho"), 2);
                  ASSERT_NE(editor, nullptr);
                  editor->SetWindowText("5");
                  editor->DestroyWindow();
                  EXPECT_EQ(page.m_list.GetItemText(RowNamed(page.m_list, "ancho"), 2), "5");
                  EXPECT_EQ(page.m_list.GetItemText(RowNamed(page.m_list, "ancho"), 3), Value(2));
                  // A column that takes no typing gives no editor at all, so null is the expected
                  // result.
                  EXPECT_EQ(page.m_list.EditSubItem(0, 3), nullptr) << "the value cannot be typed";

                  Select(page.m_list, RowNamed(page.m_list, "largo"));
                  Command(page, Page::kDuplicateParam);
                  EXPECT_EQ(page.m_list.GetItemCount(), 4);
                  EXPECT_EQ(page.GetSelectedParam()->name, "largo2");
                  Click(sheet, IDOK);
                },
                [&](CWnd& window) {
                  ++dialog;
                  if (dialog == 1) {
                    window.SetDlgItemText(CDlgItemParam::kIdName, "largo");
                    window.SetDlgItemText(CDlgItemParam::kIdExpression, "ancho+1");
                  } else {
                    // The duplicate must be given a name of its own first.
                    kv::MessageBoxScript boxes;
                    // The copy starts with the name largo, which is taken, so the first OK raises
                    // one box and leaves the dialog open for the new name.
                    boxes.Answer(IDOK);
                    Click(window, IDOK);
                    EXPECT_EQ(boxes.Boxes().size(), 1u);
                    window.SetDlgItemText(CDlgItemParam::kIdName, "largo2");
                  }
                  Click(window, IDOK);
                }),
            IDOK);
  const CParamTable& tubos = *page.m_set.FindTable(100);
  ASSERT_EQ(tubos.GetCount(), 4);
  // The cell edit set ancho to 5 and no calculate command followed it. The value 5+1 = 6 therefore
  // needs the calculation made on OK; with the old ancho it would be 3.
  EXPECT_DOUBLE_EQ(tubos.FindParam("largo2")->value, 6) << "the sheet's OK calculated the set";
}

TEST_F(GuiParamTableSetPage, FindAndReplaceRenamesThroughTheFindDialog) {
  EXPECT_EQ(RunSheet(page, [&](CPropertySheet& sheet) {
              Select(page.m_list, RowNamed(page.m_list, "ancho"));
              Command(page, Page::kFindReplace);
              // The find dialog is modeless: the command returns with it open and the page keeps
              // the pointer, so the script can go on using the page and the dialog together.
              ASSERT_NE(page.m_find, nullptr);
              kv::WaitForIdle();
              CString shown;
              page.m_find->GetDlgItemText(CFindReplaceDialog::IDC_FIND_TEXT, shown);
              EXPECT_EQ(shown, "ancho") << "the selected parameter's name to find";
              page.m_find->GetDlgItemText(IDCANCEL, shown);
              EXPECT_EQ(shown, "Cerrar");

              // Find next from the last row starts again at the first.
              Select(page.m_list, 1);
              // Row 0 is deselected, so if it ends up selected the search must have gone past the
              // last row and round to the top.
              page.m_list.SetItemState(0, 0, LVIS_SELECTED);
              page.m_find->SetDlgItemText(CFindReplaceDialog::IDC_FIND_TEXT, "Alto");
              page.m_find->CheckDlgButton(CFindReplaceDialog::IDC_MATCH_CASE, BST_CHECKED);
              // IDOK is the find next button of this dialog. The text "Alto" with match case on
              // fits the description and not the name alto, so descriptions are searched as well.
              Click(*page.m_find, IDOK);
              EXPECT_EQ(page.GetSelectedParam()->name, "alto");

              page.m_find->SetDlgItemText(CFindReplaceDialog::IDC_FIND_TEXT, "ancho");
              page.m_find->SetDlgItemText(CFindReplaceDialog::IDC_REPLACE_TEXT, "anchura");
              // Replace all changes names and expressions alike: ancho becomes anchura, and
              // ancho*2 in alto becomes anchura*2, so the reference still holds.
              Click(*page.m_find, CFindReplaceDialog::IDC_REPLACE_ALL);
              EXPECT_EQ(page.m_list.GetItemText(RowNamed(page.m_list, "alto"), 2), "anchura*2");
              EXPECT_NE(RowNamed(page.m_list, "anchura"), -1);
              kv::WaitForIdle();
              EXPECT_TRUE(kv::CaptureWindow(page.m_find->m_hWnd, kv::test::ScreenshotPath("param-find-replace.png")));
              Click(*page.m_find, IDCANCEL);
              // The dialog may go away after the click has returned, so the script waits for the
              // pointer to be cleared before it closes the sheet.
              ASSERT_TRUE(kv::WaitUntil([&] { return page.m_find == nullptr; })) << "the page forgets a closed dialog";
              Click(sheet, IDOK);
            }),
            IDOK);
  const CParamTable& tubos = *page.m_set.FindTable(100);
  const CItemParam* renamed = tubos.FindParam("anchura");
  ASSERT_NE(renamed, nullptr);
  // A renamed parameter keeps its former name in previousName.
  EXPECT_EQ(renamed->previousName, "ancho");
  EXPECT_EQ(renamed->description, "Ancho del tubo") << "whole word off, match case on: no 'Ancho'";
}

TEST_F(GuiParamTableSetPage, DeletingTablesSelectsTheNextAndTheLastLeavesNoCurrentTable) {
  EXPECT_EQ(RunSheet(page, [&](CPropertySheet& sheet) {
              kv::MessageBoxScript boxes;
              // One answer for each delete command below, in order: the No keeps both tables, and
              // each Yes removes one.
              boxes.Answer(IDNO).Answer(IDYES).Answer(IDYES);
              Command(page, Page::kDeleteTable);
              EXPECT_EQ(page.m_tableCombo.GetCount(), 2) << "declined";
              Command(page, Page::kDeleteTable);
              ASSERT_EQ(page.m_tableCombo.GetCount(), 1);
              // Tubos stood last in the combo, so no table follows it and the selection goes back
              // to the first, Armario.
              EXPECT_EQ(Page::CurrentTable(), page.m_set.FindTable(101)) << "the last deleted: the first selected";
              EXPECT_EQ(Column(page.m_list, 1), (std::vector<CString>{"fondo"}));
              Command(page, Page::kDeleteTable);
              // Deleting the last table must clear the shared pointer to the current one, which
              // would otherwise point at a table that is gone.
              EXPECT_EQ(Page::CurrentTable(), nullptr);
              EXPECT_EQ(page.m_list.GetItemCount(), 0);
              const std::map<UINT, bool> tables = Enabled(page, page.m_tableBar);
              // With no table left, a new one is the only thing this bar can offer.
              EXPECT_EQ(tables, (std::map<UINT, bool>{{Page::kNewTable, true}, {Page::kDuplicateTable, false},
                                                      {Page::kRenameTable, false}, {Page::kDeleteTable, false},
                                                      {Page::kCalculateTable, false}}));
              EXPECT_EQ(boxes.Boxes().size(), 3u);
              Click(sheet, IDOK);
            }),
            IDOK);
  EXPECT_EQ(page.m_set.GetCount(), 0);
  // Key 0 means that no table is current.
  EXPECT_EQ(page.m_currentKey, 0);
}

TEST_F(GuiParamTableSetPage, DuplicatedAndRenamedTablesGoToTheEndOfTheCombo) {
  int dialog = 0;
  EXPECT_EQ(RunSheet(
                page,
                [&](CPropertySheet& sheet) {
                  // The dialog script accepts the proposed name as it stands.
                  Command(page, Page::kDuplicateTable);
                  ASSERT_EQ(page.m_tableCombo.GetCount(), 3);
                  EXPECT_EQ(Page::CurrentTable()->GetName(), "Copia de Tubos");
                  // The copy gets the next free key, 102 after 100 and 101.
                  EXPECT_EQ(Page::CurrentTable()->GetKey(), 102);
                  EXPECT_EQ(page.m_list.GetItemCount(), 2);
                  page.m_tableCombo.SetCurSel(0);
                  // The combo was moved to Armario without a notification, yet the dialog proposes
                  // that name. The rename command therefore goes by the combo's selection.
                  Command(page, Page::kRenameTable);
                  CString last;
                  page.m_tableCombo.GetLBText(2, last);
                  EXPECT_EQ(last, "Mueble");
                  // The combo now holds Tubos, Copia de Tubos and Mueble. Sorted by name Mueble
                  // would stand second, so index 2 shows that a renamed table is added at the end.
                  EXPECT_EQ(page.m_tableCombo.GetCurSel(), 2);
                  Click(sheet, IDOK);
                },
                [&](CWnd& window) {
                  ++dialog;
                  CString proposed;
                  window.GetDlgItemText(CDlgParamTableName::kIdName, proposed);
                  if (dialog == 1) {
                    EXPECT_EQ(proposed, "Copia de Tubos");
                  }
                  if (dialog == 2) {
                    EXPECT_EQ(proposed, "Armario");
                    window.SetDlgItemText(CDlgParamTableName::kIdName, "Mueble");
                  }
                  Click(window, IDOK);
                }),
            IDOK);
  EXPECT_EQ(page.m_set.FindTable(101)->GetName(), "Mueble");
}

TEST_F(GuiParamTableSetPage, ExportThenImportKeepsEveryField) {
  // The reference is used again after the sheet has closed, so the import has to refill this same
  // table and not put another in its place.
  CParamTable& tubos = *page.m_set.FindTable(100);
  // The quotes and the semicolon are the characters the CSV uses for its own structure, so this
  // text survives only if they are escaped on the way out and read back the same way.
  tubos.FindParam("ancho")->description = "Ancho \"interior\"; en mm";
  const std::string path = (std::filesystem::temp_directory_path() / "parametros.csv").string();
  std::filesystem::remove(path);
  std::vector<CString> opened;
  kv::DesktopOpener opener = kv::SetDesktopOpenerHook([&](const CString& file) {
    opened.push_back(file);
    return true;
  });
  kv::FileDialogHook files = kv::SetFileDialogHook([&](CFileDialog& dialog) {
    dialog.SetChosenPaths({path.c_str()});
    return INT_PTR(IDOK);
  });
  // A copy taken before the sheet opens, to compare with what the import leaves.
  const CParamTable before(tubos);
  EXPECT_EQ(RunSheet(page, [&](CPropertySheet& sheet) {
              Command(page, Page::kExportCsv);
              ASSERT_EQ(opened.size(), 1u) << "the exported file is opened";
              EXPECT_EQ(opened[0], path.c_str());
              kv::MessageBoxScript boxes;
              // The import asks before it replaces parameters already in the table, and here the
              // answer is Yes.
              boxes.Answer(IDYES);
              Command(page, Page::kImportCsv);
              EXPECT_EQ(boxes.Boxes().size(), 1u) << "the table held parameters";
              EXPECT_EQ(page.m_list.GetItemCount(), 2);
              Click(sheet, IDOK);
            }),
            IDOK);
  // The hooks capture locals of this test by reference, so the previous ones must be back before
  // it ends.
  kv::SetFileDialogHook(std::move(files));
  kv::SetDesktopOpenerHook(std::move(opener));
  ASSERT_EQ(tubos.GetCount(), before.GetCount());
  for (int i = 0; i < tubos.GetCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tubos.GetAt(i)->description, before.GetAt(i)->description);
    EXPECT_EQ(tubos.GetAt(i)->name, before.GetAt(i)->name);
    EXPECT_EQ(tubos.GetAt(i)->expression, before.GetAt(i)->expression);
    // The type matters here too: alto is private, and that has to come through the file.
    EXPECT_EQ(tubos.GetAt(i)->type, before.GetAt(i)->type);
  }
}

TEST_F(GuiParamTableSetPage, TheListsMenuListsTheParametersWithTabsInAFileOfItsOwn) {
  page.m_set.FindTable(100)->FindParam("alto")->description = "Alto; en mm";
  std::vector<CString> opened;
  kv::DesktopOpener opener = kv::SetDesktopOpenerHook([&](const CString& file) {
    opened.push_back(file);
    return true;
  });
  std::map<UINT, bool> offered;
  // Stands in for the popup menu: it notes each command and whether it is greyed, then returns the
  // text list as the user's choice. Entries with id 0 are passed over.
  kv::PopupMenuHook menus = kv::SetPopupMenuHook([&](CMenu& menu, CPoint) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      if (const UINT id = menu.GetMenuItemID(i); id != 0)
        offered[id] = !(menu.GetMenuState(UINT(i), MF_BYPOSITION) & MF_GRAYED);
    return Page::kTextList;
  });
  EXPECT_EQ(RunSheet(page, [&](CPropertySheet& sheet) {
              page.m_list.SendMessage(WM_CONTEXTMENU, WPARAM(page.m_list.m_hWnd), MAKELPARAM(100, 100));
              // The chosen command may arrive after the menu message has returned, so the script
              // waits until a file has been opened.
              EXPECT_TRUE(kv::WaitUntil([&] { return !opened.empty(); })) << "the command chosen reaches the page";
              Click(sheet, IDOK);
            }),
            IDOK);
  kv::SetPopupMenuHook(std::move(menus));
  kv::SetDesktopOpenerHook(std::move(opener));
  EXPECT_EQ(offered, (std::map<UINT, bool>{{Page::kImportCsv, true}, {Page::kExportCsv, true}, {Page::kTextList, true}}));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].Right(4) == ".txt") << opened[0].GetString();
  const std::optional<std::vector<BYTE>> listed = kv::ReadWholeFile(opened[0]);
  ASSERT_TRUE(listed.has_value());
  const std::string text(listed->begin(), listed->end());
  // The semicolon of "Alto; en mm" becomes a tab and the space after it stays.
  EXPECT_NE(text.find("\"Alto\t en mm\""), std::string::npos) << "every ; a tab, in the texts too: " << text;
  EXPECT_NE(text.find("private"), std::string::npos) << "private parameters listed as well";
  // The page picks this file's name itself, so the test removes it by the path that was opened.
  std::filesystem::remove(opened[0].GetString());
}

TEST(GuiParamTableSetValues, ValueEditingListsPublicParametersAndCalculatesOnOk) {
  CParamTable working = Table("Armario", {{{"Ancho", "ancho", "2"}}, {{"Secreto", "secreto", "7"}}});
  working.FindParam("secreto")->type = 1;
  Page page;
  // The current table and the mode belong to the class and not to one page, and both must be set
  // before the sheet opens, since they decide what the page builds. The page works on this table
  // directly, not on its own set.
  Page::CurrentTable() = &working;
  Page::Mode() = Page::kValueMode;
  EXPECT_EQ(RunSheet(page, [&](CPropertySheet& sheet) {
              EXPECT_EQ(page.m_list.GetColumnCount(), 2);
              EXPECT_EQ(Column(page.m_list, 0), (std::vector<CString>{"Ancho"})) << "public parameters only";
              // Secreto has type 1 and is left out, so the list has a single row.
              EXPECT_EQ(Column(page.m_list, 1), (std::vector<CString>{"2"})) << "the expression as the value";
              EXPECT_FALSE(::IsWindow(page.m_tableBar.m_hWnd)) << "no tool bars";
              EXPECT_EQ(page.m_list.EditSubItem(0, 0), nullptr);
              CWnd* editor = page.m_list.EditSubItem(0, 1);
              ASSERT_NE(editor, nullptr);
              // The cell takes the unfinished expression without complaint. It is refused when OK
              // calculates the table.
              editor->SetWindowText("ancho+");
              editor->DestroyWindow();
              kv::WaitForIdle();
              EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, kv::test::ScreenshotPath("param-page-values.png")));
              // A text the calculator refuses keeps the sheet open, also on a second OK.
              kv::MessageBoxScript boxes;
              // One answer for each of the two refused OKs; the third one raises no box.
              boxes.Answer(IDOK).Answer(IDOK);
              Click(sheet, IDOK);
              EXPECT_TRUE(sheet.IsModal());
              Click(sheet, IDOK);
              EXPECT_TRUE(sheet.IsModal());
              editor = page.m_list.EditSubItem(0, 1);
              ASSERT_NE(editor, nullptr);
              editor->SetWindowText("5");
              editor->DestroyWindow();
              Click(sheet, IDOK);
            }),
            IDOK);
  // The new text is written into the table the pointer named, so it can be read here after the
  // sheet has closed.
  EXPECT_EQ(working.FindParam("ancho")->expression, "5");
  EXPECT_DOUBLE_EQ(working.FindParam("ancho")->value, 5);
}

TEST(GuiParamTableSetValues, AnotherPagesComboOffersTheTablesWithTheirKeys) {
  CParamTableSet set;
  set.AddTableCopy(Table("Tubos", {}));
  set.AddTableCopy(Table("Armario", {}));
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "Dialog", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CComboBox combo;
  ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_CHILD, CRect(0, 0, 200, 100), &owner, 1));
  // Key 101 is the second table, so index 1. Key -1 adds a third entry for several tables and
  // selects it at index 2. Key 7 belongs to no table, so nothing is added and nothing is selected.
  const struct {
    int key;
    int count;
    int selected;
  } cases[] = {{101, 2, 1}, {-1, 3, 2}, {7, 2, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The same combo is filled for each case, so a count of 2 after the 3 of the case before shows
    // that the old entries are cleared first.
    EXPECT_EQ(Page::FillValueCombo(set, combo, c.key), 1);
    EXPECT_EQ(combo.GetCount(), c.count);
    EXPECT_EQ(combo.GetCurSel(), c.selected);
    // Each entry carries its table's key as item data. Tubos, key 100, comes first although
    // Armario sorts before it.
    EXPECT_EQ(int(combo.GetItemData(0)), 100) << "in set order";
  }
  Page::FillValueCombo(set, combo, -1);
  CString several;
  combo.GetLBText(combo.GetCurSel(), several);
  EXPECT_EQ(several, "Varias (no cambiar)");
  // The extra entry carries -1, so the caller can tell it from a real table by its data alone.
  EXPECT_EQ(int(combo.GetItemData(combo.GetCurSel())), -1);
  owner.DestroyWindow();
}

}  // namespace
