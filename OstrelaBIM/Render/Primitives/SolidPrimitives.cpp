/*
 * Draws closed and open solids in immediate mode from points the caller supplies. Faces are mostly
 * sent as strips, each rung preceded by the normal of the face it completes, because flat shading
 * takes a triangle's colour from its last vertex. Open shapes are walked a second time backwards,
 * which reverses both winding and normals. Box sides and the ten-sided band go through
 * DrawClosedBand, while tubes and meshes use the rung helpers here, which need a glBegin already
 * open. Tube caps also overwrite the shared working normal.
 */
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"

#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"

namespace {

constexpr double kTwoPi = 2.0 * kPi;

void Normal(const CVector& n) { glNormal3dv(Coords(n)); }
void Vertex(const CVector& p) { glVertex3dv(Coords(p)); }

// The normal of the tube face from point `from` to point `to`, then ring1[to], ring0[to].
void EmitTubeRung(const CVector* ring0, const CVector* ring1, int from, int to) {
  Normal(FaceNormal(ring0[from], ring0[to], ring1[to]));
  Vertex(ring1[to]);
  Vertex(ring0[to]);
}

// Draws the ring as a fan from its first point, so the ring should be convex. Reversed, four
// points go out as 3, 2, 1, 0 and the face turns to the other side.
void Fan(const CVector& normal, const CVector* ring, int n, bool reversed) {
  glBegin(GL_TRIANGLE_FAN);
  Normal(normal);
  for (int k = 0; k < n; ++k) Vertex(ring[reversed ? n - 1 - k : k]);
  glEnd();
}

// The quadrilateral a b d c on both faces, as one strip: a, b, c, d, then a, b again.
void QuadBothSides(const CVector& a, const CVector& b, const CVector& c, const CVector& d) {
  // The six vertices make four triangles: abc and cbd on the front, then cda and adb with the
  // opposite winding, which is why the normal is negated after d.
  const CVector n = FaceNormal(a, b, d);
  glBegin(GL_TRIANGLE_STRIP);
  Normal(n);
  Vertex(a);
  Vertex(b);
  Vertex(c);
  Vertex(d);
  Normal(n.Negated());
  Vertex(a);
  Vertex(b);
  glEnd();
}

const CVector& MeshPoint(const CVector* points, int nI, int i, int j) { return points[i + j * nI]; }

}  // namespace

void DrawCylinderSolid(const CVector& centre, double radius, double height, int n, int caps, int shadeModel) {
  if (n <= 0) return;
  const bool upward = height > 0 && !IsNearZero(height);
  // A negative height extends downwards: centre z 5 and height -2 give bottom 3 and top 5, so the
  // caps still face outwards.
  const double bottom = upward ? centre.z : centre.z + height, top = upward ? centre.z + height : centre.z;
  const double step = kTwoPi / n;
  const bool smooth = shadeModel == GL_SMOOTH;
  // Points sit half a step off the X axis, which puts the middle of each face at a whole step.
  auto x = [&](int i) { return centre.x + radius * CosExact((i + 0.5) * step); };
  auto y = [&](int i) { return centre.y + radius * SinExact((i + 0.5) * step); };
  auto sideNormal = [&](int i, double sign) {
    // Point i completes the face that began at point i - 1. With n = 4, points 0 and 1 lie at 45
    // and 135 degrees, so the flat normal at i = 1 is at 90.
    const double a = smooth ? (i + 0.5) * step : i * step;
    glNormal3d(sign * CosExact(a), sign * SinExact(a), 0);
  };
  // Saves the caller's shade model, which is changed up to three times below.
  glPushAttrib(GL_LIGHTING_BIT);
  if (caps) {
    glShadeModel(GL_FLAT);
    glNormal3f(0, 0, -1);
    glBegin(GL_TRIANGLE_FAN);
    // Walked backwards so that the bottom cap is wound to face down.
    for (int i = n - 1; i >= 0; --i) glVertex3d(x(i), y(i), bottom);
    glEnd();
  }
  if (smooth) glShadeModel(GL_SMOOTH);
  glBegin(GL_TRIANGLE_STRIP);
  // The extra turn at i = n repeats point 0 and closes the side.
  for (int i = 0; i <= n; ++i) {
    sideNormal(i, 1);
    glVertex3d(x(i % n), y(i % n), top);
    glVertex3d(x(i % n), y(i % n), bottom);
  }
  if (!caps)
    for (int i = n - 1; i >= 0; --i) {
      // The inner face that this pair completes walking back lies half a step after the point.
      const double a = smooth ? (i + 0.5) * step : (i + 1) * step;
      glNormal3d(-CosExact(a), -SinExact(a), 0);
      glVertex3d(x(i), y(i), top);
      glVertex3d(x(i), y(i), bottom);
    }
  glEnd();
  if (caps) {
    if (smooth) glShadeModel(GL_FLAT);
    glNormal3f(0, 0, 1);
    glBegin(GL_TRIANGLE_FAN);
    for (int i = 0; i < n; ++i) glVertex3d(x(i), y(i), top);
    glEnd();
  }
  glPopAttrib();
}

