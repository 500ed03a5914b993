/*
 * Collects GLU tessellation output as CSG polygons. For each primitive GLU calls Begin, then
 * Vertex for each corner, then End, which hands the gathered corners to EmitPrimitive and empties
 * m_current. Polygons pile up in m_polygons until Release.
 */
#include "OstrelaBIM/Render/Primitives/CSGTessellator.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

using Callback = void (*)();

// The pointer is the polygon data given to gluTessBeginPolygon; it must be this object, as a null
// or other pointer would be dereferenced here.
CCSGTessellator& Self(void* self) { return *static_cast<CCSGTessellator*>(self); }

}  // namespace

CCSGTessellator::CCSGTessellator() : m_primitive(GL_TRIANGLES) {
  m_tessellator = gluNewTess();
  // Without a GLU object m_tessellator stays null, which callers must test.
  if (!m_tessellator) return;
  gluTessCallback(m_tessellator, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&Begin));
  gluTessCallback(m_tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&Vertex));
  gluTessCallback(m_tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&Combine));
  gluTessCallback(m_tessellator, GLU_TESS_END_DATA, reinterpret_cast<Callback>(&End));
  gluTessCallback(m_tessellator, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&Error));
  // While an edge flag callback is set GLU sends separate triangles instead of strips and fans.
  gluTessCallback(m_tessellator, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&EdgeFlag));
}

CCSGTessellator::~CCSGTessellator() { Release(); }

void CCSGTessellator::Release() {
  // GLU goes first, as it may still hold addresses of vertices in m_combined.
  if (m_tessellator) gluDeleteTess(m_tessellator);
  m_tessellator = nullptr;
  m_combined.clear();
  m_current.clear();
  m_polygons.clear();
}

void CCSGTessellator::Begin(unsigned type, void* self) { Self(self).m_primitive = int(type); }

// Copies the coordinates, so the caller's points need to live just until gluTessEndPolygon.
void CCSGTessellator::Vertex(void* data, void* self) {
  const auto* p = static_cast<const double*>(data);
  Self(self).m_current.push_back(MakeCSGVector(p[0], p[1], p[2]));
}

void CCSGTessellator::Combine(const double coords[3], void*[4], const float[4], void** out, void* self) {
  CCSGVectorPtr made = MakeCSGVector(coords[0], coords[1], coords[2]);
  *out = &made->x;
  // The address was taken before this move empties the local pointer; the list keeps the vertex
  // alive for the later Vertex call.
  Self(self).m_combined.push_back(std::move(made));
}

void CCSGTessellator::EdgeFlag(unsigned char flag, void* self) { Self(self).m_edgeFlag = flag; }

// Errors are swallowed: a failed contour shows just as missing polygons.
void CCSGTessellator::Error(unsigned, void*) {}

void CCSGTessellator::End(void* self) {
  CCSGTessellator& t = Self(self);
  if (t.m_current.size() >= 3) t.EmitPrimitive();
  t.m_current.clear();
}

// Needs at least three corners, which End checks.
void CCSGTessellator::EmitPrimitive() {
  const CCSGVectorList& v = m_current;
  const std::size_t n = v.size();
  auto triangle = [&](std::size_t a, std::size_t b, std::size_t c) {
    m_polygons.push_back(std::make_shared<CCSGPolygon>(v[a], v[b], v[c]));
  };
  switch (m_primitive) {
    case GL_TRIANGLES:
      for (std::size_t i = 0; i + 2 < n; i += 3) triangle(i, i + 1, i + 2);
      break;
    case GL_TRIANGLE_STRIP: {
      // The outline goes up the odd corners and back down the even ones: six corners give 0, 1, 3,
      // 5, 4, 2.
      CCSGVectorList outline{v[0]};
      for (std::size_t i = 1; i < n; i += 2) outline.push_back(v[i]);
      for (std::size_t i = (n - 1) / 2 * 2; i >= 2; i -= 2) outline.push_back(v[i]);
      if (m_trianglesOnly || CSGIsConcave(outline)) {
        for (std::size_t i = 0; i + 2 < n; ++i) {
          // Odd triangles swap two corners to keep one winding: i = 1 gives 1, 3, 2.
          if (i % 2 == 0) triangle(i, i + 1, i + 2);
          else triangle(i, i + 2, i + 1);
        }
      } else {
        m_polygons.push_back(std::make_shared<CCSGPolygon>(outline, false));
      }
      break;
    }
    case GL_TRIANGLE_FAN:
      if (m_trianglesOnly || CSGIsConcave(v)) {
        for (std::size_t i = 1; i + 1 < n; ++i) triangle(0, i, i + 1);
      } else {
        m_polygons.push_back(std::make_shared<CCSGPolygon>(v, false));
      }
      break;
    case GL_POLYGON:
      if (!m_trianglesOnly) m_polygons.push_back(std::make_shared<CCSGPolygon>(v, false));
      break;
    default:
      break;
  }
}
