/*
 * Draws load arrows and tool overlays in immediate-mode OpenGL. A row of arrows runs from
 * DivideArrowSegments, which fixes the stations, through the IsArrowDrawn test to a shaft line and
 * DrawArrow3D, which computes five head points and draws them. Heads are placed with the shared
 * matrix CMat4x4::ArcPlacement, so whatever a caller kept there is lost. The two overlays push the
 * GL state they change and pop it at the end.
 */
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Render/Primitives/CSGTessellator.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"

namespace {

// Beyond this many stations a load's spacing is taken as broken: nothing is drawn.
constexpr double kMaxStations = 100000;

// Alpha 100 of 255 lets about 61% of the scene show through once blending is on.
constexpr unsigned char kAxisXColour[4] = {255, 0, 0, 100};
constexpr unsigned char kAxisYColour[4] = {0, 192, 0, 100};

void Vertex(const CVector& p) { glVertex3dv(Coords(p)); }

// The caller passes the length it already has. A segment shrunk to a point keeps its difference
// vector instead of dividing by zero, so all stations on it fall on its start.
CVector UnitOrSame(const CVector& v, double length) { return IsNearZero(length) ? v : v / length; }

// x and y of a direction, unit unless too short.
void PlanarUnit(double& x, double& y) {
  // Too short means an axis pointing at the viewer: it stays near zero, and its overlay line
  // shrinks to a point.
  const double length = std::hypot(x, y);
  if (IsNearZero(length)) return;
  x /= length;
  y /= length;
}

}  // namespace

// SetWorldToOCS puts the origin at the tip with z towards the tail, and the inverse takes local
// points back to the world. With size 3 the base corners lie at x, y = +-1.5 and z = 6, so the
// head is twice as long as it is wide.
void ComputeArrowHeadPyramid(const CVector& tail, const CVector& tip, double size, CVector out[5]) {
  CMat4x4& matrix = CMat4x4::ArcPlacement;
  matrix.SetWorldToOCS(tip, tail - tip);
  matrix.Invert();
  const double d = size / 2, h = 2 * size;
  const CVector local[5] = {{0, 0, 0}, {-d, -d, h}, {d, -d, h}, {d, d, h}, {-d, d, h}};
  for (int k = 0; k < 5; ++k) {
    CVector p = local[k] * matrix;
    if (!IsNearZero(p.w)) {
      p.x /= p.w;
      p.y /= p.w;
      p.z /= p.w;
      p.w = 1;
    }
    out[k] = p;
  }
}

void DrawPyramidFromPoints(const CVector points[5], int solid) {
  const CVector &apex = points[0], &b1 = points[1], &b2 = points[2], &b3 = points[3], &b4 = points[4];
  // One strip covers the eight edges: the base square, then b1-apex-b2, then b2-b3 a second time
  // to reach b3-apex-b4.
  if (!solid) {
    glBegin(GL_LINE_STRIP);
    for (const CVector* p : {&b1, &b2, &b3, &b4, &b1, &apex, &b2, &b3, &apex, &b4}) Vertex(*p);
    glEnd();
    return;
  }
  glPushAttrib(GL_LIGHTING_BIT);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_FLAT);
  // FaceNormal(a, b, c) = (b - a) x (c - b): the side (apex, b, c) has (b - apex) x (c - b).
  glBegin(GL_TRIANGLE_FAN);
  // Flat shading takes a triangle's colour from its last vertex, so each normal is set before the
  // vertex that completes its side; the first one covers apex, b4 and b3.
  glNormal3dv(Coords(FaceNormal(apex, b4, b3)));
  Vertex(apex);
  Vertex(b4);
  Vertex(b3);
  glNormal3dv(Coords(FaceNormal(apex, b3, b2)));
  Vertex(b2);
  glNormal3dv(Coords(FaceNormal(apex, b2, b1)));
  Vertex(b1);
  glNormal3dv(Coords(FaceNormal(apex, b1, b4)));
  Vertex(b4);
  glEnd();
  glBegin(GL_QUADS);
  glNormal3d(0, 0, 1);
  for (const CVector* p : {&b1, &b2, &b3, &b4}) Vertex(*p);
  glEnd();
  glPopAttrib();
}

