#pragma once
// The super triangle of a Delaunay run, with its vertices at infinity. Any finite super triangle
// lies inside the circumcircle of some thin hull triangle of a large cloud and so takes that
// triangle out of the result; in the limit no finite circle reaches it. A triangle with one such
// vertex has as its circumcircle the open half-plane beyond its finite edge (and that edge's inner
// points), one with two the half-plane beyond a line through its finite vertex.
#include "OstrelaBIM/Geometry/Delaunay.h"
#include "OstrelaBIM/Geometry/DelaunayPredicates.h"

class DelaunaySuperTriangle {
 public:
  explicit DelaunaySuperTriangle(const DelaunayPointSet& points);
  DelaunaySuperTriangle(const DelaunaySuperTriangle&) = delete;
  DelaunaySuperTriangle& operator=(const DelaunaySuperTriangle&) = delete;

  // The super triangle's own record.
  DelaunayTriangle Whole() const { return Make(&m_vertices[0], &m_vertices[1], &m_vertices[2]); }
  // The triangle a-b-c; one with a super vertex gets an infinite circumcircle, so it sorts last
  // and is never complete.
  DelaunayTriangle Make(const DelaunayPoint* a, const DelaunayPoint* b, const DelaunayPoint* c) const;
  bool Touches(const DelaunayTriangle& t) const;
  // p lies in the triangle's closed circumcircle, decided exactly; a flat finite triangle holds nothing.
  bool Encloses(const DelaunayTriangle& t, const DelaunayPoint& p) const;
  // The side of the line a-b that q lies on (+1 left, -1 right, 0 on it), any of them possibly at infinity.
  int Side(const DelaunayPoint* a, const DelaunayPoint* b, const DelaunayPoint* q) const {
    return IsSuper(a) || IsSuper(b) || IsSuper(q) ? SideAtInfinity(a, b, q) : OrientationSign(*a, *b, *q);
  }

 private:
  int SuperIndex(const DelaunayPoint* p) const;
  bool IsSuper(const DelaunayPoint* p) const { return p >= m_vertices && p < m_vertices + 3; }
  int SideAtInfinity(const DelaunayPoint* a, const DelaunayPoint* b, const DelaunayPoint* q) const;
  bool BeyondEdge(const DelaunayPoint& a, const DelaunayPoint& b, int super, const DelaunayPoint& p) const;
  bool BeyondVertex(const DelaunayPoint& a, int third, const DelaunayPoint& p) const;

  // Stand-ins that give the vertices an address and a place in the edge order.
  DelaunayPoint m_vertices[3];
  DelaunayPoint m_centre;
  // Unit directions 120 degrees apart, turned off the axes so that grid edges are never parallel.
  DelaunayPoint m_directions[3];
};

// Whether the sweep at p has passed the whole circumcircle whose right end is at rightEnd.
bool IsDelaunayTriangleComplete(double rightEnd, const DelaunayPoint& p);
