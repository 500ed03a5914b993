/*
 * Keeps a tree's items in a map from handle to entry, with the order of siblings held apart in the
 * roots list and in each entry's children list. Insertion, deletion and sorting must keep map and
 * lists in step, since the lookups rely on each listed handle having an entry. CTreeCtrl's methods
 * change this state first and then have the widget refreshed through kv::RefreshPeer. Selection
 * and expansion also notify the parent window, which can refuse a new selection but not an
 * expansion.
 */
#include "Platform/Ui/TreeCtrl.h"

#include <algorithm>
#include <utility>

#include "Platform/Ui/UiState.h"

namespace kv {

TreeViewData& TreeViewStateOf(HWND hwnd) { return ControlStateOf<TreeViewData>(hwnd); }

// Null clears the selection and an unknown handle fails. Choosing the item already selected
// succeeds without any notification.
bool ChangeTreeSelection(HWND tree, HTREEITEM item, UINT action) {
  TreeViewData& data = TreeViewStateOf(tree);
  if (item && !data.items.contains(item)) return false;
  const HTREEITEM old = data.selected;
  if (old == item) return true;
  NMTREEVIEW change{};
  change.action = action;
  change.itemOld.hItem = old;
  change.itemNew.hItem = item;
  if (old) change.itemOld.lParam = LPARAM(data.items[old].data);
  if (item) change.itemNew.lParam = LPARAM(data.items[item].data);
  change.hdr.code = TVN_SELCHANGING;
  // A nonzero answer to TVN_SELCHANGING refuses the change, so nothing may be stored before this
  // point.
  if (NotifyParent(tree, change.hdr)) return false;  // the parent keeps the old selection
  // Stored before TVN_SELCHANGED goes out, so a handler that asks for the selection gets the new
  // item.
  TreeViewStateOf(tree).selected = item;
  change.hdr.code = TVN_SELCHANGED;
  NotifyParent(tree, change.hdr);
  return true;
}

}  // namespace kv

LRESULT TreeViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_HSCROLL) return kv::GenericWindowProc(hwnd, message, wParam, lParam);
  // The low word of wParam holds the scroll request.
  kv::ScrollTreeSideways(hwnd, LOWORD(DWORD(wParam)));
  return 0;
}

using kv::TreeViewStateOf;

namespace {

// Null and TVI_ROOT both mean the top level. An unknown parent gives a null result, which callers
// taking a handle from outside must check.
std::vector<HTREEITEM>* SiblingsOf(kv::TreeViewData& data, HTREEITEM parent) {
  if (!parent || parent == TVI_ROOT) return &data.roots;
  auto found = data.items.find(parent);
  return found == data.items.end() ? nullptr : &found->second.children;
}

// Removes an item and everything below it, children first, and clears the selection or drop target
// if it was among them, without notifying the parent. It does not take the item out of its
// parent's list: DeleteItem does that beforehand.
void Erase(kv::TreeViewData& data, HTREEITEM item) {
  auto found = data.items.find(item);
  if (found == data.items.end()) return;
  // Copied so that the loop does not depend on the map while the recursive calls erase from it.
  const std::vector<HTREEITEM> children = found->second.children;
  for (HTREEITEM child : children) Erase(data, child);
  if (data.selected == item) data.selected = nullptr;
  if (data.dropTarget == item) data.dropTarget = nullptr;
  data.items.erase(item);
}

}  // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TREEVIEW, "", style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  if (!IsWindow(m_hWnd)) return nullptr;
  kv::TreeViewData& data = TreeViewStateOf(m_hWnd);
  std::vector<HTREEITEM>* siblings = SiblingsOf(data, parent);
  if (!siblings) return nullptr;
  // Handles are numbers counted up by 4, used as keys and never dereferenced here. The counter
  // does not go back on deletion, so an old handle does not come to mean a newer item.
  const HTREEITEM item = reinterpret_cast<HTREEITEM>(data.nextItem);
  data.nextItem += 4;
  kv::TreeItemData entry;
  entry.text = text ? text : "";
  entry.image = image;
  // A negative selected image means the same picture in both states.
  entry.selectedImage = selectedImage < 0 ? image : selectedImage;
  // Top-level items store a null parent, which ends upward walks and leads SiblingsOf back to the
  // roots.
  entry.parent = parent == TVI_ROOT ? nullptr : parent;
  // State image 1 is the unchecked box, 2 the checked one.
  if (GetStyle() & TVS_CHECKBOXES) entry.stateImage = 1;
  std::size_t at = siblings->size();
  if (after == TVI_FIRST) {
    at = 0;
  } else if (after == TVI_SORT) {
    // Goes past texts that are equal without regard to case, so a new item follows its equals:
    // "apple" put among "Apple" and "Pear" lands at 1. The siblings must already be in order for
    // the place to be right.
    at = 0;
    while (at < siblings->size() && data.items[(*siblings)[at]].text.CompareNoCase(entry.text) <= 0) ++at;
  } else if (after != TVI_LAST) {
    // The new item goes right behind the given sibling; a handle not found at this level leaves it
    // at the end.
    const auto found = std::find(siblings->begin(), siblings->end(), after);
    if (found != siblings->end()) at = std::size_t(found - siblings->begin()) + 1;
  }
  siblings->insert(siblings->begin() + std::ptrdiff_t(at), item);
  data.items.emplace(item, std::move(entry));
  kv::RefreshPeer(m_hWnd);
  return item;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  kv::TreeViewData& data = TreeViewStateOf(m_hWnd);
  if (item == TVI_ROOT) return DeleteAllItems();
  auto found = data.items.find(item);
  if (found == data.items.end()) return FALSE;
  // Unlinked before Erase, because the parent is read from the entry that Erase removes.
  if (std::vector<HTREEITEM>* siblings = SiblingsOf(data, found->second.parent)) std::erase(*siblings, item);
  Erase(data, item);
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  kv::TreeViewData& data = TreeViewStateOf(m_hWnd);
  // Clears the state in one go instead of item by item; nextItem stays, so handles given out
  // earlier find nothing later.
  data.items.clear();
  data.roots.clear();
  data.selected = nullptr;
  data.dropTarget = nullptr;
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

