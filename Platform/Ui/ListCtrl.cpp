#include "Platform/Ui/ListCtrl.h"

#include <algorithm>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/Premultiply.h"
#include "Platform/Ui/GroupedIconPane.h"
#include "Platform/Ui/ListColumnOrder.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {

ListViewData& ListViewStateOf(HWND hwnd) { return ControlStateOf<ListViewData>(hwnd); }

std::vector<ListViewRow> ShownListRows(const ListViewData& data) {
  std::vector<ListViewRow> rows;
  rows.reserve(data.items.size() + data.groups.size());
  if (!data.groupView || data.groups.empty()) {
    for (std::size_t i = 0; i < data.items.size(); ++i) rows.push_back(ListViewRow{int(i), -1});
    return rows;
  }
  std::vector<bool> placed(data.items.size(), false);
  for (std::size_t g = 0; g < data.groups.size(); ++g) {
    const ListViewGroup& group = data.groups[g];
    bool headed = false;
    for (std::size_t i = 0; i < data.items.size(); ++i) {
      if (data.items[i].group != group.id || placed[i]) continue;
      placed[i] = true;
      if (!headed) rows.push_back(ListViewRow{-1, int(g)});
      headed = true;
      if (!(group.state & LVGS_COLLAPSED)) rows.push_back(ListViewRow{int(i), int(g)});
    }
  }
  for (std::size_t i = 0; i < data.items.size(); ++i)
    if (!placed[i]) rows.push_back(ListViewRow{int(i), -1});
  return rows;
}

int ShownRowOfItem(const ListViewData& data, int item) {
  if (!data.groupView || data.groups.empty()) return item >= 0 && item < int(data.items.size()) ? item : -1;
  const std::vector<ListViewRow> rows = ShownListRows(data);
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (rows[r].item == item) return int(r);
  return -1;
}

namespace {

constexpr UINT StateImage(int index) { return UINT(index) << 12; }

LRESULT NotifyItem(HWND list, UINT code, int item, UINT oldState, UINT newState) {
  NMLISTVIEW change{};
  change.hdr.code = code;
  change.iItem = item;
  change.uOldState = oldState;
  change.uNewState = newState;
  change.uChanged = LVIF_STATE;
  const ListViewData& data = ListViewStateOf(list);
  if (item >= 0 && item < int(data.items.size())) change.lParam = LPARAM(data.items[std::size_t(item)].data);
  return NotifyParent(list, change.hdr);
}

// The parent refuses a change by answering LVN_ITEMCHANGING with a non-zero value.
bool Refused(HWND list, int item, UINT oldState, UINT newState) {
  return NotifyItem(list, LVN_ITEMCHANGING, item, oldState, newState) != 0;
}

DWORD StyleOf(HWND hwnd) {
  const WindowRecord* record = FindRecord(hwnd);
  return record ? record->style : 0;
}

}  // namespace

void ChangeListItemState(HWND list, int item, UINT state, UINT mask) {
  ListViewData& data = ListViewStateOf(list);
  const int count = int(data.items.size());
  const int first = item < 0 ? 0 : item, last = item < 0 ? count - 1 : item;
  if (item >= count) return;
  std::vector<std::pair<int, std::pair<UINT, UINT>>> changes;
  // One selected item at most in a single-selection view.
  if ((StyleOf(list) & LVS_SINGLESEL) && (mask & LVIS_SELECTED) && (state & LVIS_SELECTED) && item >= 0)
    for (int i = 0; i < count; ++i)
      if (i != item && (data.items[std::size_t(i)].state & LVIS_SELECTED)) {
        const UINT old = data.items[std::size_t(i)].state;
        if (Refused(list, i, old, old & ~LVIS_SELECTED)) continue;
        data.items[std::size_t(i)].state &= ~LVIS_SELECTED;
        changes.push_back({i, {old, data.items[std::size_t(i)].state}});
      }
  // One focused item at most.
  if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED) && item >= 0)
    for (int i = 0; i < count; ++i)
      if (i != item) data.items[std::size_t(i)].state &= ~LVIS_FOCUSED;
  for (int i = first; i <= last; ++i) {
    const UINT old = data.items[std::size_t(i)].state;
    const UINT now = (old & ~mask) | (state & mask);
    if (now == old) continue;
    if (Refused(list, i, old, now)) continue;
    data.items[std::size_t(i)].state = now;
    changes.push_back({i, {old, now}});
  }
  for (const auto& [index, states] : changes) NotifyItem(list, LVN_ITEMCHANGED, index, states.first, states.second);
}

}  // namespace kv

