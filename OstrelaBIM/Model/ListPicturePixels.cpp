/*
 * Fits the picture to the list's size, then turns it into opaque pixels row by row; whatever is
 * skipped keeps the 0 it was filled with.
 */
#include "OstrelaBIM/Model/ListPicturePixels.h"

#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/SysColors.h"

std::vector<DWORD> ListPixels(const BTCImageData* picture, CSize size) {
  std::vector<DWORD> pixels(std::size_t(size.cx) * std::size_t(size.cy), 0);
  if (!picture || !picture->IsLoaded()) return pixels;
  BTCImageData fitted = *picture;
  if (fitted.GetWidth() != size.cx || fitted.GetHeight() != size.cy) fitted.Resize(size.cx, size.cy);
  const COLORREF mask = GetSysColor(COLOR_WINDOW);
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) {
      COLORREF c = 0;
      if (!fitted.GetColorFromPixel(x, y, c) || c == mask) continue;
      // COLORREF holds red in its low byte, so red and blue change places: 0x000080FF becomes
      // 0xFFFF8000.
      pixels[std::size_t(y) * std::size_t(size.cx) + std::size_t(x)] =
          0xFF000000u | (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c);
    }
  return pixels;
}
