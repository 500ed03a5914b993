/*
 * Converts between model and window coordinates with GLU, using the matrices and viewport kept in
 * t_cache. ProjectToScreen, IsInScreenRect, GetPickRay and GetPixelWorldLength refresh that cache
 * themselves; ProjectToWindow, ProjectToWindowExact, GetPixelWorldHeight and DrawPixels rely on an
 * earlier ReadProjectionState. GL counts window y upwards and callers count it downwards, so
 * projected points and pick positions are flipped. The segment test works on pixels alone and
 * needs no projection.
 */
#include "OstrelaBIM/Geometry/ScreenProjection.h"

#include <algorithm>

#include <GL/gl.h>
#include <GL/glu.h>

#include "OstrelaBIM/Geometry/Planar2D.h"

namespace {
// Identity matrices and a one-pixel viewport, so a call before the first read still has an
// invertible projection.
ScreenProjectionCache t_cache = {
    {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 1, 1}, 0, 0, 0};

// Half away from zero, then truncation. A point near the eye plane projects far outside any
// window (or to NaN under a singular matrix): its pixel is held to a range that the pixel arithmetic
// of the callers cannot overflow.
LONG RoundHalfAway(double v) {
  constexpr double kLimit = 1e9;
  // NaN is the one value unequal to itself; it has to go before the clamp, which would let it
  // through to the integer conversion.
  if (!(v == v)) return 0;
  v = std::clamp(v, -kLimit, kLimit);
  return LONG(v > 0.0 ? v + 0.5 : v - 0.5);
}

bool Unproject(double wx, double wy, double wz, double& x, double& y, double& z) {
  const ScreenProjectionCache& c = t_cache;
  return gluUnProject(wx, wy, wz, c.modelView, c.projection, c.viewport, &x, &y, &z) == GL_TRUE;
}

bool Project(double x, double y, double z) {
  ScreenProjectionCache& c = t_cache;
  return gluProject(x, y, z, c.modelView, c.projection, c.viewport, &c.winX, &c.winY, &c.winZ) == GL_TRUE;
}

// Even-odd rule in integers, as the pixel tests of the views have always done it; 64-bit, so the
// products of far window points do not overflow.
bool IsPointInIntPolygon(POINT p, const POINT* v, int count) {
  bool inside = false;
  for (int i = 0, j = count - 1; i < count; j = i++) {
    const LONGLONG xi = v[i].x, yi = v[i].y, xj = v[j].x, yj = v[j].y;
    // Each edge owns its upper end but not its lower one, so a scan line through a shared vertex
    // is not counted twice. A horizontal edge fails both ranges, which also keeps yj - yi from
    // being zero in the division.
    if (((p.y >= yi && p.y < yj) || (p.y >= yj && p.y < yi)) && p.x < (p.y - yi) * (xj - xi) / (yj - yi) + xi)
      inside = !inside;
  }
  return inside;
}
}  // namespace

ScreenProjectionCache& ProjectionCache() { return t_cache; }

void ReadProjectionState() {
  glGetDoublev(GL_MODELVIEW_MATRIX, t_cache.modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, t_cache.projection);
  glGetIntegerv(GL_VIEWPORT, t_cache.viewport);
}

int ProjectToWindow(double x, double y, double z, POINT& point) {
  if (!Project(x, y, z)) return 0;
  const ScreenProjectionCache& c = t_cache;
  point.x = RoundHalfAway(c.winX);
  // With a viewport 600 high at 0, a GL height of 100 becomes row 500.
  point.y = c.viewport[3] + c.viewport[1] - RoundHalfAway(c.winY);
  return IsWithinRange(c.winZ, 0.0, 1.0, kEpsilon) ? 1 : 0;
}

int ProjectToWindowExact(double x, double y, double z, double& wx, double& wy, double& wz) {
  if (!Project(x, y, z)) return 0;
  const ScreenProjectionCache& c = t_cache;
  wx = c.winX;
  wy = c.viewport[3] + c.viewport[1] - c.winY;
  wz = c.winZ;
  return 1;
}

int CVector::ProjectToScreen(POINT& point) const {
  // Reads the GL state on each call; for many points under one view, a single ReadProjectionState
  // followed by ProjectToWindow gives the same pixels.
  ReadProjectionState();
  return ProjectToWindow(x, y, z, point);
}

