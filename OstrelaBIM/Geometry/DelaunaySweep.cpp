// The located sweep: the same insertions, completions and orders as the plain scan, but each
// insertion finds its cavity by walking from a triangle around the previous point (the sweep makes
// that point a hull corner the new one sees) across neighbours, and completed triangles come off a
// heap ordered by the right end of their circumcircles.
#include <algorithm>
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
  int visitedBy;      // the cavity walk that last reached it
  int heapIndex;      // its place in the completion heap; -1 when not there
  signed char turn;  // the side of p1-p2 that p3 lies on
  bool inCavity;
  bool alive;
};

// The live triangles with a finite circumcircle, the one whose circle ends leftmost on top. Each
// triangle knows its place, so one taken by a cavity leaves at once: the front's thin triangles
// have circles reaching far right and would otherwise wait there long after they are gone.
class CompletionHeap {
 public:
  explicit CompletionHeap(std::vector<MeshTriangle>& triangles) : m_triangles(triangles) {}
  bool Empty() const { return m_heap.empty(); }
  int Top() const { return m_heap.front(); }
  static double RightEnd(const MeshTriangle& m) { return m.t.cx + m.t.radius; }

  void Push(int slot) {
    m_heap.push_back(slot);
    SiftUp(m_heap.size() - 1);
  }

  void Erase(int slot) {
    const std::size_t at = std::size_t(m_triangles[slot].heapIndex);
    m_triangles[slot].heapIndex = -1;
    const int last = m_heap.back();
    m_heap.pop_back();
    if (at == m_heap.size()) return;
    Place(at, last);
    SiftUp(at);
    SiftDown(std::size_t(m_triangles[last].heapIndex));
  }

 private:
  double Key(std::size_t at) const { return RightEnd(m_triangles[m_heap[at]]); }
  void Place(std::size_t at, int slot) {
    m_heap[at] = slot;
    m_triangles[slot].heapIndex = int(at);
  }
  void SiftUp(std::size_t at) {
    const int slot = m_heap[at];
    const double key = RightEnd(m_triangles[slot]);
    while (at > 0 && key < Key((at - 1) / 2)) {
      Place(at, m_heap[(at - 1) / 2]);
      at = (at - 1) / 2;
    }
    Place(at, slot);
  }
  void SiftDown(std::size_t at) {
    const int slot = m_heap[at];
    const double key = RightEnd(m_triangles[slot]);
    for (;;) {
      std::size_t child = 2 * at + 1;
      if (child >= m_heap.size()) break;
      if (child + 1 < m_heap.size() && Key(child + 1) < Key(child)) ++child;
      if (!(Key(child) < key)) break;
      Place(at, m_heap[child]);
      at = child;
    }
    Place(at, slot);
  }

  std::vector<MeshTriangle>& m_triangles;
  std::vector<int> m_heap;
};

struct BoundaryEdge {
  DelaunayEdge edge;
  int outside;
  int inside;
  signed char turn;  // the side of the edge, as ordered, that the new point lies on
  bool facesPoint;   // the new point lies strictly on the inside's side of the edge
};

class LocatedSweep {
 public:
  LocatedSweep(const DelaunayPointSet& points, DelaunayTriangleSet& result) : m_super(points), m_result(result) {
    const DelaunayTriangle whole = m_super.Whole();
    m_star.push_back(Add(whole, static_cast<signed char>(m_super.Side(whole.p1, whole.p2, whole.p3))));
  }

