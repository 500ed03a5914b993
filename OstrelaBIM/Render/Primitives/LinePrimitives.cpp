/*
 * Draws wireframes in GL immediate mode or through vertex arrays: polylines, extruded outlines,
 * circles, arcs, spheres, solids and meshes. An extruded shape is one outline at the base, one at
 * the top and vertical lines between them, which some routines make optional. Arcs are first
 * divided by DivideArc, whose capacity bounds the points gathered, and then drawn as flat
 * polylines at one or two levels. Colour and line style are left as the caller set them, except in
 * the stippled line, which restores what it changes.
 */
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"

#include <GL/gl.h>

#include <cmath>
#include <new>
#include <vector>

#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"

namespace {

constexpr double kTwoPi = 2.0 * kPi;

GLenum LineMode(int closed) { return closed ? GL_LINE_LOOP : GL_LINE_STRIP; }

void CirclePoint(const CVector& centre, double radius, double angle, double z) {
  glVertex3d(centre.x + radius * CosExact(angle), centre.y + radius * SinExact(angle), z);
}

}  // namespace

void DrawPolylineVA(const CVector* points, int count, int closed) {
  if (!points || count <= 0) return;
  // The records in order need no index array: any number of points draws in one call.
  glEnableClientState(GL_VERTEX_ARRAY);
  // The stride steps over whole CVector records, of which GL reads three doubles each.
  glVertexPointer(3, GL_DOUBLE, sizeof(CVector), Coords(points[0]));
  glDrawArrays(LineMode(closed), 0, count);
  glDisableClientState(GL_VERTEX_ARRAY);
}

void DrawExtrudedPolylineVA(const CVector* base, const CVector* top, int count, int closed, int verticals) {
  // Without a top ring only the base outline is drawn, and the verticals are dropped.
  if (!top) {
    DrawPolylineVA(base, count, closed);
    return;
  }
  if (!base || count <= 0) return;
  const std::size_t n = std::size_t(count);
  std::vector<double> packed;
  std::vector<GLuint> pairs;
  // Both buffers are sized before any GL call, so a failed allocation draws nothing and leaves the
  // GL state as it was.
  try {
    packed.resize(6 * n);
    if (verticals) pairs.resize(2 * n);
  } catch (const std::bad_alloc&) {
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < 3; ++k) {
      // Both rings go into one tight array, base first: with count = 4 the base is vertices 0 to
      // 3, the top 4 to 7, and vertical 1 joins vertices 1 and 5.
      packed[3 * i + k] = Coords(base[i])[k];
      packed[3 * (n + i) + k] = Coords(top[i])[k];
    }
  }
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_DOUBLE, 0, packed.data());
  glDrawArrays(LineMode(closed), 0, count);
  glDrawArrays(LineMode(closed), count, count);
  if (verticals) {
    for (std::size_t i = 0; i < n; ++i) {
      pairs[2 * i] = GLuint(i);
      pairs[2 * i + 1] = GLuint(n + i);
    }
    glDrawElements(GL_LINES, GLsizei(2 * n), GL_UNSIGNED_INT, pairs.data());
  }
  glDisableClientState(GL_VERTEX_ARRAY);
}

void Draw2DPolylineAtZ(const double* points, int count, double elevation, int closed) {
  if (!points || count <= 0) return;
  glBegin(LineMode(closed));
  for (int i = 0; i < count; ++i) glVertex3d(points[2 * i], points[2 * i + 1], elevation);
  glEnd();
}

void DrawExtruded2DPolyline(const double* points, int count, double elevation, double height, int closed) {
  if (!points || count <= 0) return;
  Draw2DPolylineAtZ(points, count, elevation, closed);
  // A flat shape ends here, or its top would be drawn over its base. A negative height still
  // counts and extrudes downwards.
  if (IsNearZero(height)) return;
  glBegin(GL_LINES);
  for (int i = 0; i < count; ++i) {
    glVertex3d(points[2 * i], points[2 * i + 1], elevation);
    glVertex3d(points[2 * i], points[2 * i + 1], elevation + height);
  }
  glEnd();
  Draw2DPolylineAtZ(points, count, elevation + height, closed);
}

void DrawPolylineFromArray(const CVectorPtrArray& points, char closed) {
  glBegin(LineMode(closed));
  // The array holds pointers, and each must be non-null.
  for (INT_PTR i = 0; i < points.GetSize(); ++i) glVertex3dv(Coords(*points[i]));
  glEnd();
}

void DrawSegmentsBetween(const CVector* first, const CVector* second, int count) {
  if (!first || !second || count <= 0) return;
  glBegin(GL_LINES);
  for (int i = 0; i < count; ++i) {
    glVertex3dv(Coords(first[i]));
    glVertex3dv(Coords(second[i]));
  }
  glEnd();
}

