// The prism handed to the model's solids: its CSG solid for sections and clipping.
#include <vector>

#include "OstrelaBIM/Entities/Prism.h"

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
