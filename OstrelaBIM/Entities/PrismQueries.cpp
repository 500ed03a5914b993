// The prism's queries: vertices and edges, areas by face kind, plane and storey tests, what
// lies inside it or in its shade, its faces on another entity's plane and the distance checks
// of its vertices.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/Plane.h"

namespace {

// How far a segment's end may lie from a face's plane and still count as on it; HasFaceOnPlaneOf
// tests with kEpsilon instead.
constexpr double kVertexTolerance = 0.001;
constexpr double kStoreyTolerance = 0.01;
constexpr double kDegree = kPi / 180;

// The angle from +Z each face kind's outward normal may make.
std::pair<double, double> InclinationRange(int kind) {
  // The ranges are in radians and leave gaps: a normal at 45 degrees, or at 135, belongs to no
  // kind. A kind other than ceiling or wall takes the floor's range.
  switch (kind) {
    case CPrism::kCeilingFace: return {0, 30 * kDegree};
    case CPrism::kWallFace: return {60 * kDegree, 120 * kDegree};
    default: return {150 * kDegree, kPi};
  }
}

bool IsInclinedWithin(const CVector& v, std::pair<double, double> range) {
  const double length = v.Length();
  // The clamp keeps a rounded quotient such as 1.0000000002 inside acos's domain; the NaN it would
  // give otherwise fails both comparisons. A zero-length normal counts as angle 0 and so falls in
  // the ceiling's range.
  const double angle = IsNearZero(length) ? 0 : std::acos(std::clamp(v.z / length, -1.0, 1.0));
  return angle >= range.first - kEpsilon && angle <= range.second + kEpsilon;
}

// The plane through the point with the normal, as a CPlane.
CPlane PlaneThrough(const CVector& point, const CVector& normal) {
  CPlane plane;
  plane.SetFromPointNormal(point, normal);
  return plane;
}

}  // namespace

std::vector<CPrism::Face> CPrism::GetFaces() const {
  std::vector<Face> faces;
  const int n = GetVertexCount();
  // The faces come out as base, top, then the sides in vertex order: 6 for a closed four-corner
  // prism with thickness, 5 for an open one. With fewer than two vertices there are none.
  if (n < 2) return faces;
  const auto [base, top] = ComputeRings(nullptr, true);
  faces.push_back({m_normal.Negated(), base});
  faces.push_back({m_normal.CopyAsPoint(), top});
  // A flat prism still gives two faces, base and top with opposite normals, so it can match both
  // the floor and the ceiling kind.
  if (!HasThickness()) return faces;
  const int sides = IsClosed() ? n : n - 1;
  for (int i = 0; i < sides; ++i) {
    const size_t a = size_t(i), b = size_t((i + 1) % n);
    // The corners go along the base edge and back along the top one; top[a] before top[b] would
    // make the outline cross itself.
    faces.push_back({GetSideNormal(i), {base[a], base[b], top[b], top[a]}});
  }
  return faces;
}

bool CPrism::GetVertexAtLevel(int i, bool top, CVector& out) const {
  if (i < 0 || i >= GetVertexCount()) return false;
  CVector unused;
  // Top vertices are numbered after the base ones: with 4 corners, corner 2 is index 2 at the base
  // and 6 at the top. The edge's other end, vertex 0, is thrown away.
  return GetEdgeEnds(top ? GetVertexCount() + i : i, 0, out, unused);
}

bool CPrism::GetEdgeLength(int i, double& length) const {
  const int n = GetVertexCount();
  if (i < 0 || i >= n) return false;
  const size_t a = size_t(i), b = size_t((i + 1) % n);
  // Measured on the stored x, y pairs in the prism's own plane, so tilt plays no part. The last
  // index pairs with vertex 0.
  length = std::hypot(m_points[2 * b] - m_points[2 * a], m_points[2 * b + 1] - m_points[2 * a + 1]);
  // A zero-length edge gives false, though length has been written by then.
  return length > 0;
}

// The limits of these three areas repeat those of InclinationRange; a change to one set must reach
// the other, or the areas and the face tests will sort the same face differently.
double CPrism::GetWallsArea() const { return GetFacesAreaByInclination(60 * kDegree, 120 * kDegree); }
double CPrism::GetCeilingArea() const { return GetFacesAreaByInclination(0, 30 * kDegree); }
double CPrism::GetFloorArea() const { return GetFacesAreaByInclination(150 * kDegree, kPi); }

double CPrism::GetVerticalExtent() const {
  const auto [base, top] = ComputeRings(nullptr);
  if (base.empty()) return 0;
  double low = base[0].z, high = base[0].z;
  // Both rings are searched because a tilted prism can have its lowest and highest points on
  // either. An upright one of height 3 gives 3; one lying on its side gives the rise of its
  // outline.
  for (const auto* ring : {&base, &top})
    for (const CVector& p : *ring) low = std::min(low, p.z), high = std::max(high, p.z);
  return high - low;
}