void DrawStippledLine(const CVector& start, const CVector& end, uint16_t pattern, const uint8_t colour[3]) {
  // These two groups cover the colour, the stipple switch and its pattern, so all of them return
  // at glPopAttrib.
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(1, pattern);
  glColor3ub(colour[0], colour[1], colour[2]);
  glBegin(GL_LINES);
  glVertex3dv(Coords(start));
  glVertex3dv(Coords(end));
  glEnd();
  glPopAttrib();
}

void DrawBitmapAtPoints(const double* points, int count, double elevation, int width, int height, float originX,
                        float originY, const uint8_t* bitmap) {
  if (!points) return;
  for (int i = 0; i < count; ++i) {
    // The bitmap keeps its pixel size at every zoom. GL takes the current colour at glRasterPos,
    // and a point outside the view volume makes the raster position invalid, so its bitmap is
    // skipped whole.
    glRasterPos3d(points[2 * i], points[2 * i + 1], elevation);
    glBitmap(width, height, originX, originY, 0, 0, bitmap);
  }
}

void DrawCircleOutline(const CVector& centre, double radius, int n) {
  if (n <= 0) return;
  const double step = kTwoPi / n;
  glBegin(GL_LINE_LOOP);
  // Half a step in, so that a flat side faces +X: n = 4 gives 45, 135, 225 and 315 degrees, a
  // square parallel to the axes.
  for (int i = 0; i < n; ++i) CirclePoint(centre, radius, (i + 0.5) * step, centre.z);
  glEnd();
}

void DrawCylinderOutline(const CVector& centre, double radius, double height, int n, int verticals) {
  if (n <= 0) return;
  const double step = kTwoPi / n;
  const double top = centre.z + height;
  glBegin(GL_LINE_LOOP);
  for (int i = n - 1; i >= 0; --i) CirclePoint(centre, radius, (i + 0.5) * step, centre.z);
  glEnd();
  if (verticals) {
    glBegin(GL_LINES);
    // Uses the same half-step angles as both rings, so each vertical ends on their vertices.
    for (int i = 0; i < n; ++i) {
      CirclePoint(centre, radius, (i + 0.5) * step, top);
      CirclePoint(centre, radius, (i + 0.5) * step, centre.z);
    }
    glEnd();
  }
  glBegin(GL_LINE_LOOP);
  for (int i = 0; i < n; ++i) CirclePoint(centre, radius, (i + 0.5) * step, top);
  glEnd();
}

CArcDivision DivideArc(double sweep) {
  // A damaged record's angles may span any number of turns, or none that is finite: one turn
  // draws the same, and the division count must stay an int.
  if (!std::isfinite(sweep)) sweep = 0;
  else if (sweep > kTwoPi) sweep = kTwoPi;
  double step = kTwoPi / kCircleSegments;
  const double steps = sweep / step;
  // An arc under ten standard steps is recut into ten: one spanning 4 of them gets 10 shorter
  // steps and so 11 points. The range test keeps the standard step when rounding leaves the
  // quotient just short of 10.
  if (steps < 10 && !IsWithinRange(steps, 9.99999999, 10.00000001, 0)) step = sweep / 10;
  // One more point than steps, for the far end. A zero sweep gives a zero step, and the test
  // avoids dividing by it.
  const int capacity = step > 0 ? int(std::ceil(sweep / step)) + 1 : 1;
  return {sweep, step, capacity};
}

void DrawArcOutline(const CVector& centre, double radius, double startAngle, double endAngle, double height) {
  double sweep = endAngle - startAngle;
  // Equal angles mean a full circle, and an arc crossing zero gains a turn: 350 to 10 degrees is
  // -340 + 360 = 20.
  if (IsNearZero(sweep)) sweep = kTwoPi;
  else if (sweep < 0) sweep += kTwoPi;
  const CArcDivision arc = DivideArc(sweep);
  std::vector<double> points;
  try {
    points.reserve(2 * std::size_t(arc.capacity));
  } catch (const std::bad_alloc&) {
    return;
  }
  double angle = startAngle;
  for (int i = 0; int(points.size() / 2) < arc.capacity; ++i) {
    // The last point comes from endAngle itself, not from the summed steps, so the arc ends
    // exactly there. The kEpsilon margin stops a step that rounding leaves just short of the end
    // from adding a near-duplicate point.
    if (i * arc.step >= arc.sweep - kEpsilon) {
      points.push_back(centre.x + radius * CosExact(endAngle));
      points.push_back(centre.y + radius * SinExact(endAngle));
      break;
    }
    points.push_back(centre.x + radius * CosExact(angle));
    points.push_back(centre.y + radius * SinExact(angle));
    angle += arc.step;
  }
  const int count = int(points.size() / 2);
  Draw2DPolylineAtZ(points.data(), count, centre.z, 0);
  // Unlike in DrawExtruded2DPolyline, a negative height leaves the arc flat.
  if (height <= kEpsilon) return;
  Draw2DPolylineAtZ(points.data(), count, centre.z + height, 0);
  glBegin(GL_LINES);
  for (int i = 0; i < count; ++i) {
    glVertex3d(points[2 * std::size_t(i)], points[2 * std::size_t(i) + 1], centre.z);
    glVertex3d(points[2 * std::size_t(i)], points[2 * std::size_t(i) + 1], centre.z + height);
  }
  glEnd();
}

