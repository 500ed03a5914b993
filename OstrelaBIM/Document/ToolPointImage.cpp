// The pictures tools draw beside points: a tool's point image (one of the view's cursors) above
// the points it measures.
#include <GL/gl.h>

#include <algorithm>
#include <string>

#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/ToolPicture.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// Pixels between the measured point and the lower edge of its image.
constexpr int kPixelsAbove = 5;

}  // namespace

ToolPicture LoadToolPicture(std::string_view module, const std::string& path) {
  ToolPicture picture;
  const auto png = kv::FindEmbedded(module, path);
  BTCImageObject image;
  // A missing file, a failed decoding or a failed conversion each return the picture while it is
  // still empty, so callers need to test just IsEmpty.
  if (png.empty() || !image.LoadFromMemory(png.data(), png.size())) return picture;
  BTCImageData& data = *image.GetObjectDataPtr();
  if (!data.ConvertTo32BPP()) return picture;
  picture.width = data.GetWidth();
  picture.height = data.GetHeight();
  const std::size_t row = std::size_t(picture.width) * 4;
  picture.pixels.resize(row * std::size_t(picture.height));
  // Turns the rows over: with a height of 3, row 0 takes source row 2. The source is stepped by
  // its own line length and the copy by width times 4, so padding at a line's end is left behind.
  for (int y = 0; y < picture.height; ++y)
    std::copy_n(data.GetBits() + std::size_t(picture.height - 1 - y) * std::size_t(data.GetBytesPerLine()), row,
                picture.pixels.begin() + std::ptrdiff_t(std::size_t(y) * row));
  return picture;
}

ToolPicture CutToolPicture(const ToolPicture& strip, int x, int width) {
  ToolPicture part;
  // A range that does not lie wholly inside the strip gives an empty picture: in a strip 32 wide,
  // x 16 with width 16 fits and width 17 does not.
  if (x < 0 || width <= 0 || x + width > strip.width) return part;
  part.width = width;
  part.height = strip.height;
  for (int y = 0; y < strip.height; ++y) {
    const auto from = strip.pixels.begin() + std::ptrdiff_t((std::size_t(y) * std::size_t(strip.width) + std::size_t(x)) * 4);
    part.pixels.insert(part.pixels.end(), from, from + std::ptrdiff_t(std::size_t(width) * 4));
  }
  return part;
}

void DrawToolPicture(const ToolPicture& picture, const CVector& at, int dx, int dy) {
  if (picture.IsEmpty()) return;
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Rows of 4-byte pixels already end on a multiple of 4, so this alignment adds no padding.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Set at the point itself and shifted afterwards: a point clipped from view draws nothing, while
  // a shift past the window's edge does not invalidate the position.
  glRasterPos3d(at.x, at.y, at.z);
  // Moves the raster position in window pixels, drawing nothing.
  glBitmap(0, 0, 0, 0, float(dx), float(dy), nullptr);
  glDrawPixels(picture.width, picture.height, GL_BGRA, GL_UNSIGNED_BYTE, picture.pixels.data());
  glPopAttrib();
}

// The picture is loaded into a local first, so a failed load returns false and keeps the image the
// tool had.
bool CTool::SetPointImageFromCursor(int cursorId) {
  ToolPicture picture = LoadToolPicture("OstrelaBIMRender", "res/cursors/" + std::to_string(cursorId) + ".png");
  if (picture.IsEmpty()) return false;
  m_pointImage = std::move(picture);
  return true;
}

bool CTool::DrawPointImages(const std::vector<CVector>& points) const {
  // False means that the tool has no image; with an image the answer is true even for an empty
  // list of points.
  if (m_pointImage.IsEmpty()) return false;
  for (const CVector& point : points) DrawToolPicture(m_pointImage, point, 0, kPixelsAbove);
  return true;
}
