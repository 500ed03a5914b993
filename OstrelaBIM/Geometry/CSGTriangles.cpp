#include "OstrelaBIM/Geometry/CSGTriangles.h"

#include <GL/glu.h>

#include <array>
#include <deque>
#include <memory>

#include "OstrelaBIM/Geometry/CSG.h"

namespace {

using Callback = void (*)();

// What the tessellator hands out for one solid: with an edge-flag callback it sends separate
// triangles only, each vertex after the flag of the edge it starts.
struct CTriangleCollector {
  std::vector<CCSGTriangle> triangles;
  CCSGTriangle pending;
  int corners = 0;
  bool outline = true;
  std::deque<std::array<double, 3>> combined;  // points made where outlines cross
};

void OnEdgeFlag(GLboolean flag, void* data) { static_cast<CTriangleCollector*>(data)->outline = flag != GL_FALSE; }

void OnVertex(void* vertex, void* data) {
  auto& c = *static_cast<CTriangleCollector*>(data);
  const auto* xyz = static_cast<const double*>(vertex);
  c.pending.corners[c.corners] = CVector(xyz[0], xyz[1], xyz[2]);
  c.pending.outline[c.corners] = c.outline;
  if (++c.corners == 3) {
    c.triangles.push_back(c.pending);
    c.corners = 0;
  }
}

void OnCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
  std::array<double, 3>& slot = static_cast<CTriangleCollector*>(data)->combined.emplace_back();
  std::copy_n(coords, 3, slot.begin());
  *out = slot.data();
}

struct TessellatorDeleter {
  void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

}  // namespace

std::vector<CCSGTriangle> TriangulateSolid(const CCSG& solid) {
  const std::unique_ptr<GLUtesselator, TessellatorDeleter> tessellator(gluNewTess());
  GLUtesselator* t = tessellator.get();
  gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&OnEdgeFlag));
  gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&OnVertex));
  gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&OnCombine));
  CTriangleCollector collector;
  for (const CCSGPolygonPtr& polygon : solid.m_polygons) {
    if (!polygon || !polygon->m_plane || polygon->m_vertices.size() < 3) continue;
    const CCSGVector& n = polygon->m_plane->Normal();
    gluTessNormal(t, n.x, n.y, n.z);
    collector.corners = 0;
    gluTessBeginPolygon(t, &collector);
    gluTessBeginContour(t);
    for (const CCSGVertexPtr& vertex : polygon->m_vertices)
      gluTessVertex(t, &vertex->position->x, &vertex->position->x);
    gluTessEndContour(t);
    gluTessEndPolygon(t);
  }
  return std::move(collector.triangles);
}
