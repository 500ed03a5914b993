// Plan questions about the drop panels of a slab: whether a point lies in or on one, and where the
// support lines cross a panel's outline on the slab's border away from the rib and border lines.
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"

namespace {

constexpr double kSamePoint = 0.001;

template <class Test>
int AnyDropPanel(const std::vector<CEntity*>& contained, Test test) {
  for (const CEntity* entity : contained)
    if (const auto* panel = dynamic_cast<const CSurfaceContainedAbacus*>(entity))
      if (test(*panel)) return 1;
  return 0;
}

}  // namespace

int CSurface::IsPointOnAbacusBorder(double x, double y, double tolerance) const {
  return AnyDropPanel(m_aContained, [&](const CSurfaceContainedAbacus& p) { return p.IsOnContour2D(x, y, tolerance); });
}

int CSurface::IsPointInAbacus(double x, double y) const {
  return AnyDropPanel(m_aContained, [&](const CSurfaceContainedAbacus& p) { return p.IsPointInside(x, y); });
}

int CSurface::IsPointInOrOnAbacus(double x, double y, double tolerance) const {
  return AnyDropPanel(m_aContained, [&](const CSurfaceContainedAbacus& p) {
    return p.IsPointInside(x, y) || p.IsOnContour2D(x, y, tolerance);
  });
}

int CSurface::ComputeAbacusLinesIntersections() {
  m_abacusLineCrossings = CLineSurface();
  for (const CLineSurface* line : m_aLines[kExternalLines])
    for (int i = 0; i < line->GetCount(); ++i) {
      const CLineSurfacePt& p = *line->GetPoint(i);
      if (!(p.dwFlags & CLineSurfacePt::kDropPanelCrossing) || (p.dwFlags & CLineSurfacePt::kSupportLine)) continue;
      if (m_abacusLineCrossings.FindPointNear(p.dX, p.dY, kSamePoint) || !IsOnBorder2D(p.dX, p.dY, kSamePoint) ||
          FindLinePointAt(p.dX, p.dY, kSamePoint))
        continue;
      m_abacusLineCrossings.AppendPointCopy(CLineSurfacePt(p.dX, p.dY, 0, 0));
    }
  return m_abacusLineCrossings.GetCount();
}

int CSurface::GetAbacusLinesIntersections(double* out, int maximum) {
  m_abacusLineCrossings.UpdateWorldPoints(m_vNormal, nullptr, m_dPlaneD);
  if (out) m_abacusLineCrossings.CopyPoints(out, nullptr, nullptr, nullptr, maximum);
  return 1;
}
