#pragma once
// The tree view: items with text, images, item data and children, expanded or not, one selected.
// The items live with the handle; the toolkit's tree shows them.
#include <map>
#include <vector>

#include "Platform/Ui/ListCtrl.h"

struct TREEITEM__;
using HTREEITEM = TREEITEM__*;
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));
inline HTREEITEM const TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD));

constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_EDITLABELS = 0x0008;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
constexpr DWORD TVS_CHECKBOXES = 0x0100;
constexpr DWORD TVS_INFOTIP = 0x0800;
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;
constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_PREVIOUS = 0x0002;
constexpr UINT TVGN_PARENT = 0x0003;
constexpr UINT TVGN_CHILD = 0x0004;
constexpr UINT TVGN_DROPHILITE = 0x0008;
constexpr UINT TVGN_CARET = 0x0009;
constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_DROPHILITED = 0x0008;
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVIS_EXPANDED = 0x0020;
// With TVS_CHECKBOXES an item's state image is its check box: 1 unchecked, 2 checked.
constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
constexpr int TVSIL_NORMAL = 0;
constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMICON = 0x0002;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
constexpr UINT TVHT_ONITEMINDENT = 0x0008;
constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;
constexpr UINT TVHT_ABOVE = 0x0100;
constexpr UINT TVHT_BELOW = 0x0200;
constexpr UINT TVHT_TORIGHT = 0x0400;
constexpr UINT TVHT_TOLEFT = 0x0800;

struct TVITEM {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPTSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
};
struct NMTREEVIEW {
  NMHDR hdr;
  UINT action;
  TVITEM itemOld;
  TVITEM itemNew;
  POINT ptDrag;
};
// TVN_BEGINLABELEDIT (TRUE refuses the edit) and TVN_ENDLABELEDIT (pszText null when cancelled;
// TRUE takes the new text).
struct NMTVDISPINFO {
  NMHDR hdr;
  TVITEM item;
};
constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_STATE = 0x0008;
// TVN_ITEMCHANGED: the user turned an item's check box (click on it, or Space on the selected item).
constexpr UINT TVN_ITEMCHANGED = TVN_FIRST - 19;
struct NMTVITEMCHANGE {
  NMHDR hdr;
  UINT uChanged;
  HTREEITEM hItem;
  UINT uStateNew;
  UINT uStateOld;
  LPARAM lParam;
};

// TVN_GETINFOTIP (trees with TVS_INFOTIP): the tip of the item under the mouse, written into the
// buffer of cchTextMax characters or given by pointing pszText at the parent's own text; an empty
// text shows none.
constexpr UINT TVN_GETINFOTIP = TVN_FIRST - 13;
constexpr int INFOTIPSIZE = 1024;
struct NMTVGETINFOTIP {
  NMHDR hdr;
  LPTSTR pszText;
  int cchTextMax;
  HTREEITEM hItem;
  LPARAM lParam;
};

class CTreeCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST) {
    return InsertItem(text, -1, -1, parent, after);
  }
  BOOL DeleteItem(HTREEITEM item);
  BOOL DeleteAllItems();
  UINT GetCount() const;
  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCTSTR text);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
  BOOL ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }
  BOOL SelectItem(HTREEITEM item);
  // Shows the item as the place a drag would drop on (null: none); the selection stays.
  BOOL SelectDropTarget(HTREEITEM item);
  BOOL Expand(HTREEITEM item, UINT code);
  UINT GetItemState(HTREEITEM item, UINT mask) const;
  // Sets the states under the mask: TVIS_BOLD, TVIS_EXPANDED and TVIS_STATEIMAGEMASK.
  BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
  BOOL GetCheck(HTREEITEM item) const { return (GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2; }
  BOOL SetCheck(HTREEITEM item, BOOL check = TRUE) {
    return SetItemState(item, (check ? 2u : 1u) << 12, TVIS_STATEIMAGEMASK);
  }
  BOOL EnsureVisible(HTREEITEM item);
  CImageList* SetImageList(CImageList* images, int kind);
  CImageList* GetImageList(int kind) const;
  // A new list (the caller's) holding one picture of the item, its image and its text on the
  // window colour, to drag; null for no item.
  CImageList* CreateDragImage(HTREEITEM item);
  BOOL SortChildren(HTREEITEM item);
  // The item under a client point and where on it (TVHT_ flags); none without a widget.
  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
  // Where an item is shown in client coordinates (its label alone with textOnly); FALSE when hidden.
  BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
  // Starts editing an item's label in the toolkit's own editor (TVN_BEGINLABELEDIT may refuse);
  // the result comes back as TVN_ENDLABELEDIT, so no editor is answered.
  CEdit* EditLabel(HTREEITEM item);
  // Ends the label edit under way, taking its text or dropping it; FALSE when none is.
  BOOL EndEditLabelNow(BOOL cancel);
};

namespace kv {

struct TreeItemData {
  CString text;
  DWORD_PTR data = 0;
  int image = -1;
  int selectedImage = -1;
  bool expanded = false;
  bool bold = false;
  UINT stateImage = 0;  // 0 none, else the check box (TVIS_STATEIMAGEMASK >> 12)
  HTREEITEM parent = nullptr;
  std::vector<HTREEITEM> children;
};
struct TreeViewData : ControlData {
  std::map<HTREEITEM, TreeItemData> items;
  std::vector<HTREEITEM> roots;
  HTREEITEM selected = nullptr;
  HTREEITEM dropTarget = nullptr;
  UINT_PTR nextItem = 0x1000;
  CImageList* images = nullptr;
};
TreeViewData& TreeViewStateOf(HWND hwnd);
// Selects an item as the user does and tells the parent (TVN_SELCHANGING may refuse, TVN_SELCHANGED).
bool ChangeTreeSelection(HWND tree, HTREEITEM item, UINT action);
// What only the widget knows: where its items are.
HTREEITEM TreeItemAt(HWND tree, CPoint point, UINT& flags);
bool TreeItemRect(HWND tree, HTREEITEM item, bool textOnly, CRect& rect);
// Moves what the widget shows sideways by a WM_HSCROLL code (line, page, either end).
void ScrollTreeSideways(HWND tree, UINT code);
// The widget's label editor: started on an item, ended taking or dropping its text.
bool EditTreeLabel(HWND tree, HTREEITEM item);
bool EndTreeLabelEdit(HWND tree, bool cancel);
// The widget shows the drop target highlighted from now on, the former one plain again.
void ShowTreeDropTarget(HWND tree, HTREEITEM former, HTREEITEM target);

}  // namespace kv

// The tree's own messages: WM_HSCROLL scrolls it sideways.
LRESULT TreeViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
