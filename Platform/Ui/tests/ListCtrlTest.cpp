// The list view without a display: items, columns, sorting by item data, selection and check
// notifications to the parent.
#include <gtest/gtest.h>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ItemPicture.h"
#include "Platform/Ui/ListColumnOrder.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

// Exercises the list control, its header and its image lists in memory, comparing stored state,
// row layout and pixel values instead of a screen. The list tests create a parent window first,
// and CParent records the item changes the list reports to it. CompareByData orders rows by the
// number stored with each item, so the tests can check that text, picture, group and selection
// travel with an item when its row changes. Image list tests work on literal 32-bit pixels, which
// lets blending and masking be checked exactly.
class CParent : public CWnd {
 public:
  std::vector<std::tuple<int, UINT, UINT>> changes;  // item, old state, new state

 protected:
  // Only item changes are recorded; the other fields are read after the code has matched, since
  // other notices may carry a different structure. The notice still goes on to the base class.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    auto* n = reinterpret_cast<NMLISTVIEW*>(lParam);
    if (n->hdr.code == LVN_ITEMCHANGED) changes.emplace_back(n->iItem, n->uOldState, n->uNewState);
    return CWnd::OnNotify(wParam, lParam, result);
  }
};

// Compares instead of subtracting, because the difference of two LPARAM values may not fit in an
// int. The third argument reverses the order: (1, 3, 0) gives -1 and (1, 3, 1) gives 1.
int CompareByData(LPARAM a, LPARAM b, LPARAM descending) {
  const int order = a < b ? -1 : a > b ? 1 : 0;
  return descending ? -order : order;
}

TEST(ListCtrlTest, ItemsColumnsSortingAndSelection) {
  CParent parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 300, 200), &parent, 1221));
  // With the check box style each item carries state image 1, unchecked, which is why the states
  // expected below include 1u << 12.
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES);
  list.InsertColumn(0, "Descripción", LVCFMT_LEFT, 150);
  list.InsertColumn(1, "Patrón", LVCFMT_LEFT, 80);
  list.InsertColumn(2, "ID", LVCFMT_RIGHT, 40);
  // Inserting at the front leaves the rows as 3, 2, 1, so the ascending sort below has to move
  // them. Each picture index is one less than the item's number.
  for (int i = 1; i <= 3; ++i) {
    CString text;
    text.Format("Relleno %d", i);
    const int at = list.InsertItem(0, text, i - 1);  // each goes to the front
    list.SetItemText(at, 2, CString(std::to_string(i)));
    list.SetItemData(at, DWORD_PTR(i));
  }
  EXPECT_EQ(list.GetItemText(0, 0), "Relleno 3");
  // An unset cell and a row past the end both read as empty text.
  EXPECT_EQ(list.GetItemText(0, 1), "");
  EXPECT_EQ(list.GetItemText(5, 0), "");
  list.SortItems(CompareByData, FALSE);
  EXPECT_EQ(list.GetItemText(0, 0), "Relleno 1");
  // Row 2 now shows "3" with picture 2: the subitem text and the picture moved along with the
  // item.
  EXPECT_EQ(list.GetItemText(2, 2), "3");
  EXPECT_EQ(list.GetItemImage(2), 2);

  list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);  // single selection: item 0 lets go
  EXPECT_EQ(list.GetSelectedCount(), 1u);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
  POSITION position = list.GetFirstSelectedItemPosition();
  EXPECT_EQ(list.GetNextSelectedItem(position), 2);
  // The position turns null once the last selected item has been handed out, which is what ends a
  // loop over the selection.
  EXPECT_EQ(position, nullptr);
  // Three notices for two calls: item 0 gains the selection, item 0 loses it, then item 2 gains
  // it. The loss is reported before the gain, and the comparison depends on that order.
  const std::vector<std::tuple<int, UINT, UINT>> expected = {
      {0, 1u << 12, (1u << 12) | LVIS_SELECTED}, {0, (1u << 12) | LVIS_SELECTED, 1u << 12},
      {2, 1u << 12, (1u << 12) | LVIS_SELECTED}};
  EXPECT_EQ(parent.changes, expected);

  EXPECT_FALSE(list.GetCheck(1));
  list.SetCheck(1);
  EXPECT_TRUE(list.GetCheck(1));
  // Checking an item does not select it.
  EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);

  // Removing row 0 moves the item with data 3 from row 2 to row 1, still selected.
  list.DeleteItem(0);
  EXPECT_EQ(list.GetItemCount(), 2);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);  // the selection stays with its item
  EXPECT_EQ(list.GetItemData(1), 3u);
}