// A ring of one point is drawn as the line between the centres. The inner band is asked for only
// without caps, since caps hide the inside.
void DrawTubeBetweenRings(const CTubeRings& tube, const CVector& centre0, const CVector& centre1) {
  if (tube.n == 1) {
    glBegin(GL_LINES);
    Vertex(centre0);
    Vertex(centre1);
    glEnd();
    return;
  }
  DrawTubeSides(tube.ring0, tube.ring1, tube.n, tube.caps == 0);
  if (tube.caps) DrawTubeCaps(centre0, centre1, tube.ring0, tube.ring1, tube.n);
}

void DrawTubeSides(const CVector* ring0, const CVector* ring1, int n, int innerBand) {
  if (n <= 0) return;
  glBegin(GL_TRIANGLE_STRIP);
  // Rung 0 comes first with the normal of the closing face, from n - 1 to 0. For n = 4 the rungs
  // are 0, 1, 2, 3, 0.
  for (int j = 0; j <= n; ++j) EmitTubeRung(ring0, ring1, (j + n - 1) % n, j % n);
  if (innerBand)
    for (int j = n - 1; j >= 0; --j) EmitTubeRung(ring0, ring1, (j + 1) % n, j);
  glEnd();
}

// Normals point from axisPoint to the ring0 points and serve ring1 too. They are square to the
// axis only if axisPoint lies in the plane of ring0.
void DrawSmoothTubeSides(const CVector& axisPoint, const CVector* ring0, const CVector* ring1, int n, int innerBand) {
  if (n <= 0) return;
  auto rung = [&](int j, double sign) {
    CVector radial = ring0[j] - axisPoint;
    radial.Normalize();
    Normal(radial * sign);
    Vertex(ring1[j]);
    Vertex(ring0[j]);
  };
  glBegin(GL_TRIANGLE_STRIP);
  for (int j = 0; j <= n; ++j) rung(j % n, 1);
  if (innerBand)
    for (int j = n - 1; j >= 0; --j) rung(j, -1);
  glEnd();
}

void DrawTubeCaps(const CVector& centre0, const CVector& centre1, const CVector* ring0, const CVector* ring1, int n) {
  if (n < 2) return;
  // A reference to the shared normal: the caller's value is lost, and on return it holds the
  // normal of the ring1 cap.
  CVector& normal = WorkingNormal();
  normal = centre0 - centre1;
  normal.Normalize();
  normal.w = 0;
  // The caps look away from each other, so one ring is walked backwards and the other forwards.
  Fan(normal, ring0, n, true);
  normal = normal.Negated();
  normal.w = 0;
  Fan(normal, ring1, n, false);
}