int CVector::IsInScreenRect(CVector& out, const RECT& rect) const {
  ReadProjectionState();
  POINT p{0, 0};
  ProjectToWindow(x, y, z, p);
  if (!CRect(rect).PtInRect(p)) return 0;
  if (&out != this) out = *this;
  return 1;
}

CVector GetPickRay(CVector& nearPoint, int x, int y) {
  ReadProjectionState();
  // The half pixel aims at the middle of the row: in a viewport 600 high, y = 0 becomes 599.5.
  const double glY = t_cache.viewport[3] - y - 0.5;
  Unproject(x, glY, 0.0, nearPoint.x, nearPoint.y, nearPoint.z);
  CVector farPoint;
  // Depth 10 lies outside the visible range 0 to 1; the second point serves only to fix the line
  // of sight.
  Unproject(x, glY, 10.0, farPoint.x, farPoint.y, farPoint.z);
  farPoint.w = 1.0;
  return farPoint;
}

bool CVector::PickOnPlane(int windowX, int windowY, const double plane[4]) {
  CVector nearPoint;
  const CVector farPoint = GetPickRay(nearPoint, windowX, windowY);
  return SetLinePlaneIntersection(nearPoint, farPoint, plane);
}

// Measures along window x at depth 0, the near plane, so under a perspective projection it does
// not hold for objects further away.
double GetPixelWorldLength(int pixels) {
  ReadProjectionState();
  CVector a, b;
  Unproject(0, 0, 0, a.x, a.y, a.z);
  Unproject(pixels, 0, 0, b.x, b.y, b.z);
  return a.Distance(b);
}

double GetPixelWorldHeight(double pixels) {
  CVector a, b;
  Unproject(0, 0, 0, a.x, a.y, a.z);
  Unproject(0, pixels, 0, b.x, b.y, b.z);
  return a.Distance(b);
}

bool HitTestScreenSegment(POINT p, int k, POINT a, POINT b) {
  // The bounding rectangle, grown by the tolerance, rejects most points cheaply, and for level or
  // upright segments it already is the band to test.
  const CRect r(std::min(a.x, b.x) - k, std::min(a.y, b.y) - k, std::max(a.x, b.x) + k, std::max(a.y, b.y) + k);
  if (!r.PtInRect(p)) return false;
  if (a.y == b.y) return r.left < p.x && p.x < r.right;
  if (a.x == b.x) return r.top < p.y && p.y < r.bottom;
  const double theta = std::atan2(double(b.y - a.y), double(b.x - a.x));
  // Along and across offsets of the slanted band, which reaches k pixels past both ends and to
  // both sides. For (0,0) to (10,10) with k = 5 both truncate to 3, and the corners are (-6,0),
  // (0,-6), (16,10) and (10,16).
  const LONG g = LONG(k * CosExact(theta)), h = LONG(k * SinExact(theta));
  const POINT band[4] = {{a.x - g - h, a.y + g - h}, {a.x - g + h, a.y - g - h},
                         {b.x + g + h, b.y + h - g}, {b.x + g - h, b.y + g + h}};
  return IsPointInIntPolygon(p, band, 4);
}

int CVector::DrawBitmap(int width, int height, float originX, float originY, const unsigned char* bitmap) const {
  // Also fixes the colour of the bitmap: GL takes the current colour here, not at glBitmap.
  glRasterPos3d(x, y, z);
  glBitmap(width, height, originX, originY, 0.0f, 0.0f, bitmap);
  return 0;
}

void CVector::DrawPixels(int cx, int cy, const void* pixels, int dx, int dy) const {
  // Covers what is changed below: the raster position, the lighting switch and the blend state.
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const ScreenProjectionCache& c = t_cache;
  double wx = 0, wy = 0, wz = 0;
  gluProject(x, y, z, c.modelView, c.projection, c.viewport, &wx, &wy, &wz);
  double rx = 0, ry = 0, rz = 0;
  // Goes through window space to centre the image on the point at its own depth. dy counts upwards
  // here, as GL does, and an odd size loses half a pixel: 17 is halved to 8.
  Unproject(wx - cx / 2 + dx, wy - cy / 2 + dy, wz, rx, ry, rz);
  glRasterPos3d(rx, ry, rz);
  glDrawPixels(cx, cy, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
  glPopAttrib();
}
