// A surface load in the form the host's structural calculation reads: where a point lies on it,
// the load at a point, its points over the surface's lines and elements, and its strips.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/LoadSurface.h"
#include "OstrelaBIM/Linear/SLoad.h"

namespace {

// Answers the structural calculation in the load's own plane: world points go through WorldToPlane
// and are compared with m_contour, stored as x, y pairs, and with m_elevation. Two results are
// built first and read afterwards. ComputeOverSurfacePoints fills m_overSurfacePoints, which
// GetOverSurfacePoints copies out in world coordinates with the load at each point.
// ComputeDecomposition fills m_strips; BeginExtractSurfaceLines then updates their world points
// and rewinds m_stripCursor, and GetSurfaceLine hands out one strip per call.
constexpr double kOnContour = 0.001;
constexpr double kMinStripLength = 0.1;
constexpr double kFarAlongDirection = 1000000;
// Strip lines reach at least this far beyond their start on both sides.
constexpr double kStripReach = 2000;
// Kinds of the points over the surface.
constexpr DWORD kEdgeEnd = 1, kLineCrossing = 2, kStartOnLine = 3, kEndOnLine = 7, kProjectedPair = 9;
constexpr DWORD kSupportOnLine = 5, kSupport = 1;

CVector PlanOf(const CLineSurfacePt& p) { return CVector(p.dX, p.dY, 0); }

}  // namespace

int CSLoad::ClassifyPoint(const CVector& point) const {
  const CVector p = CVector(point.x, point.y, point.z) * WorldToPlane();
  if (std::fabs(p.z - m_elevation) > kEpsilon) return kOutside;
  const int n = PointCount();
  const auto nearEdge = [&](int i, int j) {
    return IsPointNearSegment2D(p.x, p.y, m_contour[2 * i], m_contour[2 * i + 1], m_contour[2 * j],
                                m_contour[2 * j + 1], kOnContour) != 0;
  };
  // Contour points are tried before edges, because the end of an edge is also near that edge.
  // There is no closing edge here.
  if (IsPointLoad() || IsLineLoad()) {
    for (int i = 0; i < n; ++i)
      if (IsWithin(m_contour[2 * i], p.x, kEpsilon) && IsWithin(m_contour[2 * i + 1], p.y, kEpsilon))
        return kOnContourPoint;
    for (int i = 0; i + 1 < n; ++i)
      if (nearEdge(i, i + 1)) return kOnEdge;
    return kOutside;
  }
  if (IsAreaLoad()) {
    // The remainder closes the contour: with four points the last edge runs from 3 to 0. A point
    // on the boundary answers kOnEdge, not inside.
    for (int i = 0; i < n; ++i)
      if (nearEdge(i, (i + 1) % n)) return kOnEdge;
    return ContainsPoint2D(p.x, p.y) ? kInsideArea : kOutside;
  }
  return kOutside;
}

// Returns 1 with the load in out, or 0 with out untouched. Except for a point load, the vector
// runs from where the load's line meets the top outline to the point itself. With direction (0, 0,
// -1), a uniform value 2 and a point at height 0, the foot is at height 2 and out is (0, 0, -2).
int CSLoad::GetLoadVectorAtPoint(const CVector& point, CVector& out) const {
  const CVector p = CVector(point.x, point.y, point.z) * WorldToPlane();
  const int n = PointCount();
  const CVector at(point.x, point.y, point.z);
  if (IsPointLoad()) {
    if (!IsWithin(p.x, m_contour[0], kEpsilon) || !IsWithin(p.y, m_contour[1], kEpsilon) ||
        !IsWithin(p.z, m_elevation, kEpsilon))
      return 0;
    // The load as a vector, as every other kind answers it.
    out = m_direction * m_modulus[0];
    return 1;
  }
  std::vector<CVector> base, top;
  if (n > 2 && IsClosed()) {
    if (!ContainsPoint2DTol(p.x, p.y, kOnContour)) return 0;
    // Flags 0 keep the real moduli; with kDisplayScale the distances would be drawing lengths
    // instead of loads.
    BuildRenderPointsInto(nullptr, 0, base, top);
    // The first three tops fix the load over the whole area. With values 1.5, 2 and 3 at (0, 0),
    // (1, 0) and (1, 1), a vertical load at (1, 0.5) is 2.5.
    const CPlane plane(top[0], top[1], top[2]);
    if (std::fabs(m_direction.Dot(plane.Normal())) <= kEpsilon) return 0;
    const double coefficients[4] = {plane.a, plane.b, plane.c, plane.d};
    CVector foot;
    if (!foot.SetLinePlaneIntersection(at, at + m_direction, coefficients)) return 0;
    out = at - foot;
    return 1;
  }
  if (n < 2) return 0;
  bool onContour = false;
  const int edges = IsClosed() ? n : n - 1;
  for (int i = 0; i < edges && !onContour; ++i) {
    const int j = (i + 1) % n;
    onContour = IsPointNearSegment2D(p.x, p.y, m_contour[2 * i], m_contour[2 * i + 1], m_contour[2 * j],
                                     m_contour[2 * j + 1], kOnContour) != 0;
  }
  if (!onContour) return 0;
  const CVector a = at - m_direction * kFarAlongDirection, b = at + m_direction * kFarAlongDirection;
  BuildRenderPointsInto(nullptr, 0, base, top);
  for (int i = 0; i < edges; ++i) {
    CVector foot;
    if (!GetSegmentsIntersection(foot, top[std::size_t(i)], top[std::size_t((i + 1) % n)], a, b, kOnContour)) continue;
    out = at - foot;
    return 1;
  }
  return 0;
}

