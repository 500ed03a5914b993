/*
 * Shows a check box as the image of a list's first heading and keeps its tick in step with the
 * rows' own check boxes. Attach comes first, as it stores the list that the other calls work
 * through. Toggling the rows and recounting them both end in SetChecked, which alone updates
 * m_checked and picks the picture.
 */
#include "OstrelaBIM/UiKit/ListHeaderCheck.h"

#include <vector>

#include "Platform/Gdi/DC.h"

namespace {

// The heading's text starts this far in.
constexpr int kTextMargin = 6;
constexpr DWORD kFrame = 0xFF606060, kFace = 0xFFFFFFFF, kTick = 0xFF202020;

// A box of one-pixel frame on white; ticked, a check mark of two strokes inside it.
std::vector<DWORD> BoxPicture(bool ticked) {
  constexpr int side = CListHeaderCheck::kBoxSide;
  std::vector<DWORD> pixels(side * side, 0);
  for (int y = 2; y < side - 1; ++y)
    for (int x = 1; x < side - 2; ++x)
      pixels[y * side + x] = (y == 2 || y == side - 2 || x == 1 || x == side - 3) ? kFrame : kFace;
  if (!ticked) return pixels;
  const auto mark = [&](int x, int y) {
    for (int dy = 0; dy < 2; ++dy) pixels[(y + dy) * side + x] = kTick;
  };
  // The short stroke falls from (4, 7) to (6, 9) and the long one climbs from (7, 8) to (11, 4).
  for (int i = 0; i < 3; ++i) mark(4 + i, 7 + i);
  for (int i = 0; i < 5; ++i) mark(7 + i, 8 - i);
  return pixels;
}

}  // namespace

void CListHeaderCheck::Attach(CListCtrl& list) {
  m_list = &list;
  m_images.Create(kBoxSide, kBoxSide, ILC_COLOR32 | ILC_MASK, 2, 0);
  m_images.Add(BoxPicture(false));
  m_images.Add(BoxPicture(true));
  list.GetHeaderCtrl()->SetImageList(&m_images);
  SetChecked(false);
}

void CListHeaderCheck::SetChecked(bool checked) {
  m_checked = checked;
  if (!m_list) return;
  CHeaderCtrl* header = m_list->GetHeaderCtrl();
  HDITEM item{};
  item.mask = HDI_FORMAT;
  // The present format is read first because SetItem replaces all of it; otherwise the heading
  // would lose its alignment and text flags.
  header->GetItem(0, &item);
  item.mask = HDI_FORMAT | HDI_IMAGE;
  item.fmt |= HDF_IMAGE;
  item.iImage = checked ? 1 : 0;
  header->SetItem(0, &item);
}

void CListHeaderCheck::UpdateFromRows() {
  // The loop stops at the first unchecked row; with no rows the box ends up ticked.
  bool all = true;
  for (int row = 0; m_list && row < m_list->GetItemCount() && all; ++row) all = m_list->GetCheck(row) != FALSE;
  SetChecked(all);
}

bool CListHeaderCheck::IsOnBox(const NMLISTVIEW& click) const {
  if (click.iSubItem != 0 || !m_list) return false;
  CString heading;
  if (const auto& columns = kv::ListViewStateOf(m_list->m_hWnd).columns; !columns.empty()) heading = columns[0].heading;
  CImageDC dc(1, 1);
  if (CFont* font = m_list->GetFont()) dc.SelectObject(font);
  else dc.SelectStockObject(DEFAULT_GUI_FONT);
  // With a heading 50 pixels wide, clicks from x = 56 on count as the box.
  return click.ptAction.x >= kTextMargin + int(dc.GetTextExtent(heading).cx);
}

void CListHeaderCheck::ToggleRows() {
  if (!m_list) return;
  const BOOL check = m_checked ? FALSE : TRUE;
  for (int row = 0; row < m_list->GetItemCount(); ++row) m_list->SetCheck(row, check);
  UpdateFromRows();
}