void DrawArrow3D(const CVector& tail, const CVector& tip, double size, int solid) {
  CVector pyramid[5];
  ComputeArrowHeadPyramid(tail, tip, size, pyramid);
  DrawPyramidFromPoints(pyramid, solid);
}

// An early return leaves n at 0, which DrawArrowsAlongSegment reads as no stations.
CArrowStations DivideArrowSegments(const CVector& s0, const CVector& s1, const CVector& t0, const CVector& t1,
                                   double spacing) {
  CArrowStations stations{s0, CVector(), t0, CVector(), s0.Distance(s1), t0.Distance(t1), 0};
  // A spacing at or near zero, or one that would give an endless row, draws no arrows.
  if (spacing <= kEpsilon || stations.l1 / spacing > kMaxStations) return stations;
  // Rounding up keeps the real step at or below the spacing: length 10 with spacing 3 gives n = 4,
  // a step of 2.5 and stations at 2.5, 5 and 7.5. A spacing longer than the segment gives n = 1
  // and no station. The tails use the same n, so each tip pairs with the tail at the same fraction
  // of its own segment.
  stations.n = int(std::ceil(stations.l1 / spacing));
  stations.u1 = UnitOrSame(s1 - s0, stations.l1);
  stations.u2 = UnitOrSame(t1 - t0, stations.l2);
  return stations;
}

bool IsArrowDrawn(const CVector& tail, const CVector& tip, double size) {
  return tip.Distance(tail) > 2 * size + kEpsilon;
}

void DrawArrowsAlongSegment(const CVector& s0, const CVector& s1, const CVector& t0, const CVector& t1, int solid,
                            double spacing, double size) {
  const CArrowStations stations = DivideArrowSegments(s0, s1, t0, t1, spacing);
  for (int i = 1; i < stations.n; ++i) {
    const CVector tip = stations.Tip(i), tail = stations.Tail(i);
    if (!IsArrowDrawn(tail, tip, size)) continue;
    // The shaft's glBegin must be closed before DrawArrow3D, which pushes attributes and begins
    // primitives of its own.
    glBegin(GL_LINES);
    Vertex(tail);
    Vertex(tip);
    glEnd();
    DrawArrow3D(tail, tip, size, solid);
  }
}

// A zero equation yields 0 for any point, which counts as inside, so a plane enabled again without
// a new equation cuts nothing.
void ResetClipPlanes() {
  static constexpr double kZero[4] = {0, 0, 0, 0};
  for (GLenum plane = GL_CLIP_PLANE0; plane <= GL_CLIP_PLANE5; ++plane) {
    glClipPlane(plane, kZero);
    glDisable(plane);
  }
}

// Works in pixels with the origin at the cursor. Lighting and texturing stay as the caller left
// them; a mode other than 1 or 2 draws nothing.
void DrawToolAxesOverlay(const POINT& point, const RECT& client, int mode) {
  static double modelview[16];
  // GL_TRANSFORM_BIT covers the clip planes with their enables and the matrix mode, so the final
  // pop undoes ResetClipPlanes too.
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
  ResetClipPlanes();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  modelview[12] = modelview[13] = modelview[14] = 0;
  const double width = client.right - client.left, height = client.bottom - client.top;
  const double depth = mode == 1 ? width : 1;
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // Window y grows downwards, GL y upwards. For an 800 x 600 client area and a cursor at (200,
  // 150) the ranges are x -200 to 599 and y -449 to 150.
  glOrtho(-point.x, client.right - point.x - 1, point.y - client.bottom + 1, point.y, -depth, depth);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  if (mode == 1) {
    // The unit axes through the view's rotation: row vectors of GL's column-major matrix.
    double xx = modelview[0], xy = modelview[1], yx = modelview[4], yy = modelview[5];
    PlanarUnit(xx, xy);
    PlanarUnit(yx, yy);
    // About the diagonal of a square on the longer side, so the lines cross the view even with the
    // cursor near a corner.
    const double length = 1.41 * std::max(height, width);
    glBegin(GL_LINES);
    glColor4ubv(kAxisXColour);
    glVertex2i(int(-length * xx), int(-length * xy));
    glVertex2i(int(length * xx), int(length * xy));
    glColor4ubv(kAxisYColour);
    glVertex2i(int(-length * yx), int(-length * yy));
    glVertex2i(int(length * yx), int(length * yy));
    glEnd();
  } else if (mode == 2) {
    glBegin(GL_LINES);
    glColor4ubv(kAxisYColour);
    // Each line reaches a full client height or width both ways from the cursor, and so spans the
    // view wherever the cursor is.
    glVertex2i(0, client.top - client.bottom);
    glVertex2i(0, client.bottom - client.top);
    glColor4ubv(kAxisXColour);
    glVertex2i(client.left - client.right, 0);
    glVertex2i(int(width), 0);
    glEnd();
  }
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
}

