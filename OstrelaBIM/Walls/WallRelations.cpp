// How a wall meets other walls and points: edges through two points, the overlap of two walls,
// points inside its body or above its sheet, the samples of a panel and the snap points it offers.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

// Points of building elements coincide, and lie on lines, within this.
constexpr double kOnLine = 0.001;
constexpr int kFindEnds = 0x1, kFindMidPoints = 0x2, kFindEdges = 0x80;
// The search's option that asks for the axis whatever the display.
constexpr int kAxisMode = 0x2;
constexpr int kNothingInside = 0x20;

// The render arrays are a cache the queries build again, as every drawing does.
CWall& Rebuildable(const CWall& wall) { return const_cast<CWall&>(wall); }

// The base edges (p, q) of the axis the wall just built, in plan at z.
std::vector<std::pair<CVector, CVector>> PlanEdges(const CWall& wall, double z) {
  std::vector<std::pair<CVector, CVector>> edges;
  const int n = wall.GetBasePointCount();
  const CVector* bottom = wall.GetBaseOutline();
  for (int i = 0; bottom && i < wall.GetDrawnPanelCount(); ++i) {
    const CVector &p = bottom[i], &q = bottom[(i + 1) % n];
    edges.emplace_back(CVector(p.x, p.y, z), CVector(q.x, q.y, z));
  }
  return edges;
}

double FarthestEnds(const CVector& p, const CVector& q, const CVector& r, const CVector& s) {
  return std::max({p.Distance(r), p.Distance(s), q.Distance(r), q.Distance(s)});
}

// Even-odd over both face rings of a closed wall, or the one band of an open wall; on an edge
// within 0.001 counts as inside.
bool InFootprint(double x, double y, const std::vector<double>& outline, int rings) {
  const int size = int(outline.size() / 2) / rings;
  bool inside = false;
  for (int r = 0; r < rings; ++r) {
    const double* ring = outline.data() + 2 * size * r;
    if (IsPointNearPolyline2D(x, y, ring, size, true, kOnLine)) return true;
    inside ^= IsPointInPolygon2D(x, y, ring, size) != 0;
  }
  return inside;
}

}  // namespace

bool CWall::SharesEndPointWith(const CWall& other) const {
  const int n = GetBasePointCount(), m = other.GetBasePointCount();
  if (n == 0 || m == 0) return false;
  auto same = [&](int i, int j) {
    return IsWithin(m_points[2 * i], other.m_points[2 * j], kEpsilon) &&
           IsWithin(m_points[2 * i + 1], other.m_points[2 * j + 1], kEpsilon);
  };
  return same(0, 0) || same(0, m - 1) || same(n - 1, m - 1) || same(n - 1, 0);
}

bool CWall::HasBaseEdgeThrough(const CVector& p, const CVector& q) {
  const int n = BuildAxis(nullptr);
  for (int i = 0; i < GetDrawnPanelCount(); ++i) {
    const CVector &a = m_baseOutline[i], &b = m_baseOutline[(i + 1) % n];
    if (IsPointOnSegmentEx(p, a, b, true, kOnLine) && IsPointOnSegmentEx(q, a, b, true, kOnLine)) return true;
  }
  return false;
}

int CWall::KindQuery57(const CEntity& other, CVector& point) const {
  const auto* wall = dynamic_cast<const CWall*>(&other);
  if (!wall) return 0;
  const double lower = std::max(m_elevation, wall->m_elevation);
  const double upper = std::min(m_elevation + m_height, wall->m_elevation + wall->m_height);
  if (upper <= lower + kEpsilon) return 0;
  Rebuildable(*this).BuildAxis(nullptr);
  const auto own = PlanEdges(*this, lower);
  Rebuildable(*wall).BuildAxis(nullptr);
  const auto theirs = PlanEdges(*wall, lower);
  for (const auto& [p, q] : own)
    for (const auto& [r, s] : theirs) {
      if (p.DistanceToLine(r, s) > kOnLine || q.DistanceToLine(r, s) > kOnLine) continue;
      // Collinear edges that only touch end to end reach exactly their two lengths apart.
      if (FarthestEnds(p, q, r, s) >= p.Distance(q) + r.Distance(s) - kOnLine) continue;
      point = ((p + q) * 0.5 + (r + s) * 0.5) * 0.5;
      return 1;
    }
  return 0;
}

int CWall::SplitPointsInside(const std::vector<CVector>& points, std::vector<CVector>& inside,
                             std::vector<CVector>* outside, int flags) const {
  const int n = GetBasePointCount();
  if ((flags & kNothingInside) || n < 2) {
    if (outside) outside->insert(outside->end(), points.begin(), points.end());
    return 0;
  }
  std::vector<double> outline(4 * std::size_t(n));
  OffsetAxisToWallOutline(IsClosed() ? 1 : 0, outline.data(), m_thickness, m_eccentricity, m_points.data(), n);
  // A closed wall's face lines are two rings; an open wall's band is one.
  const int rings = IsClosed() && n > 2 ? 2 : 1;
  const double low = std::min(m_elevation, m_elevation + m_height);
  const double high = std::max(m_elevation, m_elevation + m_height);
  int count = 0;
  for (const CVector& point : points) {
    const CVector p = ModelToPlane(point);
    if (p.z >= low - kEpsilon && p.z <= high + kEpsilon && InFootprint(p.x, p.y, outline, rings)) {
      inside.push_back(point);
      ++count;
    } else if (outside) {
      outside->push_back(point);
    }
  }
  return count;
}

