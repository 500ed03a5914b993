// The prism handed to the exporters: its CSG solid for sections and clipping, its KML style, the
// hidden-line projection, the drawing export's caps, the views' shared line runs, the sun-path
// chart, the 2D drawing and the view's vertex picking.
#include <vector>

#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/RingSolid.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/KmlWriter.h"

namespace {
constexpr int kLinesAndPolygons = 3, kTransparentStyle = 4;
}

int CPrism::AddToCSG(std::vector<CCSGPtr>& solids, const CBoundingCube* clip, const CMat4x4* m) const {
  const int n = GetVertexCount();
  if (clip && n > 0) {
    auto [base, top] = ComputeRings(m);
    if (!CBoundingCube(base.data(), top.data(), n).IntersectsTol(*clip, 0.01)) return 0;
  }
  const CCSGPtr solid = MakeCSGPrism(m_points.data(), n, m_normal, m_elevation, m_height, m);
  if (solid && !solid->m_polygons.empty()) solids.push_back(solid);
  return 1;
}

int CPrism::ExportGeometry(bim::COpenDWG*, int options, int) const {
  const int n = GetVertexCount();
  if (n <= 2 || !IsDrawnSolid(DWORD(options)) || !IsClosed() || !HasThickness()) return 1;
  auto [base, top] = ComputeRings(nullptr);
  TessellateContours(base.data(), false, top.data(), n);
  return 1;
}

void CPrism::EmitEdgeLines() const {
  const int n = GetVertexCount();
  if (n < 2) return;
  const auto [base, top] = ComputeRings(nullptr);
  EmitRingEdges(base.data(), HasThickness() ? top.data() : nullptr, n, IsClosed());
}

void CPrism::DrawObstacles(const ObstacleView* const* views, int count) {
  // The chart has no draw options of its own: a prism is drawn solid there unless always as wires.
  if (IsDrawnSolid(kViewSolid)) ProjectObstaclesThrough(*this, views, count, DrawObstaclePolygon);
}

int CPrism::ProjectObstacles(const ObstacleView* const* views, int count) {
  ProjectObstaclesThroughOwnCallbacks(*this, views, count);
  return 1;
}

void CPrism::CollectKMLStyles(CKmlStyles& styles) const {
  AddStyleKey(facets::ResolvedColour(*this), kLinesAndPolygons | (IsTransparent() ? kTransparentStyle : 0), styles);
}

int CPrism::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD) const {
  const int n = GetVertexCount();
  if (n < 3) return 0;
  auto [base, top] = ComputeRings(m);
  return ring_solid::AddToProjection(*this, base.data(), top.data(), n, IsClosed(), HasThickness(), projector);
}

void CPrism::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  const int n = GetVertexCount();
  if (n < 2) return;
  auto [base, top] = ComputeRings(m);
  ring_solid::DrawToDC(*dc, base.data(), top.data(), n, IsClosed(), HasThickness());
}

bool CPrism::IsInsideRect(int, const RECT& rect) const {
  const int n = GetVertexCount();
  auto [base, top] = ComputeRings(nullptr);
  return ring_solid::RingsInRect(base.data(), top.data(), n, rect);
}

int CPrism::FindPointInRect(CVector& point, const RECT& rect) const {
  const int n = GetVertexCount();
  auto [base, top] = ComputeRings(nullptr, true);
  return ring_solid::FindVertexInRect(base.data(), top.data(), n, point, rect);
}
