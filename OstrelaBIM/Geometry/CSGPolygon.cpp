/*
 * Splits planar polygons by planes and builds the outlines, normals and concavity flags of the
 * pieces. CCSGPlane::SplitPolygon classes the vertices by signed distance, passes an uncut polygon
 * on as the same object, and otherwise walks the outline into a front and a back list, which
 * CSGRemoveCollinear thins before they become polygons. SetOutline gives the vertices of a polygon
 * a single normal object, and Flip depends on that sharing. The free functions at the end do the
 * outline arithmetic and leave the positions they read unchanged.
 */
#include "OstrelaBIM/Geometry/CSGPolygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Vertex and polygon classes against a splitting plane; a polygon's class is the OR of its
// vertices' classes.
enum : int { kCoplanar = 0, kFront = 1, kBack = 2, kSpanning = 3 };

// The determinants of a collinear triple vanish within this.
constexpr double kCollinear = 1e-8;

CCSGVector Minus(const CCSGVector& a, const CCSGVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

CCSGVector Cross(const CCSGVector& a, const CCSGVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A null vector stays null: an outline without area has no direction, and dividing would spread
// NaN through every plane test of a boolean operation.
CCSGVector UnitOrZero(const CCSGVector& v) {
  const double length = std::sqrt(v.Dot(v));
  if (length == 0.0) return v;
  return {v.x / length, v.y / length, v.z / length};
}

// Normal of the triangle and quad constructors: from the first three positions.
CCSGVector TurnNormal(const CCSGVector& p0, const CCSGVector& p1, const CCSGVector& p2) {
  // For (0,0,0), (1,0,0), (1,1,0) the edges are (1,0,0) and (0,1,0), giving (0,0,1): the normal
  // points to the side from which the turn looks counter-clockwise.
  return UnitOrZero(Cross(Minus(p1, p0), Minus(p2, p1)));
}

// Each determinant is twice the signed area of the triangle projected on one coordinate plane, so
// the limit applies to area, not to angle or distance. A repeated point gives zeros and counts as
// collinear.
bool AreCollinear(const CCSGVector& p, const CCSGVector& q, const CCSGVector& r) {
  const double xy = (p.y - q.y) * r.x + (r.y - p.y) * q.x + (q.y - r.y) * p.x;
  const double yz = (p.z - q.z) * r.y + (r.z - p.z) * q.y + (q.z - r.z) * p.y;
  const double xz = (r.x - p.x) * q.z + (q.x - r.x) * p.z + (p.x - q.x) * r.z;
  return std::fabs(xy) <= kCollinear && std::fabs(yz) <= kCollinear && std::fabs(xz) <= kCollinear;
}

// Unless the plane cuts it, where the polygon lies by the extremes of its vertices' distances;
// kSpanning when the extremes leave it to the vertex classes.
int ClassByExtremes(double lowest, double highest) {
  // Distances from -0.00005 to 2 give kFront, although the vertex classes alone would say
  // spanning: an overhang thinner than kThickness is not cut off. With no vertices the extremes
  // are still infinite and the result is kCoplanar.
  constexpr double e = CCSGPlane::kThickness;
  if (lowest > -e && highest < e) return kCoplanar;
  if (lowest > -e && highest > e) return kFront;
  if (lowest < -e && highest < e) return kBack;
  return kSpanning;
}

}  // namespace

CCSGVectorPtr CCSGVector::Clone() const { return MakeCSGVectorCopy(*this); }

CCSGVectorPtr MakeCSGVector(double x, double y, double z) { return std::make_shared<CCSGVector>(CCSGVector{x, y, z}); }

CCSGVectorPtr MakeCSGVectorCopy(const CCSGVector& v) { return std::make_shared<CCSGVector>(v); }

// Both signs must change together: the plane keeps the same points while its front and back trade
// places.
void CCSGPlane::Flip() {
  m_normal = {-m_normal.x, -m_normal.y, -m_normal.z};
  m_w = -m_w;
}

bool CCSGPlane::IsSame(const CCSGPlane& o) const {
  return std::fabs(m_normal.x - o.m_normal.x) <= kOnPlane && std::fabs(m_normal.y - o.m_normal.y) <= kOnPlane &&
         std::fabs(m_normal.z - o.m_normal.z) <= kOnPlane && std::fabs(m_w - o.m_w) <= kOnPlane;
}

void CCSGPlane::SplitPolygon(const CCSGPolygonPtr& polygon, CCSGPolygonList& coplanarFront,
                             CCSGPolygonList& coplanarBack, CCSGPolygonList& front, CCSGPolygonList& back) const {
  const CCSGPolygon& source = *polygon;
  int polygonClass = kCoplanar;
  std::vector<int> classes;
  // A polygon on this very plane needs no distances. Its classes stay empty, which holds because
  // the coplanar case returns before they are read. The same plane facing the other way is not
  // IsSame and goes through the distances.
  if (!source.m_plane || !IsSame(*source.m_plane)) {
    double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
    classes.reserve(source.m_vertices.size());
    for (const CCSGVertexPtr& v : source.m_vertices) {
      const double t = m_normal.Dot(*v->position) - m_w;
      lowest = std::min(lowest, t);
      highest = std::max(highest, t);
      const int c = t < -kOnPlane ? kBack : t > kOnPlane ? kFront : kCoplanar;
      classes.push_back(c);
      polygonClass |= c;
    }
    const int byExtremes = ClassByExtremes(lowest, highest);
    if (byExtremes != kSpanning) polygonClass = byExtremes;
  }

  switch (polygonClass) {
    case kCoplanar: {
      // The sign tells whether both planes face the same way. A null normal or a polygon without a
      // plane gives 0 and goes to coplanarBack.
      const double facing = source.m_plane ? m_normal.Dot(source.m_plane->Normal()) : 0.0;
      (facing > 0.0 ? coplanarFront : coplanarBack).push_back(polygon);
      return;
    }
    case kFront: front.push_back(polygon); return;
    case kBack: back.push_back(polygon); return;
    default: break;
  }

  // The front piece reuses the source positions; the back piece copies those it shares.
  CCSGVectorList f, b;
  const std::size_t count = source.m_vertices.size();
  // Square (0,0), (2,0), (2,2), (0,2) cut by x = 1 with its normal along +x: the first and last
  // vertices are behind, the others in front. The edges 0-1 and 2-3 add (1,0) and (1,2) to both
  // lists, so each piece has four corners.
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t j = (i + 1) % count;
    const int ci = classes[i], cj = classes[j];
    const CCSGVectorPtr& pi = source.m_vertices[i]->position;
    // A vertex on the plane passes both tests and becomes a corner of both pieces.
    if (ci != kBack) f.push_back(pi);
    if (ci != kFront) b.push_back(ci == kBack ? pi : pi->Clone());
    if ((ci | cj) == kSpanning) {
      const CCSGVector edge = Minus(*source.m_vertices[j]->position, *pi);
      // The ends lie on opposite sides, so t falls between 0 and 1. With distances 1 and -3 it is
      // -1 / -4 = 0.25, a quarter of the way along the edge.
      const double t = (m_w - m_normal.Dot(*pi)) / m_normal.Dot(edge);
      const CCSGVectorPtr crossing = MakeCSGVector(pi->x + t * edge.x, pi->y + t * edge.y, pi->z + t * edge.z);
      f.push_back(crossing);
      b.push_back(crossing->Clone());
    }
  }
  f = CSGRemoveCollinear(f);
  b = CSGRemoveCollinear(b);
  // Fewer than three corners left means a piece without area, which is dropped. The others inherit
  // the source's normal instead of computing one from their own, possibly very short, edges.
  if (f.size() >= 3) front.push_back(std::make_shared<CCSGPolygon>(f, *source.m_plane, source.m_tag));
  if (b.size() >= 3) back.push_back(std::make_shared<CCSGPolygon>(b, *source.m_plane, source.m_tag));
}