using kv::ListViewStateOf;

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
  m_cx = cx;
  m_cy = cy;
  m_images.clear();
  m_overlays.clear();
  return cx > 0 && cy > 0;
}

int CImageList::Add(const std::vector<DWORD>& pixels) {
  if (pixels.size() != std::size_t(m_cx) * std::size_t(m_cy)) return -1;
  m_images.push_back(pixels);
  return int(m_images.size()) - 1;
}

BOOL CImageList::Replace(int index, const std::vector<DWORD>& pixels) {
  if (index < 0 || index >= GetImageCount() || pixels.size() != std::size_t(m_cx) * std::size_t(m_cy)) return FALSE;
  m_images[std::size_t(index)] = pixels;
  return TRUE;
}

int CImageList::Add(const CBitmap* bitmap, COLORREF mask) {
  BITMAP info{};
  if (!bitmap || !bitmap->GetBitmap(&info) || info.bmWidth != m_cx || info.bmHeight != m_cy) return -1;
  std::vector<DWORD> pixels(std::size_t(m_cx) * std::size_t(m_cy));
  const DWORD bytes = DWORD(pixels.size() * sizeof(DWORD));
  if (bitmap->GetBitmapBits(bytes, pixels.data()) != bytes) return -1;
  const DWORD transparent = (DWORD(GetRValue(mask)) << 16) | (DWORD(GetGValue(mask)) << 8) | GetBValue(mask);
  for (DWORD& p : pixels) p = (p & 0xFFFFFF) == transparent ? (p & 0xFFFFFF) : (p | 0xFF000000);
  m_images.push_back(std::move(pixels));  // a list of large pictures must not copy each twice
  return int(m_images.size()) - 1;
}

int CImageList::AddStrip(const std::vector<BYTE>& png, COLORREF mask) {
  // The toolkit says so on the output for a handler added twice.
  static const bool handlers =
      (wxImage::FindHandler(wxBITMAP_TYPE_PNG) || (wxImage::AddHandler(new wxPNGHandler), true));
  (void)handlers;
  wxMemoryInputStream stream(png.data(), png.size());
  wxImage strip;
  if (png.empty() || !strip.LoadFile(stream, wxBITMAP_TYPE_PNG) || strip.GetHeight() < m_cy) return -1;
  const int first = GetImageCount();
  // The strip's rows below the images' height are left out.
  if (strip.GetHeight() > m_cy) strip.Resize(wxSize(strip.GetWidth(), m_cy), wxPoint(0, 0));
  for (int left = 0; left + m_cx <= strip.GetWidth(); left += m_cx) m_images.push_back(kv::FromWxImage(strip, left, m_cx, mask));
  return first;
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT) const {
  if (!dc || index < 0 || index >= GetImageCount()) return FALSE;
  std::vector<DWORD> premultiplied = Image(index);
  BYTE* bgra = reinterpret_cast<BYTE*>(premultiplied.data());
  kv::gdi::PremultiplyAlpha(bgra, premultiplied.size());
  return dc->StretchPixels(point.x, point.y, m_cx, m_cy, bgra, m_cx, m_cy, true);
}

BOOL CImageList::SetOverlayImage(int image, int overlay) {
  constexpr int kMaxOverlay = 15;  // the four bits of an item state's overlay mask
  if (image < 0 || image >= GetImageCount() || overlay < 1 || overlay > kMaxOverlay) return FALSE;
  if (int(m_overlays.size()) < overlay) m_overlays.resize(std::size_t(overlay), -1);
  m_overlays[std::size_t(overlay - 1)] = image;
  return TRUE;
}

int CImageList::GetOverlayImage(int overlay) const {
  return overlay >= 1 && overlay <= int(m_overlays.size()) ? m_overlays[std::size_t(overlay - 1)] : -1;
}

BOOL CImageList::Remove(int index) {
  if (index == -1) {
    m_images.clear();
    m_overlays.clear();
    return TRUE;
  }
  if (index < 0 || index >= GetImageCount()) return FALSE;
  m_images.erase(m_images.begin() + index);
  return TRUE;
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_LISTVIEW, "", style, rect, parent, id);
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  const DWORD previous = data.extendedStyle;
  data.extendedStyle = style;
  if ((style & LVS_EX_CHECKBOXES) && !(previous & LVS_EX_CHECKBOXES))
    for (kv::ListViewItem& item : data.items)
      if (!(item.state & LVIS_STATEIMAGEMASK)) item.state |= (1u << 12);
  kv::RefreshPeer(m_hWnd);
  return previous;
}

