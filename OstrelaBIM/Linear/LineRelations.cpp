// A linear element beside another entity: the shortest link between two paths, the same geometry
// or shape, overlap, collinearity, parallelism and meeting in plan; and its inclination, mid point
// and vertices handed out.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Linear/Line.h"
#include "Platform/Core/InvalidArgException.h"

namespace {

// Per-vertex tolerance of the same-geometry and same-shape tests, a hundred times looser than the
// 1e-8 of the collinearity test.
constexpr double kSameGeometry = 1e-6;

// The cross-product terms of (b - a) x (p - a) within 1e-8: p lies on the infinite line a-b.
bool IsPointOnLine(const CVector& p, const CVector& a, const CVector& b) { return AreCollinear(a, b, p); }

// A segment lengthened by t at both ends.
std::pair<CVector, CVector> Lengthened(const CVector& a, const CVector& b, double t) {
  CVector d = b - a;
  // A null segment keeps its zero direction instead of being divided by its length, so lengthening
  // leaves it where it is.
  if (!IsNearZero(d.Length())) d.Normalize();
  return {a - d * t, b + d * t};
}

}  // namespace

// ---- Vertices handed out

int CLine::GetRotationAngle(double& angle) const {
  CheckVertexIndex(1);
  // The reference direction is flipped when the element runs downwards, so the result doesn't
  // depend on vertex order. From (0,0,0) to (1,0,1) the dot product is 1 and the length 1.414,
  // giving 45 degrees (in radians) from the vertical; with the vertices swapped both signs change
  // and the angle is the same.
  const CVector up = V(0).z > V(1).z + kEpsilon ? CVector(0, 0, -1) : CVector(0, 0, 1);
  const CVector d = V(1) - V(0);
  const double length = d.Length();
  // Rounding can push the quotient just past 1 for a vertical element, where acos would return
  // NaN; the clamp prevents that. A null element answers 0.
  angle = IsNearZero(length) ? 0 : std::abs(std::acos(std::clamp(d.Dot(up) / length, -1.0, 1.0)));
  return 1;
}

bool CLine::IsDegenerate() const { return m_vertices.size() <= 1 || IsNearZero(GetLength()); }

// Writes x, y, z triples for the first count vertices at most, so the buffer needs three doubles
// for each one written. A larger count leaves the rest of the buffer as it was.
bool CLine::GetVertexArray(double* xyz, int count) const {
  for (std::size_t i = 0; i < m_vertices.size() && int(i) < count; ++i) {
    xyz[3 * i] = V(i).x, xyz[3 * i + 1] = V(i).y, xyz[3 * i + 2] = V(i).z;
  }
  return true;
}

bool CLine::GetMidPoint(CVector& out) const {
  if (m_vertices.size() >= 2) out = (V(0) + V(1)) * 0.5;
  return true;
}

// Assigns through the stored pointer, so the vertex object stays the same one and only its
// coordinates change. A bad index changes nothing.
bool CLine::SetVertex(int index, const CVector& point) {
  if (index < 0 || std::size_t(index) >= m_vertices.size()) return false;
  *m_vertices[std::size_t(index)] = point;
  UpdateDisplayList();
  return true;
}

bool CLine::HasEnds(const CVector& a, const CVector& b) const {
  return IsLine() && ((V(0) == a && V(1) == b) || (V(1) == a && V(0) == b));
}

bool CLine::GetPlaneWithDirection(const CVector& direction, double plane[4]) const {
  if (m_vertices.size() < 2) return false;
  CVector e = V(1) - V(0);
  e.Normalize();
  CVector g = direction;
  if (!IsNearZero(g.Length())) g.Normalize();
  if (direction == e || direction.Negated() == e) return false;
  const CVector normal = e.CrossProduct(g);
  // The plane passes through the first vertex: for vertices (0,0,2) and (1,0,2) and direction
  // (0,1,0) the normal is (0,0,1) and the last term -2, that is z = 2.
  plane[0] = normal.x, plane[1] = normal.y, plane[2] = normal.z, plane[3] = -normal.Dot(V(0));
  return true;
}

// ---- Relations to another element

bool CLine::GetShortestLink(const CEntity& other, CVector& p, CVector& q) const {
  // Every pair of segments is tried and the shortest common perpendicular is kept. p and q are
  // written only when one is found.
  const auto* line = dynamic_cast<const CLine*>(&other);
  if (!line || line == this) return false;
  double best = DBL_MAX;
  bool found = false;
  CVector a0, a1, b0, b1;
  for (int i = 0; GetSegment(i, a0, a1); ++i)
    for (int j = 0; line->GetSegment(j, b0, b1); ++j) {
      CVector x, y;
      // Null or parallel segments have no common perpendicular; meeting lines have none to keep.
      if (!GetLinesClosestPoints(a0, a1, b0, b1, x, y) || x == y) continue;
      // The feet were found on the infinite lines, so both must also lie within their segments.
      // Distances from segment ends are not candidates: (0,0,0)-(10,0,0) and (5,-5,3)-(5,5,3) link
      // at (5,0,0) and (5,0,3), but two segments whose perpendicular falls outside either one give
      // no link.
      if (!IsPointOnSegment(x, a0, a1, true) || !IsPointOnSegment(y, b0, b1, true)) continue;
      if (const double distance = x.Distance(y); distance < best) best = distance, p = x, q = y, found = true;
    }
  // The lower point is handed out first, so p may lie on either element.
  if (found && p.z > q.z) std::swap(p, q);
  return found;
}

