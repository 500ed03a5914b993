// Immediate-mode drawing of CSG polygons and solids in the current GL context. Every normal sent
// is the polygon's plane normal.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstddef>

#include "OstrelaBIM/Geometry/CSG.h"

static_assert(offsetof(CCSGVector, y) == sizeof(double) && offsetof(CCSGVector, z) == 2 * sizeof(double),
              "GL reads a position as a double[3]");

namespace {

// Points at x, with y and z right behind it. The pointer is not const because gluTessVertex takes
// a mutable array.
double* Coordinates(const CCSGVertexPtr& v) { return &v->position->x; }

void DrawOutline(const CCSGPolygon& polygon) {
  glBegin(GL_LINE_LOOP);
  for (const CCSGVertexPtr& v : polygon.m_vertices) glVertex3dv(Coordinates(v));
  glEnd();
}

}  // namespace

// Sends one face between the caller's glBegin and glEnd. The reversed face runs the vertices
// backwards as well as negating the normal, so that winding and normal still agree.
void CCSGPolygon::SendVertices(bool reversed) const {
  const CCSGVector& n = m_plane->Normal();
  if (!reversed) {
    glNormal3d(n.x, n.y, n.z);
    for (const CCSGVertexPtr& v : m_vertices) glVertex3dv(Coordinates(v));
    return;
  }
  glNormal3d(-n.x, -n.y, -n.z);
  for (auto v = m_vertices.rbegin(); v != m_vertices.rend(); ++v) glVertex3dv(Coordinates(*v));
}

void CCSGPolygon::DrawTriangle(bool doubleSided) const {
  if (m_vertices.size() != 3) return;
  SendVertices(false);
  if (doubleSided) SendVertices(true);
}

void CCSGPolygon::DrawQuad(bool doubleSided) const {
  // A concave quad is left to DrawGeneral, since GL_QUADS is defined for convex ones only. Clones
  // carry the concave flag and take that path too.
  if (m_vertices.size() != 4 || m_concave) return;
  SendVertices(false);
  if (doubleSided) SendVertices(true);
}

void CCSGPolygon::DrawGeneral(GLUtesselator* tessellator, bool doubleSided) const {
  if (m_vertices.size() < 4) return;
  if (!m_concave) {
    if (m_vertices.size() < 5) return;  // a convex quad is DrawQuad's
    glBegin(GL_POLYGON);
    SendVertices(false);
    glEnd();
    if (!doubleSided) return;
    glBegin(GL_POLYGON);
    SendVertices(true);
    glEnd();
    return;
  }
  // Without a tessellator, concave polygons are not drawn.
  if (!tessellator) return;
  const CCSGVector& n = m_plane->Normal();
  for (const double sign : {1.0, -1.0}) {
    if (sign < 0.0 && !doubleSided) break;
    // The polygon data carries the normal for a begin callback that sends it.
    double normal[3] = {sign * n.x, sign * n.y, sign * n.z};
    glNormal3dv(normal);
    // The tessellator orients its triangles about this normal, so the second pass turns the face
    // round although the contour is sent in the same order.
    gluTessNormal(tessellator, normal[0], normal[1], normal[2]);
    gluTessBeginPolygon(tessellator, normal);
    gluTessBeginContour(tessellator);
    // The tessellator keeps these pointers until gluTessEndPolygon; the vertices own the
    // positions, so the pointers stay valid that long.
    for (const CCSGVertexPtr& v : m_vertices) gluTessVertex(tessellator, Coordinates(v), Coordinates(v));
    gluTessEndContour(tessellator);
    gluTessEndPolygon(tessellator);
  }
}

void CCSG::Draw(bool doubleSided, GLUtesselator* tessellator) const {
  // The triangles share one batch and the quads another. DrawGeneral runs after both because it
  // opens its own glBegin, and those cannot nest.
  glBegin(GL_TRIANGLES);
  for (const CCSGPolygonPtr& p : m_polygons) p->DrawTriangle(doubleSided);
  glEnd();
  glBegin(GL_QUADS);
  for (const CCSGPolygonPtr& p : m_polygons) p->DrawQuad(doubleSided);
  glEnd();
  for (const CCSGPolygonPtr& p : m_polygons) p->DrawGeneral(tessellator, doubleSided);
}

void CCSG::DrawOutlines() const {
  for (const CCSGPolygonPtr& p : m_polygons) DrawOutline(*p);
}