CCSGPolygon::CCSGPolygon(const CCSGVectorList& positions, const CCSGPlane& sourcePlane, int32_t tag)
    : m_concave(CSGIsConcave(positions)), m_tag(tag) {
  SetOutline(positions, sourcePlane.Normal());
}

CCSGPolygon::CCSGPolygon(const CCSGVectorList& positions, bool testConcave)
    : m_concave(testConcave && CSGIsConcave(positions)) {
  SetOutline(positions, CSGNewellNormal(positions));
}

CCSGPolygon::CCSGPolygon(const CCSGVectorPtr& p0, const CCSGVectorPtr& p1, const CCSGVectorPtr& p2)
    : m_concave(false) {
  SetOutline({p0, p1, p2}, TurnNormal(*p0, *p1, *p2));
}

CCSGPolygon::CCSGPolygon(const CCSGVectorPtr& p0, const CCSGVectorPtr& p1, const CCSGVectorPtr& p2,
                         const CCSGVectorPtr& p3)
    : m_concave(false) {
  // The fourth position has no part in the normal, so the caller must pass a planar quad.
  SetOutline({p0, p1, p2, p3}, TurnNormal(*p0, *p1, *p2));
}

void CCSGPolygon::SetOutline(const CCSGVectorList& positions, const CCSGVector& normal) {
  const CCSGVectorPtr shared = MakeCSGVectorCopy(normal);
  m_vertices.reserve(positions.size());
  for (const CCSGVectorPtr& p : positions) m_vertices.push_back(std::make_shared<CCSGVertex>(CCSGVertex{p, shared}));
  m_plane = std::make_shared<CCSGPlane>(normal, positions.empty() ? CCSGVector{} : *positions.front());
}

