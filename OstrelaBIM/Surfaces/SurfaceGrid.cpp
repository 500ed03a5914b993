// Grids of sample points over the surface and over its holes: the crossings of two families of
// lines at the spacing, parallel and square to the longest contour edge, kept in caches.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"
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

struct Crossing {
  double along;
  CVector at;
};

// Hands `emit` the points the line would hold after the crossing step with the other family, in
// path order: its own points, and each crossing of its chord with another line's that lies 0.001
// or more from them. Computed without adding them to the line, which the grid does not keep;
// `crossings` is scratch room kept from line to line.
template <class Emit>
void ForEachPointWithCrossings(const CLineSurface& line, const std::vector<CLineSurface*>& others,
                               std::vector<Crossing>& crossings, Emit emit) {
  const int count = line.GetCount();
  if (count < 2) {
    for (int i = 0; i < count; ++i) emit(Plan(*line.GetPoint(i)));
    return;
  }
  const CVector d = line.GetDirection(), first = Plan(*line.GetPoint(0));
  crossings.clear();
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
  CVector last;
  bool any = false;
  const auto put = [&](const CVector& p) {
    emit(p);
    last = p;
    any = true;
  };
  std::size_t next = 0;
  for (int i = 0; i < count; ++i) {
    const CVector p = Plan(*line.GetPoint(i));
    const double along = (p - first).Dot(d);
    for (; next < crossings.size() && crossings[next].along < along; ++next)
      if ((!any || !SamePlace(last, crossings[next].at)) && !SamePlace(p, crossings[next].at)) put(crossings[next].at);
    put(p);
  }
  for (; next < crossings.size(); ++next)
    if (!SamePlace(last, crossings[next].at)) put(crossings[next].at);
}

// The edges of the contour and of every hole, each with its box grown by the reach of the near
// test, so that a point is measured only against the edges whose box holds it: the same answer
// as IsOnBorder2D.
class CBorderEdges {
 public:
  explicit CBorderEdges(double tolerance) : m_tolerance(tolerance), m_reach(2 * std::fabs(tolerance)) {}
  void AddOutline(const double* points, int count) {
    if (count < 2) return;
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      Edge e{points[2 * i], points[2 * i + 1], points[2 * j], points[2 * j + 1], 0, 0, 0, 0};
      e.minX = std::min(e.x1, e.x2) - m_reach, e.maxX = std::max(e.x1, e.x2) + m_reach;
      e.minY = std::min(e.y1, e.y2) - m_reach, e.maxY = std::max(e.y1, e.y2) + m_reach;
      m_edges.push_back(e);
    }
  }
  bool IsNear(double x, double y) const {
    for (const Edge& e : m_edges)
      if (x >= e.minX && x <= e.maxX && y >= e.minY && y <= e.maxY &&
          IsPointNearSegment2D(x, y, e.x1, e.y1, e.x2, e.y2, m_tolerance))
        return true;
    return false;
  }

 private:
  struct Edge {
    double x1, y1, x2, y2, minX, maxX, minY, maxY;
  };
  std::vector<Edge> m_edges;
  double m_tolerance, m_reach;
};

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
    CBorderEdges border(0.001);
    border.AddOutline(m_pPoints.get(), m_nPoints);
    for (const auto& shaft : m_aShafts) border.AddOutline(shaft->GetPoints(), shaft->GetCount());
    const bool flat = IsWorldNormal(m_vNormal);
    const CMat4x4 toWorld = PlaneToWorld();
    // Room for a crossing per pair of lines, so that the array does not move while the points are
    // made.
    m_aTempPoints1.reserve(along.size() * across.size());
    // Crossed in the order of their places along the first family, the second family's lines give
    // each line its crossings in order already.
    std::vector<CLineSurface*> acrossInOrder = across;
    const auto place = [&](const CLineSurface* line) { return line->GetCount() ? (Plan(*line->GetPoint(0)) - start).Dot(d) : 0; };
    std::stable_sort(acrossInOrder.begin(), acrossInOrder.end(),
                     [&](const CLineSurface* a, const CLineSurface* b) { return place(a) < place(b); });
    std::vector<Crossing> crossings;
    crossings.reserve(across.size());
    for (const CLineSurface* line : along)
      ForEachPointWithCrossings(*line, acrossInOrder, crossings, [&](const CVector& p) {
        if (border.IsNear(p.x, p.y)) return;
        const CVector plane(p.x, p.y, m_dPlaneD);
        m_aTempPoints1.push_back(std::make_unique<CVector>(flat ? plane : (plane * toWorld).CopyAsPoint()));
      });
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
