/*
 * Works out which part of a view to copy and packs its pixels behind a bitmap header in one block.
 */
#include "OstrelaBIM/Document/ViewImage.h"

#include <algorithm>
#include <cstring>

#include "Platform/Imaging/PackedDib.h"

static_assert(sizeof(BITMAPINFOHEADER) == 40);

RECT ViewImageArea(int clientWidth, int clientHeight, bool hasClientEdge) {
  const int border = hasClientEdge ? 0 : 2;
  // Without a client edge a width of 805 loses 4 and is rounded from 801 to 800, giving left 2 and
  // right 802.
  const int width = std::max(clientWidth - 2 * border, 0) / 4 * 4;
  const int height = std::max(clientHeight - 2 * border, 0);
  return RECT{border, border, border + width, border + height};
}

std::vector<BYTE> MakeViewImageBlock(int width, int height, std::span<const BYTE> bgrRows) {
  const std::size_t imageSize = std::size_t(width) * std::size_t(height) * 3;
  std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + imageSize, 0);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biSizeImage = DWORD(imageSize);
  std::memcpy(block.data(), &header, sizeof header);
  // Surplus input is cut off, and missing bytes stay zero from the block's construction.
  std::memcpy(block.data() + sizeof header, bgrRows.data(), std::min(imageSize, bgrRows.size()));
  return block;
}
