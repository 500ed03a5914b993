// What the trim, parallel, corner and extend tools ask of a linear element: splitting it where a
// swept cutting polyline crosses it, a parallel copy through a point, where its line meets
// another entity, and moving one end onto that entity.
#include <utility>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/TrimCut.h"
#include "Platform/Core/InvalidArgException.h"

namespace {

// Used by both tests in Trim: that the crossing lies on the line, and that the swept cutting edge
// reaches it.
constexpr double kOnSegmentPrecision = 0.001;
// Multiplies the cut direction as it is given, so the real reach to each side is 1000 times that
// vector's length.
constexpr double kSweepReach = 1000;

// The point of line p0-p1 closest to line q0-q1; false for a null direction or parallel lines.
bool ClosestPointOnLine(const CVector& p0, const CVector& p1, const CVector& q0, const CVector& q1, CVector& out) {
  // Lines that pass at different heights still give a result: the point stays on p0-p1, and its
  // partner on the other line is dropped.
  CVector onOther;
  if (!GetLinesClosestPoints(p0, p1, q0, q1, out, onOther)) return false;
  out.w = 1;
  return true;
}

// The vertical plane through a line (through both points and the point above the second).
CPlane VerticalPlaneThrough(const CVector& a, const CVector& b) { return CPlane(a, b, b + CVector(0, 0, 1)); }

// Of the entity's planes, the one whose crossing with the line lies nearest the pick point
// (a later plane wins only when nearer by more than 1e-8).
bool NearestCrossedPlane(const CEntity& entity, const CVector& p0, const CVector& p1, const CVector& pick,
                         CPlane& best) {
  // Has no meaning until found is set, which is why the comparison below tests found first.
  double bestDistance = 0;
  bool found = false;
  for (int i = 0; i < entity.GetPlaneCount(); ++i) {
    CPlane plane;
    CVector crossing;
    if (!entity.GetPlane(plane, i) || !plane.GetLineIntersection(p0, p1, crossing)) continue;
    const double distance = crossing.Distance(pick);
    if (!found || distance < bestDistance - kEpsilon) best = plane, bestDistance = distance, found = true;
  }
  return found;
}

// Where the lines P-Q and A-B meet (their closest points within 1e-8 of each other); false for a
// null direction or parallel lines.
bool MeetingPoint(const CVector& p, const CVector& q, const CVector& a, const CVector& b, CVector& out) {
  CVector onOther;
  if (!GetLinesClosestPoints(p, q, a, b, out, onOther) || !out.IsEqual(onOther, kEpsilon)) return false;
  out.w = 1;
  return true;
}

}  // namespace

// Splits only a line of exactly two vertices, and only at the first cutting edge that crosses it.
// The result is 2 with two new pieces appended to out, or 0 with out untouched; this line itself
// is not changed.
int CLine::Trim(const CVector& direction, const CVectorPtrArray& cut, bool closed, CObArray& out) const {
  if (m_vertices.size() != 2) return 0;
  const CVector &v0 = V(0), &v1 = V(1);
  const INT_PTR m = cut.GetSize();
  using Ends = std::pair<const CVector*, const CVector*>;
  // Four points give 3 edges when open and 4 when closed, the last running from point 3 back to
  // point 0 through the modulo below. Two points give one edge even when closed, since the way
  // back would be the same edge again.
  const INT_PTR edges = m < 2 ? 0 : (closed && m > 2 ? m : m - 1);
  for (INT_PTR j = 0; j < edges; ++j) {
    const CVector& a = *cut[j];
    const CVector& b = *cut[(j + 1) % m];
    // The plane holds the edge and the sweep direction. An edge parallel to the direction gives a
    // null normal, which must not be normalized.
    CVector normal = (b - a).CrossProduct(direction);
    if (!IsNearZero(normal.Length())) normal.Normalize();
    CPlane plane;
    plane.Set(normal.x, normal.y, normal.z, -normal.Dot(a));
    CVector crossing;
    if (!plane.GetLineIntersection(v0, v1, crossing)) continue;
    if (!IsPointOnSegmentEx(crossing, v0, v1, true, kOnSegmentPrecision)) continue;
    // A cut at an end would leave one piece without length.
    if (crossing == v0 || crossing == v1) continue;
    CVector onEdge;
    // The plane has no bounds, so the crossing must also lie within the sweep of this edge. With
    // edge (0,0,0)-(10,0,0), direction (0,0,1) and crossing (4,0,3), the segment from (4,0,-997)
    // to (4,0,1003) meets the edge at (4,0,0), so the cut counts.
    if (!GetSegmentsIntersection(onEdge, a, b, crossing - direction * kSweepReach, crossing + direction * kSweepReach,
                                 kOnSegmentPrecision))
      continue;
    for (const auto& [from, to] : {Ends{&v0, &crossing}, Ends{&crossing, &v1}}) {
      auto* piece = new CLine;
      // Copy has to come first: the handle, link and vertices set below replace what it brought
      // over. Each piece links back to the handle of the line it was cut from.
      piece->Copy(*this);
      piece->SetHandle(0);
      piece->SetLinkHandle(GetHandle());
      piece->DeleteVertices();
      piece->AddVertex(*from);
      piece->AddVertex(*to);
      piece->RecalcBox();
      out.Add(piece);
    }
    return 2;
  }
  return 0;
}

