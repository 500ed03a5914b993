// The family generator of the surface's lines: parallel lines stepped across the surface, cut
// by the contour and the shafts, kept where they run over the surface, and crossed with each
// other.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

constexpr double kBand = 0.001;
// How far beyond the points given a line is taken when it is cut by the outlines.
constexpr double kReach = 2000.0;

CVector Plan(const CLineSurfacePt& p) { return CVector(p.dX, p.dY, 0); }
CVector Plan2D(const CVector& p) { return CVector(p.x, p.y, 0); }

void CrossOutline(const double* points, int count, const CVector& a, const CVector& b, const CVector& dir,
                  CLineSurface& line) {
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    double x = 0, y = 0;
    if (!IntersectSegments2D(a, b, CVector(points[2 * i], points[2 * i + 1], 0),
                             CVector(points[2 * j], points[2 * j + 1], 0), x, y, kBand))
      continue;
    if (!line.FindPointNear(x, y, kBand)) line.AddPoint(x, y, dir, 0, 0);
  }
}

// As CLineSurface::AddCrossing adds a crossing to one line: kept when a point lies within 0.001 of
// it, else inserted before the first point ahead of it. Its points run along the line, so both
// are found by the place along it rather than by a walk over every point.
void AddCrossingAt(CLineSurface& line, const CVector& at) {
  const int count = line.GetCount();
  const CVector first = Plan(*line.GetPoint(0));
  const CVector d = line.GetDirection();
  const auto along = [&](int i) { return (line.GetPoint(i)->dX - first.x) * d.x + (line.GetPoint(i)->dY - first.y) * d.y; };
  const double t = (at.x - first.x) * d.x + (at.y - first.y) * d.y;
  const auto firstBeyond = [&](double value) {
    int lo = 0, hi = count;
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (along(mid) > value) hi = mid;
      else lo = mid + 1;
    }
    return lo;
  };
  // Two points 0.001 apart in x and in y lie less than 0.0015 apart along the line.
  for (int i = firstBeyond(t - 2 * kBand); i < count && along(i) <= t + 2 * kBand; ++i)
    if (IsWithin(line.GetPoint(i)->dX, at.x, kBand) && IsWithin(line.GetPoint(i)->dY, at.y, kBand)) return;
  line.InsertPointAt(firstBeyond(t), at.x, at.y, 0, 0);
}

}  // namespace

bool CSurface::BuildLineFamily(std::vector<CLineSurface*>& list, const CVector& origin, const CVector& dir,
                               const CVector& step, double spacing, double offset, double minLength, bool oneWay) {
  if (m_nPoints < 3 || IsNearZero(spacing)) return false;
  const CVector base = origin + step * offset;
  // The contour's reach along the step, in spacings from the base: a line beyond it lies on no
  // part of the surface, however far a shaft (a damaged record's) reaches past the contour.
  double first = HUGE_VAL, last = -HUGE_VAL;
  const double scale = step.Dot(step) * spacing;
  for (int i = 0; i < m_nPoints; ++i) {
    const double k = (CVector(m_pPoints[2 * i], m_pPoints[2 * i + 1], 0) - base).Dot(step) / scale;
    first = std::min(first, k);  // a point of no number is passed over
    last = std::max(last, k);
  }
  const auto reaches = [&](int k) { return k >= first - 1 && k <= last + 1; };
  AddClippedLine(base, dir, list, minLength, oneWay);
  for (int k = 1; reaches(k) && AddClippedLine(base + step * (k * spacing), dir, list, minLength, oneWay); ++k) {
  }
  for (int k = -1; reaches(k) && AddClippedLine(base + step * (k * spacing), dir, list, minLength, oneWay); --k) {
  }
  if (&list == &m_aLines[kRibLines1]) m_dLinesTheta = ComputeLinesThetaAngle();
  return ClipLinesToSurface(list);
}

bool CSurface::AddClippedLine(const CVector& p, const CVector& dir, std::vector<CLineSurface*>& list, double minLength,
                              bool oneWay) {
  auto line = std::make_unique<CLineSurface>();
  AddContourCrossings(p, p, *line, dir, oneWay);
  if (!line->IsLongEnough(minLength)) return false;
  list.push_back(line.release());
  return true;
}

void CSurface::ComputeLineCrossings(const CVector& p, const CVector& q, CLineSurface& line, const CVector& dir) const {
  const CVector start = p - dir * kReach, end = q + dir * kReach;
  CrossOutline(m_pPoints.get(), m_nPoints, start, end, dir, line);
  for (const auto& shaft : m_aShafts) CrossOutline(shaft->GetPoints(), shaft->GetCount(), start, end, dir, line);
}

void CSurface::AddContourCrossings(const CVector& p, const CVector& q, CLineSurface& line, const CVector& dir,
                                   bool oneWay) {
  ComputeLineCrossings(p, q, line, dir);
  AddSupportCrossings(line, p - dir * kReach, q + dir * kReach, dir, 0, oneWay);
}

bool CSurface::GetSupportSegment(const CEntity* support, CVector& a, CVector& b) const {
  const auto* line = dynamic_cast<const CLine*>(support);
  CVector p, q;
  if (!line || !line->IsLine() || !line->GetVertex(0, p) || !line->GetVertex(1, q)) return false;
  a = Plan2D(ToLocal(p));
  b = Plan2D(ToLocal(q));
  return true;
}