  void Insert(const DelaunayPoint& p) {
    ++m_insertion;
    Complete(p);
    const int seed = FindSeed(p);
    if (seed < 0) return;  // as in the plain scan, a point no circumcircle holds adds nothing
    if (!CollectCavity(seed, p)) return;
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
  int Add(const DelaunayTriangle& t, signed char turn) {
    int slot;
    if (m_free.empty()) {
      slot = int(m_triangles.size());
      m_triangles.emplace_back();
    } else {
      slot = m_free.back();
      m_free.pop_back();
    }
    m_triangles[slot] = {t, {-1, -1, -1}, m_nextSerial++, 0, 0, -1, turn, false, true};
    if (!m_super.Touches(t)) m_completion.Push(slot);
    return slot;
  }

  void Release(int slot) {
    if (m_triangles[slot].heapIndex >= 0) m_completion.Erase(slot);
    m_triangles[slot].alive = false;
    m_free.push_back(slot);
  }

  // The triangles whose circumcircles the sweep has passed, in working-list order.
  void Complete(const DelaunayPoint& p) {
    m_completed.clear();
    while (!m_completion.Empty() &&
           IsDelaunayTriangleComplete(CompletionHeap::RightEnd(m_triangles[m_completion.Top()]), p)) {
      m_completed.push_back(m_completion.Top());
      m_completion.Erase(m_completion.Top());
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

  // The triangles reached from the seed whose circles hold p, and their boundary. Exact tests on a
  // Delaunay mesh make the cavity star-shaped from p; should an edge still not face p (a triangle
  // completed by its rounded circle), the triangle inside it leaves the cavity, so the new triangles
  // never overlap and every neighbour link stays mutual. False when not even the seed is left.
  bool CollectCavity(int seed, const DelaunayPoint& p) {
    for (;;) {
      Walk(seed, p);
      CollectBoundary(p);
      const auto hidden = std::find_if(m_boundary.begin(), m_boundary.end(),
                                       [](const BoundaryEdge& e) { return !e.facesPoint; });
      if (hidden == m_boundary.end()) break;
      if (hidden->inside == seed) return false;
      m_triangles[hidden->inside].inCavity = false;
    }
    std::sort(m_boundary.begin(), m_boundary.end(),
              [](const BoundaryEdge& e, const BoundaryEdge& f) { return DelaunayEdgeLess()(e.edge, f.edge); });
    return true;
  }

  void Walk(int seed, const DelaunayPoint& p) {
    ++m_walk;
    m_triangles[seed].visitedBy = m_walk;
    m_cavity.assign(1, seed);
    for (std::size_t next = 0; next < m_cavity.size(); ++next)
      for (const int neighbour : m_triangles[m_cavity[next]].neighbours) {
        if (neighbour < 0 || m_triangles[neighbour].visitedBy == m_walk) continue;
        m_triangles[neighbour].visitedBy = m_walk;
        if (Test(neighbour, p)) m_cavity.push_back(neighbour);
      }
  }

  bool InWalkedCavity(int slot) const {
    return m_triangles[slot].visitedBy == m_walk && m_triangles[slot].inCavity;
  }

  void CollectBoundary(const DelaunayPoint& p) {
    m_boundary.clear();
    for (const int slot : m_cavity) {
      const MeshTriangle& m = m_triangles[slot];
      for (int i = 0; i < 3; ++i) {
        const int outside = m.neighbours[i];
        if (outside >= 0 && InWalkedCavity(outside)) continue;
        const DelaunayPoint *a = Vertex(m.t, i), *b = Vertex(m.t, (i + 1) % 3);
        const int side = m_super.Side(a, b, &p);
        const bool faces = side != 0 && side == m.turn;
        const bool swapped = DelaunayPointLess()(*b, *a);
        if (swapped) std::swap(a, b);
        m_boundary.push_back({{a, b}, outside, slot, static_cast<signed char>(swapped ? -side : side), faces});
      }
    }
  }

  // One triangle (a, b, p) per boundary edge a-b, in edge order, joined to what lies outside the
  // edge and to its two neighbours around p.
  void Fill(const DelaunayPoint& p) {
    m_star.clear();
    for (const BoundaryEdge& e : m_boundary) {
      const int slot = Add(m_super.Make(e.edge.a, e.edge.b, &p), e.turn);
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
  CompletionHeap m_completion{m_triangles};
  long long m_nextSerial = 0;
  int m_insertion = 0;
  int m_walk = 0;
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