// ---- Points over the surface

int CSLoad::ComputeOverSurfacePoints(ILoadSurface* surface, int /*flags*/, int& count) {
  m_overSurfacePoints = CLineSurface();
  if (IsPointLoad()) return 0;
  const int n = PointCount();
  const int edges = n > 2 && IsClosed() ? n : n - 1;
  static const std::vector<CLineSurface*> kNoLines;
  const std::vector<CLineSurface*>& lines = surface ? surface->GetLongitudinalLines() : kNoLines;
  for (int i = 0; i < edges; ++i) {
    const CVector s = PlanePoint(i), e = PlanePoint((i + 1) % n);
    CLineSurface edge(CLineSurfacePt(s.x, s.y, 0, kEdgeEnd), CLineSurfacePt(e.x, e.y, 0, kEdgeEnd));
    bool onLine = false;
    for (std::size_t j = 0; j < lines.size(); ++j) {
      if (!lines[j]->ContainsOnChord(s, e)) continue;
      onLine = true;
      // References to longitudinal lines are negative and count from 1: index 0 gives -1, index 2
      // gives -3. If several lines contain the edge, the last one's reference remains.
      const int reference = -int(j + 1);
      edge.GetPoint(0)->dwFlags = kStartOnLine;
      edge.GetPoint(1)->dwFlags = kEndOnLine;
      edge.GetPoint(0)->SetReference(reference);
      edge.GetPoint(1)->SetReference(reference);
    }
    if (!onLine)
      for (std::size_t j = 0; j < lines.size(); ++j) {
        CVector crossing;
        if (!lines[j]->IntersectChordWithSegment(s, e, crossing)) continue;
        const int reference = -int(j + 1);
        // A crossing within 0.001 of a point already there marks that point instead of doubling
        // it: an edge end, kind 1, becomes 1 | 2 = 3.
        if (CLineSurfacePt* existing = edge.FindPointNear(crossing.x, crossing.y, kOnContour)) {
          existing->SetReference(reference);
          existing->dwFlags |= kLineCrossing;
        } else {
          edge.AddPoint(crossing.x, crossing.y, e - s, reference, kLineCrossing);
        }
      }
    const bool twoPoints = edge.GetCount() == 2;
    if (surface) surface->AddSupportCrossings(edge, s, e, e - s, onLine ? kSupportOnLine : kSupport, !surface->HasTwoWayLines());
    if (surface && !onLine && twoPoints && !IsClosed()) {
      // The pairs are walked on a copy because the insertions below change the edge's own list.
      const CLineSurface pairs(edge);
      const CVector axis = surface->GetAxisDirection();
      for (int k = 1; k < pairs.GetCount(); ++k) {
        const CVector first = PlanOf(*pairs.GetPoint(k - 1)), second = PlanOf(*pairs.GetPoint(k));
        // Both edge ends are projected on the line through the pair's middle along the axis. From
        // (0, 0) to (4, 2) with axis (1, 0, 0) the feet are (0, 1) and (4, 1). An edge square to
        // the axis gives the same foot twice, and one point is inserted.
        const CVector middle = (first + second) * 0.5;
        CVector f1, f2;
        GetPerpendicularFoot(s, middle, middle + axis, f1, false);
        GetPerpendicularFoot(e, middle, middle + axis, f2, false);
        // Looked up again for each pair, since points inserted for earlier pairs shift the
        // indices.
        int at = edge.FindPointIndex(first.x, first.y, kEpsilon) + 1;
        if (f1.IsEqual(f2, kEpsilon)) {
          edge.InsertPointAt(at, f1.x, f1.y, 0, kLineCrossing);
        } else {
          edge.InsertPointAt(at++, f1.x, f1.y, 0, kProjectedPair);
          edge.InsertPointAt(at, f2.x, f2.y, 0, kProjectedPair);
        }
      }
    }
    m_overSurfacePoints.AppendList(edge);
  }
  count = m_overSurfacePoints.GetCount();
  return 0;
}

