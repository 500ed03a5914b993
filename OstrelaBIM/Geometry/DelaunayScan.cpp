// The plain sweep: every insertion scans the whole working list. The reference that the located
// sweep must match triangle for triangle.
#include "OstrelaBIM/Geometry/Delaunay.h"
#include "OstrelaBIM/Geometry/DelaunaySuperTriangle.h"

void TriangulatePointSetByScan(const DelaunayPointSet& points, DelaunayTriangleSet& result) {
  if (points.size() < 3) return;
  const DelaunaySuperTriangle super(points);
  DelaunayTriangleSet working;
  working.insert(super.Whole());
  DelaunayEdgeSet edges;
  for (const DelaunayPoint& p : points) {
    for (auto it = working.begin(); it != working.end();) {
      const DelaunayTriangle& t = *it;
      // The list is sorted by centre, not right end, so finished triangles can follow unfinished
      // ones and the scan runs to the end.
      if (IsDelaunayTriangleComplete(t.cx + t.radius, p)) {
        if (!super.Touches(t)) result.insert(t);
        it = working.erase(it);
        continue;
      }
      if (super.Encloses(t, p)) {
        // An edge shared by two enclosing triangles toggles twice and drops out, leaving the
        // cavity's outline.
        ToggleEdge(edges, t.p1, t.p2);
        ToggleEdge(edges, t.p2, t.p3);
        ToggleEdge(edges, t.p3, t.p1);
        it = working.erase(it);
        continue;
      }
      ++it;
    }
    // Added only after the scan, since the new circles pass through p and would test as enclosing
    // it.
    for (const DelaunayEdge& e : edges) working.insert(super.Make(e.a, e.b, &p));
    edges.clear();
  }
  for (const DelaunayTriangle& t : working)
    if (!super.Touches(t)) result.insert(t);
}
