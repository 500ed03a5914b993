// The editable list of a dialog under a real mouse and keyboard (run under xvfb-run): a click opens a text box
// or a drop-down list over the cell, the keys that end an edit move to the neighbouring cell, the
// columns left out are never edited, and a value the owner refuses comes back to be edited again.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "OstrelaBIM/UiKit/InPlaceCombo.h"
#include "OstrelaBIM/UiKit/InPlaceEdit.h"
#include "OstrelaBIM/UiKit/ListCtrlEx.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include <wx/uiaction.h>
#include "Platform/Ui/tests/ClickApart.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using bimui::CInPlaceCombo;
using bimui::CInPlaceEdit;
using bimui::CListCtrlEx;

// Control id of the list created by hand in SetUp; the template below holds only the button, so
// this id must differ from IDOK.
constexpr UINT kList = 1300;
// SetUp reads materials[] up to this count, so raising it needs a longer array there.
constexpr int kRows = 4;

// With a default button in the dialog, Return and Escape have a meaning of their own outside the
// list, so the moves tested below depend on the open editor taking those keys first.
constexpr kv::DialogItem kItems[] = {kv::DefPushButton("Aceptar", IDOK, 280, 150, 50, 14)};
constexpr kv::DialogTemplate kTemplate{"Tramos", 0, 0, 340, 170, DS_SETFONT | WS_POPUP | WS_CAPTION | WS_VISIBLE, 0,
                                       "MS Shell Dlg", 8, kItems};

// The list's dialog: it records the cells the list says changed.
class OwnerDialog : public CDialog {
 public:
  // In order of arrival. An edit that ends with its text unchanged or refused is reported too, so
  // the size counts ended edits and not new values.
  std::vector<std::pair<int, int>> changed;

