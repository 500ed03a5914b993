// Controls without a display: their state lives with the handle and follows the platform's rules.
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Ui/Controls.h"

namespace {

class CParent : public CWnd {
 public:
  std::vector<std::pair<int, UINT>> notes;  // (id, code) of each WM_COMMAND notification

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // A control's notification carries its window handle in lParam, while menu and accelerator
    // commands carry zero and are left out. The low word is the id, the high word the code.
    if (lParam) notes.emplace_back(LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)));
    return CWnd::OnCommand(wParam, lParam);
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0)); }
  CParent parent;
};

TEST_F(ControlsTest, ComboBoxItemsSelectionAndSearch) {
  CComboBox combo;
  ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 80), &parent, 10));
  // Added out of order on purpose. Sorted they stand as círculo 0, Flecha 1, Flecha abierta 2 and
  // Ninguna 3, the indexes used below.
  for (const char* text : {"Flecha", "círculo", "Ninguna", "Flecha abierta"}) combo.AddString(text);
  CString text;
  combo.GetLBText(0, text);
  EXPECT_EQ(text, "círculo");  // sorted without regard to case (bytes of Windows-1252)
  EXPECT_EQ(combo.GetCount(), 4);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(combo.FindString(-1, "flecha"), 1);          // prefix, any case
  EXPECT_EQ(combo.FindString(1, "flecha"), 2);           // starts after the index given
  EXPECT_EQ(combo.FindStringExact(-1, "FLECHA"), 1);
  EXPECT_EQ(combo.FindStringExact(-1, "Flech"), CB_ERR);
  EXPECT_EQ(combo.SelectString(-1, "Nin"), 3);
  combo.GetWindowText(text);
  EXPECT_EQ(text, "Ninguna");
  combo.SetItemData(3, 77);
  // Removing the first item moves Ninguna from 3 to 2, and both the selection and the 77 stored
  // with it must move along.
  combo.DeleteString(0);
  EXPECT_EQ(combo.GetCurSel(), 2);  // the selection follows its item
  EXPECT_EQ(combo.GetItemData(2), 77u);
  // An index out of range fails and also clears the selection there was.
  EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(combo.InsertString(9, "x"), CB_ERR);
}

TEST_F(ControlsTest, ItemDataKeepsWholePointers) {
  int item = 0;
  CComboBox combo;
  ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST, CRect(0, 0, 100, 80), &parent, 10));
  combo.AddString("a");
  combo.SetItemDataPtr(0, &item);
  EXPECT_EQ(combo.GetItemDataPtr(0), &item);
  CListBox list;
  ASSERT_TRUE(list.Create(0, CRect(0, 100, 100, 180), &parent, 11));
  list.AddString("a");
  // Needs more than 32 bits: cut to 32 it would come back as 0x56789abc.
  const DWORD_PTR wide = DWORD_PTR(0x123456789abcULL);
  list.SetItemData(0, wide);
  EXPECT_EQ(list.GetItemData(0), wide);
}

TEST_F(ControlsTest, RadioGroupsAndThreeStateBoxes) {
  CButton first, second, third, other, tri;
  // WS_GROUP starts a group that runs to the next control with that style, in order of creation.
  // So 1 to 3 are one group, 4 is alone, and the box at 5 closes the group of 4.
  ASSERT_TRUE(first.Create("1", BS_AUTORADIOBUTTON | WS_GROUP | WS_VISIBLE, CRect(), &parent, 1));
  ASSERT_TRUE(second.Create("2", BS_AUTORADIOBUTTON | WS_VISIBLE, CRect(), &parent, 2));
  ASSERT_TRUE(third.Create("3", BS_AUTORADIOBUTTON | WS_VISIBLE, CRect(), &parent, 3));
  ASSERT_TRUE(other.Create("4", BS_AUTORADIOBUTTON | WS_GROUP | WS_VISIBLE, CRect(), &parent, 4));
  ASSERT_TRUE(tri.Create("5", BS_AUTO3STATE | WS_GROUP | WS_VISIBLE, CRect(), &parent, 5));
  // Checked first, so that the clicks in the first group would show if they reached over into this
  // one.
  other.Click();
  first.Click();
  third.Click();
  EXPECT_EQ(first.GetCheck(), BST_UNCHECKED);
  EXPECT_EQ(third.GetCheck(), BST_CHECKED);
  EXPECT_EQ(other.GetCheck(), BST_CHECKED);  // another group is left alone
  // Drops the notes of the radio clicks; the three compared below are the box's alone.
  parent.notes.clear();
  tri.Click();
  EXPECT_EQ(tri.GetCheck(), BST_CHECKED);
  tri.Click();
  EXPECT_EQ(tri.GetCheck(), BST_INDETERMINATE);
  tri.Click();
  EXPECT_EQ(tri.GetCheck(), BST_UNCHECKED);
  EXPECT_EQ(parent.notes, (std::vector<std::pair<int, UINT>>(3, {5, BN_CLICKED})));
  tri.EnableWindow(FALSE);
  tri.Click();  // a disabled button does nothing
  EXPECT_EQ(tri.GetCheck(), BST_UNCHECKED);
}

TEST_F(ControlsTest, EditsTellTheirParentAndReplaceTheSelection) {
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 50, 12), &parent, 20));
  parent.notes.clear();
  edit.SetWindowText("Capa 1");
  // From character 5 to the end, which is the "1" of "Capa 1".
  edit.SetSel(5, -1);
  edit.ReplaceSel("dos");
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, "Capa dos");
  EXPECT_TRUE(edit.GetModify());
  // One change for SetWindowText and one for ReplaceSel: the program's own changes are announced
  // as well.
  EXPECT_EQ(parent.notes, (std::vector<std::pair<int, UINT>>(2, {20, EN_CHANGE})));
}

TEST_F(ControlsTest, RangesAreClamped) {
  CSpinButtonCtrl spin;
  CProgressCtrl progress;
  ASSERT_TRUE(spin.Create(WS_VISIBLE, CRect(), &parent, 30));
  ASSERT_TRUE(progress.Create(WS_VISIBLE, CRect(), &parent, 31));
  spin.SetRange32(0, 15);
  spin.SetPos32(20);
  EXPECT_EQ(spin.GetPos32(), 15);
  // The new range applies at once to the position held: 15 lies above 5 to 10 and becomes 10
  // without another SetPos32.
  spin.SetRange32(10, 5);  // a reversed range still clamps
  EXPECT_EQ(spin.GetPos32(), 10);
  progress.SetRange32(0, 100);
  progress.SetStep(30);
  for (int i = 0; i < 4; ++i) progress.StepIt();
  EXPECT_EQ(progress.GetPos(), 20);  // 120 wraps to 20
  // Setting a position clamps it to the range, unlike stepping, which wraps.
  progress.SetPos(-5);
  EXPECT_EQ(progress.GetPos(), 0);
}

}  // namespace
