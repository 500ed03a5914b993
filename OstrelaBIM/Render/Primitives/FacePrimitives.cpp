/*
 * Draws flat faces, prisms and textured quadrilaterals by sending each face twice, the second time
 * with reversed corner order and opposite normal. DrawExtruded2DPolygon works out the profile's
 * direction and concavity once and hands them to its side and cap functions. Concave or general
 * outlines go through the shared GLU tessellators, whose callbacks do the drawing. WorkingNormal
 * and CMat4x4::ArcPlacement are shared scratch objects that several of these functions overwrite,
 * so callers must not keep values in them across a call.
 */
#include "OstrelaBIM/Render/Primitives/FacePrimitives.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "OstrelaBIM/Geometry/Helpers2D.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"

namespace {

void Normal(const CVector& n) { glNormal3dv(Coords(n)); }
void Vertex(const CVector& p) { glVertex3dv(Coords(p)); }

// Counter-clockwise (y up) by the signed area, beyond the tolerance; three points or fewer never.
bool IsProfileCounterClockwise(const double* p, int count) {
  if (count <= 3) return false;
  double t = 0;
  for (int i = 0; i < count; ++i) {
    const int k = (i + 1) % count;
    // Sums the signed areas under the edges. The square (0,0), (1,0), (1,1), (0,1) adds 0, 0, -1,
    // 0, and the total of -1 means counter-clockwise.
    t += (p[2 * k] - p[2 * i]) * (p[2 * k + 1] + p[2 * i + 1]) / 2;
  }
  return t < -kEpsilon;
}

// Takes the normal from WorkingNormal, so the caller must set it first. A given normal fixes the
// projection plane and the winding of the output, rather than leaving GLU to derive them from the
// points.
void TessellateContour(GLUtesselator* tessellator, const CVector* points, int count, bool reversed, void* data) {
  const CVector& normal = WorkingNormal();
  gluTessBeginPolygon(tessellator, data);
  gluTessBeginContour(tessellator);
  gluTessNormal(tessellator, normal.x, normal.y, normal.z);
  for (int k = 0; k < count; ++k) {
    // The point serves as both coordinates and vertex data, so the callbacks receive the address
    // of the caller's own x, y, z. The cast is there because GLU's parameters are not const.
    auto* p = const_cast<double*>(Coords(points[reversed ? count - 1 - k : k]));
    gluTessVertex(tessellator, p, p);
  }
  gluTessEndContour(tessellator);
  gluTessEndPolygon(tessellator);
}

// The outward normal of the profile edge a -> b walked counter-clockwise.
void EdgeNormal(const double* a, const double* b) {
  // Turns the edge a quarter clockwise: (0,0) to (2,0) gives (0,-1), away from an interior lying
  // above. Coinciding points leave a normal close to zero.
  double nx = b[1] - a[1], ny = -(b[0] - a[0]);
  const double length = std::hypot(nx, ny);
  if (!IsNearZero(length)) {
    nx /= length;
    ny /= length;
  }
  glNormal3d(nx, ny, 0);
}

}  // namespace

void Draw2DPolygonBothSides(const double* points, int count) {
  if (!points || count < 3) return;
  auto vertex = [&](int i) { glVertex2dv(points + 2 * i); };
  // A single fan does both sides: 0, 1, 2, 3 and then 2, 1 gives the triangles 012, 023, 032 and
  // 021. The last vertex of each, the one flat shading uses, carries the matching normal.
  if (count <= 4) {
    glBegin(GL_TRIANGLE_FAN);
    glNormal3d(0, 0, 1);
    for (int i = 0; i < count; ++i) vertex(i);
    glNormal3d(0, 0, -1);
    for (int i = count - 2; i >= 1; --i) vertex(i);
    glEnd();
    return;
  }
  std::vector<GLuint> indices(static_cast<std::size_t>(count));
  std::iota(indices.begin(), indices.end(), 0u);
  glEnableClientState(GL_VERTEX_ARRAY);
  // GL reads the caller's array directly, and GL_POLYGON expects a convex outline. A colour or
  // normal array left enabled by the caller would be read along with it.
  glVertexPointer(2, GL_DOUBLE, 0, points);
  glNormal3d(0, 0, 1);
  glDrawElements(GL_POLYGON, count, GL_UNSIGNED_INT, indices.data());
  std::reverse(indices.begin(), indices.end());
  glNormal3d(0, 0, -1);
  glDrawElements(GL_POLYGON, count, GL_UNSIGNED_INT, indices.data());
  glDisableClientState(GL_VERTEX_ARRAY);
}

