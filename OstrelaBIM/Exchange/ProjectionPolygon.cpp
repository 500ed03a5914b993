/*
 * Holds one face or segment in view space: its vertices, its box, its plane as a*x + b*y + c*z + d
 * = 0, and the split lists of its sides and of its cuts with other faces. The constructors compute
 * box and plane once, and the geometric tests rely on them, so vertices and normal must not change
 * afterwards. Once the split lists carry their states, CompactLists shortens them and the Add
 * methods hand them out in the polygon's colour.
 */
#include "OstrelaBIM/Exchange/ProjectionPolygon.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"

IMPLEMENT_DYNAMIC(CPolygon, CObject)

namespace {

constexpr double e = kProjectionTolerance;
// Two normals closer than this angle (radians) count as one direction.
constexpr double kCoplanarAngle = 0.0087;
constexpr double kCoplanarDistance = 0.01;
// Half the length of the segment standing for the line where two planes meet.
constexpr double kPlaneLineReach = 10000;

// Intervals that only touch count as overlapping: 0 to 1 and 1 to 2 do.
bool IntervalsOverlap(double minA, double maxA, double minB, double maxB) {
  return minA <= maxB + e && minB <= maxA + e;
}

}  // namespace

CPolygon::CPolygon(long key, const CVector* vertices, const int* sideFlags, int count, const CVector& normal,
                   short color, int transparent)
    : m_key(key),
      m_count(count),
      m_vertices(vertices, vertices + count),
      m_normal(normal.x, normal.y, normal.z),
      m_color(color),
      m_transparent(transparent),
      m_sides(std::size_t(count)) {
  // Missing flags leave each side drawn; the side lists themselves start without points.
  for (int i = 0; i < count; ++i) m_sides[std::size_t(i)].notDrawn = sideFlags && sideFlags[i] == 0 ? 1 : 0;
  ComputeBox();
  ComputePlane();
}

// The normal is the direction crossed with the z axis, so its z is 0 and the segment counts as
// edge-on: direction (1,0,0) gives (0,-1,0). A segment running along z gets a null normal.
CPolygon::CPolygon(long key, const CVector& start, const CVector& end, short color)
    : m_key(key),
      m_count(2),
      m_vertices{start, end},
      m_normal((end - start).CrossProduct(CVector(0, 0, 1))),
      m_color(color),
      m_transparent(0),
      m_sides(2) {
  // Side 1 runs back over side 0 and would otherwise draw the same line twice.
  m_sides[1].notDrawn = 1;
  ComputeBox();
  ComputePlane();
}

CPolygon::~CPolygon() = default;

void CPolygon::GetPlane(double& a, double& b, double& c, double& d) const {
  a = m_a;
  b = m_b;
  c = m_c;
  d = m_d;
}

void CPolygon::ComputeBox() {
  const CVector& first = m_vertices.front();
  m_xMin = m_xMax = first.x;
  m_yMin = m_yMax = first.y;
  m_zMin = m_zMax = first.z;
  for (const CVector& v : m_vertices) {
    m_xMin = std::min(m_xMin, v.x), m_xMax = std::max(m_xMax, v.x);
    m_yMin = std::min(m_yMin, v.y), m_yMax = std::max(m_yMax, v.y);
    m_zMin = std::min(m_zMin, v.z), m_zMax = std::max(m_zMax, v.z);
  }
}

void CPolygon::ComputePlane() {
  m_a = m_normal.x;
  m_b = m_normal.y;
  m_c = m_normal.z;
  const CVector& p = m_vertices.front();
  // Solves the plane equation for the first vertex: normal (0,0,1) and a vertex at z = 5 give d =
  // -5.
  m_d = -(m_a * p.x + m_b * p.y + m_c * p.z);
}

bool CPolygon::BoxesOverlap(const CPolygon& o) const {
  return BoxesOverlapXY(o) && IntervalsOverlap(m_zMin, m_zMax, o.m_zMin, o.m_zMax);
}

bool CPolygon::BoxesOverlapXY(const CPolygon& o) const {
  return IntervalsOverlap(m_xMin, m_xMax, o.m_xMin, o.m_xMax) && IntervalsOverlap(m_yMin, m_yMax, o.m_yMin, o.m_yMax);
}

bool CPolygon::SameBox(const CPolygon& o) const {
  return IsWithin(m_xMin, o.m_xMin, e) && IsWithin(m_yMax, o.m_yMax, e) && IsWithin(m_xMax, o.m_xMax, e) &&
         IsWithin(m_yMin, o.m_yMin, e) && IsWithin(m_zMax, o.m_zMax, e) && IsWithin(m_zMin, o.m_zMin, e);
}