TEST(ListCtrlTest, GroupsKeepTheirHeadersAndItemsKeepTheirGroupThroughSorting) {
  CParent parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_ICON, CRect(0, 0, 300, 200), &parent, 1221));
  EXPECT_FALSE(list.IsGroupViewEnabled());
  list.EnableGroupView(TRUE);
  EXPECT_TRUE(list.IsGroupViewEnabled());
  // An index of -1 appends, and the return value is the place the group took. The next group goes
  // in at 0 and pushes this one to 1.
  EXPECT_EQ(list.InsertGroup(-1, 4, "Válvulas", "1 elemento"), 0);
  EXPECT_EQ(list.InsertGroup(0, 0, "Compresores", "2 elementos"), 0);  // before the first
  EXPECT_EQ(list.InsertGroup(-1, 4, "Otra", ""), -1);                  // an id names one group
  EXPECT_EQ(list.GetGroupCount(), 2);
  CString header, subtitle;
  ASSERT_TRUE(list.GetGroupInfo(4, header, subtitle));
  EXPECT_EQ(header, "Válvulas");
  EXPECT_EQ(subtitle, "1 elemento");
  EXPECT_FALSE(list.GetGroupInfo(7, header, subtitle));

  // Inserting at the front gives rows 2, 1, 0 in groups 0, 4, 0. After sorting, row 1 still holds
  // item 1 with its group 4.
  for (int i = 0; i < 3; ++i) {
    const int at = list.InsertItem(0, CString(std::to_string(i)));
    list.SetItemData(at, DWORD_PTR(i));
    list.SetItemGroupId(at, i == 1 ? 4 : 0);
  }
  EXPECT_EQ(list.GetItemGroupId(0), 0);
  list.SortItems(CompareByData, FALSE);
  EXPECT_EQ(list.GetItemGroupId(1), 4);
  // There are three rows, so row 3 does not exist: reading its group gives -1 and setting it is
  // refused.
  EXPECT_EQ(list.GetItemGroupId(3), -1);
  EXPECT_FALSE(list.SetItemGroupId(3, 0));
  list.RemoveAllGroups();
  EXPECT_EQ(list.GetGroupCount(), 0);
}

// In group view each group with items shows a header row over them (none while collapsed), items
// in no group follow; the items' own order is kept inside each group.
TEST(ListCtrlTest, GroupViewShowsAHeaderRowOverEachGroupsItems) {
  using Rows = std::vector<kv::ListViewRow>;
  // A row is an item index followed by a group's place in the list, not its id. Item -1 marks a
  // header row and group -1 an item outside the groups. Groups 3, 7 and 9 are inserted in that
  // order, so {-1, 0} is the header of group 3 and {0, 1} is item 0 under group 7.
  struct Case {
    const char* what;
    bool groupView;
    UINT firstGroupState;
    Rows rows;
  };
  // Items 0..4 in groups 7, 3, 7, none, 3; group 9 has no items.
  const Case cases[] = {
      {"no group view", false, LVGS_NORMAL, {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}}},
      {"grouped", true, LVGS_NORMAL, {{-1, 0}, {1, 0}, {4, 0}, {-1, 1}, {0, 1}, {2, 1}, {3, -1}}},
      {"first collapsed", true, LVGS_COLLAPSED | LVGS_COLLAPSIBLE, {{-1, 0}, {-1, 1}, {0, 1}, {2, 1}, {3, -1}}},
  };
  for (const Case& c : cases) {
    CParent parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 1336));
    list.InsertGroup(-1, 3, "Dibujo", "2 Comandos");
    list.InsertGroup(-1, 7, "Edición", "2 Comandos");
    list.InsertGroup(-1, 9, "Vacío", "0 Comandos");
    const int groups[] = {7, 3, 7, -1, 3};
    for (int i = 0; i < 5; ++i) list.SetItemGroupId(list.InsertItem(i, CString(std::to_string(i))), groups[i]);
    list.EnableGroupView(c.groupView);
    // The second argument is the mask of bits to change and the third their values, so LVGS_NORMAL
    // clears both. The state is kept even while group view is off, as the first case reads it back
    // too.
    EXPECT_TRUE(list.SetGroupState(3, LVGS_COLLAPSED | LVGS_COLLAPSIBLE, c.firstGroupState));
    EXPECT_EQ(list.GetGroupState(3, LVGS_COLLAPSED), c.firstGroupState & LVGS_COLLAPSED) << c.what;
    const kv::ListViewData& data = kv::ListViewStateOf(list.m_hWnd);
    EXPECT_EQ(kv::ShownListRows(data), c.rows) << c.what;
    // The reverse lookup must agree with the row list. Header rows have no item to look up and are
    // skipped.
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      if (c.rows[r].item < 0) continue;
      EXPECT_EQ(kv::ShownRowOfItem(data, c.rows[r].item), int(r)) << c.what;
    }
  }
  CParent parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 1336));
  EXPECT_FALSE(list.SetGroupState(1, LVGS_COLLAPSED, LVGS_COLLAPSED));  // no such group
  EXPECT_EQ(list.GetGroupState(1, LVGS_COLLAPSED), 0u);
}