bool CLine::IsSameGeometry(const CEntity& other) const {
  const auto* line = dynamic_cast<const CLine*>(&other);
  if (!line || other.GetRuntimeClass() != GetRuntimeClass() || line->m_vertices.size() != m_vertices.size() ||
      line->IsClosed() != IsClosed())
    return false;
  const std::size_t n = m_vertices.size();
  // One pass tests both directions of travel. With three vertices, vertex 0 is compared with 0 and
  // with 2. A closed outline that starts at another corner doesn't match.
  bool forward = true, backward = true;
  for (std::size_t i = 0; i < n; ++i) {
    forward = forward && V(i).IsEqual(line->V(i), kSameGeometry);
    backward = backward && V(i).IsEqual(line->V(n - 1 - i), kSameGeometry);
  }
  return forward || backward;
}

bool CLine::HasSameShape(const CEntity& other) const {
  const auto* line = dynamic_cast<const CLine*>(&other);
  if (!line || other.GetRuntimeClass() != GetRuntimeClass() || line->m_vertices.size() != m_vertices.size())
    return false;
  // Closure matters only for elements that don't have exactly two vertices.
  if (m_vertices.size() != 2 && line->IsClosed() != IsClosed()) return false;
  for (std::size_t i = 1; i < m_vertices.size(); ++i) {
    // Edge vectors are compared rather than positions, so a moved copy matches. Either sign is
    // accepted: (0,0,0)-(3,0,0) gives (3,0,0) and (8,1,0)-(5,1,0) gives (-3,0,0), the same shape.
    const CVector mine = V(i) - V(i - 1), theirs = line->V(i) - line->V(i - 1);
    if (!mine.IsEqual(theirs, kSameGeometry) && !mine.IsEqual(theirs.Negated(), kSameGeometry)) return false;
  }
  return true;
}

bool CLine::OverlapsWith(const CEntity& other, CVector* middle) const {
  const auto* line = dynamic_cast<const CLine*>(&other);
  if (!IsLine() || !line || !line->IsLine()) return false;
  const CVector &a = V(0), &b = V(1), &c = line->V(0), &d = line->V(1);
  if (!IsPointOnLine(a, c, d) || !IsPointOnLine(b, c, d)) return false;
  // On a common line two segments overlap when their farthest ends are closer than the sum of the
  // lengths. For 0 to 4 and 3 to 8 that is 8 against 9, an overlap; for 0 to 4 and 4 to 8 it is 8
  // against 8, so merely touching doesn't count.
  const double widest = std::max({a.Distance(c), a.Distance(d), b.Distance(c), b.Distance(d)});
  if (!(widest < a.Distance(b) + c.Distance(d) - kEpsilon)) return false;
  // Halfway between the two mid points: 2 and 5.5 give 3.75 for the first pair above.
  if (middle) *middle = ((a + b) * 0.5 + (c + d) * 0.5) * 0.5;
  return true;
}

// Both ends are tested against the other's infinite line, so segments with a gap between them are
// still collinear.
bool CLine::IsCollinearWith(const CEntity& other) const {
  const auto* line = dynamic_cast<const CLine*>(&other);
  return IsLine() && line && line->IsLine() && IsPointOnLine(V(0), line->V(0), line->V(1)) &&
         IsPointOnLine(V(1), line->V(0), line->V(1));
}

bool CLine::IsParallelTo(const CEntity& other, double tolerance) const {
  const auto* line = dynamic_cast<const CLine*>(&other);
  if (!IsLine() || !line || !line->IsLine()) return false;
  const double angle = (V(1) - V(0)).GetAngle(line->V(1) - line->V(0));
  return std::fmod(angle, M_PI) <= tolerance;
}

bool CLine::IntersectsEntity(const CEntity& other, double tolerance) const {
  const auto* line = dynamic_cast<const CLine*>(&other);
  CVector a, b;
  if (IsPolyline()) {
    for (int i = 0; GetSegment(i, a, b); ++i)
      if (CLine(a, b).IntersectsEntity(other, tolerance)) return true;
    return false;
  }
  // This element is no polyline here, so handing it over as the other entity ends the recursion at
  // two plain segments.
  if (line && line->IsPolyline()) {
    for (int i = 0; line->GetSegment(i, a, b); ++i)
      if (CLine(a, b).IntersectsEntity(*this, tolerance)) return true;
    return false;
  }
  // Anything that isn't a pair of two-vertex lines is judged by bounding boxes alone.
  if (!IsLine() || !line || !line->IsLine()) return m_box.Intersects(other.GetBox());
  const auto [p, q] = Lengthened(V(0), V(1), tolerance);
  const auto [c, e] = Lengthened(line->V(0), line->V(1), tolerance);
  // Solves p + ua (q - p) = c + ub (e - c) in x and y only, so lines at different heights can
  // meet. With tolerance 0, (0,0)-(4,0) and (2,-1)-(2,1) give den 8, na 4 and nb 4, so both
  // parameters are 0.5, inside 0 to 1.
  const double den = (e.y - c.y) * (q.x - p.x) - (e.x - c.x) * (q.y - p.y);
  const double na = (p.y - c.y) * (e.x - c.x) - (p.x - c.x) * (e.y - c.y);
  const double nb = (p.y - c.y) * (q.x - p.x) - (p.x - c.x) * (q.y - p.y);
  if (den != 0) {
    const double ua = na / den, ub = nb / den;
    return ua >= 0 && ua <= 1 && ub >= 0 && ub <= 1;
  }
  // A zero den means parallel in plan. Zero na and nb put both on one plan line, and OverlapsWith
  // then decides in space, heights included.
  return na == 0 && nb == 0 && OverlapsWith(other, nullptr);
}
