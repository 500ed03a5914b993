#pragma once
// Pictures the tools draw in window pixels beside model points, taken from a module's embedded
// PNG files: 4 bytes a pixel (blue, green, red, alpha), rows bottom up as OpenGL draws them.
#include <string>
#include <string_view>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

struct ToolPicture {
  std::vector<BYTE> pixels;
  int width = 0, height = 0;
  bool IsEmpty() const { return pixels.empty(); }
};

// The picture of the module's file; empty when it has none.
ToolPicture LoadToolPicture(std::string_view module, const std::string& path);
// The columns [x, x + width) of a strip of pictures side by side.
ToolPicture CutToolPicture(const ToolPicture& strip, int x, int width);
// Draws it blended, its lower left corner (dx, dy) pixels from the point's window position.
void DrawToolPicture(const ToolPicture& picture, const CVector& at, int dx, int dy);