// Needs ComputeOverSurfacePoints first. The loads array must hold three doubles for each of
// maximum entries, because the loop fills it to the end, with zeros past the copied points.
int CSLoad::GetOverSurfacePoints(double* points, double* loads, int* references, int* kinds, int maximum) {
  m_overSurfacePoints.UpdateWorldPoints(m_normal, nullptr, m_elevation);
  const int count = m_overSurfacePoints.CopyPoints(points, references, nullptr, kinds, maximum);
  for (int i = 0; i < maximum; ++i) {
    CVector load(0, 0, 0);
    if (i < count && points) GetLoadVectorAtPoint(CVector(points[3 * i], points[3 * i + 1], points[3 * i + 2]), load);
    if (!loads) continue;
    loads[3 * i] = load.x;
    loads[3 * i + 1] = load.y;
    loads[3 * i + 2] = load.z;
  }
  return 0;
}

// ---- Strips

void CSLoad::DeleteStrips() {
  std::vector<std::unique_ptr<CLineSurface>>().swap(m_strips);
}

// Strips run along the first edge, or along the axis normal on a surface that is two-way only,
// starting half a spacing in. On the square (0, 0), (4, 0), (4, 4), (0, 4) with spacing 1 they lie
// at 0.5, 1.5, 2.5 and 3.5.
int CSLoad::ComputeDecomposition(double spacing) {
  DeleteStrips();
  m_stripCursor = 0;
  if (PointCount() < 3) return 0;
  CVector d = PlanePoint(1) - PlanePoint(0);
  if (!IsNearZero(d.Length())) d.Normalize();
  if (const ILoadSurface* surface = Surface(); surface && surface->IsTwoWayOnly()) d = surface->GetAxisNormal();
  return BuildStrips(m_strips, d, spacing, spacing / 2) != 0 ? 1 : 0;
}

int CSLoad::BuildStrips(std::vector<std::unique_ptr<CLineSurface>>& strips, const CVector& d, double spacing,
                        double offset) const {
  if (PointCount() <= 2 || std::fabs(spacing) <= kEpsilon) return 0;
  const CVector perp(-d.y, d.x, 0);
  const CVector step = perp * spacing;
  CVector a = PlanePoint(0), b = a + d;
  if (std::fabs(offset) > kEpsilon) {
    a = a + perp * offset;
    b = b + perp * offset;
  }
  // Lines every spacing, forward from the start line and then backward, while they meet the contour.
  int lines = 0;
  // The contour is one connected outline, so the parallel lines meeting it follow one another and
  // the first miss can end a pass. The backward pass starts one step behind, or the start line
  // would be taken twice.
  for (const double sense : {1.0, -1.0}) {
    CVector p = sense > 0 ? a : a - step, q = sense > 0 ? b : b - step;
    while (AddStrip(p, q, strips, d)) {
      if (++lines >= kMaxStrips) {
        strips.clear();
        return 0;
      }
      p = p + step * sense;
      q = q + step * sense;
    }
  }
  return SplitStripsByContour(strips);
}

int CSLoad::AddStrip(const CVector& a, const CVector& b, std::vector<std::unique_ptr<CLineSurface>>& strips,
                     const CVector& d) const {
  auto list = std::make_unique<CLineSurface>();
  if (!ClipLineByContour(a, b, *list, d)) return 0;
  // A strip that is too short is dropped, but the line still counts as a hit; otherwise a line
  // near a corner would end the pass in BuildStrips early.
  if (list->IsLongEnough(kMinStripLength)) strips.push_back(std::move(list));
  return 1;
}