int CLine::TrimByPolyline(const CTrimCut& cut, CObArray& pieces) const {
  return Trim(cut.direction, cut.path, cut.pathClosed, pieces);
}

// A two-vertex line is shifted whole by the vector from foot to through. A longer path is rebuilt
// segment by segment at the distance of its nearest segment. The copy is appended to out, and
// false means nothing was added.
bool CLine::MakeParallel(const CVector& through, CVector& foot, CObArray& out) const {
  const std::size_t n = m_vertices.size();
  if (n < 2) return false;
  if (n == 2) {
    if (!GetPerpendicularFoot(through, V(0), V(1), foot, false)) return false;
    const CVector offset = through - foot;
    auto* copy = static_cast<CLine*>(Duplicate());
    for (auto& vertex : copy->m_vertices) *vertex = *vertex + offset;
    copy->RecalcBox();
    out.Add(copy);
    return true;
  }
  const std::size_t segments = IsClosed() ? n : n - 1;
  // The value segments stands for no segment found yet.
  std::size_t winner = segments;
  double bestDistance = 0;
  for (std::size_t g = 0; g < segments; ++g) {
    CVector segmentFoot;
    const CVector &start = V(g), &end = V((g + 1) % n);
    if (!GetPerpendicularFoot(through, start, end, segmentFoot, false)) continue;
    if (!IsPointOnSegment(segmentFoot, start, end, true)) continue;
    const double distance = segmentFoot.Distance(through);
    if (winner == segments || distance < bestDistance - kEpsilon) winner = g, bestDistance = distance, foot = segmentFoot;
  }
  if (winner == segments) return false;
  const CVector offset = through - foot;
  // Crossing a segment with this normal gives the side on which through lies. For segment
  // (0,0)-(10,0) and through (4,2), the offset is (0,2), the normal (0,0,-20) and the side (0,1),
  // at distance 2.
  const CVector normal = offset.CrossProduct(V((winner + 1) % n) - V(winner));
  const double distance = offset.Length();

  auto* copy = new CLine;
  copy->CopyAttributes(*this);
  auto& path = copy->m_vertices;
  for (std::size_t s = 0; s < segments; ++s) {
    const CVector &start = V(s), &end = V((s + 1) % n);
    CVector side = (end - start).CrossProduct(normal);
    if (!IsNearZero(side.Length())) side.Normalize();
    const CVector p = start + side * distance, q = end + side * distance;
    if (s == 0) {
      copy->AddVertex(p);
      copy->AddVertex(q);
      continue;
    }
    CVector corner;
    const bool closing = IsClosed() && s == segments - 1;
    // The last two path vertices are the previous shifted segment, whose end moves to the corner.
    // For path (0,0), (10,0), (10,10) and distance 2 towards the inside, (0,2)-(10,2) meets
    // (8,0)-(8,10) at (8,2).
    if (MeetingPoint(p, q, *path[path.size() - 2], *path.back(), corner)) {
      *path.back() = corner;
      if (!closing) copy->AddVertex(q);
    } else if (!closing) {
      continue;
    }
    // The closing segment adds no vertex of its own, because it ends at the first one. That vertex
    // was only the plain shifted start until now, so it moves to the corner between the last and
    // first segments.
    if (closing && MeetingPoint(p, q, *path[0], *path[1], corner)) {
      *path[0] = corner;
      copy->AddFlags(entity_flags::kClosed);
    }
  }
  copy->RecalcBox();
  out.Add(copy);
  return true;
}

