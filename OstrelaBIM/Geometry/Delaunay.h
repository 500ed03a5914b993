#pragma once
// Delaunay triangulation of distinct 2D points: Bowyer-Watson insertion with a sweep over x, where
// a triangle whose circumcircle lies wholly left of the sweep is final and leaves the working list.
// The super triangle's vertices are at infinity (see DelaunaySuperTriangle.h).
#include <cmath>
#include <set>

struct DelaunayPoint {
  double x;
  double y;
};

// Exact order by x, then y: a strict weak ordering, which tolerant comparisons are not.
struct DelaunayPointLess {
  bool operator()(const DelaunayPoint& a, const DelaunayPoint& b) const {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  }
};

// The points to triangulate, each once: a point within 1e-8 of one already held (in x and in y)
// is the same point. Triangles refer to the points by address, so the set must not change while
// they are used.
class DelaunayPointSet {
 public:
  using Container = std::set<DelaunayPoint, DelaunayPointLess>;
  // The held point for (x, y): the new one, or the one it coincides with.
  const DelaunayPoint& Insert(double x, double y);
  std::size_t size() const { return m_points.size(); }
  bool empty() const { return m_points.empty(); }
  Container::const_iterator begin() const { return m_points.begin(); }
  Container::const_iterator end() const { return m_points.end(); }

 private:
  Container m_points;
};

inline constexpr double kDelaunayUnitRoundoff = 1.1102230246251565e-16;

struct DelaunayTriangle {
  DelaunayTriangle() = default;
  DelaunayTriangle(const DelaunayPoint* a, const DelaunayPoint* b, const DelaunayPoint* c) : p1(a), p2(b), p3(c) {
    SetCircumcircle();
  }
  void SetCircumcircle();

  const DelaunayPoint* p1 = nullptr;
  const DelaunayPoint* p2 = nullptr;
  const DelaunayPoint* p3 = nullptr;
  double cx = 0.0;
  double cy = 0.0;
  double radius = 0.0;
  double radiusSquared = 0.0;
  // Within this share of the squared radius of the circle the rounded centre cannot tell whether a
  // point is inside, and the exact predicate does (infinite where the centre is not trusted at all).
  float centreBand = INFINITY;
};

// By circumcentre x, then y, in a total order (degenerate triangles have infinite or NaN centres);
// equal keys keep their insertion order in a multiset.
struct DelaunayTriangleLess {
  bool operator()(const DelaunayTriangle& a, const DelaunayTriangle& b) const;
};

using DelaunayTriangleSet = std::multiset<DelaunayTriangle, DelaunayTriangleLess>;

struct DelaunayEdge {
  const DelaunayPoint* a;
  const DelaunayPoint* b;
};
struct DelaunayEdgeLess {
  bool operator()(const DelaunayEdge& e, const DelaunayEdge& f) const;
};
using DelaunayEdgeSet = std::set<DelaunayEdge, DelaunayEdgeLess>;

// Inserts the edge a-b (smaller point first), or removes it when the set holds it.
void ToggleEdge(DelaunayEdgeSet& edges, const DelaunayPoint* a, const DelaunayPoint* b);

// Fills result with the Delaunay triangles of the points; needs 3 or more points.
void TriangulatePointSet(const DelaunayPointSet& points, DelaunayTriangleSet& result);
// The same result by scanning the whole working list for every point: the reference for the above.
void TriangulatePointSetByScan(const DelaunayPointSet& points, DelaunayTriangleSet& result);
