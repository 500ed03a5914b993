/*
 * Turns an embedded PNG into a one-bit mask by a brightness threshold, and leaves the mask solid
 * when the picture cannot be used.
 */
#include "OstrelaBIM/Render/StipplePatterns.h"

#include <cstring>

#include "Platform/Core/Embedded.h"
#include "Platform/Imaging/ImageData.h"

void LoadStipplePattern(UINT resource, BYTE pattern[kStippleBytes]) {
  std::memset(pattern, 0xFF, kStippleBytes);
  CString path;
  path.Format("res/images/%u.png", resource);
  const auto bytes = kv::FindEmbedded("OstrelaBIMRender", path.GetString());
  BTCImageObject image;
  if (bytes.empty() || !image.LoadFromMemory(bytes.data(), bytes.size())) return;
  const BTCImageData& picture = *image.GetObjectDataPtr();
  if (picture.GetWidth() < 32 || picture.GetHeight() < 32) return;
  std::memset(pattern, 0, kStippleBytes);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      COLORREF c = 0;
      picture.GetColorFromPixel(x, y, c);
      // Pixel (10, 2) sets bit 0x80 >> 2 = 0x20 of byte 2 * 4 + 1 = 9: the leftmost pixel is the
      // high bit.
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= 3 * 128) pattern[y * 4 + x / 8] |= BYTE(0x80 >> (x % 8));
    }
}
