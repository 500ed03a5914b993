// The picture some tools draw above the points they measure: one of the view's cursors, drawn in
// window pixels beside each point.
#include <GL/gl.h>

#include <string>

#include "OstrelaBIM/Document/Tool.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kPixelsAbove = 5;

}  // namespace

bool CTool::SetPointImageFromCursor(int cursorId) {
  const auto png = kv::FindEmbedded("OstrelaBIMRender", "res/cursors/" + std::to_string(cursorId) + ".png");
  BTCImageObject image;
  if (png.empty() || !image.LoadFromMemory(png.data(), png.size())) return false;
  BTCImageData& data = *image.GetObjectDataPtr();
  if (!data.ConvertTo32BPP()) return false;
  const int width = data.GetWidth(), height = data.GetHeight();
  const std::size_t row = std::size_t(width) * 4;
  m_pointImage.resize(row * std::size_t(height));
  // OpenGL's rows run bottom up.
  for (int y = 0; y < height; ++y)
    std::copy_n(data.GetBits() + std::size_t(height - 1 - y) * std::size_t(data.GetBytesPerLine()), row,
                m_pointImage.begin() + std::ptrdiff_t(std::size_t(y) * row));
  m_pointImageWidth = width;
  m_pointImageHeight = height;
  return true;
}

bool CTool::DrawPointImages(const std::vector<CVector>& points) const {
  if (m_pointImage.empty()) return false;
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (const CVector& point : points) {
    glRasterPos3d(point.x, point.y, point.z);
    // Moves the raster position in window pixels, drawing nothing.
    glBitmap(0, 0, 0, 0, 0, kPixelsAbove, nullptr);
    glDrawPixels(m_pointImageWidth, m_pointImageHeight, GL_BGRA, GL_UNSIGNED_BYTE, m_pointImage.data());
  }
  glPopAttrib();
  return true;
}
