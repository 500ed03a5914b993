#include "Platform/Ui/ItemPicture.h"

namespace kv {

std::vector<DWORD> ItemPicture(const CImageList& images, int index, UINT state) {
  std::vector<DWORD> picture = images.Image(index);
  if (state & LVIS_CUT)
    for (DWORD& p : picture) p = (p & 0x00FFFFFF) | ((p >> 25) << 24);
  const int overlay = images.GetOverlayImage(int((state & LVIS_OVERLAYMASK) >> 8));
  if (overlay < 0 || overlay >= images.GetImageCount()) return picture;
  const std::vector<DWORD>& over = images.Image(overlay);
  for (std::size_t i = 0; i < picture.size() && i < over.size(); ++i) {  // the overlay over the picture
    const DWORD a = over[i] >> 24, b = picture[i] >> 24;
    const DWORD out = a + b * (255 - a) / 255;
    if (out == 0) continue;
    DWORD mixed = out << 24;
    for (int shift : {0, 8, 16}) {
      const DWORD top = (over[i] >> shift) & 0xFF, bottom = (picture[i] >> shift) & 0xFF;
      mixed |= ((top * a + bottom * b * (255 - a) / 255) / out) << shift;
    }
    picture[i] = mixed;
  }
  return picture;
}

}  // namespace kv
