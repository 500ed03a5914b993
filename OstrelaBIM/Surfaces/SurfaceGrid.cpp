// Grids of sample points over the surface and over its holes: the crossings of two families of
// lines at the spacing, parallel and square to the longest contour edge, kept in caches.
#include <algorithm>

#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

void Append(const std::vector<std::unique_ptr<CVector>>& cache, std::vector<CVector*>& out) {
  for (const auto& p : cache) out.push_back(p.get());
}

CVector Plan(const CLineSurfacePt& p) { return CVector(p.dX, p.dY, 0); }

bool SamePlace(const CVector& a, const CVector& b) { return IsWithin(a.x, b.x, 0.001) && IsWithin(a.y, b.y, 0.001); }

// The end of the longest run from `first` that is in order one way or the other, the run put in
// ascending order.
template <class Iterator, class Less>
Iterator AscendingRun(Iterator first, Iterator last, Less less) {
  const Iterator up = std::is_sorted_until(first, last, less);
  const Iterator down = std::is_sorted_until(first, last, [&](const auto& a, const auto& b) { return less(b, a); });
  if (down <= up) return up;
  std::reverse(first, down);
  return down;
}

// The points the line would hold after the crossing step with the other family, in path order:
// its own points, and each crossing of its chord with another line's that lies 0.001 or more
// from them. Computed without adding them to the line, which the grid does not keep.
std::vector<CVector> PointsWithCrossings(const CLineSurface& line, const std::vector<CLineSurface*>& others) {
  const int count = line.GetCount();
  std::vector<CVector> merged;
  if (count < 2) {
    for (int i = 0; i < count; ++i) merged.push_back(Plan(*line.GetPoint(i)));
    return merged;
  }
  const CVector d = line.GetDirection(), first = Plan(*line.GetPoint(0));
  struct Crossing {
    double along;
    CVector at;
  };
  std::vector<Crossing> crossings;
  crossings.reserve(others.size());
  for (const CLineSurface* other : others) {
    CVector at;
    if (other->GetCount() >= 2 &&
        line.IntersectChordWithSegment(Plan(*other->GetPoint(0)), Plan(*other->GetPoint(other->GetCount() - 1)), at))
      crossings.push_back({(at - first).Dot(d), at});
  }
  // The other family steps away from its first line one way and then the other, so its crossings
  // come in two runs, each in order one way or the other: the runs are merged, and only an outline
  // that mixes them more is sorted.
  const auto before = [](const Crossing& a, const Crossing& b) { return a.along < b.along; };
  const auto middle = AscendingRun(crossings.begin(), crossings.end(), before);
  if (middle != crossings.end()) {
    if (AscendingRun(middle, crossings.end(), before) == crossings.end())
      std::inplace_merge(crossings.begin(), middle, crossings.end(), before);
    else
      std::sort(crossings.begin(), crossings.end(), before);
  }
  merged.reserve(std::size_t(count) + crossings.size());
  std::size_t next = 0;
  for (int i = 0; i < count; ++i) {
    const CVector p = Plan(*line.GetPoint(i));
    const double along = (p - first).Dot(d);
    for (; next < crossings.size() && crossings[next].along < along; ++next)
      if ((merged.empty() || !SamePlace(merged.back(), crossings[next].at)) && !SamePlace(p, crossings[next].at))
        merged.push_back(crossings[next].at);
    merged.push_back(p);
  }
  for (; next < crossings.size(); ++next)
    if (!SamePlace(merged.back(), crossings[next].at)) merged.push_back(crossings[next].at);
  return merged;
}

}  // namespace

