// The reference points a linear element offers the snap search: its vertices, the midpoints of
// its segments, feet and nearest points on them, the corners and edges of a solid whose section
// is not round, and its crossings with other linear elements, prisms, surfaces, walls and faces.
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"

namespace {

constexpr WORD kEndBit = 0x1, kMidBit = 0x2, kNearestBit = 0x40, kFootBit = 0x80;
constexpr int kWireModelMode = 0x2;
constexpr double kCrossingTolerance = 1e-8;
constexpr double kSolidCrossingTolerance = 0.001;

}  // namespace

int CLine::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD flags = finder.m_snapFlags;
  if (!(flags & (kEndBit | kMidBit | kNearestBit | kFootBit))) return 0;
  auto* self = const_cast<CLine*>(this);
  const std::size_t n = m_vertices.size();
  const std::size_t segments = n > 2 && IsClosed() ? n : (n > 0 ? n - 1 : 0);
  if (flags & kEndBit)
    for (const auto& vertex : m_vertices) finder.TestPoint(*vertex, kRefEnd, self);
  if (flags & kMidBit)
    for (std::size_t i = 0; i < segments; ++i) finder.TestPoint((V(i) + V((i + 1) % n)) * 0.5, kRefMid, self);
  if (flags & kFootBit)
    for (std::size_t i = 0; i < segments; ++i) finder.TestSegment(V(i), V((i + 1) % n));
  if (flags & kNearestBit)
    for (std::size_t i = 0; i < segments; ++i) finder.TestSegmentClosestToRay(V(i), V((i + 1) % n));
  // The rings last computed for drawing; a round solid has no corners to offer.
  const int k = m_renderPointCount;
  if (IsDrawnSolid(finder.m_paneFlags) && !(finder.m_modeBits & kWireModelMode) && m_renderInfo &&
      !m_renderInfo->IsCircle() && k > 0 && m_baseOutline && m_topOutline) {
    if (flags & kEndBit) finder.TestPolylineEndPoints(m_baseOutline.get(), m_topOutline.get(), k);
    if (flags & kMidBit) finder.TestExtrusionMidPoints(m_baseOutline.get(), m_topOutline.get(), k, true);
    if (flags & kFootBit) finder.TestExtrusionEdges(m_baseOutline.get(), m_topOutline.get(), k, true);
  }
  return 1;
}

int CLine::CollectPairReferencePoints(void* context, const CEntity& other) const {
  if (m_vertices.size() < 2) return 0;
  auto& finder = *static_cast<CFindRefPoint*>(context);
  auto* self = const_cast<CLine*>(this);
  const auto offer = [&](const CVector& p) { finder.TestPoint(p, kRefIntersection, self); };
  const auto* line = dynamic_cast<const CLine*>(&other);
  // The rings the prism builds for drawing.
  const int k = !line && other.IsPrism() ? const_cast<CEntity&>(other).BuildRenderArrays() : 0;
  const CVector* base = other.GetBaseOutline();
  const CVector* top = other.GetTopOutline();
  for (int i = 0; i < GetSegmentCount(); ++i) {
    CVector a, b, crossing;
    GetSegment(i, a, b);
    if (line) {
      for (int j = 0; j < line->GetSegmentCount(); ++j) {
        CVector c, d;
        line->GetSegment(j, c, d);
        if (GetSegmentsIntersection(crossing, a, b, c, d, kCrossingTolerance)) offer(crossing);
      }
    } else if (other.IsPrism()) {
      // An edge of its base, else the same edge of its top.
      for (int j = 0; base && top && j < k; ++j)
        if (GetSegmentsIntersection(crossing, a, b, base[j], base[(j + 1) % k], kSolidCrossingTolerance) ||
            GetSegmentsIntersection(crossing, a, b, top[j], top[(j + 1) % k], kSolidCrossingTolerance))
          offer(crossing);
    } else if (other.IsSurface() || other.IsWall() || other.IsFace3D()) {
      for (int j = 0; j < other.GetPlaneCount(); ++j) {
        CPlane plane;
        if (other.GetPlane(plane, j) && plane.GetLineIntersection(a, b, crossing) &&
            IsPointOnSegmentEx(crossing, a, b, true, kSolidCrossingTolerance))
          offer(crossing);
      }
    }
  }
  return 1;
}
