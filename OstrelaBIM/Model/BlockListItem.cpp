// A block as an item of the symbol library's list: its thumbnail in the list's pictures, and the
// thumbnail turned in place.
#include <cmath>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ListPicturePixels.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

constexpr double kTurnStep = 3.14159265358979323846 / 12;  // 15 degrees

int FindItemOf(const CListCtrl& list, const CBlock* block) {
  for (int i = 0; i < list.GetItemCount(); ++i)
    if (list.GetItemData(i) == DWORD_PTR(block)) return i;
  return -1;
}

}  // namespace

int CBlock::AddToListView(int item, const CString& text, CListCtrl& list, CImageList& images) const {
  const int image = images.Add(ListPixels(m_thumbnail.get(), images.GetImageSize()));
  const int index = list.InsertItem(item, text, image);
  list.SetItemData(index, DWORD_PTR(this));
  return index;
}

int CBlock::AddToListViewWithDescription(int item, CListCtrl& list, CImageList& images) const {
  return AddToListView(item, m_description, list, images);
}

int CBlock::TurnThumbnail(int direction) {
  if (std::fabs(m_box.m_max.x - m_box.m_min.x) <= kEpsilon) return 0;
  switch (direction) {
    case 1: m_thumbnailSpin -= kTurnStep; break;
    case 2: m_thumbnailSpin += kTurnStep; break;
    case 3: m_thumbnailTilt -= kTurnStep; break;
    case 4: m_thumbnailTilt += kTurnStep; break;
    default: break;
  }
  DeleteThumbnail();
  return 1;
}

int CBlock::RotateThumbnail(CListCtrl& list, int direction, const BlockPictureMaker& picture) {
  const int item = FindItemOf(list, this);
  if (item < 0 || !TurnThumbnail(direction)) return 0;
  CImageList* images = list.GetImageList(LVSIL_NORMAL);
  if (!images) return item;
  const CSize size = images->GetImageSize();
  if (picture) m_thumbnail = picture(*this, size.cx, size.cy);
  const int image = list.GetItemImage(item);
  images->Replace(image, ListPixels(m_thumbnail.get(), size));
  // The item shown again with its image, so that the list takes the new picture.
  list.SetItemImage(item, image);
  list.Invalidate();
  return item;
}
