// The parameter dialog and the table-name dialog on a real screen
// (bin/screenshots/param-dialog.png and param-table-name.png for a person to look at): every
// message a name earns on one OK, in order, the name selected again, and the fields written back
// only on OK.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Model/ParamDialogs.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

// SendMessage runs the command handler before it returns, along with message boxes the handler
// raises, so callers can check the outcome on the next line. The control with this id must exist,
// because its handle is read without a test.
void Click(CWnd& window, int id) {
  window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(window.GetDlgItem(id)->m_hWnd));
}

// The handle is tested first because a successful OK may already have destroyed the window, and
// visibility can only be asked of a live one.
bool IsShown(CWnd& window) { return ::IsWindow(window.m_hWnd) && window.IsWindowVisible(); }

CString Message(UINT id, const char* name) {
  CString text = ModelString(id);
  text.Replace("%1", name);
  return text;
}

// Each parameter gets an empty description and the expression "1", and nothing is calculated,
// since these tests only look at names and fields.
CParamTable TableWith(std::initializer_list<const char*> names) {
  CParamTable table;
  for (const char* name : names) table.Add(std::make_unique<CItemParam>("", name, "1"));
  return table;
}

TEST(GuiParamDialogs, ANameIsRefusedWithEveryMessageItEarnsInOrder) {
  CParamTable table = TableWith({"ancho", "a[1"});
  // The table already holds "a[1", so that name is both taken and badly formed. It earns 13218 and
  // then 13217, which makes it the row that checks the order.
  const struct {
    const char* name;
    std::vector<UINT> messages;
  } cases[] = {
      {"i", {13222}},
      {"", {13217}},
      {"alto ancho", {13217}},
      {"alto-1", {13217}},
      {"ancho", {13218}},
      {"a[1", {13218, 13217}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CItemParam edited("Nuevo", "largo", "0");
    kv::MessageBoxScript boxes;
    // Answers are queued before the dialog opens, one for each expected message, since the boxes
    // come up while the OK click is still being handled.
    for (std::size_t i = 0; i < c.messages.size(); ++i) boxes.Answer(IDOK);
    bool stayedOpen = false;
    int selectionEnd = 0;
    // The hook runs while EditDialog is still modal. What it sees goes into outer variables,
    // because the dialog is gone by the time they are checked.
    ModalHookScope hook([&](CWnd& window) {
      kv::WaitForIdle();
      window.SetDlgItemText(CDlgItemParam::kIdName, c.name);
      Click(window, IDOK);
      stayedOpen = IsShown(window);
      int start = 0;
      // A full selection runs from 0 to the length of the name, so "ancho" gives 0 and 5, and the
      // empty name gives 0 and 0.
      static_cast<CEdit*>(window.GetDlgItem(CDlgItemParam::kIdName))->GetSel(start, selectionEnd);
      EXPECT_EQ(start, 0);
      Click(window, IDCANCEL);
    });
    EXPECT_EQ(edited.EditDialog(&table), 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(selectionEnd, CString(c.name).GetLength()) << "the whole name selected for another try";
    std::vector<CString> expected;
    for (const UINT id : c.messages) expected.push_back(Message(id, c.name));
    EXPECT_EQ(boxes.Texts(), expected);
    EXPECT_EQ(edited.name, "largo") << "cancel writes nothing back";
  }
}

TEST(GuiParamDialogs, OkWritesTheFourFieldsBackAndTheOwnNameStaysAllowed) {
  CParamTable table = TableWith({"ancho"});
  // This is the table's own item and not a copy, so the dialog meets the name "ancho" in the table
  // and must see that it belongs to the parameter being edited.
  CItemParam& ancho = *table.GetAt(0);
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    CString name;
    window.GetDlgItemText(CDlgItemParam::kIdName, name);
    EXPECT_EQ(name, "ancho");
    EXPECT_EQ(window.IsDlgButtonChecked(CDlgItemParam::kIdPublic), BST_CHECKED);
    window.SetDlgItemText(CDlgItemParam::kIdDescription, "Ancho del armario");
    window.SetDlgItemText(CDlgItemParam::kIdExpression, "2*fondo");
    // CheckDlgButton changes just the button it names, so both buttons of the pair are set by
    // hand.
    window.CheckDlgButton(CDlgItemParam::kIdPublic, BST_UNCHECKED);
    window.CheckDlgButton(CDlgItemParam::kIdPrivate, BST_CHECKED);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("param-dialog.png")));
    Click(window, IDOK);
  });
  // No answer is queued: the unchanged name must raise no box, and neither must the expression
  // "2*fondo", although the table has no parameter called fondo.
  kv::MessageBoxScript boxes;
  EXPECT_EQ(ancho.EditDialog(&table), 1);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(ancho.name, "ancho");
  EXPECT_EQ(ancho.description, "Ancho del armario");
  EXPECT_EQ(ancho.expression, "2*fondo");
  // Type 1 is a private parameter and type 0 a public one.
  EXPECT_EQ(ancho.type, 1);
}

TEST(GuiParamDialogs, ATableNameMayHoldAnythingButAnotherTablesNameOrNothing) {
  CParamTableSet set;
  CParamTable named;
  named.SetName("Armario");
  set.AddTableCopy(named);
  // Spaces, brackets and a plus sign pass here although a parameter name may not hold a space or a
  // bracket. The checks are for an empty name and for one another table in the set has.
  const struct {
    const char* name;
    std::vector<UINT> messages;
  } cases[] = {{"Armario", {model_ids::kTableNameTaken}},
               {"", {model_ids::kInvalidTableName}},
               {"Copia de (a+b) [1]", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CParamTable table;
    table.SetName("Tubos");
    kv::MessageBoxScript boxes;
    for (std::size_t i = 0; i < c.messages.size(); ++i) boxes.Answer(IDOK);
    ModalHookScope hook([&](CWnd& window) {
      kv::WaitForIdle();
      window.SetDlgItemText(CDlgParamTableName::kIdName, c.name);
      if (c.messages.empty()) {
        EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("param-table-name.png")));
      }
      Click(window, IDOK);
      // A refused name leaves the dialog open, and EditName would not return without the Cancel.
      // An accepted name has already closed it.
      if (!c.messages.empty()) Click(window, IDCANCEL);
    });
    EXPECT_EQ(table.EditName(&set), c.messages.empty() ? 1 : 0);
    std::vector<CString> expected;
    for (const UINT id : c.messages) expected.push_back(Message(id, c.name));
    EXPECT_EQ(boxes.Texts(), expected);
    EXPECT_EQ(table.GetName(), c.messages.empty() ? CString(c.name) : CString("Tubos"));
  }
  CParamTable& armario = *set.GetTable(0);
  ModalHookScope hook([&](CWnd& window) { Click(window, IDOK); });
  EXPECT_EQ(armario.EditName(&set), 1) << "a table keeps its own name";
}

}  // namespace