void DrawSphereWireframe(const CVector& centre, double radius, int halfMeridianDivisions, int meridians) {
  if (halfMeridianDivisions <= 0 || meridians <= 0) return;
  const double c = kPi / halfMeridianDivisions, d = kTwoPi / meridians;
  for (int k = 0; k < meridians; ++k) {
    const double phi = kHalfPi + k * d;
    glBegin(GL_LINE_STRIP);
    // The bound lies one step past pi to make sure of the lower pole: with 4 divisions theta is 0,
    // 45, 90, 135 and 180 degrees.
    for (int m = 0; m * c < kPi + c; ++m) {
      const double theta = m * c;
      glVertex3d(centre.x + radius * std::cos(phi) * std::sin(theta),
                 centre.y + radius * std::sin(phi) * std::sin(theta), centre.z + radius * std::cos(theta));
    }
    glEnd();
  }
  for (int m = 0; m * c < kPi; ++m) {
    const double h = radius * std::cos(m * c);
    const double rho = std::sqrt(radius * radius - h * h);
    // The poles have no ring, so 4 divisions leave parallels at 45, 90 and 135 degrees.
    if (rho <= kEpsilon) continue;
    glBegin(GL_LINE_LOOP);
    // Starts from +Y, as the meridians do with kHalfPi, so the vertices of each parallel lie on
    // the meridians.
    for (int k = 0; k * d < kTwoPi; ++k)
      glVertex3d(centre.x + rho * std::sin(k * d), centre.y + rho * std::cos(k * d), centre.z + h);
    glEnd();
  }
}

void DrawFace3DEdges(const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3, int quadrilateral,
                     char hiddenEdges) {
  const CVector* corners[] = {&c0, &c1, &c2, &c3};
  const int n = quadrilateral ? 4 : 3;
  // Bit i hides the edge from corner i to the next: on a quadrilateral 5 hides 0-1 and 2-3 and
  // leaves 1-2 and 3-0. With no bit set a single loop is enough.
  if (!(hiddenEdges & 0xF)) {
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < n; ++i) glVertex3dv(Coords(*corners[i]));
    glEnd();
    return;
  }
  glBegin(GL_LINES);
  for (int i = 0; i < n; ++i) {
    if (hiddenEdges & (1 << i)) continue;
    glVertex3dv(Coords(*corners[i]));
    glVertex3dv(Coords(*corners[(i + 1) % n]));
  }
  glEnd();
}

void DrawHexahedronEdges(const CVector& b0, const CVector& b1, const CVector& b2, const CVector& b3,
                         const CVector& t0, const CVector& t1, const CVector& t2, const CVector& t3) {
  // Both rings must list their corners in the same order, as a vertical joins those of equal
  // index; that makes 4 + 4 + 4 edges.
  const CVector* base[] = {&b0, &b1, &b2, &b3};
  const CVector* top[] = {&t0, &t1, &t2, &t3};
  for (const auto* ring : {base, top}) {
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 4; ++i) glVertex3dv(Coords(*ring[i]));
    glEnd();
  }
  glBegin(GL_LINES);
  for (int i = 0; i < 4; ++i) {
    glVertex3dv(Coords(*base[i]));
    glVertex3dv(Coords(*top[i]));
  }
  glEnd();
}

void DrawHexahedronFaceOutlines(const CVector* base, const CVector* top, char faces) {
  // The corners of each face, 0-3 base and 4-7 top, in the order of the bits.
  static constexpr int kFaces[4][4] = {{0, 3, 7, 4}, {7, 6, 5, 4}, {2, 1, 5, 6}, {0, 1, 2, 3}};
  // Bits 0 and 2 choose two opposite sides, bit 1 the top and bit 3 the base: 10 outlines top and
  // base, 0 nothing.
  for (int f = 0; f < 4; ++f) {
    if (!(faces & (1 << f))) continue;
    glBegin(GL_LINE_LOOP);
    for (int corner : kFaces[f]) glVertex3dv(Coords(corner < 4 ? base[corner] : top[corner - 4]));
    glEnd();
  }
}

void DrawMeshGridLines(const CVector* points, int rows, int columns, char closeColumns, char closeRows) {
  if (!points || rows <= 0 || columns <= 0) return;
  for (int i = 0; i < rows; ++i) {
    glBegin(LineMode(closeRows));
    // Points are stored row by row: with 4 columns, row 1, column 2 is point 6. closeRows joins
    // the ends of each row, closeColumns those of each column.
    for (int j = 0; j < columns; ++j) glVertex3dv(Coords(points[i * columns + j]));
    glEnd();
  }
  for (int j = 0; j < columns; ++j) {
    glBegin(LineMode(closeColumns));
    for (int i = 0; i < rows; ++i) glVertex3dv(Coords(points[i * columns + j]));
    glEnd();
  }
}