// The map holds the items of all levels, so those under collapsed parents count too.
UINT CTreeCtrl::GetCount() const { return UINT(TreeViewStateOf(m_hWnd).items.size()); }

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  const auto& items = TreeViewStateOf(m_hWnd).items;
  const auto found = items.find(item);
  return found == items.end() ? CString() : found->second.text;
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
  auto& items = TreeViewStateOf(m_hWnd).items;
  auto found = items.find(item);
  if (found == items.end()) return FALSE;
  found->second.text = text ? text : "";
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  const auto& items = TreeViewStateOf(m_hWnd).items;
  const auto found = items.find(item);
  // 0 stands both for an unknown item and for one whose data is 0.
  return found == items.end() ? 0 : found->second.data;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR value) {
  auto& items = TreeViewStateOf(m_hWnd).items;
  auto found = items.find(item);
  if (found == items.end()) return FALSE;
  found->second.data = value;
  return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  const auto& items = TreeViewStateOf(m_hWnd).items;
  const auto found = items.find(item);
  if (found == items.end()) return FALSE;
  image = found->second.image;
  selectedImage = found->second.selectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  auto& items = TreeViewStateOf(m_hWnd).items;
  auto found = items.find(item);
  if (found == items.end()) return FALSE;
  found->second.image = image;
  found->second.selectedImage = selectedImage;
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
  kv::TreeViewData& data = TreeViewStateOf(m_hWnd);
  // These three codes concern the whole tree and ignore the item passed in; the codes further down
  // need a known one.
  switch (code) {
    case TVGN_ROOT: return data.roots.empty() ? nullptr : data.roots.front();
    case TVGN_CARET: return data.selected;
    case TVGN_DROPHILITE: return data.dropTarget;
    default: break;
  }
  auto found = data.items.find(item);
  if (found == data.items.end()) return nullptr;
  if (code == TVGN_CHILD) return found->second.children.empty() ? nullptr : found->second.children.front();
  if (code == TVGN_PARENT) return found->second.parent;
  // Not null here: a parent exists when its child is inserted, and deleting it removes its
  // children as well.
  const std::vector<HTREEITEM>* siblings = SiblingsOf(data, found->second.parent);
  const auto at = std::find(siblings->begin(), siblings->end(), item);
  if (code == TVGN_NEXT) return at + 1 < siblings->end() ? *(at + 1) : nullptr;
  if (code == TVGN_PREVIOUS) return at != siblings->begin() ? *(at - 1) : nullptr;
  return nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
  // Null deselects. The result is FALSE for an unknown item or when the parent refuses, and the
  // refresh follows in either case.
  const bool done = kv::ChangeTreeSelection(m_hWnd, item, 0);
  kv::RefreshPeer(m_hWnd);
  return done;
}