CCSGPolygonPtr CCSGPolygon::Clone() const {
  auto copy = std::make_shared<CCSGPolygon>();
  copy->m_tag = m_tag;
  if (m_plane) copy->m_plane = m_plane->Clone();
  const CCSGVectorPtr normal = m_plane ? MakeCSGVectorCopy(m_plane->Normal()) : MakeCSGVector(0, 0, 0);
  copy->m_vertices.reserve(m_vertices.size());
  for (const CCSGVertexPtr& v : m_vertices)
    copy->m_vertices.push_back(std::make_shared<CCSGVertex>(CCSGVertex{v->position->Clone(), normal}));
  return copy;
}

void CCSGPolygon::Flip() {
  std::reverse(m_vertices.begin(), m_vertices.end());
  if (!m_vertices.empty()) {
    // Turning the first vertex's normal turns it for the whole polygon, because SetOutline and
    // Clone hand the same object to each vertex. With separate normals the others would keep their
    // old direction.
    CCSGVector& n = *m_vertices.front()->normal;
    n = {-n.x, -n.y, -n.z};
  }
  if (m_plane) m_plane->Flip();
}

CCSGVector CSGNewellNormal(const CCSGVectorList& positions) { return UnitOrZero(CSGNewellVector(positions)); }

CCSGVector CSGNewellVector(const CCSGVectorList& positions) {
  // The unit square (0,0), (1,0), (1,1), (0,1) adds 0, 0, 2 and 0 to n.z, so the sum is (0,0,2):
  // twice its area, pointing up for a counter-clockwise outline. An empty list skips the loop and
  // stays zero.
  CCSGVector n;
  const std::size_t count = positions.size();
  for (std::size_t i = 0; i < count; ++i) {
    const CCSGVector& a = *positions[i];
    const CCSGVector& b = *positions[(i + 1) % count];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

bool CSGIsConcave(const CCSGVectorList& positions) {
  const std::size_t count = positions.size();
  if (count < 4) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const CCSGVector& p = *positions[i];
    const CCSGVector& a = *positions[(i + 1) % count];
    const CCSGVector& b = *positions[(i + 2) % count];
    const CCSGVector& c = *positions[(i + 3) % count];
    const CCSGVector e1 = Minus(a, p), e2 = Minus(b, a), e3 = Minus(c, b);
    // The two cross products are the turns at a and b. They point the same way on a convex
    // outline; a negative dot product means one turn is to the left and the next to the right. A
    // straight joint gives 0 and does not count.
    if (Cross(e1, e2).Dot(Cross(e2, e3)) < 0.0) return true;
  }
  return false;
}

void CSGAppendPoint(CCSGVectorList& list, const CCSGVectorPtr& p) {
  const std::size_t n = list.size();
  // Appending (2,0,0) after (0,0,0), (1,0,0) removes (1,0,0) and leaves the two ends. Only the
  // list entry goes; the position itself may still belong to other polygons.
  if (n >= 2 && AreCollinear(*p, *list[n - 2], *list[n - 1])) list.pop_back();
  list.push_back(p);
}

CCSGVectorList CSGRemoveCollinear(const CCSGVectorList& positions) {
  CCSGVectorList list;
  list.reserve(positions.size());
  for (const CCSGVectorPtr& p : positions) CSGAppendPoint(list, p);
  return list;
}