bool CSLoad::ClipLineByContour(const CVector& a, const CVector& b, CLineSurface& list, const CVector& d) const {
  const int n = PointCount();
  // Past the contour's farthest point from the line's start, however large the contour.
  double reach = kStripReach;
  for (int i = 0; i < n; ++i) reach = std::max(reach, 2 * PlanePoint(i).Distance(CVector(a.x, a.y, 0)));
  const CVector s = a - d * reach, e = b + d * reach;
  bool crossed = false;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double xi = m_contour[2 * i], yi = m_contour[2 * i + 1];
    const CVector edge(m_contour[2 * j] - xi, m_contour[2 * j + 1] - yi, 0);
    // An edge parallel to the strip has no single crossing; where the strip runs along it, the
    // neighbouring edges supply its ends.
    if (IsNearZero(d.x * edge.y - d.y * edge.x) && IsNearZero(d.y * edge.z - d.z * edge.y) &&
        IsNearZero(d.z * edge.x - d.x * edge.z))
      continue;
    const double det = edge.y * (e.x - s.x) - edge.x * (e.y - s.y);
    if (std::fabs(det) <= kOnContour) continue;
    // h is the position along s to e and t the position along the edge. For s (-10, 1), e (10, 1)
    // and an edge from (4, 0) to (4, 4), det is 80, h is 56 / 80 = 0.7 and t is 20 / 80 = 0.25, so
    // the crossing is (4, 1).
    const double h = ((s.y - yi) * edge.x - (s.x - xi) * edge.y) / det;
    const double t = ((s.y - yi) * (e.x - s.x) - (s.x - xi) * (e.y - s.y)) / det;
    if (!IsWithinRange(h, 0, 1, kEpsilon) || !IsWithinRange(t, 0, 1, kEpsilon)) continue;
    const CVector c = s + (e - s) * h;
    if (!list.FindPointNear(c.x, c.y, kOnContour)) list.AddPoint(c.x, c.y, d, 0, 0);
    crossed = true;
  }
  return crossed;
}

// Judges each pair of neighbouring points by its middle, so the points must stand in order along
// the strip. Crossings at 0, 1, 3 and 4 of a U-shaped contour give the pieces 0 to 1 and 3 to 4.
int CSLoad::SplitStripsByContour(std::vector<std::unique_ptr<CLineSurface>>& strips) const {
  std::vector<std::unique_ptr<CLineSurface>> pieces;
  for (const std::unique_ptr<CLineSurface>& strip : strips) {
    CLineSurface* piece = nullptr;
    for (int k = 1; k < strip->GetCount(); ++k) {
      const CLineSurfacePt &first = *strip->GetPoint(k - 1), &second = *strip->GetPoint(k);
      const double mx = (first.dX + second.dX) / 2, my = (first.dY + second.dY) / 2;
      if (!ContainsPoint2D(mx, my) && !ContainsPoint2DTol(mx, my, kOnContour)) {
        piece = nullptr;
        continue;
      }
      if (!piece) {
        pieces.push_back(std::make_unique<CLineSurface>());
        piece = pieces.back().get();
        piece->AppendPointCopy(first);
      }
      piece->AppendPointCopy(second);
    }
  }
  strips = std::move(pieces);
  return 1;
}

// Has to run before GetSurfaceLine. maxPoints returns the point count of the longest strip, at
// least 2, so that the caller can size its arrays.
int CSLoad::BeginExtractSurfaceLines(int /*listIndex*/, int& maxPoints) {
  m_stripCursor = 0;
  maxPoints = 2;
  for (const std::unique_ptr<CLineSurface>& strip : m_strips) {
    strip->UpdateWorldPoints(m_normal, nullptr, m_elevation);
    maxPoints = std::max(maxPoints, strip->GetCount());
  }
  return int(m_strips.size());
}

// Moves m_stripCursor on with each strip, so they come in order whatever list index is passed; 0
// is returned once none is left.
int CSLoad::GetSurfaceLine(int /*listIndex*/, double* points, int* references, int* indexWords, int maximum) {
  if (m_stripCursor < 0 || m_stripCursor >= int(m_strips.size())) return 0;
  const CLineSurface& strip = *m_strips[std::size_t(m_stripCursor++)];
  return strip.CopyPoints(points, references, indexWords, nullptr, maximum);
}