bool CPrism::HasSameBaseAndHeight(const CEntity& other) const {
  const auto* prism = dynamic_cast<const CPrism*>(&other);
  // Height, normal and elevation decide; the outlines are not compared, so two prisms of different
  // plan on the same level can match.
  return prism && IsWithin(prism->m_height, m_height, kEpsilon) && prism->m_normal.IsEqual(m_normal, kEpsilon) &&
         IsWithin(prism->m_elevation, m_elevation, kEpsilon);
}

bool CPrism::IsRectangular() const {
  if (GetVertexCount() != 4) return false;
  const double* p = m_points.data();
  const auto edge = [p](int from, int to) { return std::pair(p[2 * to] - p[2 * from], p[2 * to + 1] - p[2 * from + 1]); };
  const auto square = [](std::pair<double, double> e) { return e.first * e.first + e.second * e.second; };
  const auto dot = [](std::pair<double, double> u, std::pair<double, double> v) {
    return u.first * v.first + u.second * v.second;
  };
  const auto e01 = edge(0, 1), e12 = edge(1, 2), e30 = edge(3, 0), e23 = edge(2, 3);
  // Equal sums alone hold for any parallelogram: the corner at the second vertex must be square too.
  const double scale = std::max(1.0, square(e01) + square(e12));
  return IsWithin(square(e01) + square(e12), square(e30) + square(e23), kEpsilon) &&
         std::fabs(dot(e01, e12)) <= kEpsilon * scale;
}

bool CPrism::ContainsEntityCentre(const CEntity& other, double tolerance) const {
  const CVector c = other.GetBox().GetCenter();
  // The tolerance moves the whole window down instead of widening it: elevation 0, height 3 and
  // tolerance 0.1 accept centres between -0.1 and 2.9. World x and y go straight against the
  // stored polygon, which presumes an upright prism whose own axes are the world's.
  return c.z > m_elevation - tolerance + kEpsilon && c.z < m_elevation + m_height - tolerance - kEpsilon &&
         IsPointInPolygon2D(c.x, c.y, m_points.data(), GetVertexCount());
}

int CPrism::ClassifyShadedPoints(const CMat4x4& m, const std::vector<CVector>& points,
                                 std::vector<const CVector*>* shaded, std::vector<const CVector*>* other) const {
  const int n = GetVertexCount();
  // Both the top ring and the points are taken through m, and the shade then falls along -Z: a
  // point is shaded when it lies within the top's outline in x and y and under its plane. The
  // lists receive pointers into points, so that vector must outlive them unchanged.
  const auto [base, top] = ComputeRings(&m);
  std::vector<double> plan;
  CVector normal(0, 0, 0);
  for (int i = 0; i < n; ++i) {
    const CVector& a = top[size_t(i)];
    const CVector& b = top[size_t((i + 1) % n)];
    plan.push_back(a.x);
    plan.push_back(a.y);
    // Newell's sum: the top face's normal whatever its corners.
    normal.x += (a.y - b.y) * (a.z + b.z);
    normal.y += (a.z - b.z) * (a.x + b.x);
    normal.z += (a.x - b.x) * (a.y + b.y);
  }
  int count = 0;
  for (const CVector& point : points) {
    const CVector p = point.CopyAsPoint() * m;
    bool below = false;
    // A top seen edge-on under m has a normal.z near 0: it covers nothing in plan and would make
    // the division below blow up, so no point is shaded then.
    if (n >= 3 && std::fabs(normal.z) > kEpsilon && IsPointInPolygon2D(p.x, p.y, plan.data(), n)) {
      const CVector& t = top[0];
      // The top plane's equation solved for z at the point's x and y. With t = (0, 0, 3) and
      // normal (1, 0, 1), x = 1 gives 3 - 1 = 2, so a point at 1.5 is below. The normal's length
      // and sign cancel in the quotient, so it needs no normalizing.
      const double level = t.z - (normal.x * (p.x - t.x) + normal.y * (p.y - t.y)) / normal.z;
      // The margin keeps points lying on the top itself out of its shade.
      below = p.z < level - kEpsilon;
    }
    count += below;
    // Either list may be null; the points are then just counted.
    if (auto* list = below ? shaded : other) list->push_back(&point);
  }
  return count;
}