 protected:
  LRESULT OnCellChanged(WPARAM row, LPARAM column) {
    changed.emplace_back(int(row), int(column));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnerDialog, CDialog)
  ON_MESSAGE(bimui::WM_CELL_CHANGED, &OwnerDialog::OnCellChanged)
END_MESSAGE_MAP()

// Lengths must be whole numbers: anything else is refused.
BOOL WholeNumbersOnly(CString& text, DWORD_PTR, int, int column) {
  // The list asks about each edited column through this one function, so the columns other than
  // the length are accepted here.
  if (column != 1) return TRUE;
  // SpanIncluding returns the leading run of digits, which equals the text only when every
  // character is a digit: "12" gives "12", while "doce" gives "" and is refused. An empty text
  // would equal its own empty run, hence the separate test.
  return !text.IsEmpty() && text.SpanIncluding("0123456789") == text;
}

// Builds a fresh dialog with a filled list for each test and wraps the simulated input. Each
// helper waits for the event loop to settle, but an editor may still open later, so tests poll
// with WaitUntil after a key that moves the edit.
class GuiListCtrlEx : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame.CreateIndirect(kTemplate));
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(5, 5, 505, 220), &frame, kList));
    const char* headings[] = {"Tramo", "Longitud", "Material", "Nota"};
    // Four columns of 110 take 440 of the list's 500 pixels, so every cell can be clicked without
    // scrolling.
    for (int c = 0; c < 4; ++c) list.InsertColumn(c, headings[c], LVCFMT_LEFT, 110);
    const char* materials[] = {"Acero", "Cobre", "Acero", "Aluminio"};
    for (int row = 0; row < kRows; ++row) {
      CString name, length;
      name.Format("T-%d", row + 1);
      // Lengths run 10, 20, 30, 40; the tests rely on row 0 showing "10" and row 1 showing "20".
      length.Format("%d", 10 * (row + 1));
      list.InsertItem(row, name);
      list.SetItemText(row, 1, length);
      list.SetItemText(row, 2, materials[row]);
      list.SetItemText(row, 3, "");
    }
    for (const char* material : {"Acero", "Aluminio", "Cobre"}) choices.AddTail(material);
    // The following lists are indexed by column, but this one holds the column numbers themselves:
    // here column 0, the name, is left out.
    list.m_aNoEditCols1 = {0};
    list.m_aEditorKind = {bimui::kTextEditor, bimui::kTextEditor, bimui::kListEditor, bimui::kTextEditor};
    // The list gets the address of the fixture's choices, so they have to live as long as it can
    // open a drop-down list.
    list.m_aChoices = {nullptr, nullptr, &choices, nullptr};
    list.m_aComboStyle = {0, 0, CBS_DROPDOWNLIST, 0};
    list.m_bValidate = 1;
    list.m_pfnValidate = &WholeNumbersOnly;
    ASSERT_TRUE(kv::WaitForIdle());
  }
  // Destroys the windows while the fixture's C++ objects still exist; the list goes with its
  // parent.
  void TearDown() override { frame.DestroyWindow(); }

  // Clicks the middle of a cell. A failed ASSERT here leaves only this helper, not the test that
  // called it.
  void Click(int row, int column) {
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(row, column, LVIR_BOUNDS, cell));
    CPoint at = cell.CenterPoint();
    // The simulator moves the real pointer, which takes screen coordinates, while the cell's
    // rectangle is in the list's client area.
    list.ClientToScreen(&at);
    person.MouseMove(at.x, at.y);
    kv::WaitForIdle();
    kv::test::ClickApart(person);
  }
  void Key(int key, int modifiers = wxMOD_NONE) {
    person.Char(key, modifiers);
    kv::WaitForIdle();
  }
  // Sends the text to whatever has the focus. Tests type over the old value: "25" typed into a box
  // showing "20" must give "25", so the box has to open with its text selected.
  void Type(const char* text) {
    person.Text(text);
    kv::WaitForIdle();
  }
  // Finds the open editor of the wanted class among the list's direct children, or returns null.
  // Ask again after a key that ends an edit, since the pointer belongs to the editor that was open
  // then.
  template <typename Editor>
  Editor* Open() {
    for (CWnd* child = list.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
      if (auto* editor = dynamic_cast<Editor*>(child)) return editor;
    return nullptr;
  }
  // The cell an open text box edits, or (-1, -1).
  std::pair<int, int> EditedCell() {
    // Only text boxes are looked for, so an open drop-down list also gives (-1, -1).
    CInPlaceEdit* edit = Open<CInPlaceEdit>();
    return edit ? std::pair{edit->m_nRow, edit->m_nColumn} : std::pair{-1, -1};
  }

  OwnerDialog frame;
  CListCtrlEx list;
  CStringList choices;
  wxUIActionSimulator person;
};

TEST_F(GuiListCtrlEx, AClickEditsTheCellAndTabMovesOnUntilTheLastColumn) {
  Click(1, 1);
  CInPlaceEdit* edit = Open<CInPlaceEdit>();
  ASSERT_NE(edit, nullptr);
  CString shown;
  edit->GetWindowText(shown);
  EXPECT_EQ(shown, "20");
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("editable-list-edit.png")));
  Type("25");
  Key(WXK_TAB);
  // Column 2 is the one set to kListEditor, so Tab from the length must open a drop-down list and
  // not a text box.
  ASSERT_TRUE(kv::WaitUntil([&] { return Open<CInPlaceCombo>() != nullptr; }));
  EXPECT_EQ(list.GetItemText(1, 1), "25");
  EXPECT_EQ(frame.changed, (std::vector<std::pair<int, int>>{{1, 1}}));

  Key(WXK_TAB);  // the drop-down list ends and the note opens
  ASSERT_TRUE(kv::WaitUntil([&] { return EditedCell() == std::pair{1, 3}; }));
  EXPECT_EQ(list.GetItemText(1, 2), "Cobre") << "the list keeps the shown choice";
  Key(WXK_TAB);  // a column past the last is the last again
  // The cell is (1, 3) both before and after this Tab, so waiting for the cell alone would succeed
  // at once. The third report, after those of columns 1 and 2, shows that the edit really ended.
  ASSERT_TRUE(kv::WaitUntil([&] { return frame.changed.size() == 3; }));
  EXPECT_TRUE(kv::WaitUntil([&] { return EditedCell() == std::pair{1, 3}; }));
}