// Faces with opposite normals do not count as coplanar. If either normal is null, the angle test
// is skipped and the plane offsets alone decide.
bool CPolygon::IsCoplanar(const CPolygon& o) const {
  const CVector& n = m_normal;
  const CVector& m = o.m_normal;
  const double lengths = n.Length() * m.Length();
  if (!IsWithin(lengths, 0, e)) {
    const double x = n.Dot(m) / lengths;
    // Rounding can push the cosine just outside -1 to 1, where acos has no result; below -1 the
    // normals are opposed, above 1 they are parallel.
    if (x < -1) return false;
    if (x <= 1 && std::acos(x) >= kCoplanarAngle) return false;
  }
  return std::fabs(m_d - o.m_d) < kCoplanarDistance;
}

// The line runs along the cross product of the normals through p, the combination of both normals
// that satisfies both plane equations. Planes z = 5 and x = 2 give u = (0,1,0), g = 5, h = 2 and p
// = (2,0,5). Returns false for parallel planes and then leaves p1 and p2 as they were.
bool CPolygon::IntersectPlanes(const CPolygon& o, CVector& p1, CVector& p2) const {
  const CVector& n = m_normal;
  const CVector& m = o.m_normal;
  const CVector u = n.CrossProduct(m);
  if (u.IsNull()) return false;
  const double mm = m.Dot(m), oo = n.Dot(n), k = n.Dot(m);
  const double r = mm * oo - k * k;
  if (IsWithin(r, 0, e)) return false;
  const double g = (-m_d * mm + o.m_d * k) / r;
  const double h = (-o.m_d * oo + m_d * k) / r;
  const CVector p = n * g + m * h;
  // u is not normalised, so the reach shrinks with the sine of the angle between the normals.
  p1 = p - u * kPlaneLineReach;
  p2 = p1 + u * (2 * kPlaneLineReach);
  return true;
}

// The test is against the side's line extended both ways, so the points may lie beyond its ends.
bool CPolygon::IsOnSideLine(const CVector& p1, const CVector& p2) const {
  for (int i = 0; i < m_count; ++i) {
    const CVector& v = m_vertices[std::size_t(i)];
    const CVector d = SideEnd(i) - v;
    if (d.CrossProduct(p1 - v).IsNull() && d.CrossProduct(p2 - v).IsNull()) return true;
  }
  return false;
}

