/*
 * Draws two lines through a point of a slab, one along its axis and one across it, and finds where
 * they meet the ribs. Compute works in the slab's plane and replaces both lines, BuildWorldPoints
 * then places them at an elevation, and CopyPoints hands them out. Both lines follow the same
 * steps and differ only in direction, flag and rib family.
 */
#include "OstrelaBIM/Surfaces/SurfaceApplicationPoint.h"

#include "OstrelaBIM/Surfaces/Surface.h"

void CSurfaceApplicationPoint::Draw() const {
  for (const CLineSurface* line : {&firstLine, &secondLine}) line->DrawLines();
}

void CSurfaceApplicationPoint::BuildWorldPoints(const CVector& normal, double elevation) {
  firstLine.UpdateWorldPoints(normal, nullptr, elevation);
  secondLine.UpdateWorldPoints(normal, nullptr, elevation);
}

int CSurfaceApplicationPoint::Compute(const CSurface& surface, const CVector& point, int& count1, int& count2,
                                      int flags) {
  const CVector d1 = surface.GetAxisDirection(), d2 = surface.GetAxisNormal();
  const CVector local = surface.ToLocal(point);
  const CVector p(local.x, local.y, 0);
  const auto build = [&](CLineSurface& line, const CVector& dir, bool whole, CSurface::LineList ribs) {
    line = CLineSurface();
    surface.ComputeLineCrossings(p, p, line, dir);
    // Trimming comes before the ribs are added, so the ribs are intersected with the kept stretch.
    if (!whole) line.TrimAroundPoint(p.x, p.y, dir);
    const std::vector<CLineSurface*>& others = surface.GetLineList(ribs);
    for (std::size_t i = 0; i < others.size(); ++i) line.AddChordIntersection(*others[i], ~int(i));
  };
  build(firstLine, d1, (flags & 0x1) != 0, CSurface::kRibLines2);
  build(secondLine, d2, (flags & 0x2) != 0, CSurface::kRibLines1);
  count1 = firstLine.GetCount();
  count2 = secondLine.GetCount();
  return 1;
}

int CSurfaceApplicationPoint::CopyPoints(double* buffer1, int* ids1, int max1, double* buffer2, int* ids2,
                                         int max2) const {
  firstLine.CopyPoints(buffer1, ids1, nullptr, nullptr, max1);
  secondLine.CopyPoints(buffer2, ids2, nullptr, nullptr, max2);
  return 1;
}