TEST_F(GuiListCtrlEx, ReturnAndTheArrowsMoveByRowsShiftTheOtherWay) {
  Click(1, 1);
  ASSERT_EQ(EditedCell(), (std::pair{1, 1}));
  Key(WXK_RETURN);
  ASSERT_TRUE(kv::WaitUntil([&] { return EditedCell() == std::pair{2, 1}; }));
  Key(WXK_RETURN, wxMOD_SHIFT);
  ASSERT_TRUE(kv::WaitUntil([&] { return EditedCell() == std::pair{1, 1}; }));
  Key(WXK_UP);
  ASSERT_TRUE(kv::WaitUntil([&] { return EditedCell() == std::pair{0, 1}; }));
  Key(WXK_UP);  // above the first row is the first row
  // As the cell does not change here, the fourth report marks the end of the edit: Return,
  // Shift+Return and two Ups, none with a new value.
  ASSERT_TRUE(kv::WaitUntil([&] { return frame.changed.size() == 4; }));
  EXPECT_TRUE(kv::WaitUntil([&] { return EditedCell() == std::pair{0, 1}; }));
  Key(WXK_ESCAPE);
  EXPECT_TRUE(kv::WaitUntil([&] { return EditedCell() == std::pair{-1, -1}; }));
  EXPECT_TRUE(frame.IsWindowVisible()) << "Escape did not cancel the dialog";
}

TEST_F(GuiListCtrlEx, ColumnsLeftOutAreNeverEditedAndF2SkipsThem) {
  Click(2, 0);
  EXPECT_EQ(EditedCell(), (std::pair{-1, -1}));
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2) << "the click still selects the row";
  // Clicking the left-out column opened no editor, so the list itself is given the focus for F2 to
  // reach it.
  list.SetFocus();
  kv::WaitForIdle();
  Key(WXK_F2);
  EXPECT_TRUE(kv::WaitUntil([&] { return EditedCell() == std::pair{2, 1}; }));
}

TEST_F(GuiListCtrlEx, ARefusedValueComesBackToBeEditedAgain) {
  Click(0, 1);
  ASSERT_NE(Open<CInPlaceEdit>(), nullptr);
  Type("doce");
  Key(WXK_RETURN);
  // The refused edit is reported as well, which gives the test something to wait for before it
  // looks at the cell.
  ASSERT_TRUE(kv::WaitUntil([&] { return frame.changed.size() == 1; }));
  EXPECT_EQ(list.GetItemText(0, 1), "10") << "the old value stays";
  ASSERT_TRUE(kv::WaitUntil([&] { return EditedCell() == std::pair{0, 1}; })) << "the same cell, not the next row";
  CString shown;
  // Looks the editor up again, because the one that took "doce" has ended. The new box starts from
  // the stored "10", not from the refused text.
  Open<CInPlaceEdit>()->GetWindowText(shown);
  EXPECT_EQ(shown, "10");
  Type("12");
  Key(WXK_RETURN);
  ASSERT_TRUE(kv::WaitUntil([&] { return EditedCell() == std::pair{1, 1}; }));
  EXPECT_EQ(list.GetItemText(0, 1), "12");
}

TEST_F(GuiListCtrlEx, ALongValueWidensTheBoxUpToTheListsEdge) {
  Click(0, 3);
  CInPlaceEdit* edit = Open<CInPlaceEdit>();
  ASSERT_NE(edit, nullptr);
  // The box's place in the list's client coordinates, so that it can be compared with the client
  // rectangle. It reads the same editor each time, which must stay open throughout.
  auto box = [&] {
    CRect shown;
    edit->GetWindowRect(&shown);
    list.ScreenToClient(&shown);
    return shown;
  };
  // Measured before typing; the box may then grow only to the right, with its left edge fixed.
  const CRect opened = box();
  Type("Tramo de acometida a la sala de compresores, ramal norte, con derivaciones");
  CRect client;
  list.GetClientRect(&client);
  EXPECT_GT(box().Width(), opened.Width());
  EXPECT_EQ(box().left, opened.left);
  EXPECT_LE(box().right, client.right);
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("editable-list-wide.png")));
}

}  // namespace