void DrawHexahedronFaces(const CVector* base, const CVector* top, char faces) {
  // Two triangles per face, corners 0-3 base and 4-7 top, in the order of the bits.
  static constexpr int kTriangles[4][6] = {
      {0, 3, 4, 4, 3, 7}, {7, 6, 5, 7, 5, 4}, {2, 1, 5, 2, 5, 6}, {0, 1, 2, 0, 2, 3}};
  auto corner = [&](int k) -> const CVector& { return k < 4 ? base[k] : top[k - 4]; };
  glBegin(GL_TRIANGLES);
  for (int f = 0; f < 4; ++f) {
    // A mask of 5 draws entries 0 and 2, the two opposite sides.
    if (!(faces & (1 << f))) continue;
    const int* t = kTriangles[f];
    // One normal, taken from the first triangle, serves both, so the four corners should lie in
    // one plane.
    Normal(FaceNormal(corner(t[0]), corner(t[1]), corner(t[2])));
    for (int k = 0; k < 6; ++k) Vertex(corner(t[k]));
  }
  glEnd();
}

void DrawHexahedronSolid(const CVector& b0, const CVector& b1, const CVector& b2, const CVector& b3,
                         const CVector& t0, const CVector& t1, const CVector& t2, const CVector& t3, int sides,
                         int baseFace, int topFace) {
  if (sides) {
    const CVector base[] = {b0, b1, b2, b3};
    const CVector top[] = {t0, t1, t2, t3};
    DrawClosedBand(base, top, 4);
  }
  // The last two corners change places because QuadBothSides takes them in strip order, not around
  // the outline.
  if (baseFace) QuadBothSides(b0, b1, b3, b2);
  if (topFace) QuadBothSides(t0, t1, t3, t2);
}

// Sends one rung of a mesh strip with a normal taken from a neighbouring face. The steps along j
// and the rung are crossed so that all four candidates point to the same side; sign then chooses
// the outer or inner face.
void EmitMeshVertex(const CVector* points, int nJ, int nI, char closeJ, int i, int j, int i2, int j2, double sign) {
  const CVector& a = MeshPoint(points, nI, i, j);
  const CVector& b = MeshPoint(points, nI, i2, j2);
  // Where both ends coincide there is no rung to cross with, so the normal already current stays
  // in force.
  if (!a.IsEqual(b, kEpsilon)) {
    const CVector rung = a - b;
    // The neighbours along j; missing at the ends of an open direction.
    auto neighbour = [&](int ii, int jj) -> const CVector* {
      if (jj < 0 || jj >= nJ) {
        if (!closeJ) return nullptr;
        // In a closed direction -1 becomes nJ - 1 and nJ becomes 0.
        jj = (jj + nJ) % nJ;
      }
      return &MeshPoint(points, nI, ii, jj);
    };
    const CVector* previousA = neighbour(i, j - 1);
    const CVector* nextA = neighbour(i, j + 1);
    const CVector* previousB = neighbour(i2, j2 - 1);
    const CVector* nextB = neighbour(i2, j2 + 1);
    CVector normal;
    bool found = false;
    // The first candidate that is not null wins. The faces behind the rung are asked first, and a
    // repeated point gives a null product and passes the choice on.
    auto consider = [&](bool available, const CVector& candidate) {
      if (found || !available) return;
      normal = candidate;
      found = !normal.IsNull();
    };
    consider(previousB, previousB ? (b - *previousB).CrossProduct(rung) : CVector());
    consider(previousA, previousA ? rung.CrossProduct(*previousA - a) : CVector());
    consider(nextB, nextB ? (b - a).CrossProduct(*nextB - b) : CVector());
    consider(nextA, nextA ? (a - *nextA).CrossProduct(b - a) : CVector());
    normal.Normalize();
    Normal(normal * sign);
  }
  Vertex(a);
  Vertex(b);
}

void DrawMeshStrips(const CVector* points, int nJ, int nI, char closeJ, char closeI) {
  if (!points || nI <= 0 || nJ <= 0) return;
  // Four points along i make three strips when open, four when closed, the last one joining 3 to
  // 0.
  const int strips = closeI ? nI : nI - 1;
  const int lastJ = closeJ ? nJ : nJ - 1;
  for (int i = 0; i < strips; ++i) {
    const int i2 = (i + 1) % nI;
    glBegin(GL_TRIANGLE_STRIP);
    for (int j = 0; j <= lastJ; ++j) EmitMeshVertex(points, nJ, nI, closeJ, i, j % nJ, i2, j % nJ, 1.0);
    glEnd();
    glBegin(GL_TRIANGLE_STRIP);
    // The same rungs backwards with negated normals draw the other side of the strip.
    for (int j = lastJ; j >= 0; --j) EmitMeshVertex(points, nJ, nI, closeJ, i, j % nJ, i2, j % nJ, -1.0);
    glEnd();
  }
}

