// The contact outline of sampled points: edges between samples whose empty circle of radius
// R = 1.1 t lies on their right, dangling edges pruned, the cycle chained into a polygon, snapped
// onto the neighbouring polygons and simplified.
#include <cmath>
#include <set>

#include "OstrelaBIM/Exchange/PointsCloudOutline.h"
#include "OstrelaBIM/Exchange/PointsCloudOutlineCleanup.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"

namespace {

constexpr double kRadiusFactor = 1.1;
// Points whose x differs by no more than this count as equally far left, and the lower y decides
// between them.
constexpr double kLeftmostBand = 0.001;

struct Edge {
  int a, b;
};

// The points' plan positions in the frame, ordered with the lowest of the leftmost first.
std::vector<CVector> OrderedPlan(const std::vector<CVector>& plan) {
  // Each new smallest point goes to the front and the others are appended. The index smallest
  // refers to plan, whose positions do not shift as ordered does. For (2,0), (1,5), (1,3) the
  // second and then the third point move to the front, giving (1,3), (1,5), (2,0).
  std::vector<CVector> ordered;
  std::size_t smallest = 0;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const CVector& p = plan[i];
    const bool first = ordered.empty();
    const CVector& s = first ? p : plan[smallest];
    if (!first && (p.x < s.x - kEpsilon || (IsWithin(p.x, s.x, kLeftmostBand) && p.y < s.y - kEpsilon))) {
      ordered.insert(ordered.begin(), p);
      smallest = i;
    } else {
      ordered.push_back(p);
      if (first) smallest = i;
    }
  }
  return ordered;
}

double PlanSquared(const CVector& a, const CVector& b) { return SquaredPlanDistance(a, b); }

// Tries both p to q and q to p, which puts the circle on either side of the segment. The set is
// keyed by the sorted pair, so an edge free on both sides is stored once, in the direction found
// first.
std::vector<Edge> EmptyCircleEdges(const std::vector<CVector>& points, double r) {
  const double r2 = r * r, d2 = 4 * r2;
  std::vector<Edge> edges;
  std::set<std::pair<int, int>> known;
  for (int p = 0; p < int(points.size()); ++p) {
    std::vector<int> neighbours;
    for (int q = 0; q < int(points.size()); ++q) {
      const double l2 = PlanSquared(points[std::size_t(p)], points[std::size_t(q)]);
      // Two points on a circle of radius r are at most 2r apart, and a point inside a circle
      // through p is also within 2r of p. The same list therefore serves for the edge's far end
      // and for the emptiness test.
      if (q != p && (l2 <= d2 || IsWithin(l2, d2, kEpsilon))) neighbours.push_back(q);
    }
    const CVector& a = points[std::size_t(p)];
    for (const int q : neighbours) {
      const CVector& b = points[std::size_t(q)];
      const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
      // Coincident points give no direction and would divide by zero below.
      if (IsNearZero(l2)) continue;
      // The centre lies sqrt(r2 - l2/4) from the midpoint; w is that distance divided by the
      // segment's length, because (dy, -dx) is not normalised. For r = 1, a = (0,0), b = (1.2,0),
      // w is 0.667 and the centre (0.6,-0.8). The clamp at 0 covers a length that passed the
      // neighbour test slightly above 2r.
      const double w = std::sqrt(std::max(0.0, r2 / l2 - 0.25));
      const CVector centre(a.x + dx / 2 + w * dy, a.y + dy / 2 - w * dx, 0);
      bool empty = true;
      for (const int o : neighbours) {
        if (o == q) continue;
        const double c2 = PlanSquared(points[std::size_t(o)], centre);
        // A third point on the circle itself, within the epsilon, also rejects the edge.
        if (c2 < r2 || IsWithin(c2, r2, kEpsilon)) {
          empty = false;
          break;
        }
      }
      if (empty && !known.count({std::min(p, q), std::max(p, q)})) {
        known.insert({std::min(p, q), std::max(p, q)});
        edges.push_back({p, q});
      }
    }
  }
  return edges;
}

// Removes one layer per call: an edge stays if both its ends are shared with another edge. The
// caller repeats until nothing goes, so a tail of three edges hanging from a cycle takes three
// passes, and a fourth reports false.
bool PruneDanglingEdges(std::vector<Edge>& edges, std::size_t pointCount) {
  std::vector<int> uses(pointCount, 0);
  for (const Edge& e : edges) ++uses[std::size_t(e.a)], ++uses[std::size_t(e.b)];
  std::vector<Edge> kept;
  for (const Edge& e : edges)
    if (uses[std::size_t(e.a)] > 1 && uses[std::size_t(e.b)] > 1) kept.push_back(e);
  const bool removed = kept.size() != edges.size();
  edges = std::move(kept);
  return removed;
}