// The widget is told directly, not rebuilt: it may be running the drag whose target this is.
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM item) {
  kv::TreeViewData& data = TreeViewStateOf(m_hWnd);
  if (item && !data.items.contains(item)) return FALSE;
  if (data.dropTarget == item) return TRUE;
  // The new target is stored before the widget hears of it, and the former one is passed along
  // with it.
  const HTREEITEM former = std::exchange(data.dropTarget, item);
  kv::ShowTreeDropTarget(m_hWnd, former, item);
  return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  auto& items = TreeViewStateOf(m_hWnd).items;
  auto found = items.find(item);
  if (found == items.end()) return FALSE;
  // A toggle looks at the present state; a code other than TVE_EXPAND or TVE_TOGGLE collapses.
  const bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !found->second.expanded);
  // An item already in the wanted state succeeds without a notification or a refresh.
  if (found->second.expanded == expand) return TRUE;
  found->second.expanded = expand;
  NMTREEVIEW change{};
  change.hdr.code = TVN_ITEMEXPANDED;
  change.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
  change.itemNew.hItem = item;
  change.itemNew.state = expand ? TVIS_EXPANDED : 0;
  change.itemNew.lParam = LPARAM(found->second.data);
  kv::NotifyParent(m_hWnd, change.hdr);
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
  const kv::TreeViewData& data = TreeViewStateOf(m_hWnd);
  const auto found = data.items.find(item);
  if (found == data.items.end()) return 0;
  UINT state = 0;
  if (found->second.expanded) state |= TVIS_EXPANDED;
  if (found->second.bold) state |= TVIS_BOLD;
  if (data.selected == item) state |= TVIS_SELECTED;
  if (data.dropTarget == item) state |= TVIS_DROPHILITED;
  // The state image index sits in bits 12 to 15: index 2 becomes 0x2000, and SetItemState shifts
  // it back down by 12.
  state |= (found->second.stateImage & 0xF) << 12;
  return state & mask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  auto& items = TreeViewStateOf(m_hWnd).items;
  const auto found = items.find(item);
  if (found == items.end()) return FALSE;
  // Goes through Expand so that the parent is notified as for any other expansion.
  if (mask & TVIS_EXPANDED) Expand(item, (state & TVIS_EXPANDED) ? TVE_EXPAND : TVE_COLLAPSE);
  // Both flags are true only for a bit that the mask selects and whose value differs, so setting
  // the same state again causes no refresh.
  const bool bold = (mask & TVIS_BOLD) && found->second.bold != ((state & TVIS_BOLD) != 0);
  const bool stateImage = (mask & TVIS_STATEIMAGEMASK) && found->second.stateImage != ((state & TVIS_STATEIMAGEMASK) >> 12);
  if (bold) found->second.bold = (state & TVIS_BOLD) != 0;
  if (stateImage) found->second.stateImage = (state & TVIS_STATEIMAGEMASK) >> 12;
  if (bold || stateImage) kv::RefreshPeer(m_hWnd);
  return TRUE;
}

// The climb starts at the item's parent, so the item itself is not expanded. Each ancestor that
// was closed sends its own TVN_ITEMEXPANDED, the nearest first.
BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
  // Every collapsed ancestor opens, as the original control does.
  for (HTREEITEM parent = GetParentItem(item); parent; parent = GetParentItem(parent)) Expand(parent, TVE_EXPAND);
  return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int) {
  CImageList* previous = TreeViewStateOf(m_hWnd).images;
  // Only the pointer is kept, so the list must outlive its use by the tree; the previous one goes
  // back to the caller.
  TreeViewStateOf(m_hWnd).images = images;
  kv::RefreshPeer(m_hWnd);
  return previous;
}

CImageList* CTreeCtrl::GetImageList(int) const { return TreeViewStateOf(m_hWnd).images; }

BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
  kv::TreeViewData& data = TreeViewStateOf(m_hWnd);
  std::vector<HTREEITEM>* children = SiblingsOf(data, item);
  if (!children) return FALSE;
  // Sorts one level only, the roots for null or TVI_ROOT, and leaves deeper levels alone. The sort
  // is stable, so texts differing only in case keep their order.
  std::stable_sort(children->begin(), children->end(),
                   [&](HTREEITEM a, HTREEITEM b) { return data.items[a].text.CompareNoCase(data.items[b].text) < 0; });
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  UINT where = 0;
  const HTREEITEM item = kv::TreeItemAt(m_hWnd, point, where);
  if (flags) *flags = where;
  return item;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
  CRect shown;
  // On failure the caller's rectangle stays untouched.
  if (!rect || !kv::TreeItemRect(m_hWnd, item, textOnly, shown)) return FALSE;
  *rect = shown;
  return TRUE;
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM item) {
  if (IsWindow(m_hWnd) && TreeViewStateOf(m_hWnd).items.contains(item)) kv::EditTreeLabel(m_hWnd, item);
  return nullptr;
}

BOOL CTreeCtrl::EndEditLabelNow(BOOL cancel) { return IsWindow(m_hWnd) && kv::EndTreeLabelEdit(m_hWnd, cancel != FALSE); }