int CWall::CountPointsInside(const std::vector<CVector>& points) const {
  std::vector<CVector> inside;
  return SplitPointsInside(points, inside, nullptr, 0);
}

int CWall::SplitPointsAbove(const CMat4x4* m, const std::vector<CVector>& points, std::vector<CVector>& above,
                            std::vector<CVector>& others) {
  const int n = BuildAxis(m);
  int count = 0;
  for (const CVector& point : points) {
    CVector p = point.CopyAsPoint();
    if (m) p.TransformPoint(*m);
    bool over = false;
    for (int i = 0; i < GetDrawnPanelCount() && !over; ++i) {
      const int j = (i + 1) % n;
      const CVector* corners[] = {&m_baseOutline[i], &m_baseOutline[j], &m_topOutline[j], &m_topOutline[i]};
      double plan[8];
      for (int k = 0; k < 4; ++k) plan[2 * k] = corners[k]->x, plan[2 * k + 1] = corners[k]->y;
      // An upright sheet has no plan area: nothing lies above it.
      const double area = (plan[4] - plan[0]) * (plan[7] - plan[3]) - (plan[6] - plan[2]) * (plan[5] - plan[1]);
      if (std::fabs(area) <= kEpsilon || !IsPointInPolygon2D(p.x, p.y, plan, 4)) continue;
      const CPlane face(*corners[0], *corners[1], *corners[2]);
      // A face parallel to the vertical line counts as below the point.
      if (std::fabs(face.c) <= kEpsilon) {
        over = true;
        continue;
      }
      over = -(face.a * p.x + face.b * p.y + face.d) / face.c < p.z - kEpsilon;
    }
    (over ? above : others).push_back(point);
    count += over ? 1 : 0;
  }
  return count;
}

int CWall::Discretize(int panel, double spacing, std::vector<CVector*>& points, CVector& normal, bool& borrowed,
                      int option) {
  borrowed = false;
  const int n = GetBasePointCount();
  if (panel < 0 || panel >= n || n < 2 || (panel == n - 1 && !IsClosed())) return 0;
  CVector a, b;
  GetPanelEndPoints(panel, a, b);
  if (!IsUpright()) a = PlaneToModel(a.x, a.y, a.z), b = PlaneToModel(b.x, b.y, b.z);
  GetNormal(panel, normal);
  CVector up = m_normal;
  up.w = 0;
  up.Normalize();
  std::vector<CVector> samples;
  DiscretizeStrip(a, b, up, 0, m_height, spacing, samples);
  if (option && !samples.empty()) {
    std::vector<CWallOpening*> openings;
    GetPanelOpenings(panel, openings);
    for (const CWallOpening* opening : openings) opening->RemovePointsInside(samples);
  }
  for (const CVector& sample : samples) points.push_back(new CVector(sample));
  return int(points.size());
}

int CWall::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD flags = finder.m_snapFlags;
  if (!(flags & (kFindEnds | kFindMidPoints | kFindEdges))) return 0;
  CWall& self = Rebuildable(*this);
  const bool closed = IsClosed();
  if (!IsDrawnSolid(finder.m_paneFlags) || (finder.m_modeBits & kAxisMode)) {
    const int n = self.BuildAxis(nullptr);
    if (n == 0) return 1;
    if (flags & kFindEnds) finder.TestPolylineEndPoints(m_baseOutline.get(), m_topOutline.get(), n);
    if (flags & kFindMidPoints) finder.TestExtrusionMidPoints(m_baseOutline.get(), m_topOutline.get(), n, closed);
    if (flags & kFindEdges) finder.TestExtrusionEdges(m_baseOutline.get(), m_topOutline.get(), n, closed);
    return 1;
  }
  const int count = self.BuildSolid(nullptr);
  if (count == 0) return 1;
  const CVector* bottom = m_baseOutline.get();
  const CVector* top = m_topOutline.get();
  if (flags & kFindEnds) finder.TestPolylineEndPoints(bottom, top, count);
  const int n = count / 2;
  // Each face line of a closed wall is a ring of its own.
  const bool twoRings = closed && n > 2;
  for (int ring = 0; ring < (twoRings ? 2 : 1); ++ring) {
    const int first = twoRings ? ring * n : 0, size = twoRings ? n : count;
    if (flags & kFindMidPoints) finder.TestExtrusionMidPoints(bottom + first, top + first, size, true);
    if (flags & kFindEdges) finder.TestExtrusionEdges(bottom + first, top + first, size, twoRings);
  }
  return 1;
}