// The offered point at one end of the polygon, or the end vertex moved onto it when it lies on
// the way there.
void AddChainPoint(CPointsCloud::Polygon& polygon, const CVector& p, bool atEnd) {
  // With fewer than two vertices there is no end segment to test, so the point is simply added.
  if (polygon.size() >= 2) {
    CVector& end = atEnd ? *polygon.back() : *polygon.front();
    const CVector& neighbour = atEnd ? *polygon[polygon.size() - 2] : *polygon[1];
    if (IsPointOnSegment(end, neighbour, p, true)) {
      end = CVector(p.x, p.y, 0);
      return;
    }
  }
  auto copy = std::make_unique<CVector>(p.x, p.y, 0);
  if (atEnd) polygon.push_back(std::move(copy));
  else polygon.insert(polygon.begin(), std::move(copy));
}

// Starts from the first edge and follows unused edges both ways; edges not connected to it are
// left out. Those of the leftmost point come first in the list, so the walk starts there if one
// survived pruning.
void ChainOutlineEdges(const std::vector<Edge>& edges, const std::vector<CVector>& points, CPointsCloud::Polygon& polygon) {
  if (edges.empty()) return;
  std::vector<bool> used(edges.size(), false);
  used[0] = true;
  polygon.push_back(std::make_unique<CVector>(points[std::size_t(edges[0].a)].x, points[std::size_t(edges[0].a)].y, 0));
  polygon.push_back(std::make_unique<CVector>(points[std::size_t(edges[0].b)].x, points[std::size_t(edges[0].b)].y, 0));
  const auto walk = [&](int current, bool atEnd) {
    for (;;) {
      std::size_t next = edges.size();
      for (std::size_t i = 0; i < edges.size() && next == edges.size(); ++i)
        if (!used[i] && (edges[i].a == current || edges[i].b == current)) next = i;
      if (next == edges.size()) return;
      used[next] = true;
      // Offers the vertex being left, not the one reached. For the cycle ab, bc, cd, da the
      // polygon starts as a, b; the walk offers b, c and d, and stops on reaching a, which is thus
      // not repeated.
      AddChainPoint(polygon, points[std::size_t(current)], atEnd);
      current = edges[next].a == current ? edges[next].b : edges[next].a;
    }
  };
  walk(edges[0].b, true);
  walk(edges[0].a, false);
}

}  // namespace

// Returns the number of outline vertices, or 0 for a cloud without points, whose old outline is
// deleted all the same. The neighbours are used when the entity is a surface, and of them just the
// prisms.
int CPointsCloud::ComputeContactOutline(double t, const CEntity* entity, int face,
                                        const std::vector<CEntity*>& neighbours) {
  DeleteOutline();
  if (m_points.empty()) return 0;
  std::vector<Polygon> polygons;
  if (Polygon footprint; GetEntityFootprint(entity, face, footprint)) polygons.push_back(std::move(footprint));
  if (entity && entity->IsSurface())
    for (CEntity* neighbour : neighbours)
      if (Polygon outline; neighbour && neighbour->IsPrism() && ProjectEntityOutline(*neighbour, t, outline))
        polygons.push_back(std::move(outline));
  for (std::size_t i = 0; i < polygons.size(); ++i)
    for (std::size_t j = i + 1; j < polygons.size(); ++j) InsertPolygonIntersections(polygons[i], polygons[j]);

  const double r = kRadiusFactor * t;
  const CMat4x4 frame = GetWorkingFrame();
  std::vector<CVector> plan;
  for (const auto& p : m_points) plan.push_back(p->CopyAsPoint() * frame);
  const std::vector<CVector> ordered = OrderedPlan(plan);
  std::vector<Edge> edges = EmptyCircleEdges(ordered, r);
  while (PruneDanglingEdges(edges, ordered.size())) {
  }
  Polygon outline;
  ChainOutlineEdges(edges, ordered, outline);
  points_cloud::SnapOutlineToPolygons(outline, polygons, t);
  points_cloud::RemoveCollinearOutlinePoints(outline);
  points_cloud::RemoveOutlineSpikes(outline, r);
  PlaceOutline(outline);
  UpdateBoundingCube();
  return int(m_outline.size());
}

// Takes over the vertices of working, converting them in place. The first one, in world
// coordinates, becomes the outline's origin before the outline frame is requested; keep that
// order.
void CPointsCloud::PlaceOutline(Polygon& working) {
  m_outline.clear();
  if (working.empty()) return;
  CMat4x4 fromWorking = GetWorkingFrame();
  fromWorking.Invert();
  m_outlineOrigin = *working.front() * fromWorking;
  const CMat4x4 toOutline = GetOutlineFrame();
  for (auto& v : working) *v = (*v * fromWorking) * toOutline;
  m_outline = std::move(working);
}
