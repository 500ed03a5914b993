// The located sweep: the same insertions, completions and orders as the plain scan, but each
// insertion finds its cavity by walking from a triangle around the previous point (the sweep makes
// that point a hull corner the new one sees) across neighbours, and completed triangles come off a
// heap ordered by the right end of their circumcircles.
#include <algorithm>
#include <queue>
#include <vector>

#include "OstrelaBIM/Geometry/Delaunay.h"
#include "OstrelaBIM/Geometry/DelaunaySuperTriangle.h"

namespace {
const DelaunayPoint* Vertex(const DelaunayTriangle& t, int i) { return i == 0 ? t.p1 : i == 1 ? t.p2 : t.p3; }

struct MeshTriangle {
  DelaunayTriangle t;
  int neighbours[3];  // across p1-p2, p2-p3 and p3-p1; -1 where nothing is left
  long long serial;   // creation order, which is the working list's order among equal keys
  int testedBy;       // the insertion that last tested it
  bool inCavity;
  bool alive;
};

struct CompletionEntry {
  double rightEnd;
  int slot;
  long long serial;
  bool operator>(const CompletionEntry& other) const { return rightEnd > other.rightEnd; }
};

struct BoundaryEdge {
  DelaunayEdge edge;
  int outside;
};

class LocatedSweep {
 public:
  LocatedSweep(const DelaunayPointSet& points, DelaunayTriangleSet& result) : m_super(points), m_result(result) {
    m_star.push_back(Add(m_super.Whole()));
  }

  void Insert(const DelaunayPoint& p) {
    ++m_insertion;
    Complete(p);
    const int seed = FindSeed(p);
    if (seed < 0) return;  // as in the plain scan, a point no circumcircle holds adds nothing
    CollectCavity(seed, p);
    CollectBoundary();
    for (const int slot : m_cavity) Release(slot);
    Fill(p);
  }

  void Finish() {
    std::vector<int> remaining;
    for (int slot = 0; slot < int(m_triangles.size()); ++slot)
      if (m_triangles[slot].alive && !m_super.Touches(m_triangles[slot].t)) remaining.push_back(slot);
    MoveToResult(remaining);
  }

 private:
  int Add(const DelaunayTriangle& t) {
    int slot;
    if (m_free.empty()) {
      slot = int(m_triangles.size());
      m_triangles.emplace_back();
    } else {
      slot = m_free.back();
      m_free.pop_back();
    }
    m_triangles[slot] = {t, {-1, -1, -1}, m_nextSerial++, 0, false, true};
    if (!m_super.Touches(t)) m_completion.push({t.cx + t.radius, slot, m_triangles[slot].serial});
    return slot;
  }

  void Release(int slot) {
    m_triangles[slot].alive = false;
    m_free.push_back(slot);
  }

  // The triangles whose circumcircles the sweep has passed, in working-list order.
  void Complete(const DelaunayPoint& p) {
    m_completed.clear();
    while (!m_completion.empty() && IsDelaunayTriangleComplete(m_completion.top().rightEnd, p)) {
      const CompletionEntry entry = m_completion.top();
      m_completion.pop();
      const MeshTriangle& m = m_triangles[entry.slot];
      if (m.alive && m.serial == entry.serial) m_completed.push_back(entry.slot);
    }
    MoveToResult(m_completed);
    for (const int slot : m_completed) {
      for (const int neighbour : m_triangles[slot].neighbours)
        if (neighbour >= 0)
          for (int& back : m_triangles[neighbour].neighbours)
            if (back == slot) back = -1;
      Release(slot);
    }
  }

  void MoveToResult(std::vector<int>& slots) {
    std::sort(slots.begin(), slots.end(), [this](int a, int b) {
      const MeshTriangle &s = m_triangles[a], &t = m_triangles[b];
      if (DelaunayTriangleLess()(s.t, t.t)) return true;
      if (DelaunayTriangleLess()(t.t, s.t)) return false;
      return s.serial < t.serial;
    });
    for (const int slot : slots) m_result.insert(m_result.end(), m_triangles[slot].t);
  }

  bool Test(int slot, const DelaunayPoint& p) {
    MeshTriangle& m = m_triangles[slot];
    if (m.testedBy != m_insertion) {
      m.testedBy = m_insertion;
      m.inCavity = m_super.Encloses(m.t, p);
    }
    return m.inCavity;
  }