DWORD CListCtrl::GetExtendedStyle() const { return ListViewStateOf(m_hWnd).extendedStyle; }

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  column = std::clamp(column, 0, int(data.columns.size()));
  data.columns.insert(data.columns.begin() + column, kv::ListViewColumn{heading ? heading : "", format, width < 0 ? 60 : width});
  for (kv::ListViewItem& item : data.items)
    if (int(item.texts.size()) > column) item.texts.insert(item.texts.begin() + column, CString());
  kv::RefreshPeer(m_hWnd);
  return column;
}

BOOL CListCtrl::DeleteColumn(int column) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (column < 0 || column >= int(data.columns.size())) return FALSE;
  data.columns.erase(data.columns.begin() + column);
  for (kv::ListViewItem& item : data.items)
    if (int(item.texts.size()) > column) item.texts.erase(item.texts.begin() + column);
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const {
  const kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (column < 0 || column >= int(data.columns.size())) return 0;
  if (const wxListCtrl* list = dynamic_cast<wxListCtrl*>(GetWidget()); list && list->InReportView())
    return list->GetColumnWidth(kv::ShownListColumn(m_hWnd, column));
  return data.columns[std::size_t(column)].width;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (column < 0 || column >= int(data.columns.size())) return FALSE;
  data.columns[std::size_t(column)].width = width;
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

int CListCtrl::GetColumnCount() const { return int(ListViewStateOf(m_hWnd).columns.size()); }

int CListCtrl::InsertItem(int index, LPCTSTR text, int image) {
  if (!IsWindow(m_hWnd)) return -1;
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  index = std::clamp(index, 0, int(data.items.size()));
  kv::ListViewItem item;
  item.texts.push_back(text ? text : "");
  item.image = image;
  if (data.extendedStyle & LVS_EX_CHECKBOXES) item.state |= (1u << 12);
  data.items.insert(data.items.begin() + index, std::move(item));
  kv::RefreshPeer(m_hWnd);
  return index;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (item < 0 || item >= int(data.items.size()) || subItem < 0) return FALSE;
  auto& texts = data.items[std::size_t(item)].texts;
  if (int(texts.size()) <= subItem) texts.resize(std::size_t(subItem) + 1);
  texts[std::size_t(subItem)] = text ? text : "";
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  const kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (item < 0 || item >= int(data.items.size()) || subItem < 0) return CString();
  const auto& texts = data.items[std::size_t(item)].texts;
  return subItem < int(texts.size()) ? texts[std::size_t(subItem)] : CString();
}

BOOL CListCtrl::DeleteItem(int item) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (item < 0 || item >= int(data.items.size())) return FALSE;
  NMLISTVIEW deleted{};
  deleted.hdr.code = LVN_DELETEITEM;
  deleted.iItem = item;
  deleted.lParam = LPARAM(data.items[std::size_t(item)].data);
  kv::NotifyParent(m_hWnd, deleted.hdr);
  kv::ListViewData& after = ListViewStateOf(m_hWnd);
  if (item < int(after.items.size())) after.items.erase(after.items.begin() + item);
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  NMLISTVIEW all{};
  all.hdr.code = LVN_DELETEALLITEMS;
  all.iItem = -1;
  kv::NotifyParent(m_hWnd, all.hdr);
  ListViewStateOf(m_hWnd).items.clear();
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

int CListCtrl::GetItemCount() const { return int(ListViewStateOf(m_hWnd).items.size()); }

BOOL CListCtrl::SetItemData(int item, DWORD_PTR value) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (item < 0 || item >= int(data.items.size())) return FALSE;
  data.items[std::size_t(item)].data = value;
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  const kv::ListViewData& data = ListViewStateOf(m_hWnd);
  return item >= 0 && item < int(data.items.size()) ? data.items[std::size_t(item)].data : 0;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  if (item >= GetItemCount()) return FALSE;
  kv::ChangeListItemState(m_hWnd, item, state, mask);
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  const kv::ListViewData& data = ListViewStateOf(m_hWnd);
  return item >= 0 && item < int(data.items.size()) ? data.items[std::size_t(item)].state & mask : 0;
}

