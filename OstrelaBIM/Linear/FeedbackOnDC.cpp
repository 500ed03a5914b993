#include "OstrelaBIM/Linear/FeedbackOnDC.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>

#include "OstrelaBIM/Render/Primitives/ListReplay.h"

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

// GL window coordinates grow upward from the bottom of the viewport, whose top is the device's
// row `top`; the device's rows grow downward. The device context's own origin stays as it is, so
// that a metafile holds plain coordinates, as its readers expect.
POINT DevicePoint(const GLfloat* xy, GLint top) { return {LONG(xy[0]), LONG(top) - LONG(xy[1])}; }

}  // namespace

void PaintFeedbackOnDC(const std::function<void()>& draw, const FeedbackVisitor& visit) {
  static std::array<GLfloat, kFeedbackValues> buffer;
  glFeedbackBuffer(kFeedbackValues, GL_2D, buffer.data());
  const GLint used = std::min<GLint>(RunSelectOrFeedbackPass(GL_FEEDBACK, draw), kFeedbackValues);
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const GLint top = viewport[1] + viewport[3];
  FeedbackRecord record{};
  for (GLint i = 0; i < used;) {
    const auto token = GLint(buffer[std::size_t(i++)]);
    if (token == GL_POLYGON_TOKEN) {
      if (i >= used) break;
      const auto count = GLint(buffer[std::size_t(i++)]);
      if (count < 0 || i + 2 * count > used) break;
      record.kind = FeedbackRecord::Kind::kPolygon;
      record.points.resize(std::size_t(count));
      for (GLint k = 0; k < count; ++k, i += 2) record.points[std::size_t(k)] = DevicePoint(&buffer[std::size_t(i)], top);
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
      record.points = {DevicePoint(&buffer[std::size_t(i)], top), DevicePoint(&buffer[std::size_t(i + 2)], top)};
      visit(record);
    }
    i += length;
  }
}
