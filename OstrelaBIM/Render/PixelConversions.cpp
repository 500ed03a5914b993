/*
 * Prepares icon and bitmap pixels in memory by reordering rows and columns. BitmapToPixels loads a
 * strip, clears its black pixels and hands one icon to IconToPixels, which makes the copy;
 * MirrorBitmap works apart from them through a buffer of its own. The picture functions report
 * failure by their result, false or null.
 */
#include "OstrelaBIM/Render/PixelConversions.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/GdiObject.h"

bool IconToPixels(HICON icon, int& width, int& height, std::unique_ptr<DWORD[]>& pixels) {
  if (!icon || icon->width <= 0 || icon->height <= 0 ||
      icon->pixels.size() != std::size_t(icon->width) * std::size_t(icon->height))
    return false;
  width = icon->width;
  height = icon->height;
  // Reached only for a valid icon, so a refusal leaves the outputs alone. With width 4 and height
  // 3, pixel (1, 0) goes from index 1 to 2 * 4 + 1 = 9.
  pixels = std::make_unique<DWORD[]>(icon->pixels.size());
  // 0xAARRGGBB is blue, green, red, alpha in memory; the rows turn bottom-up.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[std::size_t((height - 1 - y) * width + x)] = icon->pixels[std::size_t(y * width + x)];
  return true;
}

bool BitmapToPixels(UINT resource, int index, int& width, int& height, std::unique_ptr<DWORD[]>& pixels) {
  CString path;
  path.Format("res/images/%u.png", resource);
  std::vector<HICON__> strip = kv::LoadModulePictureStrip(path.GetString());
  if (index < 0 || index >= int(strip.size())) return false;
  HICON__& icon = strip[std::size_t(index)];
  for (DWORD& pixel : icon.pixels)
    if ((pixel & 0xFFFFFF) == 0) pixel = 0;  // black is the strip's transparent colour
  // The pixels are copied, so the result outlives the local strip.
  return IconToPixels(&icon, width, height, pixels);
}

std::unique_ptr<CBitmap> MirrorBitmap(const CBitmap& bitmap, bool leftRight) {
  BITMAP info{};
  if (!bitmap.GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0) return nullptr;
  const auto width = std::size_t(info.bmWidth), height = std::size_t(info.bmHeight);
  std::vector<DWORD> pixels(width * height);
  const auto bytes = DWORD(pixels.size() * sizeof(DWORD));
  // The buffer holds four bytes per pixel, and a bitmap that yields another amount gives null: 10
  // by 10 must yield exactly 400.
  if (bitmap.GetBitmapBits(bytes, pixels.data()) != bytes) return nullptr;
  for (std::size_t y = 0; leftRight && y < height; ++y)
    std::reverse(pixels.begin() + std::ptrdiff_t(y * width), pixels.begin() + std::ptrdiff_t((y + 1) * width));
  // Stops at half the height, as going on would swap the rows back; of 5 rows the middle one
  // stays.
  for (std::size_t y = 0; !leftRight && y < height / 2; ++y)
    std::swap_ranges(pixels.begin() + std::ptrdiff_t(y * width), pixels.begin() + std::ptrdiff_t((y + 1) * width),
                     pixels.begin() + std::ptrdiff_t((height - 1 - y) * width));
  auto mirrored = std::make_unique<CBitmap>();
  if (!mirrored->CreateBitmap(info.bmWidth, info.bmHeight, info.bmPlanes, info.bmBitsPixel, nullptr) ||
      mirrored->SetBitmapBits(bytes, pixels.data()) != bytes)
    return nullptr;
  return mirrored;
}

std::string ToUtf8(const char* text) { return text ? kv::Cp1252ToUtf8(text) : std::string(); }