TEST(ListCtrlTest, ImageListsCutStripsAndMaskTheirColour) {
  CImageList images;
  // Pictures are 2 x 1, so each one is exactly two pixels; a vector of any other length does not
  // fit.
  ASSERT_TRUE(images.Create(2, 1, ILC_COLOR32 | ILC_MASK, 0, 4));
  EXPECT_EQ(images.Add({0xFF112233u, 0x00000000u}), 0);
  EXPECT_EQ(images.Add({0xFF112233u}), -1);  // the wrong size is refused
  EXPECT_EQ(images.AddStrip({}, RGB(255, 0, 255)), -1);
  EXPECT_EQ(images.GetImageCount(), 1);

  // A bitmap drawn in memory: its window-coloured half becomes transparent.
  CBitmap bitmap, ancho;
  // One bitmap is as wide as a picture; the other, at three pixels against two, cannot be cut into
  // whole pictures and is refused below.
  ASSERT_TRUE(bitmap.CreateBitmap(2, 1, 1, 32, nullptr));
  ASSERT_TRUE(ancho.CreateBitmap(3, 1, 1, 32, nullptr));
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap* before = dc.SelectObject(&bitmap);
  dc.SetPixel(0, 0, RGB(255, 255, 255));
  dc.SetPixel(1, 0, RGB(0x11, 0x22, 0x33));
  // The bitmap is taken out of the device context before the image list reads it.
  dc.SelectObject(before);
  EXPECT_EQ(images.Add(&bitmap, RGB(255, 255, 255)), 1);
  // The masked pixel keeps its colour and loses only its alpha, 0x00FFFFFF; the other becomes
  // fully opaque, 0xFF112233.
  EXPECT_EQ(images.Image(1), (std::vector<DWORD>{0x00FFFFFFu, 0xFF112233u}));
  EXPECT_EQ(images.Add(&ancho, RGB(255, 255, 255)), -1);
  EXPECT_EQ(images.Add(nullptr, RGB(255, 255, 255)), -1);
}

TEST(ListCtrlTest, OverlaysNameExistingPicturesOneToFifteen) {
  CImageList images;
  ASSERT_TRUE(images.Create(1, 1, ILC_COLOR32, 0, 0));
  images.Add({0xFF000000u});
  images.Add({0xFFFFFFFFu});
  struct Caso {
    int image, overlay;
    BOOL accepted;
  };
  // An overlay number must lie in 1 to 15 and the picture must exist. With two pictures, image 1
  // is the last accepted, so 2 and -1 are refused.
  const Caso casos[] = {{1, 1, TRUE}, {0, 15, TRUE}, {0, 0, FALSE}, {0, 16, FALSE}, {2, 3, FALSE}, {-1, 3, FALSE}};
  for (const Caso& c : casos) EXPECT_EQ(images.SetOverlayImage(c.image, c.overlay), c.accepted) << c.image << c.overlay;
  EXPECT_EQ(images.GetOverlayImage(1), 1);
  // Picture 0 is a valid overlay, so "none" has to be -1.
  EXPECT_EQ(images.GetOverlayImage(15), 0);
  EXPECT_EQ(images.GetOverlayImage(3), -1);
  EXPECT_EQ(images.GetOverlayImage(16), -1);
  // Removing index -1 empties the whole list.
  images.Remove(-1);
  EXPECT_EQ(images.GetOverlayImage(1), -1);  // no pictures, no overlays
}

