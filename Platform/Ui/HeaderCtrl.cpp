#include "Platform/Ui/HeaderCtrl.h"

#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/UiState.h"

namespace {

kv::ListViewColumn* ColumnOf(HWND list, int column) {
  if (!IsWindow(list)) return nullptr;
  auto& columns = kv::ListViewStateOf(list).columns;
  return column >= 0 && column < int(columns.size()) ? &columns[std::size_t(column)] : nullptr;
}

}  // namespace

int CHeaderCtrl::GetItemCount() const {
  return IsWindow(m_list) ? int(kv::ListViewStateOf(m_list).columns.size()) : -1;
}

BOOL CHeaderCtrl::GetItem(int column, HDITEM* item) const {
  const kv::ListViewColumn* shown = ColumnOf(m_list, column);
  if (!shown || !item) return FALSE;
  if (item->mask & HDI_FORMAT) item->fmt = shown->format;
  if (item->mask & HDI_IMAGE) item->iImage = shown->headerImage;
  return TRUE;
}

BOOL CHeaderCtrl::SetItem(int column, HDITEM* item) {
  kv::ListViewColumn* shown = ColumnOf(m_list, column);
  if (!shown || !item) return FALSE;
  if (item->mask & HDI_FORMAT) shown->format = item->fmt;
  if (item->mask & HDI_IMAGE) shown->headerImage = item->iImage;
  kv::RefreshPeer(m_list);
  return TRUE;
}

CImageList* CHeaderCtrl::SetImageList(CImageList* images) {
  if (!IsWindow(m_list)) return nullptr;
  CImageList* previous = kv::ListViewStateOf(m_list).headerImages;
  kv::ListViewStateOf(m_list).headerImages = images;
  kv::RefreshPeer(m_list);
  return previous;
}

CImageList* CHeaderCtrl::GetImageList() const {
  return IsWindow(m_list) ? kv::ListViewStateOf(m_list).headerImages : nullptr;
}