bool CPrism::HasFaceOnPlaneOf(const CEntity& entity, int kind) const {
  CPlane plane;
  // An entity that gives no plane matches no face.
  if (!entity.GetPlane(plane)) return false;
  const auto range = InclinationRange(kind);
  for (const Face& face : GetFaces()) {
    if (!IsInclinedWithin(face.normal, range)) continue;
    // Sharing the plane is enough: a face counts even when it lies well away from the entity
    // within that plane.
    if (std::all_of(face.corners.begin(), face.corners.end(),
                    [&](const CVector& p) { return plane.IsPointInTol(p, kEpsilon); }))
      return true;
  }
  return false;
}

bool CPrism::HasFaceContainingSegment(const CEntity& entity, int kind) const {
  // A line names its ends as vertices, the other kinds as points.
  const auto end = [&entity](int i, CVector& out) { return entity.GetVertex(i, out) || entity.GetPoint(i, out); };
  CVector first, second;
  if (!end(0, first) || !end(1, second)) return false;
  const auto range = InclinationRange(kind);
  for (const Face& face : GetFaces()) {
    if (!IsInclinedWithin(face.normal, range)) continue;
    const CPlane plane = PlaneThrough(face.corners.front(), face.normal);
    // The ends are tested against the face's infinite plane, not its outline, so a segment beyond
    // the face's border but in its plane also counts.
    if (plane.IsPointInTol(first, kVertexTolerance) && plane.IsPointInTol(second, kVertexTolerance)) return true;
  }
  return false;
}

int CPrism::CheckDistancesTo(const CPrism& other, const double ranges[4],
                             std::vector<DistanceFinding>& findings) const {
  const auto [base, top] = ComputeRings(nullptr);
  const auto [otherBase, otherTop] = other.ComputeRings(nullptr);
  const int m = other.GetVertexCount();
  const int edges = other.IsClosed() ? m : m - 1;
  for (const auto* ring : {&base, &top}) {
    for (const CVector& p : *ring) {
      // Each vertex meets the other prism's vertices with ranges 0 and 1, then its ring edges with
      // ranges 2 and 3. The helpers' results are ignored, so one finding does not end the search:
      // two closed four-corner prisms make 8 x 8 vertex and 8 x 8 edge checks. The edges joining
      // base to top are not among them.
      for (const auto* theirs : {&otherBase, &otherTop})
        for (const CVector& q : *theirs) CheckVertexDistance(p, q, other, ranges[0], ranges[1], findings);
      for (const auto* theirs : {&otherBase, &otherTop})
        for (int k = 0; k < edges; ++k)
          CheckEdgeDistance(p, (*theirs)[size_t(k)], (*theirs)[size_t((k + 1) % m)], other, ranges[2], ranges[3],
                            findings);
    }
  }
  return 1;
}

int CPrism::CheckPointsDistances(bool withTop, const CEntity& other, const std::vector<CVector>& points,
                                 const double ranges[4], std::vector<DistanceFinding>& findings) const {
  const auto [base, top] = ComputeRings(nullptr);
  const int n = GetVertexCount();
  const int edges = IsClosed() ? n : n - 1;
  std::vector<const std::vector<CVector>*> rings = {&base};
  if (withTop) rings.push_back(&top);
  for (const CVector& p : points) {
    // The lambda lets a false from either helper leave all the nested loops at once. It ends the
    // search for this point alone; the next point starts afresh. The base comes before the top,
    // and in each ring the vertices before the edges.
    const auto firstFinding = [&] {
      for (const auto* ring : rings) {
        for (const CVector& q : *ring)
          if (!CheckVertexDistance(p, q, other, ranges[0], ranges[1], findings)) return;
        for (int k = 0; k < edges; ++k)
          if (!CheckEdgeDistance(p, (*ring)[size_t(k)], (*ring)[size_t((k + 1) % n)], other, ranges[2], ranges[3],
                                 findings))
            return;
      }
    };
    firstFinding();
  }
  return 1;
}

int CPrism::IsInPlane(const CPlane& plane) const { return own_system::IsInPlane(m_normal, m_elevation, plane); }

int CPrism::FindBuildingStoreys(const double* floors, const double* ceilings, int count, double floorOffset,
                                double ceilingOffset, int flags) const {
  // Bit 0 of the flags selects the prism's own test below; without it the general one runs.
  if (!(flags & 1)) return CEntity::FindBuildingStoreys(floors, ceilings, count, floorOffset, ceilingOffset, flags);
  // The elevation is a distance along the normal and equals the world level only when the normal
  // is +Z.
  if (!m_normal.IsEqual(CVector(0, 0, 1), kEpsilon) || count <= 0) return 0;
  // The result says whether some floor matches, not which one: an elevation of 3 matches a floor
  // at 2.995. The ceilings and both offsets take no part here.
  for (int i = 0; i < count; ++i)
    if (std::fabs(m_elevation - floors[i]) <= kStoreyTolerance) return 1;
  return 0;
}
