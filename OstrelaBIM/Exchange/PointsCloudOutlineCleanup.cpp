/*
 * Moves the vertices of an outline onto nearby polygons and drops vertices that add little to its
 * shape. Both snapping functions run the same worker with different limits, which tries polygon
 * vertices first, then edges, and finally rebuilds the outline to merge repeats. The two removal
 * functions erase one vertex at a time and scan again, because each removal changes the
 * neighbours. All of them change the outline in place, so pointers to its vertices must not be
 * kept across a call.
 */
#include "OstrelaBIM/Exchange/PointsCloudOutlineCleanup.h"

#include <cmath>

#include "OstrelaBIM/Exchange/PointsCloudOutline.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Planar2D.h"

namespace points_cloud {
namespace {

constexpr double kOnEdge = 0.001;

// Greatest distances to a target vertex and to an edge; keepInside turns on the trial move in
// Snap.
struct SnapLimits {
  double vertex;
  double edge;
  bool keepInside;
};

bool Closer(double distance, double limit) { return distance < limit && !IsWithin(distance, limit, kEpsilon); }

// Borrows the vertices without owning them, so the view must not outlive the polygon.
CVectorPtrArray View(const CPointsCloud::Polygon& polygon) {
  CVectorPtrArray view;
  for (const auto& v : polygon) view.Add(v.get());
  return view;
}

// Vertices are moved in order, so the trial for a later vertex already sees the earlier moves.
void Snap(CPointsCloud::Polygon& outline, const std::vector<const CPointsCloud::Polygon*>& polygons, double t,
          const SnapLimits& limits) {
  for (auto& vertex : outline) {
    const CVector old = *vertex;
    const CVector* best = nullptr;
    double bestDistance = 0;
    for (const CPointsCloud::Polygon* polygon : polygons)
      for (const auto& o : *polygon) {
        const double distance = old.Distance(*o);
        if (!Closer(distance, limits.vertex) || (best && distance >= bestDistance)) continue;
        // Puts the vertex on the candidate for a trial and asks whether the changed outline still
        // covers the old position. The vertex is restored before the verdict is used, as further
        // candidates are measured from the old place.
        if (limits.keepInside) {
          *vertex = *o;
          const CVectorPtrArray view = View(outline);
          const bool kept = IsPointInPolygon2DArray(old.x, old.y, view) ||
                            IsPointNearPolyline2DArray(old.x, old.y, view, true, 0.1 * t);
          *vertex = old;
          if (!kept) continue;
        }
        best = o.get();
        bestDistance = distance;
      }
    // A vertex target wins over any edge: with t = 0.1, a vertex 0.14 away is taken even if an
    // edge is 0.02 away.
    if (best) {
      *vertex = CVector(best->x, best->y, 0);
      continue;
    }
    CVector nearest;
    bool found = false;
    for (const CPointsCloud::Polygon* polygon : polygons)
      for (std::size_t k = 0; k < polygon->size(); ++k) {
        const CVector &a = *(*polygon)[k], &b = *(*polygon)[(k + 1) % polygon->size()];
        CVector foot;
        // The foot must fall on the edge itself, not on its extension.
        if (!GetPerpendicularFoot(old, a, b, foot, false) || !IsPointOnSegmentEx(foot, a, b, true, kOnEdge)) continue;
        const double distance = old.Distance(foot);
        if (Closer(distance, limits.edge) && (!found || distance < bestDistance)) nearest = foot, bestDistance = distance, found = true;
      }
    if (found) *vertex = CVector(nearest.x, nearest.y, 0);
  }
  // Neighbouring vertices may have landed on the same target or in one line.
  RebuildOutline(outline);
}

}  // namespace

void SnapOutlineToPolygons(CPointsCloud::Polygon& outline, const std::vector<CPointsCloud::Polygon>& polygons, double t) {
  std::vector<const CPointsCloud::Polygon*> all;
  for (const auto& polygon : polygons) all.push_back(&polygon);
  Snap(outline, all, t, {1.5 * t, 1.41 * t, true});
}

void SnapOutlineToFootprint(CPointsCloud::Polygon& outline, const CPointsCloud::Polygon& footprint, double t) {
  Snap(outline, {&footprint}, t, {1.5 * t, 1.1 * t, false});
}

void RemoveCollinearOutlinePoints(CPointsCloud::Polygon& outline) {
  if (outline.size() > 2) {
    const CVector &previous = *outline[outline.size() - 2], &last = *outline.back(), &first = *outline.front();
    // Handles the straight run across the closing edge, which AppendOutlinePoint does not test.
    if ((last - previous).CrossProduct(first - previous).IsNull()) outline.pop_back();
  }
  bool removed = true;
  // May leave only two vertices, so callers that need an area must check the size.
  while (removed && outline.size() >= 3) {
    removed = false;
    const std::size_t n = outline.size();
    for (std::size_t v = 0; v < n && !removed; ++v)
      for (std::size_t k = 0; k < n && !removed; ++k) {
        const std::size_t next = (k + 1) % n;
        // An edge that starts or ends at the vertex would always contain it.
        if (k == v || next == v) continue;
        if (IsPointOnSegmentEx(*outline[v], *outline[k], *outline[next], true, kOnEdge)) {
          outline.erase(outline.begin() + std::ptrdiff_t(v));
          removed = true;
        }
      }
  }
}

// Removes a vertex only if the triangle with its neighbours is both small and low. For r = 2 the
// limits are area 6 and height 1.5: base 10 with height 1 goes, height 1.4 (area 7) stays. Never
// goes below three vertices.
void RemoveOutlineSpikes(CPointsCloud::Polygon& outline, double r) {
  bool removed = true;
  while (removed && outline.size() > 3) {
    removed = false;
    const std::size_t n = outline.size();
    for (std::size_t v = 0; v < n; ++v) {
      const CVector &a = *outline[(v + n - 1) % n], &p = *outline[v], &b = *outline[(v + 1) % n];
      const double area = std::fabs((p.x - a.x) * (b.y - a.y) - (b.x - a.x) * (p.y - a.y)) / 2;
      if (Closer(area, 1.5 * r * r) && Closer(p.DistanceToLine(a, b), 0.75 * r)) {
        outline.erase(outline.begin() + std::ptrdiff_t(v));
        removed = true;
        break;
      }
    }
  }
}

}  // namespace points_cloud
