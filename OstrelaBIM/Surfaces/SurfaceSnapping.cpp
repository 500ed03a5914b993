// The surface's snap candidates: its plane's outline (vertices, mid points, edges, and the points
// of its rib lines when asked) or, drawn solid, its slab's two faces as extrusions; shafts alike.
#include <vector>

#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

constexpr WORD kSnapEnds = 0x1, kSnapMids = 0x2, kSnapEdges = 0x80;
// Finder options: candidates on the plane even when drawn solid, and the rib lines' points.
constexpr int kOnPlane = 0x2, kElementPoints = 0x8;

}  // namespace

std::vector<CVector> CSurface::WorldOutline(const double* xy, int count, double level) const {
  std::vector<CVector> points;
  for (int i = 0; i < count; ++i) points.push_back(ToWorld(xy[2 * i], xy[2 * i + 1], m_dPlaneD + level));
  return points;
}

int CSurface::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD wanted = finder.m_snapFlags;
  if (!(wanted & (kSnapEnds | kSnapMids | kSnapEdges))) return 0;
  const bool flat = !IsDrawnSolid(finder.m_paneFlags) || (finder.m_modeBits & kOnPlane);
  const auto [low, high] = SolidLevels();
  std::vector<std::pair<const double*, int>> outlines{{m_pPoints.get(), m_nPoints}};
  for (const auto& shaft : m_aShafts) outlines.emplace_back(shaft->GetPoints(), shaft->GetCount());
  for (const auto& [xy, count] : outlines) {
    if (count < 1) continue;
    if (flat) {
      const std::vector<CVector> ring = WorldOutline(xy, count, 0);
      if (wanted & kSnapEnds) finder.TestPoints(ring.data(), count);
      if (wanted & kSnapMids) finder.TestPolylineMidPoints(ring.data(), count, true);
      if (wanted & kSnapEdges) finder.TestPolylineSegments(ring.data(), count, true);
      continue;
    }
    const std::vector<CVector> base = WorldOutline(xy, count, low), top = WorldOutline(xy, count, high);
    if (wanted & kSnapEnds) finder.TestPolylineEndPoints(base.data(), top.data(), count);
    if (wanted & kSnapMids) finder.TestExtrusionMidPoints(base.data(), top.data(), count, true);
    if (wanted & kSnapEdges) finder.TestExtrusionEdges(base.data(), top.data(), count, true);
  }
  if (flat && (wanted & kSnapEnds) && (finder.m_modeBits & kElementPoints))
    for (const LineList list : {kRibLines1, kRibLines2})
      for (const CLineSurface* line : m_aLines[list])
        for (int i = 0; i < line->GetCount(); ++i) {
          const CVector p = ToWorld(line->GetPoint(i)->dX, line->GetPoint(i)->dY, m_dPlaneD);
          finder.TestPoints(&p, 1);
        }
  return 1;
}