// The normal comes from the first three corners, so a fourth corner should lie in their plane. For
// a triangle c3 is not read, and the fan is c0, c1, c2, c1.
void DrawTriangleOrQuadBothSides(const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3,
                                 int quadrilateral) {
  const CVector n = c0.GetNormal(c1, c2);
  glBegin(GL_TRIANGLE_FAN);
  Normal(n);
  Vertex(c0);
  Vertex(c1);
  Vertex(c2);
  if (quadrilateral) Vertex(c3);
  Normal(n.Negated());
  if (quadrilateral) Vertex(c2);
  Vertex(c1);
  glEnd();
}

void DrawFace3DBothSides(const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3,
                         const CVector& firstNormal, const CVector& secondNormal, int quadrilateral) {
  // The way back visits the triangles in reverse, so their normals are negated in reverse as well:
  // c3 and the returning c2 complete the two sides of the second triangle, c1 the back of the
  // first.
  glBegin(GL_TRIANGLE_FAN);
  Normal(firstNormal);
  Vertex(c0);
  Vertex(c1);
  Vertex(c2);
  if (quadrilateral) {
    Normal(secondNormal);
    Vertex(c3);
    Normal(secondNormal.Negated());
    Vertex(c2);
  }
  Normal(firstNormal.Negated());
  Vertex(c1);
  glEnd();
}

void TessellatePolygonBothSides(const CVector* points, int count, const CVector& normal, int emitNormal) {
  GLUtesselator* tessellator = PrimitiveTessellators().cap3D;
  if (!tessellator || !points || count <= 0) return;
  // The polygon data points into this shared vector, so it may change just between the two passes.
  // It is left holding the negated normal.
  CVector& working = WorkingNormal();
  working = normal;
  working.w = 0;
  TessellateContour(tessellator, points, count, false, emitNormal ? &working.x : nullptr);
  working = normal.Negated();
  working.w = 0;
  TessellateContour(tessellator, points, count, true, emitNormal ? &working.x : nullptr);
}

void DrawExtruded2DPolygon(const double* profile, int count, double elevation, double height, int caps) {
  if (!profile || count <= 0) return;
  const bool upward = height > 0 && !IsNearZero(height);
  // The cap and side functions expect bottom below top, so a negative height swaps them: elevation
  // 5 with height -2 gives bottom 3 and top 5.
  const double bottom = upward ? elevation : elevation + height, top = upward ? elevation + height : elevation;
  const int counterClockwise = IsProfileCounterClockwise(profile, count);
  const int concave = IsConcavePolygon(profile, count);
  GLUtesselator* tessellator = PrimitiveTessellators().cap2D;
  if (caps) DrawExtruded2DPolygonCap(tessellator, profile, count, counterClockwise, concave, bottom, -1);
  DrawExtruded2DPolygonSides(profile, count, counterClockwise, bottom, top, caps);
  if (caps) DrawExtruded2DPolygonCap(tessellator, profile, count, counterClockwise, concave, top, 1);
}

// Each corner adds a top and a bottom vertex, so consecutive corners span one wall. The caps flag
// also decides the shape: with caps the ring is closed, without them the wall from last to first
// corner is left out.
void DrawExtruded2DPolygonSides(const double* profile, int count, int counterClockwise, double bottom, double top,
                                int caps) {
  if (!profile || count < 2) return;
  // Walking order: counter-clockwise, so each arriving edge's normal points out.
  auto point = [&](int k) { return profile + 2 * (counterClockwise ? k : count - 1 - k); };
  auto pair = [&](const double* p) {
    glVertex3d(p[0], p[1], top);
    glVertex3d(p[0], p[1], bottom);
  };
  glBegin(GL_TRIANGLE_STRIP);
  // The first pair completes no wall; its normal is that of the closing edge.
  EdgeNormal(point(count - 1), point(0));
  pair(point(0));
  for (int k = 1; k < count; ++k) {
    EdgeNormal(point(k - 1), point(k));
    pair(point(k));
  }
  if (caps) {
    EdgeNormal(point(count - 1), point(0));
    pair(point(0));
  } else {
    // Back along the open band, lit on its inner face.
    for (int k = count - 2; k >= 0; --k) {
      // Swapping the ends of the edge turns the normal round, and walking backwards turns the
      // strip's winding with it. An open profile of four corners gives three walls outside and
      // three inside.
      EdgeNormal(point(k + 1), point(k));
      pair(point(k));
    }
  }
  glEnd();
}