BOOL CListCtrl::SetItemImage(int item, int image) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (item < 0 || item >= int(data.items.size())) return FALSE;
  data.items[std::size_t(item)].image = image;
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

BOOL CListCtrl::SetSubItemImage(int item, int subItem, int image) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (item < 0 || item >= int(data.items.size()) || subItem < 1 || subItem >= int(data.columns.size())) return FALSE;
  std::vector<int>& images = data.items[std::size_t(item)].cellImages;
  if (int(images.size()) <= subItem) images.resize(std::size_t(subItem) + 1, -1);
  images[std::size_t(subItem)] = image;
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

int CListCtrl::GetSubItemImage(int item, int subItem) const {
  const kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (item < 0 || item >= int(data.items.size()) || subItem < 1) return -1;
  const std::vector<int>& images = data.items[std::size_t(item)].cellImages;
  return subItem < int(images.size()) ? images[std::size_t(subItem)] : -1;
}

int CListCtrl::GetItemImage(int item) const {
  const kv::ListViewData& data = ListViewStateOf(m_hWnd);
  return item >= 0 && item < int(data.items.size()) ? data.items[std::size_t(item)].image : -1;
}

BOOL CListCtrl::GetCheck(int item) const { return ((GetItemState(item, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1; }

BOOL CListCtrl::SetCheck(int item, BOOL check) {
  return SetItemState(item, kv::StateImage(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

int CListCtrl::GetNextItem(int start, int flags) const {
  const kv::ListViewData& data = ListViewStateOf(m_hWnd);
  for (int i = std::max(start + 1, 0); i < int(data.items.size()); ++i) {
    const UINT state = data.items[std::size_t(i)].state;
    if ((flags & LVNI_SELECTED) && !(state & LVIS_SELECTED)) continue;
    if ((flags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED)) continue;
    return i;
  }
  return -1;
}

UINT CListCtrl::GetSelectedCount() const {
  const auto& items = ListViewStateOf(m_hWnd).items;
  return UINT(std::count_if(items.begin(), items.end(), [](const kv::ListViewItem& i) { return i.state & LVIS_SELECTED; }));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  const int first = GetNextItem(-1, LVNI_SELECTED);
  return first < 0 ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t(first) + 1);
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  const int item = int(reinterpret_cast<std::uintptr_t>(position)) - 1;
  const int next = GetNextItem(item, LVNI_SELECTED);
  position = next < 0 ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t(next) + 1);
  return item;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  if (kv::GroupedIconPane* pane = kv::ShownGroupedIconPane(GetWidget())) {
    pane->EnsureVisible(item);
    return TRUE;
  }
  const int row = kv::ShownRowOfItem(ListViewStateOf(m_hWnd), item);
  if (auto* list = dynamic_cast<wxListCtrl*>(GetWidget()); list && row >= 0) list->EnsureVisible(row);
  return TRUE;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR sortData) {
  if (!compare) return FALSE;
  auto& items = ListViewStateOf(m_hWnd).items;
  std::stable_sort(items.begin(), items.end(), [&](const kv::ListViewItem& a, const kv::ListViewItem& b) {
    return compare(LPARAM(a.data), LPARAM(b.data), LPARAM(sortData)) < 0;
  });
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

CImageList* CListCtrl::SetImageList(CImageList* images, int kind) {
  if (kind < 0 || kind > 2) return nullptr;
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  CImageList* previous = data.images[kind];
  data.images[kind] = images;
  kv::RefreshPeer(m_hWnd);
  return previous;
}

CImageList* CListCtrl::GetImageList(int kind) const {
  return kind >= 0 && kind <= 2 ? ListViewStateOf(m_hWnd).images[kind] : nullptr;
}

COLORREF CListCtrl::SetTextColor(COLORREF color) {
  std::swap(ListViewStateOf(m_hWnd).textColor, color);
  kv::RefreshPeer(m_hWnd);
  return color;
}

COLORREF CListCtrl::SetTextBkColor(COLORREF color) {
  std::swap(ListViewStateOf(m_hWnd).textBackground, color);
  kv::RefreshPeer(m_hWnd);
  return color;
}

BOOL CListCtrl::SetBkColor(COLORREF color) {
  ListViewStateOf(m_hWnd).background = color;
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

void CListCtrl::SetItemColors(int item, COLORREF text, COLORREF background) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (item < 0 || item >= int(data.items.size())) return;
  data.items[std::size_t(item)].text = text;
  data.items[std::size_t(item)].background = background;
  kv::RefreshPeer(m_hWnd);
}

namespace {

BOOL SetCellColour(HWND hwnd, int item, int subItem, COLORREF color, std::vector<COLORREF> kv::ListViewItem::*cells) {
  kv::ListViewData& data = ListViewStateOf(hwnd);
  if (item < 0 || item >= int(data.items.size()) || subItem < 0) return FALSE;
  std::vector<COLORREF>& colours = data.items[std::size_t(item)].*cells;
  if (colours.size() <= std::size_t(subItem)) colours.resize(std::size_t(subItem) + 1, CLR_DEFAULT);
  colours[std::size_t(subItem)] = color;
  kv::RefreshPeer(hwnd);
  return TRUE;
}

COLORREF CellColour(HWND hwnd, int item, int subItem, std::vector<COLORREF> kv::ListViewItem::*cells) {
  const kv::ListViewData& data = ListViewStateOf(hwnd);
  if (item < 0 || item >= int(data.items.size()) || subItem < 0) return CLR_DEFAULT;
  const std::vector<COLORREF>& colours = data.items[std::size_t(item)].*cells;
  return std::size_t(subItem) < colours.size() ? colours[std::size_t(subItem)] : CLR_DEFAULT;
}

}  // namespace

BOOL CListCtrl::SetCellTextColor(int item, int subItem, COLORREF color) {
  return SetCellColour(m_hWnd, item, subItem, color, &kv::ListViewItem::cellText);
}

COLORREF CListCtrl::GetCellTextColor(int item, int subItem) const {
  return CellColour(m_hWnd, item, subItem, &kv::ListViewItem::cellText);
}

BOOL CListCtrl::SetCellBkColor(int item, int subItem, COLORREF color) {
  return SetCellColour(m_hWnd, item, subItem, color, &kv::ListViewItem::cellBack);
}

COLORREF CListCtrl::GetCellBkColor(int item, int subItem) const {
  return CellColour(m_hWnd, item, subItem, &kv::ListViewItem::cellBack);
}

CSize CListCtrl::SetIconSpacing(int cx, int cy) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  const CSize previous = data.iconSpacing;
  data.iconSpacing = CSize(std::max(cx, 0), std::max(cy, 0));
  kv::RefreshPeer(m_hWnd);
  return previous;
}

CSize CListCtrl::GetIconSpacing() const { return ListViewStateOf(m_hWnd).iconSpacing; }

CEdit* CListCtrl::EditLabel(int item) {
  const int row = kv::ShownRowOfItem(ListViewStateOf(m_hWnd), item);
  if (auto* list = dynamic_cast<wxListCtrl*>(GetWidget()); list && row >= 0) {
    list->EditLabel(row);
    return nullptr;  // the toolkit's own editor; the result comes back as LVN_ENDLABELEDIT
  }
  // Without a toolkit the edit is asked of the parent at once, as if the label were left unchanged.
  NMLVDISPINFO info{};
  info.hdr.code = LVN_BEGINLABELEDIT;
  info.item.iItem = item;
  if (kv::NotifyParent(m_hWnd, info.hdr)) return nullptr;
  return nullptr;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int area, CRect& rect) const {
  if (item < 0 || item >= GetItemCount() || subItem < 0 || subItem >= GetColumnCount()) return FALSE;
  if (const kv::GroupedIconPane* pane = kv::ShownGroupedIconPane(GetWidget())) {
    wxRect r;
    if (!pane->ItemRect(item, r)) return FALSE;
    rect = CRect(r.x, r.y, r.x + r.width, r.y + r.height);
  } else if (auto* list = dynamic_cast<wxListCtrl*>(GetWidget())) {
    wxRect r;
    const int row = kv::ShownRowOfItem(ListViewStateOf(m_hWnd), item);
    if (row < 0 || !list->GetSubItemRect(row, kv::ShownListColumn(m_hWnd, subItem), r)) return FALSE;
    rect = CRect(r.x, r.y, r.x + r.width, r.y + r.height);
  } else {
    // Without a widget: the report layout of the original control's default metrics.
    constexpr int kHeaderHeight = 20;
    constexpr int kRowHeight = 17;
    int left = 0;
    const std::vector<int> order = kv::ListColumnOrder(m_hWnd);
    const int place = kv::ShownListColumn(m_hWnd, subItem);
    for (int shown = 0; shown < place; ++shown) left += GetColumnWidth(order[std::size_t(shown)]);
    rect = CRect(left, kHeaderHeight + item * kRowHeight, left + GetColumnWidth(subItem), kHeaderHeight + (item + 1) * kRowHeight);
  }
  // The first column holds the item's small picture before its label.
  if (subItem != 0 || area == LVIR_BOUNDS) return TRUE;
  constexpr int kIconMargin = 2;
  const CImageList* small = GetImageList(LVSIL_SMALL);
  const int iconRight = std::min(rect.right, rect.left + kIconMargin + (small ? small->GetImageSize().cx : 0));
  if (area == LVIR_ICON) rect = CRect(std::min(rect.left + kIconMargin, iconRight), rect.top, iconRight, rect.bottom);
  else rect.left = iconRight;
  return TRUE;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  if ((kv::StyleOf(m_hWnd) & LVS_TYPEMASK) != LVS_REPORT) return nullptr;
  m_header = CHeaderCtrl(m_hWnd);
  return &m_header;
}

BOOL CListCtrl::EnableGroupView(BOOL enable) {
  ListViewStateOf(m_hWnd).groupView = enable != FALSE;
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

BOOL CListCtrl::IsGroupViewEnabled() const { return ListViewStateOf(m_hWnd).groupView; }

int CListCtrl::InsertGroup(int index, int id, LPCTSTR header, LPCTSTR subtitle) {
  std::vector<kv::ListViewGroup>& groups = ListViewStateOf(m_hWnd).groups;
  if (std::any_of(groups.begin(), groups.end(), [id](const kv::ListViewGroup& g) { return g.id == id; })) return -1;
  const int at = index < 0 || index > int(groups.size()) ? int(groups.size()) : index;
  groups.insert(groups.begin() + at, kv::ListViewGroup{id, header ? header : "", subtitle ? subtitle : "", LVGS_NORMAL, CString()});
  kv::RefreshPeer(m_hWnd);
  return at;
}

void CListCtrl::RemoveAllGroups() {
  ListViewStateOf(m_hWnd).groups.clear();
  kv::RefreshPeer(m_hWnd);
}

int CListCtrl::GetGroupCount() const { return int(ListViewStateOf(m_hWnd).groups.size()); }

BOOL CListCtrl::GetGroupInfo(int id, CString& header, CString& subtitle) const {
  for (const kv::ListViewGroup& group : ListViewStateOf(m_hWnd).groups)
    if (group.id == id) {
      header = group.header;
      subtitle = group.subtitle;
      return TRUE;
    }
  return FALSE;
}

namespace {

BOOL SetGroupText(HWND list, int id, CString kv::ListViewGroup::*text, LPCTSTR value) {
  for (kv::ListViewGroup& group : ListViewStateOf(list).groups)
    if (group.id == id) {
      group.*text = value ? value : "";
      kv::RefreshPeer(list);
      return TRUE;
    }
  return FALSE;
}

}  // namespace

BOOL CListCtrl::SetGroupSubtitle(int id, LPCTSTR subtitle) {
  return SetGroupText(m_hWnd, id, &kv::ListViewGroup::subtitle, subtitle);
}

BOOL CListCtrl::SetGroupTask(int id, LPCTSTR task) { return SetGroupText(m_hWnd, id, &kv::ListViewGroup::task, task); }

BOOL CListCtrl::SetItemGroupId(int item, int group) {
  kv::ListViewData& data = ListViewStateOf(m_hWnd);
  if (item < 0 || item >= int(data.items.size())) return FALSE;
  data.items[std::size_t(item)].group = group;
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

int CListCtrl::GetItemGroupId(int item) const {
  const kv::ListViewData& data = ListViewStateOf(m_hWnd);
  return item >= 0 && item < int(data.items.size()) ? data.items[std::size_t(item)].group : -1;
}

BOOL CListCtrl::SetGroupState(int id, UINT mask, UINT state) {
  for (kv::ListViewGroup& group : ListViewStateOf(m_hWnd).groups)
    if (group.id == id) {
      group.state = (group.state & ~mask) | (state & mask);
      kv::RefreshPeer(m_hWnd);
      return TRUE;
    }
  return FALSE;
}

UINT CListCtrl::GetGroupState(int id, UINT mask) const {
  for (const kv::ListViewGroup& group : ListViewStateOf(m_hWnd).groups)
    if (group.id == id) return group.state & mask;
  return 0;
}
