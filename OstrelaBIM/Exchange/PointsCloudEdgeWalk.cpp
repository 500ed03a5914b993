// The outline found by walking the triangulation of the thinned samples: from the leftmost sample
// along short edges, always turning as sharply as the edges allow, until the walk comes back; and
// the filters over edge sets that go with it.
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "OstrelaBIM/Exchange/PointsCloudOutline.h"
#include "OstrelaBIM/Exchange/PointsCloudOutlineCleanup.h"

namespace {

// Lifted() maps the angles it is compared with into [π, 3π), and this start value already lies in
// that range.
constexpr double kFirstDirection = 3.9269908169872414;  // 5π/4: back towards the lower left
// The limit being multiplied is a squared length, so nine steps make the reach three times as
// long, not nine: with t = 1 the squared limit grows from 4 to 36 and the edge length from 2 to 6.
constexpr int kLimitSteps = 9;
constexpr std::size_t kCrowdBlock = 10000;
constexpr int kCrowdedNeighbours = 7;
constexpr int kCrowdedMark = int(0x80000000);
constexpr double kThinning = 1.5;

// Angles measured from the current vertex and lifted above π, as the walk compares them.
double Lifted(double angle) { return angle < kPi ? angle + 2 * kPi : angle; }

double PlanAngle(const CVector& from, const CVector& to) { return std::atan2(to.y - from.y, to.x - from.x); }

// Both members are references, so the vector and the map must outlive it. The lookups use at(),
// which throws for an edge whose sample is not in the index.
struct Walk {
  const std::vector<CVector>& plan;
  const std::unordered_map<const CPointsCloudPoint*, int>& index;
  int Other(const CPointsCloudDistance& edge, int v) const {
    const int a = index.at(edge.GetA());
    return a == v ? index.at(edge.GetB()) : a;
  }
  bool Touches(const CPointsCloudDistance& edge, int v) const {
    return index.at(edge.GetA()) == v || index.at(edge.GetB()) == v;
  }
};

// The candidate edge at v (other than the previous one, shorter than the limit) that turns least
// from φ; its other end to next.
const CPointsCloudDistance* ChooseNextOutlineEdge(const Walk& walk, const std::vector<const CPointsCloudDistance*>& at,
                                                  const CPointsCloudDistance* previous, double limit, double phi,
                                                  int v, int& next) {
  const CPointsCloudDistance* best = nullptr;
  double bestTurn = 0;
  for (const CPointsCloudDistance* edge : at) {
    if (edge == previous) continue;
    const double length = edge->GetSquaredLength();
    if (!(length < limit) || IsWithin(length, limit, kEpsilon)) continue;
    const int other = walk.Other(*edge, v);
    // Both angles lie in [π, 3π), so one correction is enough to bring the difference into a
    // single counter-clockwise turn. At the first step an edge straight down (3π/2) turns π/4 from
    // 5π/4 and an edge to the right (2π) turns 3π/4, so the downward one wins.
    double f = Lifted(PlanAngle(walk.plan[std::size_t(v)], walk.plan[std::size_t(other)])) - phi;
    if (f > 2 * kPi) f -= 2 * kPi;
    if (f < 0) f += 2 * kPi;
    // A tie within kEpsilon keeps the edge met first. next is written only together with best, so
    // it keeps its old value when null is returned.
    if (!best || f < bestTurn - kEpsilon) best = edge, bestTurn = f, next = other;
  }
  return best;
}

// The chain of edges the walk takes from s; every step uses up an edge, so the walk ends.
std::vector<const CPointsCloudDistance*> WalkOutlineEdges(const Walk& walk, std::vector<const CPointsCloudDistance*> remaining,
                                                          int s, double limit) {
  std::vector<const CPointsCloudDistance*> chain;
  std::unordered_set<int> visited{s};
  for (int v = s; v >= 0;) {
    std::vector<const CPointsCloudDistance*> at;
    for (const CPointsCloudDistance* edge : remaining)
      if (walk.Touches(*edge, v)) at.push_back(edge);
    if (at.empty()) break;
    // After the first step φ points from v back to the vertex just left, so the smallest turn is
    // the first edge counter-clockwise from the one walked in on. That keeps the walk on the outer
    // side.
    const double phi = chain.empty() ? kFirstDirection
                                     : Lifted(PlanAngle(walk.plan[std::size_t(v)],
                                                        walk.plan[std::size_t(walk.Other(*chain.back(), v))]));
    const CPointsCloudDistance* edge = nullptr;
    int next = -1;
    // Longer edges are considered only when no shorter one leads on from v, so a gap in the
    // samples does not end the walk at once.
    for (int k = 1; k <= kLimitSteps && !edge; ++k)
      edge = ChooseNextOutlineEdge(walk, at, chain.empty() ? nullptr : chain.back(), k * limit, phi, v, next);
    if (!edge) break;
    std::erase(remaining, edge);
    chain.push_back(edge);
    // s is in visited from the start, so coming back to it stops the walk, as does meeting any
    // other vertex twice. The closing edge is already in the chain by then.
    v = visited.insert(next).second ? next : -1;
  }
  return chain;
}

}  // namespace

// Positive for a clockwise turn: (0,0), (1,0), (1,1) turns left and gives 0 - π/2 = -π/2. Heights
// play no part.
double CPointsCloud::GetTurnAngle(const CVector& p, const CVector& q, const CVector& r) {
  double turn = PlanAngle(p, q) - PlanAngle(q, r);
  while (turn > kPi) turn -= 2 * kPi;
  while (turn < -kPi) turn += 2 * kPi;
  return turn;
}

