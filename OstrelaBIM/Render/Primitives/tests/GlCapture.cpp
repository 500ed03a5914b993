/*
 * Runs a drawing callback in GL feedback mode and turns the returned float stream into primitives
 * with vertices in model units. RunFeedback makes one pass, and its sign argument picks the
 * lighting: nonzero for the axis suns, zero for plain colours. CaptureDrawing subtracts two such
 * passes to get signed normals, CaptureColours needs one, and the counting functions work on the
 * finished capture. A GL context must be current before a capture, which EnsureGlContext arranges.
 */
#include "GlCapture.h"

#include <cmath>
#include <memory>

#include "Platform/Gl/OffscreenContext.h"

namespace {

// A power of two, so model units map to window units without rounding.
constexpr int kViewport = 2048;

// Lit colours that are the drawing's own: colour material under a white ambient and no sun.
void SetPlainColours() {
  const float white[4] = {1, 1, 1, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, white);
  for (int k = 0; k < 8; ++k) glDisable(GLenum(GL_LIGHT0 + k));
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

// Light k shines along axis k in colour channel k alone, so a lit vertex's red, green and blue are
// the x, y and z of its normal. Diffuse light clamps at zero, so one sign shows just the
// components facing that way.
void SetSuns(float sign) {
  const float none[4] = {0, 0, 0, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
  for (int k = 0; k < 3; ++k) {
    const GLenum light = GLenum(GL_LIGHT0 + k);
    float direction[4] = {0, 0, 0, 0}, colour[4] = {0, 0, 0, 1};
    direction[k] = sign;
    colour[k] = 1;
    glEnable(light);
    // A fourth component of 0 makes the light directional. GL transforms it by the modelview
    // matrix, which must still be the identity here for the suns to lie along the model axes.
    glLightfv(light, GL_POSITION, direction);
    glLightfv(light, GL_DIFFUSE, colour);
    glLightfv(light, GL_AMBIENT, none);
    glLightfv(light, GL_SPECULAR, none);
  }
  const float white[4] = {1, 1, 1, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, none);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
}

CCapture RunFeedback(const std::function<void()>& draw, double extent, float sunSign) {
  std::vector<GLfloat> buffer(1 << 22);
  glViewport(0, 0, kViewport, kViewport);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-extent, extent, -extent, extent, -extent, extent);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glEnable(GL_LIGHTING);
  // Flat shading would give a primitive's vertices the provoking vertex's colour and lose their
  // own normals.
  glShadeModel(GL_SMOOTH);
  if (sunSign == 0) SetPlainColours();
  else SetSuns(sunSign);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  // Leaving feedback mode returns the number of floats written, or a negative number if the buffer
  // overflowed; the loop below then reads nothing and the capture is empty.
  const int size = glRenderMode(GL_RENDER);
  glPopAttrib();
  CCapture capture;
  const double scale = 2 * extent / kViewport;
  auto vertex = [&](int& i) {
    CCapturedVertex v{};
    // With extent 8 the scale is 16 / 2048 = 1/128, so window x 1152 becomes 9 - 8 = 1.
    v.x = buffer[std::size_t(i)] * scale - extent;
    v.y = buffer[std::size_t(i) + 1] * scale - extent;
    // Window depth runs from 0 to 1 against model z: with extent 8, depth 0.4375 gives -(0.875 -
    // 1) * 8 = 1.
    v.z = -(buffer[std::size_t(i) + 2] * 2 - 1) * extent;
    v.nx = buffer[std::size_t(i) + 3];
    v.ny = buffer[std::size_t(i) + 4];
    v.nz = buffer[std::size_t(i) + 5];
    // Seven floats make a vertex: x, y, z, red, green, blue and an alpha that is skipped.
    i += 7;
    return v;
  };
  for (int i = 0; i < size;) {
    CCapturedPrimitive primitive{int(buffer[std::size_t(i++)]), {}};
    int count = 0;
    switch (primitive.token) {
      case GL_POLYGON_TOKEN: count = int(buffer[std::size_t(i++)]); break;
      case GL_LINE_TOKEN:
      case GL_LINE_RESET_TOKEN: count = 2; break;
      case GL_POINT_TOKEN:
      case GL_BITMAP_TOKEN:
      case GL_DRAW_PIXEL_TOKEN:
      case GL_COPY_PIXEL_TOKEN: count = 1; break;
      case GL_PASS_THROUGH_TOKEN: ++i; break;
      // The length of an unknown record can't be told, so reading stops with what was gathered so
      // far.
      default: return capture;
    }
    for (int k = 0; k < count; ++k) primitive.vertices.push_back(vertex(i));
    capture.push_back(primitive);
  }
  return capture;
}

}  // namespace

bool EnsureGlContext() {
  static std::unique_ptr<kv::gl::COffscreenContext> context;
  if (!context) {
    context = std::make_unique<kv::gl::COffscreenContext>();
    if (!context->Create(64, 64)) return false;
  }
  return context->MakeCurrent();
}

CCapture CaptureDrawing(const std::function<void()>& draw, double extent) {
  CCapture lit = RunFeedback(draw, extent, 1);
  // The callback runs a second time and must draw the same primitives in the same order, as the
  // passes are paired by index.
  const CCapture opposite = RunFeedback(draw, extent, -1);
  for (std::size_t p = 0; p < lit.size() && p < opposite.size(); ++p)
    for (std::size_t k = 0; k < lit[p].vertices.size() && k < opposite[p].vertices.size(); ++k) {
      CCapturedVertex& v = lit[p].vertices[k];
      const CCapturedVertex& o = opposite[p].vertices[k];
      // A normal of (0, 0, -1) reads blue 0 in the first pass and 1 in the second, giving -1.
      // Unlit vertices read the same colour twice and cancel to 0.
      v.nx -= o.nx;
      v.ny -= o.ny;
      v.nz -= o.nz;
    }
  return lit;
}

CCapture CaptureColours(const std::function<void()>& draw, double extent) {
  return RunFeedback(draw, extent, 0);
}

int CountPolygons(const CCapture& capture) {
  int n = 0;
  for (const CCapturedPrimitive& p : capture) n += p.token == GL_POLYGON_TOKEN;
  return n;
}

int CountLines(const CCapture& capture) {
  int n = 0;
  for (const CCapturedPrimitive& p : capture) n += p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN;
  return n;
}

int CountTrianglesWithNormal(const CCapture& capture, double nx, double ny, double nz) {
  int n = 0;
  for (const CCapturedPrimitive& p : capture) {
    if (p.token != GL_POLYGON_TOKEN || p.vertices.empty()) continue;
    const CCapturedVertex& v = p.vertices.back();
    n += std::fabs(v.nx - nx) < 1e-3 && std::fabs(v.ny - ny) < 1e-3 && std::fabs(v.nz - nz) < 1e-3;
  }
  return n;
}

// Each vertex is compared with the points already kept, not with its neighbours: x values 0,
// 0.00006 and 0.00012 leave the first and the third.
std::vector<CCapturedVertex> DistinctPoints(const CCapture& capture) {
  std::vector<CCapturedVertex> points;
  for (const CCapturedPrimitive& p : capture)
    for (const CCapturedVertex& v : p.vertices) {
      bool seen = false;
      for (const CCapturedVertex& q : points)
        seen = seen || (std::fabs(q.x - v.x) < 1e-4 && std::fabs(q.y - v.y) < 1e-4 && std::fabs(q.z - v.z) < 1e-4);
      if (!seen) points.push_back(v);
    }
  return points;
}
