#pragma once
// What the off-screen tests compare between two ways of drawing the same model: the pixels of the
// pictures and the primitives of a feedback pass.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "OstrelaBIM/Render/Primitives/ListReplay.h"
#include "Platform/Imaging/ImageData.h"

// The current projection narrowed to the 3-pixel box around a picture point (rows counted from the
// top), for a select pass; the caller keeps the projection it had if it needs it again.
inline void NarrowProjectionToPickBox(double x, double y, int height) {
  GLint viewport[4];
  double projection[16];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPickMatrix(x, height - 1 - y, 3, 3, viewport);
  glMultMatrixd(projection);
  glMatrixMode(GL_MODELVIEW);
}

// Pixels whose channels differ by more than one level.
inline int CountDifferentPixels(const BTCImageData& a, const BTCImageData& b, int width, int height) {
  int different = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      COLORREF p = 0, q = 0;
      a.GetColorFromPixel(x, y, p);
      b.GetColorFromPixel(x, y, q);
      const int d = std::max({std::abs(GetRValue(p) - GetRValue(q)), std::abs(GetGValue(p) - GetGValue(q)),
                              std::abs(GetBValue(p) - GetBValue(q))});
      if (d > 1) ++different;
    }
  return different;
}

// The lines and polygons a feedback pass of the drawing returns (token, then x y z of each vertex),
// sorted: two ways of drawing may hand the same primitives over in another order.
inline std::vector<std::vector<float>> FeedbackPrimitives(const std::function<void()>& draw) {
  static float buffer[1 << 16];
  glFeedbackBuffer(1 << 16, GL_3D, buffer);
  const GLint used = RunSelectOrFeedbackPass(GL_FEEDBACK, draw);
  std::vector<std::vector<float>> primitives;
  for (GLint i = 0; i < used;) {
    const GLint token = GLint(buffer[i++]);
    const bool line = token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN;
    if (!line && token != GL_POLYGON_TOKEN) return {{-1, float(token)}};  // an unexpected primitive
    const GLint values = 3 * (line ? 2 : GLint(buffer[i++]));
    primitives.emplace_back(1, float(token));
    primitives.back().insert(primitives.back().end(), buffer + i, buffer + i + values);
    i += values;
  }
  std::sort(primitives.begin(), primitives.end());
  return primitives;
}
