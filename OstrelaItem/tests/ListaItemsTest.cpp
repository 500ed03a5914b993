// The item's rows in a list, without a display.
#include <gtest/gtest.h>

#include "OstrelaItem/ListCtrlEx.h"
#include "OstrelaItem/OstrelaItem.h"

namespace {

class CListaFixture : public ::testing::Test {
 protected:
  // The frame comes first because the list is created as its child. A failed ASSERT_TRUE ends
  // SetUp at that point, so the columns are inserted only into a list that exists.
  void SetUp() override {
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "Base", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(list.Create(LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 380, 280), &frame, 903));
    list.InsertColumn(0, "Referencia", LVCFMT_LEFT, 150);
    list.InsertColumn(1, "Descripción", LVCFMT_LEFT, 200);
  }
  void TearDown() override { frame.DestroyWindow(); }
  CWnd frame;
  CListCtrlEx list;
  // The items belong to the fixture, not to the list: a row holds just the address of its item.
  CItem a{"TUB01", "Tubería principal"}, b{"CMP01", "Compresor"}, c{"VAL01", "Válvula"};
};

TEST_F(CListaFixture, RowsCarryTheItemAndFollowItsChanges) {
  EXPECT_EQ(a.InsertarEnLista(list, 0), 0);
  EXPECT_EQ(b.InsertarEnLista(list, 1), 1);
  EXPECT_EQ(c.InsertarEnLista(list, 1), 1);  // before b
  EXPECT_EQ(list.GetItemText(1, 0), CString("VAL01"));
  EXPECT_EQ(list.GetItemText(2, 1), CString("Compresor"));
  EXPECT_EQ(list.GetItemData(2), reinterpret_cast<DWORD_PTR>(&b));

  // Changing the item does not touch its row here; the new text is expected after
  // ActualizarEnLista, which returns the row found for the item, or -1 when it has none.
  b.AsignaDescripcion("Compresor de tornillo");
  EXPECT_EQ(b.ActualizarEnLista(list), 2);
  EXPECT_EQ(list.GetItemText(2, 1), CString("Compresor de tornillo"));
  CItem outside("X", "fuera");
  EXPECT_EQ(outside.ActualizarEnLista(list), -1);

  // The list is LVS_SINGLESEL, so selecting b replaces the selection of c: one row stays selected,
  // number 2.
  c.SeleccionarEnLista(list);
  b.SeleccionarEnLista(list);
  EXPECT_EQ(list.GetSelectedCount(), 1u);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);

  // Only the item's own row is removed.
  EXPECT_FALSE(b.EliminarEnLista(list, 0));
  EXPECT_FALSE(b.EliminarEnLista(list, 7));
  EXPECT_TRUE(b.EliminarEnLista(list, 2));
  EXPECT_EQ(list.GetItemCount(), 2);

  // The array starts with b, whose row is gone. After the call it holds the items of the remaining
  // rows in row order, a and c, whatever it held before.
  CObArray items;
  items.Add(&b);
  a.ActualizarBase(list, items);
  ASSERT_EQ(items.GetSize(), 2);
  EXPECT_EQ(items[0], &a);
  EXPECT_EQ(items[1], &c);
}

TEST_F(CListaFixture, ReadOnlyColumnsAndRowsOutsideAreNotEdited) {
  a.InsertarEnLista(list, 0);
  list.SetColumnEditable(0, FALSE);
  EXPECT_FALSE(list.IsColumnEditable(0));
  EXPECT_TRUE(list.IsColumnEditable(1));
  EXPECT_FALSE(list.IsColumnEditable(2));  // no such column
  EXPECT_EQ(list.EditSubLabel(0, 0), nullptr);
  // Row 3 does not exist, since the list has one row; the editable column 1 makes the row the
  // reason for the refusal.
  EXPECT_EQ(list.EditSubLabel(3, 1), nullptr);
  EXPECT_EQ(list.GetColumnCount(), 2);
  list.SetReadOnlyColumn(1);
  EXPECT_FALSE(list.IsColumnEditable(1));
  EXPECT_EQ(list.EditSubLabel(0, 1), nullptr);
}

}  // namespace