int CPointsCloud::RemoveCrowdedPoints(std::vector<std::unique_ptr<CPointsCloudPoint>>& points, double x) {
  const double r = std::sqrt(x);
  // x is a squared distance. Neighbours are looked for only inside the sample's own block, which
  // caps the work at 10000 tests per sample; two close samples in different blocks do not count
  // for each other.
  for (std::size_t block = 0; block < points.size(); block += kCrowdBlock) {
    const std::size_t end = std::min(points.size(), block + kCrowdBlock);
    for (std::size_t i = block; i < end; ++i) {
      const CPointsCloudPoint& p = *points[i];
      int count = 0;
      for (std::size_t j = block; j < end && count <= kCrowdedNeighbours; ++j) {
        const CPointsCloudPoint& q = *points[j];
        if (j == i || std::fabs(q.x - p.x) > r || std::fabs(q.y - p.y) > r || std::fabs(q.z - p.z) > r) continue;
        const double d2 = (q - p).Dot(q - p);
        if (d2 < x && !IsWithin(d2, x, kEpsilon)) ++count;
      }
      if (count > kCrowdedNeighbours) points[i]->AddFlags(kCrowdedMark);
    }
  }
  // Erasing after the scan lets marked samples still count as neighbours of later ones. It also
  // destroys the samples, so records that point to them must be gone before this method is called.
  std::erase_if(points, [](const auto& p) { return p->TestFlags(kCrowdedMark); });
  return 1;
}

int CPointsCloud::RemoveLongEdges(std::vector<std::unique_ptr<CPointsCloudDistance>>& edges, double limit) {
  std::erase_if(edges, [&](const auto& e) {
    return e->GetSquaredLength() > limit && !IsWithin(e->GetSquaredLength(), limit, kEpsilon);
  });
  return 1;
}

int CPointsCloud::RemoveBusyEdges(std::vector<std::unique_ptr<CPointsCloudDistance>>& edges, int n, bool either) {
  std::unordered_map<const CPointsCloudPoint*, int> touching;
  // The counts are taken before anything is removed, so the result does not depend on the order of
  // the edges. For a path A-B-C with n = 2, B counts 2 and the outer ends 1: both edges stay with
  // either set, and both go without it.
  for (const auto& e : edges) ++touching[e->GetA()], ++touching[e->GetB()];
  // 1 + the other records at each end: the record itself counts once at each of its ends.
  std::erase_if(edges, [&](const auto& e) {
    const int a = touching[e->GetA()], b = touching[e->GetB()];
    const bool stays = either ? (a < n || b < n) : (a < n && b < n);
    return !stays;
  });
  return 1;
}

int CPointsCloud::ComputeOutlineByEdgeWalk(double t, const CEntity* entity, int face) {
  DeleteOutline();
  // The records point to the samples that thinning deletes.
  DeleteLevels();
  DeleteDistances();
  DeleteTriangles();
  RemoveCrowdedPoints(m_points, (kThinning * t) * (kThinning * t));
  // With too few samples left the method stops here, after the old outline and triangulation are
  // gone and the thinning is done.
  if (m_points.size() < 3) return 0;
  Triangulate(nullptr, 0, 0);
  const CMat4x4 frame = GetWorkingFrame();
  std::vector<CVector> plan;
  std::unordered_map<const CPointsCloudPoint*, int> index;
  int s = 0;
  for (const auto& p : m_points) {
    const int i = int(plan.size());
    index[p.get()] = i;
    plan.push_back(p->CopyAsPoint() * frame);
    const CVector &v = plan.back(), &low = plan[std::size_t(s)];
    // s ends up as the leftmost sample, and as the lowest one where several share that x within
    // kEpsilon.
    if (v.x < low.x - kEpsilon || (IsWithin(v.x, low.x, kEpsilon) && v.y < low.y - kEpsilon)) s = i;
  }
  std::vector<const CPointsCloudDistance*> edges;
  for (const auto& e : m_distances) edges.push_back(e.get());
  const Walk walk{plan, index};
  const std::vector<const CPointsCloudDistance*> chain = WalkOutlineEdges(walk, edges, s, (2 * t) * (2 * t));

  Polygon outline;
  int last = s;
  for (std::size_t k = 0; k < chain.size(); ++k) {
    const int a = index.at(chain[k]->GetA()), b = index.at(chain[k]->GetB());
    if (k == 0) {
      const int first = a == s ? a : b;
      points_cloud::AppendOutlinePoint(plan[std::size_t(first)].x, plan[std::size_t(first)].y, outline);
      last = first;
    }
    // An edge does not say which way it was walked, so last carries the vertex reached and the
    // edge's other end becomes the next outline point.
    last = a == last ? b : a;
    points_cloud::AppendOutlinePoint(plan[std::size_t(last)].x, plan[std::size_t(last)].y, outline);
  }
  if (Polygon footprint; GetEntityFootprint(entity, face, footprint))
    points_cloud::SnapOutlineToFootprint(outline, footprint, t);
  points_cloud::RemoveCollinearOutlinePoints(outline);
  points_cloud::RemoveOutlineSpikes(outline, t);
  PlaceOutline(outline);
  UpdateBoundingCube();
  return int(m_outline.size());
}