  // A triangle made by the previous insertion: they all hold the previous point, and the one on a
  // hull edge that the new point sees holds it in its circumcircle. Early on, before there is a
  // hull, the whole list is searched.
  int FindSeed(const DelaunayPoint& p) {
    for (const int slot : m_star)
      if (m_triangles[slot].alive && Test(slot, p)) return slot;
    for (int slot = 0; slot < int(m_triangles.size()); ++slot)
      if (m_triangles[slot].alive && Test(slot, p)) return slot;
    return -1;
  }

  void CollectCavity(int seed, const DelaunayPoint& p) {
    m_cavity.assign(1, seed);
    for (std::size_t next = 0; next < m_cavity.size(); ++next)
      for (const int neighbour : m_triangles[m_cavity[next]].neighbours)
        if (neighbour >= 0 && m_triangles[neighbour].testedBy != m_insertion && Test(neighbour, p))
          m_cavity.push_back(neighbour);
  }

  void CollectBoundary() {
    m_boundary.clear();
    for (const int slot : m_cavity) {
      const MeshTriangle& m = m_triangles[slot];
      for (int i = 0; i < 3; ++i) {
        const int outside = m.neighbours[i];
        if (outside >= 0 && m_triangles[outside].inCavity && m_triangles[outside].testedBy == m_insertion) continue;
        const DelaunayPoint *a = Vertex(m.t, i), *b = Vertex(m.t, (i + 1) % 3);
        if (DelaunayPointLess()(*b, *a)) std::swap(a, b);
        m_boundary.push_back({{a, b}, outside});
      }
    }
    std::sort(m_boundary.begin(), m_boundary.end(),
              [](const BoundaryEdge& e, const BoundaryEdge& f) { return DelaunayEdgeLess()(e.edge, f.edge); });
  }

  // One triangle (a, b, p) per boundary edge a-b, in edge order, joined to what lies outside the
  // edge and to its two neighbours around p.
  void Fill(const DelaunayPoint& p) {
    m_star.clear();
    for (const BoundaryEdge& e : m_boundary) {
      const int slot = Add(m_super.Make(e.edge.a, e.edge.b, &p));
      m_triangles[slot].neighbours[0] = e.outside;
      if (e.outside >= 0) {
        MeshTriangle& outside = m_triangles[e.outside];
        for (int i = 0; i < 3; ++i) {
          const DelaunayPoint *u = Vertex(outside.t, i), *v = Vertex(outside.t, (i + 1) % 3);
          if ((u == e.edge.a && v == e.edge.b) || (u == e.edge.b && v == e.edge.a)) outside.neighbours[i] = slot;
        }
      }
      m_star.push_back(slot);
    }
    for (std::size_t i = 0; i < m_star.size(); ++i)
      for (std::size_t j = i + 1; j < m_star.size(); ++j) {
        MeshTriangle &s = m_triangles[m_star[i]], &t = m_triangles[m_star[j]];
        if (s.t.p2 == t.t.p1 || s.t.p2 == t.t.p2) Join(s, 1, t, s.t.p2 == t.t.p1 ? 2 : 1, m_star[i], m_star[j]);
        if (s.t.p1 == t.t.p1 || s.t.p1 == t.t.p2) Join(s, 2, t, s.t.p1 == t.t.p1 ? 2 : 1, m_star[i], m_star[j]);
      }
  }

  // Edge 1 of a new triangle is b-p, edge 2 is p-a.
  static void Join(MeshTriangle& s, int sEdge, MeshTriangle& t, int tEdge, int sSlot, int tSlot) {
    s.neighbours[sEdge] = tSlot;
    t.neighbours[tEdge] = sSlot;
  }

  const DelaunaySuperTriangle m_super;
  DelaunayTriangleSet& m_result;
  std::vector<MeshTriangle> m_triangles;
  std::vector<int> m_free;
  std::priority_queue<CompletionEntry, std::vector<CompletionEntry>, std::greater<>> m_completion;
  long long m_nextSerial = 0;
  int m_insertion = 0;
  std::vector<int> m_star;  // the triangles made by the last insertion
  std::vector<int> m_completed;
  std::vector<int> m_cavity;
  std::vector<BoundaryEdge> m_boundary;
};
}  // namespace

void TriangulatePointSet(const DelaunayPointSet& points, DelaunayTriangleSet& result) {
  if (points.size() < 3) return;
  LocatedSweep sweep(points, result);
  for (const DelaunayPoint& p : points) sweep.Insert(p);
  sweep.Finish();
}