// Two pixels: the picture red and opaque under an overlay pixel that is clear, then half-clear blue.
TEST(ListCtrlTest, AnItemsPictureIsFadedWhenCutAndCarriesItsOverlay) {
  CImageList images;
  ASSERT_TRUE(images.Create(2, 1, ILC_COLOR32, 0, 0));
  images.Add({0xFFFF0000u, 0xFFFF0000u});
  images.Add({0x00000000u, 0x800000FFu});
  // Picture 1 becomes overlay 2, to be asked for as 2 in the overlay bits of an item's state.
  images.SetOverlayImage(1, 2);
  struct Caso {
    UINT state;
    DWORD first, second;
  };
  // The overlay number sits from bit 8 up, so 2u << 8 asks for overlay 2. Its second pixel has
  // alpha 0x80 (128 of 255): over opaque red that leaves 127 of red, 0x7F, and adds 128 of blue,
  // 0x80, giving 0xFF7F0080. Its first pixel is clear and leaves the red alone. A cut item keeps
  // its colour while its alpha drops from 0xFF to 0x7F.
  const Caso casos[] = {
      {0, 0xFFFF0000u, 0xFFFF0000u},
      {LVIS_CUT, 0x7FFF0000u, 0x7FFF0000u},
      {2u << 8, 0xFFFF0000u, 0xFF7F0080u},
      {LVIS_CUT | 3u << 8, 0x7FFF0000u, 0x7FFF0000u},  // overlay 3 names no picture
  };
  for (const Caso& c : casos) {
    const std::vector<DWORD> picture = kv::ItemPicture(images, 0, c.state);
    ASSERT_EQ(picture.size(), 2u);
    EXPECT_EQ(picture[0], c.first) << std::hex << c.state;
    EXPECT_EQ(picture[1], c.second) << std::hex << c.state;
  }
}

}  // namespace

namespace {

TEST(ListCtrlTest, TheHeaderKeepsItsPicturesAndEachColumnsFormat) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 1222));
  list.InsertColumn(0, "Nombre", LVCFMT_LEFT, 150);
  list.InsertColumn(1, "", LVCFMT_CENTER, 40);
  CHeaderCtrl* header = list.GetHeaderCtrl();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetItemCount(), 2);
  CImageList pictures;
  pictures.Create(16, 16, ILC_COLOR32, 2, 0);
  // Setting a list returns the one it replaces, which is null the first time.
  EXPECT_EQ(header->SetImageList(&pictures), nullptr);
  EXPECT_EQ(header->GetImageList(), &pictures);
  EXPECT_EQ(list.GetImageList(LVSIL_SMALL), nullptr);  // the rows keep their own list
  HDITEM item{HDI_FORMAT | HDI_IMAGE, HDF_IMAGE | HDF_CENTER, 1};
  EXPECT_TRUE(header->SetItem(1, &item));
  // The picture index starts at -1 so that the 1 read back must have come from the header.
  HDITEM read{HDI_FORMAT | HDI_IMAGE, 0, -1};
  EXPECT_TRUE(header->GetItem(1, &read));
  EXPECT_EQ(read.fmt, HDF_IMAGE | HDF_CENTER);
  EXPECT_EQ(read.iImage, 1);
  // Only the picture is in the mask, so the format of 0 given here must not be stored.
  HDITEM onlyImage{HDI_IMAGE, 0, 0};
  EXPECT_TRUE(header->SetItem(0, &onlyImage));
  HDITEM first{HDI_FORMAT | HDI_IMAGE, -1, -1};
  header->GetItem(0, &first);
  EXPECT_EQ(first.fmt, LVCFMT_LEFT);  // the format outside the mask is left alone
  EXPECT_EQ(first.iImage, 0);
  // The columns are 0 and 1; index 2 is past the end.
  EXPECT_FALSE(header->SetItem(2, &item));
  CListCtrl icons;
  ASSERT_TRUE(icons.Create(WS_VISIBLE | LVS_ICON, CRect(0, 0, 300, 200), &parent, 1223));
  EXPECT_EQ(icons.GetHeaderCtrl(), nullptr);  // only report views have a header
  parent.DestroyWindow();
}

}  // namespace

