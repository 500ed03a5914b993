#include "OstrelaBIM/Linear/FeedbackOnDC.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>

#include "Platform/Gdi/DC.h"

namespace {

constexpr GLsizei kFeedbackValues = 4096;

// The values after the token of a record of the 2D layout with no count of its own; -1 for a
// token that is none of GL's.
int FixedLength(GLint token) {
  switch (token) {
    case GL_PASS_THROUGH_TOKEN: return 1;
    case GL_POINT_TOKEN:
    case GL_BITMAP_TOKEN:
    case GL_DRAW_PIXEL_TOKEN:
    case GL_COPY_PIXEL_TOKEN: return 2;
    case GL_LINE_TOKEN:
    case GL_LINE_RESET_TOKEN: return 4;
    default: return -1;
  }
}

// GL window coordinates grow upward; the device context's viewport origin sits at the bottom.
POINT DevicePoint(const GLfloat* xy) { return {LONG(xy[0]), -LONG(xy[1])}; }

}  // namespace

void PaintFeedbackOnDC(CDC& dc, const std::function<void()>& draw, const FeedbackVisitor& visit) {
  static std::array<GLfloat, kFeedbackValues> buffer;
  glFeedbackBuffer(kFeedbackValues, GL_2D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint used = std::min<GLint>(glRenderMode(GL_RENDER), kFeedbackValues);
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const CPoint origin = dc.SetViewportOrg(0, viewport[1] + viewport[3]);
  FeedbackRecord record{};
  for (GLint i = 0; i < used;) {
    const auto token = GLint(buffer[std::size_t(i++)]);
    if (token == GL_POLYGON_TOKEN) {
      if (i >= used) break;
      const auto count = GLint(buffer[std::size_t(i++)]);
      if (count < 0 || i + 2 * count > used) break;
      record.kind = FeedbackRecord::Kind::kPolygon;
      record.points.resize(std::size_t(count));
      for (GLint k = 0; k < count; ++k, i += 2) record.points[std::size_t(k)] = DevicePoint(&buffer[std::size_t(i)]);
      visit(record);
      continue;
    }
    const int length = FixedLength(token);
    if (length < 0 || i + length > used) break;
    if (token == GL_PASS_THROUGH_TOKEN) {
      record.kind = FeedbackRecord::Kind::kPassThrough;
      record.value = DWORD(buffer[std::size_t(i)]);
      record.points.clear();
      visit(record);
    } else if (token == GL_LINE_RESET_TOKEN || token == GL_LINE_TOKEN) {
      record.kind = FeedbackRecord::Kind::kLine;
      record.points = {DevicePoint(&buffer[std::size_t(i)]), DevicePoint(&buffer[std::size_t(i + 2)])};
      visit(record);
    }
    i += length;
  }
  dc.SetViewportOrg(origin);
}
