#pragma once
// Device-independent bitmaps in the original platform's layout: a header, colour masks and a colour
// table, then the rows; packed in one block (the clipboard's CF_DIB) or as a header and rows apart.
// The picture decoders read them once a bitmap file header is put before them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Platform/Core/Types.h"

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // negative: rows top-down
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

// The header followed by its masks and colour table.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

namespace kv {

// Where a bitmap's rows start (after header, masks and colour table) and how many bytes they take;
// rowsOffset 0 when the header is not a known one or its sizes and counts are not sane.
struct DibLayout {
  std::uint64_t rowsOffset = 0;
  std::uint64_t rowsSize = 0;
};
DibLayout ReadDibLayout(const BITMAPINFOHEADER& header);

// True when the header is sane and its colour table and rows lie within the bytes.
bool IsValidPackedDib(const BYTE* data, std::size_t size);
// A valid packed bitmap as a bitmap file; empty when it is not valid.
std::vector<BYTE> BitmapFileOfPackedDib(const BYTE* data, std::size_t size);
// A header (with the masks and colour table it announces) and its rows as a bitmap file; empty when
// the header is not sane.
std::vector<BYTE> BitmapFileOfDib(const BITMAPINFO& info, const void* rows);

}  // namespace kv
