// The prism handed to the exporters: its CSG solid for sections and clipping, its KML style, the
// hidden-line projection and the 2D drawing.
#include <vector>

#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/RingSolid.h"
#include "OstrelaBIM/Model/KmlWriter.h"

namespace {
constexpr int kLinesAndPolygons = 3, kTransparentStyle = 4;
}

int CPrism::AddToCSG(std::vector<CCSGPtr>& solids, const CBoundingCube* clip, const CMat4x4* m) const {
  const int n = GetVertexCount();
  if (clip && n > 0) {
    std::vector<CVector> base(static_cast<size_t>(n)), top(static_cast<size_t>(n));
    ComputePoints(m, false, base.data(), top.data());
    if (!CBoundingCube(base.data(), top.data(), n).IntersectsTol(*clip, 0.01)) return 0;
  }
  const CCSGPtr solid = MakeCSGPrism(m_points.data(), n, m_normal, m_elevation, m_height, m);
  if (solid && !solid->m_polygons.empty()) solids.push_back(solid);
  return 1;
}

void CPrism::CollectKMLStyles(CKmlStyles& styles) const {
  AddStyleKey(facets::ResolvedColour(*this), kLinesAndPolygons | (IsTransparent() ? kTransparentStyle : 0), styles);
}

int CPrism::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m) const {
  const int n = GetVertexCount();
  if (n < 3) return 0;
  std::vector<CVector> base(static_cast<size_t>(n)), top(static_cast<size_t>(n));
  ComputePoints(m, false, base.data(), top.data());
  return ring_solid::AddToProjection(*this, base.data(), top.data(), n, IsClosed(), HasThickness(), projector);
}

void CPrism::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  const int n = GetVertexCount();
  if (n < 2) return;
  std::vector<CVector> base(static_cast<size_t>(n)), top(static_cast<size_t>(n));
  ComputePoints(m, false, base.data(), top.data());
  ring_solid::DrawToDC(*dc, base.data(), top.data(), n, IsClosed(), HasThickness());
}
