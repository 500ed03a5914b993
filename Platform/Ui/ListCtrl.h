#pragma once
// The list view (report, icon, small icon and list views) and image lists. Items, columns, item
// data, check boxes and selection live with the handle; the toolkit's list shows them.
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/HeaderCtrl.h"

constexpr DWORD LVS_ICON = 0x0000;
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SMALLICON = 0x0002;
constexpr DWORD LVS_LIST = 0x0003;
constexpr DWORD LVS_TYPEMASK = 0x0003;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_SORTASCENDING = 0x0010;
constexpr DWORD LVS_SORTDESCENDING = 0x0020;
constexpr DWORD LVS_AUTOARRANGE = 0x0100;
constexpr DWORD LVS_EDITLABELS = 0x0200;
constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
constexpr DWORD LVS_EX_SUBITEMIMAGES = 0x0002;
constexpr DWORD LVS_EX_CHECKBOXES = 0x0004;
constexpr DWORD LVS_EX_HEADERDRAGDROP = 0x0010;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;
constexpr DWORD LVS_EX_ONECLICKACTIVATE = 0x0040;
constexpr DWORD LVS_EX_UNDERLINEHOT = 0x0800;
constexpr DWORD LVS_EX_JUSTIFYCOLUMNS = 0x00200000;
constexpr DWORD LVS_EX_DOUBLEBUFFER = 0x00010000;
constexpr DWORD LVS_EX_AUTOSIZECOLUMNS = 0x10000000;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_CUT = 0x0004;
constexpr UINT LVIS_DROPHILITED = 0x0008;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr int LVNI_ALL = 0x0000;
constexpr int LVNI_FOCUSED = 0x0001;
constexpr int LVNI_SELECTED = 0x0002;
constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;
constexpr int LVCFMT_JUSTIFYMASK = 0x0003;
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;
constexpr int LVSIL_STATE = 2;
constexpr int ILC_MASK = 0x0001;
constexpr int ILC_COLOR32 = 0x0020;
constexpr int ILC_COLOR24 = 0x0018;
constexpr UINT ILD_TRANSPARENT = 0x0001;
constexpr UINT LVGS_NORMAL = 0x0000;
constexpr UINT LVGS_COLLAPSED = 0x0001;
constexpr UINT LVGS_COLLAPSIBLE = 0x0008;

class CBitmap;
class CDC;
using PFNLVCOMPARE = int (*)(LPARAM first, LPARAM second, LPARAM sortData);

struct NMLISTVIEW {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
};
using NMITEMACTIVATE = NMLISTVIEW;
struct LVITEM {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPTSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};
struct NMLVDISPINFO {
  NMHDR hdr;
  LVITEM item;
};
// A key pressed in the list (LVN_KEYDOWN): its virtual-key code.
struct NMLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};

// Pictures of one size for lists, trees and tool bars, from bitmap strips with a mask colour.
class CImageList {
 public:
  CImageList() = default;
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // A strip of pictures side by side (PNG bytes); pixels of the mask colour become transparent.
  int AddStrip(const std::vector<BYTE>& png, COLORREF mask);
  // One picture as 32-bit pixels (0xAARRGGBB), cx by cy.
  int Add(const std::vector<DWORD>& pixels);
  // Puts a picture of the same kind in place of image index; FALSE outside the list.
  BOOL Replace(int index, const std::vector<DWORD>& pixels);
  // A bitmap of the list's size; pixels of the mask colour become transparent.
  int Add(const CBitmap* bitmap, COLORREF mask);
  BOOL Remove(int index);
  // Makes a picture overlay 1 to 15, which item states name to draw it over their own picture.
  BOOL SetOverlayImage(int image, int overlay);
  // The picture of an overlay; -1 for none.
  int GetOverlayImage(int overlay) const;
  int GetImageCount() const { return int(m_images.size()); }
  CSize GetImageSize() const { return CSize(m_cx, m_cy); }
  const std::vector<DWORD>& Image(int index) const { return m_images.at(std::size_t(index)); }
  // Draws a picture with its top-left corner at the point, its transparent pixels left alone.
  BOOL Draw(CDC* dc, int index, POINT point, UINT style) const;
  BOOL DeleteImageList() {
    m_images.clear();
    return TRUE;
  }

  // ---- Dragging, one drag at a time as the platform has it (DragImage.cpp): a picture of a list
  // follows the mouse above every window from DragEnter until DragLeave or EndDrag. Points are
  // in the client coordinates of the window DragEnter names; the hot spot is the picture's pixel
  // under the mouse.
  BOOL BeginDrag(int image, CPoint hotSpot);
  static BOOL DragEnter(CWnd* lock, CPoint point);
  static BOOL DragMove(CPoint point);
  static BOOL DragLeave(CWnd* lock);
  static void EndDrag();

 private:
  int m_cx = 16;
  int m_cy = 16;
  std::vector<std::vector<DWORD>> m_images;
  std::vector<int> m_overlays;  // overlay n's picture at n - 1
};

constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_ICON = 1;
constexpr int LVIR_LABEL = 2;

class CListCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  DWORD SetExtendedStyle(DWORD style);
  DWORD GetExtendedStyle() const;
  int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL DeleteColumn(int column);
  int GetColumnWidth(int column) const;
  // The rectangle of a cell in client coordinates: the whole cell (LVIR_BOUNDS), or in the first
  // column the item's picture (LVIR_ICON) or its label (LVIR_LABEL).
  BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
  BOOL SetColumnWidth(int column, int width);
  int GetColumnCount() const;
  int InsertItem(int index, LPCTSTR text, int image = -1);
  BOOL SetItemText(int item, int subItem, LPCTSTR text);
  CString GetItemText(int item, int subItem) const;
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  BOOL SetItemImage(int item, int image);
  int GetItemImage(int item) const;
  // A picture of the small list in a cell of the report view past the first (-1: none).
  BOOL SetSubItemImage(int item, int subItem, int image);
  int GetSubItemImage(int item, int subItem) const;
  BOOL GetCheck(int item) const;
  BOOL SetCheck(int item, BOOL check = TRUE);
  int GetNextItem(int start, int flags) const;
  UINT GetSelectedCount() const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& position) const;
  BOOL EnsureVisible(int item, BOOL partialOk);
  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR sortData);
  CImageList* SetImageList(CImageList* images, int kind);
  CImageList* GetImageList(int kind) const;
  // A new list (the caller's) holding the item's picture of the normal list, to drag; upperLeft
  // takes where the picture is shown. Null for an item without one.
  CImageList* CreateDragImage(int item, LPPOINT upperLeft);
  COLORREF SetTextColor(COLORREF color);
  COLORREF SetTextBkColor(COLORREF color);
  BOOL SetBkColor(COLORREF color);
  // Per-item colours, as a custom-draw handler gives them (CLR_DEFAULT for the view's own).
  void SetItemColors(int item, COLORREF text, COLORREF background);
  // The text colour of one cell of the report view, as a custom-draw handler gives it per column
  // (CLR_DEFAULT: the item's).
  BOOL SetCellTextColor(int item, int subItem, COLORREF color);
  COLORREF GetCellTextColor(int item, int subItem) const;
  // The background of one cell, likewise (CLR_DEFAULT: the row's); a selected row keeps its own.
  BOOL SetCellBkColor(int item, int subItem, COLORREF color);
  COLORREF GetCellBkColor(int item, int subItem) const;
  // The distance between neighbouring icons of the icon view; answers the previous one. A side of
  // 0 or less takes the toolkit's own.
  CSize SetIconSpacing(int cx, int cy);
  CSize GetIconSpacing() const;
  // Starts editing an item's label in place (the toolkit's editor); null without one.
  CEdit* EditLabel(int item);
  CHeaderCtrl* GetHeaderCtrl() const;
  // Group view: items under headed groups. The toolkit's list has no groups: each group shows as a
  // header row above its items (none for an empty group), a collapsed one without its items; items
  // in no group follow the groups.
  BOOL EnableGroupView(BOOL enable);
  BOOL IsGroupViewEnabled() const;
  // Inserts a group before index (-1: at the end); its position, or -1 when the id is taken.
  int InsertGroup(int index, int id, LPCTSTR header, LPCTSTR subtitle);
  void RemoveAllGroups();
  int GetGroupCount() const;
  BOOL GetGroupInfo(int id, CString& header, CString& subtitle) const;
  BOOL SetGroupSubtitle(int id, LPCTSTR subtitle);
  BOOL SetGroupTask(int id, LPCTSTR task);
  BOOL SetItemGroupId(int item, int group);
  int GetItemGroupId(int item) const;  // -1 outside any group
  // LVGS_ bits of a group; a click on a collapsible group's header row collapses or expands it.
  BOOL SetGroupState(int id, UINT mask, UINT state);
  UINT GetGroupState(int id, UINT mask) const;

 private:
  mutable CHeaderCtrl m_header;
};

constexpr COLORREF CLR_DEFAULT = 0xFF000000;
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

namespace kv {

struct ListViewColumn {
  CString heading;
  int format = LVCFMT_LEFT;  // with HDF_IMAGE the header shows the column's picture
  int width = 60;
  int headerImage = -1;      // in the header's image list
};
struct ListViewItem {
  std::vector<CString> texts;  // one per column; the first is the label
  DWORD_PTR data = 0;
  int image = -1;
  UINT state = 0;              // LVIS_ bits, and the check state in the state-image bits
  COLORREF text = CLR_DEFAULT;
  COLORREF background = CLR_DEFAULT;
  std::vector<COLORREF> cellText;  // by column; missing or CLR_DEFAULT: the item's colour
  std::vector<COLORREF> cellBack;  // likewise for the background
  std::vector<int> cellImages;     // by column past the first; missing or -1: none
  int group = -1;
};
struct ListViewGroup {
  int id = 0;
  CString header;
  CString subtitle;
  UINT state = LVGS_NORMAL;
  CString task;  // a link's text after the subtitle
};
struct ListViewData : ControlData {
  std::vector<ListViewColumn> columns;
  std::vector<ListViewItem> items;
  DWORD extendedStyle = 0;
  CImageList* images[3] = {nullptr, nullptr, nullptr};
  CImageList* headerImages = nullptr;
  COLORREF textColor = CLR_DEFAULT;
  COLORREF textBackground = CLR_DEFAULT;
  COLORREF background = CLR_DEFAULT;
  std::vector<ListViewGroup> groups;
  bool groupView = false;
  CSize iconSpacing{0, 0};
};
ListViewData& ListViewStateOf(HWND hwnd);
// A row the widget shows: an item, or the header of a group (item -1, group its index).
struct ListViewRow {
  int item = -1;
  int group = -1;
  bool operator==(const ListViewRow&) const = default;
};
std::vector<ListViewRow> ShownListRows(const ListViewData& data);
// The widget's row of an item, -1 when a collapsed group hides it.
int ShownRowOfItem(const ListViewData& data, int item);
// Changes an item's state as the user does (toolkit events) and tells the parent (LVN_ITEMCHANGED).
void ChangeListItemState(HWND list, int item, UINT state, UINT mask);

}  // namespace kv