// Moves nothing: it reports the meeting point, which may lie beyond the ends, and the end nearest
// to it. The pick point matters only for walls, where it selects the plane.
bool CLine::IntersectWithEntity(const CEntity& other, const CVector& pick, CVector& nearestEnd, CVector& point) const {
  if (m_vertices.size() < 2) AfxThrowInvalidArgException();
  const CVector &v0 = V(0), &v1 = V(1);
  if (const auto* line = dynamic_cast<const CLine*>(&other); line && line->IsLine()) {
    if (!ClosestPointOnLine(v0, v1, line->V(0), line->V(1), point) &&
        !VerticalPlaneThrough(line->V(0), line->V(1)).GetLineIntersection(v0, v1, point))
      return false;
  } else if (other.IsSurface()) {
    CPlane plane;
    if (!other.GetPlane(plane) || !plane.GetLineIntersection(v0, v1, point)) return false;
  } else if (other.IsWall()) {
    CPlane plane;
    if (!NearestCrossedPlane(other, v0, v1, pick, plane)) return false;
    const CVector direction = v1 - v0, normal = plane.Normal();
    // Solves the plane equation along the line and guards the division against a line parallel to
    // the plane. From (0,0,0) to (4,0,0) with the plane x = 10, along is 4 and the factor 10 / 4 =
    // 2.5, giving (10,0,0).
    const double along = normal.Dot(direction);
    if (IsNearZero(along)) return false;
    point = v0 + direction * (-(normal.Dot(v0) + plane.d) / along);
  } else {
    return false;
  }
  const double toStart = point.Distance(v0), toEnd = point.Distance(v1);
  // At equal distances the second end is chosen.
  nearestEnd = toStart >= toEnd || IsWithin(toStart, toEnd, kEpsilon) ? v1 : v0;
  return true;
}

bool CLine::ExtendToEntity(const CEntity& other, const CVector& pick, CVector& oldEnd, CVector& point) {
  if (m_vertices.size() < 2) AfxThrowInvalidArgException();
  if (const auto* line = dynamic_cast<const CLine*>(&other); line && line->IsLine())
    return ExtendToLine(*line, pick, oldEnd, point) ||
           ExtendToPlane(VerticalPlaneThrough(line->V(0), line->V(1)), pick, oldEnd, point);
  CPlane plane;
  if (other.IsSurface()) return other.GetPlane(plane) && ExtendToPlane(plane, pick, oldEnd, point);
  if (other.IsWall())
    return NearestCrossedPlane(other, V(0), V(1), pick, plane) && ExtendToPlane(plane, pick, oldEnd, point);
  return false;
}

// The end is moved only once a point has been found, so parallel lines leave this line as it was.
bool CLine::ExtendToLine(const CLine& other, const CVector& /*pick*/, CVector& oldEnd, CVector& point) {
  if (m_vertices.size() < 2 || other.m_vertices.size() < 2) AfxThrowInvalidArgException();
  if (!ClosestPointOnLine(V(0), V(1), other.V(0), other.V(1), point)) return false;
  return MoveEndTo(oldEnd, point);
}

bool CLine::ExtendToPlane(const CPlane& plane, const CVector& /*pick*/, CVector& oldEnd, CVector& point) {
  if (m_vertices.size() < 2) AfxThrowInvalidArgException();
  if (!plane.GetLineIntersection(V(0), V(1), point)) return false;
  return MoveEndTo(oldEnd, point);
}