void DrawTenSidedBand(const CVector* ring0, const CVector* ring1) { DrawClosedBand(ring0, ring1, 10); }

void DrawGizmoOctahedron(double halfDiagonal, const double firstColour[3], const double secondColour[3]) {
  // Normals are given as (±1, ±1, ±1), of length √3; the factor k makes them unit length.
  const double s = halfDiagonal, k = 0.5773502691896258;
  glPushAttrib(GL_LIGHTING_BIT);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_FLAT);
  // Colour and normal are set before the vertex that completes a face. Flat shading then gives
  // each of the eight faces its own colour, alternating around both fans.
  auto face = [&](const double* colour, double nx, double ny, double nz, double x, double y, double z) {
    glColor3dv(colour);
    glNormal3d(nx * k, ny * k, nz * k);
    glVertex3d(x, y, z);
  };
  glBegin(GL_TRIANGLE_FAN);
  face(firstColour, 1, -1, -1, 0, 0, -s);
  glVertex3d(s, 0, 0);
  glVertex3d(0, -s, 0);
  face(secondColour, -1, -1, -1, -s, 0, 0);
  face(firstColour, -1, 1, -1, 0, s, 0);
  face(secondColour, 1, 1, -1, s, 0, 0);
  glEnd();
  glBegin(GL_TRIANGLE_FAN);
  face(secondColour, 1, -1, 1, 0, 0, s);
  glVertex3d(0, -s, 0);
  glVertex3d(s, 0, 0);
  face(firstColour, 1, 1, 1, 0, s, 0);
  face(secondColour, -1, 1, 1, -s, 0, 0);
  face(firstColour, -1, -1, 1, 0, -s, 0);
  glEnd();
  glPopAttrib();
}

void DrawTorusArc(double tubeRadius, double ringRadius, double startAngle, double endAngle) {
  double sweep = endAngle - startAngle;
  while (sweep < 0 || IsNearZero(sweep)) sweep += kTwoPi;
  // The count is truncated but at least 1: 0.31 of a turn gives 12.4 and so 12 segments. A sweep
  // of zero has already become a full turn above, and one of -340 degrees has become 20.
  const int segments = std::max(1, int(sweep * 40 / kTwoPi));
  const double step = sweep / segments;
  auto ringPoint = [&](double phi, double theta) {
    const double u = tubeRadius * std::cos(phi) + ringRadius;
    glNormal3d(std::cos(phi) * std::cos(theta), -std::cos(phi) * std::sin(theta), std::sin(phi));
    glVertex3d(u * std::cos(theta), -u * std::sin(theta), tubeRadius * std::sin(phi));
  };
  for (int s = 0; s < segments; ++s) {
    const double theta0 = startAngle + s * step, theta1 = theta0 + step;
    glBegin(GL_QUAD_STRIP);
    // Twenty-one points 18 degrees apart close the tube's circle, the last falling on the first.
    for (int k = 1; k <= 21; ++k) {
      const double phi = k * kPi / 10;
      ringPoint(phi, theta1);
      ringPoint(phi, theta0);
    }
    glEnd();
  }
}

// The outline must stay convex for GL_POLYGON. It spans 2 * size across and hangs from y = 0 down
// to half of size.
void DrawTabPolygon(float size) {
  static constexpr float kOutline[][2] = {{1, -0.5f},     {1, -0.1f},     {0.99f, -0.05f}, {0.95f, -0.0086f},
                                          {0.9f, 0},      {-0.9f, 0},     {-0.95f, -0.0086f}, {-0.99f, -0.05f},
                                          {-1, -0.1f},    {-1, -0.5f}};
  glBegin(GL_POLYGON);
  for (const auto& p : kOutline) glVertex3f(p[0] * size, p[1] * size, 0);
  glEnd();
}