// The vertices are two-dimensional, so the matrix carries the elevation. A normalZ of 1 makes a
// top cap, -1 a bottom cap. A concave cap without a tessellator draws nothing.
void DrawExtruded2DPolygonCap(GLUtesselator* tessellator, const double* profile, int count, int counterClockwise,
                              int concave, double elevation, double normalZ) {
  if (!profile || count < 3) return;
  const bool translated = !IsNearZero(elevation);
  if (translated) {
    glPushMatrix();
    glTranslated(0, 0, elevation);
  }
  glNormal3d(0, 0, normalZ);
  if (concave) {
    if (tessellator) {
      // Sized once and zero-filled: z stays 0, and the addresses GLU holds stay valid until
      // gluTessEndPolygon.
      std::vector<double> points(3 * std::size_t(count));
      for (int i = 0; i < count; ++i) {
        points[3 * std::size_t(i)] = profile[2 * i];
        points[3 * std::size_t(i) + 1] = profile[2 * i + 1];
      }
      gluTessNormal(tessellator, 0, 0, normalZ);
      gluTessBeginPolygon(tessellator, nullptr);
      gluTessBeginContour(tessellator);
      for (int i = 0; i < count; ++i) gluTessVertex(tessellator, &points[3 * std::size_t(i)], &points[3 * std::size_t(i)]);
      gluTessEndContour(tessellator);
      gluTessEndPolygon(tessellator);
    }
  } else {
    // Front faces wind counter-clockwise seen from their normal. A counter-clockwise profile is
    // therefore kept for the top and reversed for the bottom, and a clockwise one the other way
    // round.
    const bool reversed = (normalZ > 0) != bool(counterClockwise);
    glBegin(GL_TRIANGLE_FAN);
    for (int k = 0; k < count; ++k) glVertex2dv(profile + 2 * (reversed ? count - 1 - k : k));
    glEnd();
  }
  if (translated) glPopMatrix();
}

void DrawTexturedPolygonFan(const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3,
                            unsigned texture, double sScale, double tScale) {
  glPushAttrib(GL_TEXTURE_BIT);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  CVector& normal = WorkingNormal();
  normal = FaceNormal(c0, c1, c2);
  CMat4x4& matrix = CMat4x4::ArcPlacement;
  // World to face coordinates, with c0 as origin and the normal as z.
  matrix.SetWorldToOCS(c0, normal);
  CVector p0 = c0.CopyAsPoint(), p1 = c1.CopyAsPoint();
  p0.TransformPoint(matrix);
  p1.TransformPoint(matrix);
  CMat4x4 rotation, scale;
  // Turns the edge c0-c1 onto the s axis: an edge at 30 degrees is turned by -30. Coinciding
  // corners give an angle of 0.
  rotation.SetRotationZ(-std::atan2(p1.y - p0.y, p1.x - p0.x));
  scale.m[0][0] = sScale;
  scale.m[1][1] = tScale;
  // Row vectors apply the factors from left to right, so scaling comes last, along the texture
  // axes. An edge of length 2 with sScale 0.5 then runs from s = 0 to 1.
  matrix = matrix * rotation * scale;
  const CVector* corners[] = {&c0, &c1, &c2, &c3};
  double coords[4][2];
  for (int k = 0; k < 4; ++k) corners[k]->CopyAsPoint().Transform2D(matrix, coords[k]);
  // Both orders start at c0; the second one reverses the winding for the back.
  static constexpr int kOrders[2][4] = {{0, 1, 2, 3}, {0, 3, 2, 1}};
  for (const auto& order : kOrders) {
    glBegin(GL_TRIANGLE_FAN);
    Normal(normal);
    for (int k : order) {
      glTexCoord2dv(coords[k]);
      Vertex(*corners[k]);
    }
    glEnd();
    normal = normal.Negated();
    normal.w = 0;
  }
  glPopAttrib();
}

// Unlike DrawTexturedPolygonFan it takes the normal from the caller, accepts triangles and
// switches lighting on itself. For a triangle c3 is not read.
void DrawTexturedFace3D(const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3,
                        const CVector& normal, int quadrilateral, unsigned texture, double sScale, double tScale) {
  CMat4x4& matrix = CMat4x4::ArcPlacement;
  matrix.SetScaleAlongAxis(c0, normal, c1 - c0, sScale, tScale);
  const CVector* corners[] = {&c0, &c1, &c2, &c3};
  const int n = quadrilateral ? 4 : 3;
  double coords[4][2];
  for (int k = 0; k < n; ++k) corners[k]->CopyAsPoint().Transform2D(matrix, coords[k]);
  glPushAttrib(GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
  glEnable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (int side = 0; side < 2; ++side) {
    glBegin(GL_TRIANGLE_FAN);
    Normal(side ? normal.Negated() : normal);
    for (int k = 0; k < n; ++k) {
      // The back runs 3, 2, 1, 0, or 2, 1, 0 for a triangle. Each corner keeps its texture
      // coordinates, so the image is seen mirrored from behind.
      const int corner = side ? n - 1 - k : k;
      glTexCoord2dv(coords[corner]);
      Vertex(*corners[corner]);
    }
    glEnd();
  }
  glPopAttrib();
}
