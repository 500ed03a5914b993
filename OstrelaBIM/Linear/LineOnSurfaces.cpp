// Where a bar lies against slabs and solids: on a slab's edge or in its area, standing on it or
// rising from it, and how much of it lies inside a surface, a prism or a wall.
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/SegmentOnSurface.h"

namespace {

constexpr double kOnSurfaceTolerance = 0.001;
constexpr double kVerticalTolerance = 0.17453292519943295;  // 10 degrees
constexpr int kInsideSamples = 11;

const ISegmentOnSurface* SurfaceOf(const CEntity& entity) { return dynamic_cast<const ISegmentOnSurface*>(&entity); }

}  // namespace

bool CLine::LiesOnSurfaceEdge(const CEntity& surface) const {
  const ISegmentOnSurface* slab = SurfaceOf(surface);
  return IsLine() && slab && slab->IsSegmentOnEdge(V(0), V(1), kOnSurfaceTolerance);
}

bool CLine::LiesOnSurface(const CEntity& surface) const {
  const ISegmentOnSurface* slab = SurfaceOf(surface);
  return IsLine() && slab && !V(0).IsEqual(V(1), kEpsilon) && slab->TouchesSegment(V(0), V(1), kOnSurfaceTolerance);
}

bool CLine::StandsOnSurface(const CEntity& surface) const {
  const ISegmentOnSurface* slab = SurfaceOf(surface);
  return IsLine() && slab && IsVertical(kVerticalTolerance) && slab->IsSegmentEndOnSurface(V(0), V(1));
}

bool CLine::RisesFromSurface(const CEntity& surface) const {
  const ISegmentOnSurface* slab = SurfaceOf(surface);
  return IsLine() && slab && IsVertical(kVerticalTolerance) && slab->IsSegmentRisingFrom(V(0), V(1));
}

int CLine::ClassifyInside(const CEntity& other) const {
  if (!other.IsSurface() && !other.IsPrism()) return 0;
  std::size_t inside = 0;
  for (const auto& vertex : m_vertices)
    if (other.ContainsPoint(*vertex)) ++inside;
  if (inside == 0) return 1;
  return inside == m_vertices.size() ? 2 : 3;
}

bool CLine::IsInsideEntity(const CEntity& other) const {
  if (!IsLine()) return false;
  std::vector<CVector> samples;
  samples.reserve(kInsideSamples);
  for (int k = 0; k < kInsideSamples; ++k) samples.push_back(V(0) + (V(1) - V(0)) * (k * 0.1));
  return other.CountPointsInside(samples) > 1;
}