// The crossings with the supporting two-point elements, each taking the element's handle; on a
// one-way slab an element with a section offset is crossed where its displaced axis runs.
void CSurface::AddSupportCrossings(CLineSurface& line, const CVector& start, const CVector& end, const CVector& dir,
                                   DWORD flags, bool oneWay) {
  if (m_supports.GetSize() == 0 || line.GetCount() < 2) return;
  for (CEntity* support : m_supports.Entities()) {
    CVector a, b;
    if (!GetSupportSegment(support, a, b)) continue;
    const int handle = support->GetHandle();
    const auto& element = static_cast<const CLine&>(*support);
    CVector e1, e2;
    if (oneWay && element.HasSectionOffset() && element.GetExtendedAxisVectors(kReach, e1, e2)) {
      double x = 0, y = 0, ox = 0, oy = 0;
      if (!IntersectSegments2D(Plan(*line.GetPoint(0)), Plan(*line.GetPoint(line.GetCount() - 1)), a, b, x, y, kBand))
        continue;
      if (!IntersectSegments2D(start, end, Plan2D(ToLocal(e1)), Plan2D(ToLocal(e2)), ox, oy, kBand)) continue;
      if (CLineSurfacePt* at = line.FindPointNear(ox, oy, kBand)) {
        at->UpdateReferenceAndFlags(handle, flags);
      } else if (CLineSurfacePt* plain = line.FindPointNear(x, y, kBand)) {
        plain->dX = ox;
        plain->dY = oy;
        plain->UpdateReferenceAndFlags(handle, flags);
      } else {
        line.AddOrUpdatePoint(ox, oy, dir, handle, flags);
      }
      continue;
    }
    line.AddSegmentCrossing(Plan(*line.GetPoint(0)), Plan(*line.GetPoint(line.GetCount() - 1)), a, b, dir, handle,
                            flags, kBand);
  }
}

bool CSurface::IsPointOnSupport(double x, double y) const {
  for (CEntity* support : m_supports.Entities()) {
    CVector a, b;
    if (GetSupportSegment(support, a, b) && IsPointOnSegment2D(x, y, a.x, a.y, b.x, b.y, kBand)) return true;
  }
  return false;
}

bool CSurface::ClipLinesToSurface(std::vector<CLineSurface*>& list) {
  const bool oneWay = !HasTwoWayLines();
  const auto keeps = [&](const CVector& m) {
    const bool onContour = IsOnContour2D(m.x, m.y, kBand), onShaft = IsOnHoleBorder2D(m.x, m.y, kBand);
    if (onContour && onShaft) return false;
    if (!IsInside2D(m.x, m.y) && !onContour && !onShaft) return false;
    return !(oneWay && !HasSteppedLevels() && IsPointOnSupport(m.x, m.y));
  };
  KeepPieces(list, keeps);
  return true;
}

void CSurface::KeepPieces(std::vector<CLineSurface*>& list, const std::function<bool(const CVector&)>& keeps) {
  std::vector<CLineSurface*> kept;
  for (CLineSurface* line : list) {
    CLineSurface* run = nullptr;
    for (int i = 0; i + 1 < line->GetCount(); ++i) {
      const CLineSurfacePt& a = *line->GetPoint(i);
      const CLineSurfacePt& b = *line->GetPoint(i + 1);
      if (!keeps((Plan(a) + Plan(b)) * 0.5)) {
        run = nullptr;
        continue;
      }
      if (!run) {
        kept.push_back(run = new CLineSurface());
        run->AppendPointCopy(a);
      }
      run->AppendPointCopy(b);
    }
    delete line;
  }
  list = std::move(kept);
}

void CSurface::AddListCrossings(const std::vector<CLineSurface*>& a, const std::vector<CLineSurface*>& b) {
  for (CLineSurface* first : a)
    for (CLineSurface* second : b) {
      if (first == second || first->GetCount() < 2 || second->GetCount() < 2) continue;
      CVector at;
      const CVector c = Plan(*second->GetPoint(0)), d = Plan(*second->GetPoint(second->GetCount() - 1));
      if (!first->IntersectChordWithSegment(c, d, at)) continue;
      AddCrossingAt(*first, at);
      AddCrossingAt(*second, at);
    }
}

int CSurface::ComputeSegmentThetaAngle(const CVector& p1, const CVector& p2, double& theta) const {
  theta = 0;
  if (IsWithin(m_vNormal.x, 0, kBand) && IsWithin(m_vNormal.y, 0, kBand)) return 1;
  CVector d = p2 - p1;
  d.Normalize();
  CVector w = m_vNormal.CrossProduct(d);
  w.Normalize();
  CMat4x4 m;
  m.SetWorldToOCS(p1, d);
  const CVector a = p1.CopyAsPoint() * m, b = (p1 + w) * m;
  theta = std::atan2(b.y - a.y, b.x - a.x);
  return 1;
}

double CSurface::ComputeLinesThetaAngle() const {
  double theta = 0;
  ComputeSegmentThetaAngle(ToWorld(m_ptAxisOrigin.x, m_ptAxisOrigin.y, m_dPlaneD),
                           ToWorld(m_ptAxisOrigin.x + m_vAxisDir.x, m_ptAxisOrigin.y + m_vAxisDir.y, m_dPlaneD), theta);
  return theta;
}