// The angle is in radians, and 0 draws no hand. If GLU gave no tessellator the fill is missing,
// but outlines and ticks are still drawn.
void DrawRotationProtractor(double angle) {
  constexpr double kDegree = kPi / 180;
  CCSGVectorList outer, inner;
  for (int k = 0; k <= 19; ++k) {
    // Steps of 180/19, about 9.47 degrees, put k = 19 exactly on 180. The inner arc runs from
    // about 18.9 to 161.1 degrees.
    const double a = k * 2 * kPi / 38;
    outer.push_back(MakeCSGVector(std::cos(a), std::sin(a), 0));
    if (k >= 2 && k <= 17) inner.push_back(MakeCSGVector(0.7 * std::cos(a), 0.7 * std::sin(a), 0));
  }
  CCSGTessellator tessellator;
  if (tessellator.m_tessellator) {
    gluTessNormal(tessellator.m_tessellator, 0, 0, 1);
    gluTessBeginPolygon(tessellator.m_tessellator, &tessellator);
    for (const CCSGVectorList* contour : {&outer, &inner}) {
      gluTessBeginContour(tessellator.m_tessellator);
      // GLU keeps these addresses until gluTessEndPolygon, so both lists must outlive the call.
      // Under its default odd winding rule the inner contour becomes a hole.
      for (const CCSGVectorPtr& p : *contour) gluTessVertex(tessellator.m_tessellator, &p->x, &p->x);
      gluTessEndContour(tessellator.m_tessellator);
    }
    gluTessEndPolygon(tessellator.m_tessellator);
  }
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4ub(168, 189, 212, 192);
  glBegin(GL_TRIANGLES);
  // The edge flag callback makes GLU deliver separate triangles, which is what this GL_TRIANGLES
  // block needs.
  for (const CCSGPolygonPtr& polygon : tessellator.m_polygons) polygon->DrawTriangle(true);
  glEnd();
  glDisable(GL_BLEND);
  glColor3ub(0, 0, 0);
  for (const CCSGVectorList* contour : {&outer, &inner}) {
    glBegin(GL_LINE_LOOP);
    for (const CCSGVectorPtr& p : *contour) glVertex2d(p->x, p->y);
    glEnd();
  }
  auto tick = [](double degrees, double from) {
    const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
    glVertex2d(from * c, from * s);
    glVertex2d(c, s);
  };
  glColor3ub(0, 0, 200);
  glBegin(GL_LINES);
  for (int d = 0; d <= 180; d += 5)
    if (d % 30) tick(d, 0.925);
  glEnd();
  glLineWidth(2);
  glColor3ub(200, 0, 0);
  glBegin(GL_LINES);
  for (int d = 0; d <= 180; d += 30) tick(d, 0.85);
  // The hand runs from radius 0.7 to 1; pi/4 becomes 45 degrees, from (0.495, 0.495) to (0.707,
  // 0.707).
  if (!IsNearZero(angle)) tick(angle / kDegree, 0.7);
  glEnd();
  glPopAttrib();
}