// Counts the sides crossed by a ray from q after dropping one coordinate; an odd number means
// inside. Whether q lies in the polygon's plane is not tested.
bool CPolygon::ContainsPoint(const CVector& q) const {
  const double a = std::fabs(m_a), b = std::fabs(m_b), c = std::fabs(m_c);
  // The two coordinates of the plane the polygon is flattened onto: 0 = x, 1 = y, 2 = z.
  int u = 0, v = 2;
  // A clearly largest z component of the normal flattens onto x-y, and a clearly largest y
  // component onto x-z, so the polygon keeps its area.
  if (c > a + e && c > b + e) u = 0, v = 1;
  else if (!(b > std::max(a, c) + e)) u = 1, v = 2;
  const auto at = [](const CVector& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
  const double qu = at(q, u), qv = at(q, v);
  bool inside = false;
  for (int i = 0, j = m_count - 1; i < m_count; j = i++) {
    const CVector& vi = m_vertices[std::size_t(i)];
    const CVector& vj = m_vertices[std::size_t(j)];
    const double iu = at(vi, u), iv = at(vi, v), ju = at(vj, u), jv = at(vj, v);
    // The unequal comparison counts a vertex shared by two sides once and passes over sides with
    // iv equal to jv, so the division has no zero divisor.
    if ((qv < iv) != (qv < jv) && qu < (ju - iu) * (qv - iv) / (jv - iv) + iu) inside = !inside;
  }
  return inside;
}

// The border is tested first, with the tolerance. An edge-on polygon has no area in the view, so
// for it the border alone counts.
bool CPolygon::ContainsPointOrBorder(double x, double y) const {
  for (int i = 0; i < m_count; ++i) {
    const CVector& a = m_vertices[std::size_t(i)];
    const CVector& b = SideEnd(i);
    if (IsPointNearSegment2D(x, y, a.x, a.y, b.x, b.y, e)) return true;
  }
  return !IsEdgeOn() && IsPointInPolygon2DVec(x, y, m_vertices.data(), m_count);
}

bool CPolygon::ContainsPointXY(const CVector& q) const {
  return IsPointInPolygon2DVec(q.x, q.y, m_vertices.data(), m_count) != 0;
}

bool CPolygon::TouchesPoint(const CVector& q) const {
  if (!IsEdgeOn() && ContainsPointXY(q)) return true;
  for (int i = 0; i < m_count; ++i) {
    const CVector& a = m_vertices[std::size_t(i)];
    const CVector& b = SideEnd(i);
    if (IsPointNearSegment2D(q.x, q.y, a.x, a.y, b.x, b.y, e)) return true;
  }
  return false;
}

// The plane then contains the viewing direction and z cannot be solved from it, so callers test
// this before using depth or area.
bool CPolygon::IsEdgeOn() const { return std::fabs(m_c) <= e; }

// The side runs along the viewing direction and shows as a single point.
bool CPolygon::IsSideDegenerate(int i) const {
  const CVector& a = m_vertices[std::size_t(i)];
  const CVector& b = SideEnd(i);
  return IsWithin(a.x, b.x, e) && IsWithin(a.y, b.y, e);
}

// Depth of the plane at the x-y position of q; q.z is ignored. With a = 0.6, b = 0, c = 0.8, d =
// -4 and x = 2 it is (4 - 1.2) / 0.8 = 3.5. A segment gives 0, and an edge-on face the z of its
// first vertex.
double CPolygon::GetDepthAt(const CVector& q) const {
  if (m_count < 3) return 0;
  if (IsEdgeOn()) return m_vertices.front().z;
  return (-m_d - m_a * q.x - m_b * q.y) / m_c;
}

// An index past the last side gives false and leaves p1 and p2 untouched; a negative one is not
// checked.
bool CPolygon::GetSide(int i, CVector& p1, CVector& p2) const {
  if (i >= m_count) return false;
  p1 = m_vertices[std::size_t(i)];
  p2 = SideEnd(i);
  return true;
}

// The result lies in the face's plane at right angles to the piece, so it points across the side.
CVector CPolygon::GetSidePieceCross(int i, int j) const {
  return m_normal.CrossProduct(m_sides[std::size_t(i)].GetDirection(j));
}

// Compares x and y only and accepts either direction, so segments at different depths can
// coincide; IsAbove then tells which is nearer.
bool CPolygon::SegmentsCoincide(const CVector& a, const CVector& b, const CVector& c, const CVector& d) {
  const auto same = [](const CVector& p, const CVector& q) { return IsWithin(p.x, q.x, e) && IsWithin(p.y, q.y, e); };
  return (same(a, c) && same(b, d)) || (same(a, d) && same(b, c));
}

bool CPolygon::IsAbove(const CVector& a, const CVector& b, const CVector& c, const CVector& d) {
  // Compares the depths of the midpoints. Segments within the tolerance of each other are neither
  // above nor below.
  return (a.z + b.z) / 2 > (c.z + d.z) / 2 + e;
}

int CPolygon::GetSidePieceCount() const {
  int n = 0;
  for (const CLstPtSeg& side : m_sides) n += side.GetPieceCount();
  return n;
}

int CPolygon::GetEdgePieceCount() const {
  int n = 0;
  for (const auto& edge : m_edges) n += edge->points.GetPieceCount();
  return n;
}

// Changes piece indices and counts, so positions taken from the lists earlier no longer hold.
void CPolygon::CompactLists() {
  for (CLstPtSeg& side : m_sides)
    if (!side.IsEmpty()) side.Compact();
  for (auto& edge : m_edges) edge->points.Compact();
}

void CPolygon::AddLines(C2DLineList& visibleLines, C2DLineList& hiddenLines) const {
  for (const CLstPtSeg& side : m_sides) side.AddLines(m_color, visibleLines, hiddenLines);
  for (const auto& edge : m_edges) edge->points.AddLines(m_color, visibleLines, hiddenLines);
}

void CPolygon::AddVisibleLines(C2DLineList& lines) const {
  for (const CLstPtSeg& side : m_sides) side.AddVisibleLines(m_color, lines);
  for (const auto& edge : m_edges) edge->points.AddVisibleLines(m_color, lines);
}

void CPolygon::AddHiddenLines(C2DLineList& lines) const {
  for (const CLstPtSeg& side : m_sides) side.AddHiddenLines(m_color, lines);
  for (const auto& edge : m_edges) edge->points.AddHiddenLines(m_color, lines);
}

// Polygons added to the same sets share one set per colour, so their outlines can later be joined.
// The set is created even when no piece matches the selector, so a colour may come with no
// polylines.
void CPolygon::AddToColorSets(CPolygonColorSets& sets, int selector) const {
  std::shared_ptr<C2DPolylinesSet>& set = sets[m_color];
  if (!set) set = std::make_shared<C2DPolylinesSet>();
  for (const CLstPtSeg& side : m_sides) side.AddToPolylines(*set, selector);
  for (const auto& edge : m_edges) edge->points.AddToPolylines(*set, selector);
}