namespace {

TEST(ListCtrlTest, TheFirstCellSplitsIntoPictureAndLabel) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 1224));
  list.InsertColumn(0, "Nombre", LVCFMT_LEFT, 150);
  list.InsertColumn(1, "", LVCFMT_CENTER, 40);
  list.InsertItem(0, "0");
  CRect cell, icon, label;
  ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_BOUNDS, cell));
  ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_ICON, icon));
  EXPECT_EQ(icon.Width(), 0);  // no pictures yet
  CImageList pictures;
  pictures.Create(16, 16, ILC_COLOR32, 1, 0);
  list.SetImageList(&pictures, LVSIL_SMALL);
  ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_ICON, icon));
  ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_LABEL, label));
  // The picture part is as wide as a small picture and starts a little inside the cell; the label
  // takes the rest, from the picture's right edge to the cell's.
  EXPECT_EQ(icon.Width(), 16);
  EXPECT_GT(icon.left, cell.left);
  EXPECT_EQ(label.left, icon.right);
  EXPECT_EQ(label.right, cell.right);
  EXPECT_EQ(icon.top, cell.top);
  CRect second;
  ASSERT_TRUE(list.GetSubItemRect(0, 1, LVIR_ICON, second));
  EXPECT_EQ(second.left, cell.right);  // other columns are whole cells
  parent.DestroyWindow();
}

TEST(ListCtrlTest, AColumnPutFirstLiesLeftmost) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 1225));
  list.InsertColumn(0, "Nombre", LVCFMT_LEFT, 150);
  list.InsertColumn(1, "", LVCFMT_CENTER, 40);
  list.InsertItem(0, "0");
  // The array lists column indexes from left to right, so column 1 is shown first. The indexes
  // themselves do not change: the name is still asked for as column 0, though it now starts where
  // column 1 ends, at 40.
  const int order[] = {1, 0};
  ASSERT_TRUE(ListView_SetColumnOrderArray(list.m_hWnd, 2, order));
  CRect name, second;
  ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_BOUNDS, name));
  ASSERT_TRUE(list.GetSubItemRect(0, 1, LVIR_BOUNDS, second));
  EXPECT_EQ(second.left, 0);
  EXPECT_EQ(second.Width(), 40);
  EXPECT_EQ(name.left, second.right);
  parent.DestroyWindow();
}

}  // namespace

namespace {

TEST(ListCtrlTest, ImageListsDrawOverWhatIsThere) {
  CImageList pictures;
  pictures.Create(4, 4, ILC_COLOR32 | ILC_MASK, 1, 0);
  std::vector<DWORD> half(16, 0x00000000u);  // transparent, but the left half blue
  // Pixels are stored row by row, so (x, y) is at y * 4 + x; x = 0 and 1 make the left half.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) half[std::size_t(y * 4 + x)] = 0xFF0000FFu;
  pictures.Add(half);
  CImageDC dc(10, 10);
  dc.FillSolidRect(CRect(0, 0, 10, 10), RGB(255, 255, 255));
  EXPECT_TRUE(pictures.Draw(&dc, 0, CPoint(3, 3), ILD_TRANSPARENT));
  // Drawn at (3, 3), the picture covers 3 to 6 both ways: columns 3 and 4 are blue, 5 and 6 clear,
  // and column 2 lies just outside.
  EXPECT_EQ(dc.GetPixel(3, 3), RGB(0, 0, 255));
  EXPECT_EQ(dc.GetPixel(4, 6), RGB(0, 0, 255));
  EXPECT_EQ(dc.GetPixel(5, 3), RGB(255, 255, 255));  // the transparent half leaves the white
  EXPECT_EQ(dc.GetPixel(2, 3), RGB(255, 255, 255));
  // One picture was added, so index 1 cannot be drawn.
  EXPECT_FALSE(pictures.Draw(&dc, 1, CPoint(0, 0), ILD_TRANSPARENT));
}

}  // namespace
