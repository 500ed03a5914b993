#pragma once
// PNG files for the tests' servers and fixtures: a 24-bit picture of filled rectangles.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Imaging/ImageData.h"

namespace kv::test {

struct FilledRect {
  int left, top, right, bottom;  // right and bottom not included
  COLORREF colour;
};

// Black where no rectangle fills the picture; later rectangles cover earlier ones.
inline std::string PngBytes(int width, int height, std::initializer_list<FilledRect> fills = {}) {
  BTCImageObject image;
  auto data = std::make_unique<BTCImageData>();
  data->Create(width, height, 24);
  for (const FilledRect& fill : fills) data->Fill(fill.left, fill.top, fill.right, fill.bottom, fill.colour);
  image.Attach(std::move(data));
  std::vector<BYTE> bytes;
  image.SaveToMemory(bytes, BTCODEC_PNG);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace kv::test
