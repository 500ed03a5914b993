#include "OstrelaBIM/Geometry/CSGTriangles.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <deque>
#include <map>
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

// Planes equal within a micrometre share a key; facing the other way is another plane.
using PlaneKey = std::array<long long, 4>;
long long Round(double value) { return std::llround(value * 1e6); }
PlaneKey KeyOf(const CCSGPlane& plane) {
  const CCSGVector& n = plane.Normal();
  return {Round(n.x), Round(n.y), Round(n.z), Round(plane.W())};
}

}  // namespace

std::vector<CCSGTriangle> TriangulateSolid(const CCSG& solid) {
  // The pieces of one plane, in the order the solid holds them.
  std::map<PlaneKey, std::vector<const CCSGPolygon*>> faces;
  std::vector<PlaneKey> order;
  for (const CCSGPolygonPtr& polygon : solid.m_polygons) {
    if (!polygon || !polygon->m_plane || polygon->m_vertices.size() < 3) continue;
    const PlaneKey key = KeyOf(*polygon->m_plane);
    std::vector<const CCSGPolygon*>& pieces = faces[key];
    if (pieces.empty()) order.push_back(key);
    pieces.push_back(polygon.get());
  }

  const std::unique_ptr<GLUtesselator, TessellatorDeleter> tessellator(gluNewTess());
  GLUtesselator* t = tessellator.get();
  gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&OnEdgeFlag));
  gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&OnVertex));
  gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&OnCombine));
  // The pieces wind alike about their plane's normal: together they are one face, the edges they
  // share inside it no outline.
  gluTessProperty(t, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
  CTriangleCollector collector;
  for (const PlaneKey& key : order) {
    const std::vector<const CCSGPolygon*>& pieces = faces[key];
    const CCSGVector& n = pieces.front()->m_plane->Normal();
    gluTessNormal(t, n.x, n.y, n.z);
    collector.corners = 0;
    gluTessBeginPolygon(t, &collector);
    for (const CCSGPolygon* piece : pieces) {
      gluTessBeginContour(t);
      for (const CCSGVertexPtr& vertex : piece->m_vertices)
        gluTessVertex(t, &vertex->position->x, &vertex->position->x);
      gluTessEndContour(t);
    }
    gluTessEndPolygon(t);
  }
  return std::move(collector.triangles);
}