int CSurface::ComputeGridPoints(double spacing, std::vector<CVector*>& out, CVector& normal, int& status) {
  status = 1;
  normal = m_vNormal;
  if (m_nPoints < 3) return 0;
  if (!IsWithin(spacing, m_dTempPoints1Key, kEpsilon) || m_aTempPoints1.empty()) {
    m_dTempPoints1Key = spacing;
    ClearGridPoints();
    int a = 0, b = 1;
    double longest = -1;
    for (int i = 0; i < m_nPoints; ++i) {
      const int j = (i + 1) % m_nPoints;
      const double dx = m_pPoints[std::size_t(2 * j)] - m_pPoints[std::size_t(2 * i)];
      const double dy = m_pPoints[std::size_t(2 * j + 1)] - m_pPoints[std::size_t(2 * i + 1)];
      if (dx * dx + dy * dy > longest + kEpsilon) longest = dx * dx + dy * dy, a = i, b = j;
    }
    const CVector va(m_pPoints[std::size_t(2 * a)], m_pPoints[std::size_t(2 * a + 1)], 0);
    const CVector vb(m_pPoints[std::size_t(2 * b)], m_pPoints[std::size_t(2 * b + 1)], 0);
    CVector d = vb - va;
    d.Normalize();
    CVector n(-d.y, d.x, 0);
    n.Normalize();
    const CVector start = (va + vb) * 0.5;
    std::vector<CLineSurface*> along, across;
    BuildLineFamily(along, start, d, n, spacing, spacing / 2, 0, false);
    BuildLineFamily(across, start, n, d, spacing, spacing / 2, 0, false);
    if (across.empty()) BuildLineFamily(across, start, n.Negated(), d, spacing, spacing / 2, 0, false);
    // Room for a crossing per pair of lines, so that the array does not move while the points are
    // made.
    m_aTempPoints1.reserve(along.size() * across.size());
    for (const CLineSurface* line : along)
      for (const CVector& p : PointsWithCrossings(*line, across))
        if (!IsOnBorder2D(p.x, p.y, 0.001)) m_aTempPoints1.push_back(std::make_unique<CVector>(ToWorld(p.x, p.y, m_dPlaneD)));
    DeleteLineList(along);
    DeleteLineList(across);
  }
  Append(m_aTempPoints1, out);
  return int(out.size());
}

int CSurface::Discretize(int, double spacing, std::vector<CVector*>& points, CVector& normal, bool& borrowed, int) {
  int status = 0;
  const int count = ComputeGridPoints(spacing, points, normal, status);
  borrowed = status == 1;
  return count;
}

int CSurface::ComputeHoleGridPoints(double spacing, std::vector<CVector*>& out, int& status) {
  status = 1;
  if (m_aShafts.empty()) return 0;
  if (!IsWithin(spacing, m_dTempPoints2Key, kEpsilon) || m_aTempPoints2.empty()) {
    m_dTempPoints2Key = spacing;
    ClearHoleGridPoints();
    for (const auto& shaft : m_aShafts) {
      const int count = shaft->ComputePlanePoints(m_vNormal, m_dPlaneD, nullptr);
      CSurface hole(std::vector<CVector>(shaft->GetPlanePoints(), shaft->GetPlanePoints() + count));
      CVector normal;
      int holeStatus = 0;
      std::vector<CVector*> ignored;
      hole.ComputeGridPoints(spacing, ignored, normal, holeStatus);
      for (auto& p : hole.m_aTempPoints1) m_aTempPoints2.push_back(std::move(p));
      hole.m_aTempPoints1.clear();
    }
  }
  Append(m_aTempPoints2, out);
  return int(out.size());
}

int CSurface::ComputeHoleGridPointsAt(int hole, double spacing, std::vector<CVector*>& out, int& status) {
  CShaft* shaft = GetShaft(hole);
  if (!shaft) return 0;
  return shaft->ComputeGridPoints(m_vNormal, m_dPlaneD, spacing, out, status);
}

void CSurface::TakeGridPoints(std::vector<CVector*>& out) {
  for (auto& p : m_aTempPoints1) out.push_back(p.release());
  m_aTempPoints1.clear();
}

void CSurface::ResetGridCaches() {
  m_dTempPoints1Key = m_dTempPoints2Key = -1.0;
  ClearGridCaches();
}

void CSurface::ClearGridCaches() {
  ClearGridPoints();
  ClearHoleGridPoints();
}

int CShaft::ComputeGridPoints(const CVector& normal, double elevation, double spacing, std::vector<CVector*>& out,
                              int& status) {
  status = 1;
  if (!IsWithin(m_gridSpacing, spacing, kEpsilon) || m_gridPoints.empty()) {
    m_gridSpacing = spacing;
    ClearGridPoints();
    const int count = ComputePlanePoints(normal, elevation, nullptr);
    CSurface hole(std::vector<CVector>(m_planePoints.get(), m_planePoints.get() + count));
    std::vector<CVector*> taken;
    CVector holeNormal;
    int holeStatus = 0;
    hole.ComputeGridPoints(spacing, taken, holeNormal, holeStatus);
    taken.clear();
    hole.TakeGridPoints(taken);
    for (CVector* p : taken) m_gridPoints.emplace_back(p);
  }
  for (const auto& p : m_gridPoints) out.push_back(p.get());
  return int(out.size());
}
