// The CSG solid of a rendered element, as the section box caps what it cuts: one closed solid for
// a round bar or tube, else the prism between the rings with the holes cut through.
#include <cmath>

#include "OstrelaBIM/Geometry/CSGPolygon.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"

namespace {

CCSGPolygonPtr Quad(const CCSGVectorPtr& a, const CCSGVectorPtr& b, const CCSGVectorPtr& c, const CCSGVectorPtr& d) {
  return std::make_shared<CCSGPolygon>(a, b, c, d);
}

// The solid from its polygons, appended when it has one.
bool Append(std::vector<CCSGPtr>& solids, const CCSGPolygonList& polygons) {
  const CCSGPtr solid = MakeCSGFromPolygons(polygons);
  if (!solid) return false;
  solids.push_back(solid);
  return true;
}

}  // namespace

CCSGVectorList CLineRenderInfo::MakeCircleVertices(double radius, const CMat4x4& m) const {
  CCSGVectorList vertices;
  const int n = m_circleDivisions;
  for (int i = 0; i < n; ++i) {
    const double a = (i + 0.5) * 2 * M_PI / n;
    CVector point(radius * CosExact(a), radius * SinExact(a), 0);
    point.TransformPoint(m);
    vertices.push_back(MakeCSGVector(point.x, point.y, point.z));
  }
  return vertices;
}

CCSGVectorList CLineRenderInfo::OffsetVertices(const CCSGVectorList& vertices, const CVector& offset) {
  CCSGVectorList moved;
  moved.reserve(vertices.size());
  for (const auto& v : vertices) moved.push_back(MakeCSGVector(v->x + offset.x, v->y + offset.y, v->z + offset.z));
  return moved;
}

bool CLineRenderInfo::BuildTubeSolid(std::vector<CCSGPtr>& solids, const CVector& first, const CVector& second,
                                     const CMat4x4* m) const {
  if (m_circleDivisions < 1) return false;
  const double radius = GetRadius();
  const double wall = GetWallThickness();
  CVector start, end;
  GetAxisPoints(first, second, start, end);
  CMat4x4 frame;
  frame.SetPlaneSystem(start, end, m_angle, m_offsetX, m_offsetY, m);
  // The axis as the matrix turns it: the end circle lies where the matrix puts the end.
  CVector axis = end - start;
  if (m) axis.Rotate(*m);
  const CCSGVectorList a = MakeCircleVertices(radius, frame);
  const CCSGVectorList b = OffsetVertices(a, axis);
  const std::size_t n = a.size();
  CCSGPolygonList polygons;
  if (IsNearZero(wall) || wall <= 0 || IsWithin(wall, radius, kEpsilon) || wall >= radius) {
    polygons.reserve(n + 2);
    auto startCap = std::make_shared<CCSGPolygon>(a, false);
    startCap->Flip();
    polygons.push_back(startCap);
    polygons.push_back(std::make_shared<CCSGPolygon>(b, false));
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t k = (i + 1) % n;
      polygons.push_back(Quad(a[i], a[k], b[k], b[i]));
    }
    return Append(solids, polygons);
  }
  const CCSGVectorList c = MakeCircleVertices(radius - wall, frame);
  const CCSGVectorList d = OffsetVertices(c, axis);
  polygons.reserve(4 * n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t k = (i + 1) % n;
    polygons.push_back(Quad(a[k], a[i], c[i], c[k]));
    polygons.push_back(Quad(b[i], b[k], d[k], d[i]));
    polygons.push_back(Quad(a[i], a[k], b[k], b[i]));
    polygons.push_back(Quad(c[k], c[i], d[i], d[k]));
  }
  return Append(solids, polygons);
}

bool CLineRenderInfo::BuildPrismSolid(std::vector<CCSGPtr>& solids, const CVector* start, const CVector* end,
                                      int n) const {
  CCSGPtr prism = start && end ? MakeCSGLoft(start, end, n) : nullptr;
  if (prism && prism->m_polygons.size() >= 4) {
    for (int h = 0; h < m_section.GetHoleCount(); ++h) {
      const CLineSectionContour& hole = m_section.GetHole(h);
      if (!hole.GetStartRing() || !hole.GetEndRing()) continue;
      // Hole rings run the other way round: their loft comes out inside out.
      const CCSGPtr cut = MakeCSGLoft(hole.GetStartRing(), hole.GetEndRing(), hole.GetRingVertexCount());
      if (!cut) continue;
      cut->Invert();
      prism = prism->Subtract(*cut);
      if (!prism) break;
    }
  }
  if (prism && prism->m_polygons.size() >= 4) solids.push_back(prism);
  return true;
}
