#include "OstrelaBIM/Model/FaceEdgeSmoothing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/Face3D.h"

namespace {

// The faces and parametric faces.
constexpr DWORD kFaceKinds = 0x8000400;

// One face's edge: its ends, in the face.
struct Edge {
  const CVector* start;
  const CVector* end;
  int face;
  int index;
};

// Face j's copy k of face i's edge e.
struct SharedEdge {
  int j, e, k;
  bool operator<(const SharedEdge& o) const { return std::tie(j, e, k) < std::tie(o.j, o.e, o.k); }
  bool operator==(const SharedEdge& o) const { return j == o.j && e == o.e && k == o.k; }
};

// Edges filed by the grid cell of their start. Cells are 64 tolerances wide, so a point's matches
// lie in its own cell or, when it is within the tolerance of a cell wall, the next one; the grid is
// shifted off round coordinates, where modelled points gather. The cells are an open-addressed
// table (at most half full) whose slots head a chain of edges through one array, so filing
// allocates nothing per edge.
class CEdgeIndex {
 public:
  CEdgeIndex(double tolerance, std::size_t edges)
      : m_scale(1 / std::max(64 * tolerance, 1e-9)),
        m_shift(0.3819660112501051),
        // A little wider than the tolerance, so a rounding never leaves out the cell of a match.
        m_margin(1.01 * tolerance * m_scale) {
    m_bits = 4;
    while ((std::size_t(1) << m_bits) < 2 * edges) ++m_bits;
    m_slots.assign(std::size_t(1) << m_bits, Slot{0, -1});
    m_mask = m_slots.size() - 1;
    m_next.reserve(edges);
  }

  // Edges are filed in the order of their ids, 0 on.
  void Add(const CVector& start) {
    Slot& slot = SlotOf(Key(start));
    m_next.push_back(slot.head);
    slot.head = int(m_next.size()) - 1;
  }

  // Calls visit with the id of every edge whose start may lie within the tolerance of p.
  template <typename Visit>
  void ForEachNear(const CVector& p, Visit&& visit) const {
    std::uint64_t keys[8];
    const int count = NearKeys(p, keys);
    for (int k = 0; k < count; ++k)
      for (int id = Find(keys[k]); id >= 0; id = m_next[std::size_t(id)]) visit(id);
  }

 private:
  struct Slot {
    std::uint64_t key;
    int head;  // -1: empty
  };

  // In cells, the grid shifted off round coordinates.
  double Scaled(double v) const { return v * m_scale + m_shift; }
  static std::int64_t Floor(double f) {
    const auto i = std::int64_t(f);
    return i - (double(i) > f);
  }
  static std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) {
    std::uint64_t h = std::uint64_t(x) * 0x9E3779B97F4A7C15ull;
    h ^= std::uint64_t(y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= std::uint64_t(z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return h;
  }
  std::uint64_t Key(const CVector& p) const {
    return Key(Floor(Scaled(p.x)), Floor(Scaled(p.y)), Floor(Scaled(p.z)));
  }
  // The keys of the cells that may hold a point within the tolerance of p: one, or up to eight
  // near cell walls.
  int NearKeys(const CVector& p, std::uint64_t keys[8]) const {
    std::int64_t lo[3], hi[3];
    const double c[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) {
      const double f = Scaled(c[a]);
      const std::int64_t cell = Floor(f);
      lo[a] = cell - (f - double(cell) < m_margin);
      hi[a] = cell + (f - double(cell) > 1 - m_margin);
    }
    int count = 0;
    for (std::int64_t x = lo[0]; x <= hi[0]; ++x)
      for (std::int64_t y = lo[1]; y <= hi[1]; ++y)
        for (std::int64_t z = lo[2]; z <= hi[2]; ++z) keys[count++] = Key(x, y, z);
    return count;
  }
  std::size_t Home(std::uint64_t key) const { return std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - m_bits)); }
  Slot& SlotOf(std::uint64_t key) {
    std::size_t i = Home(key);
    while (m_slots[i].head >= 0 && m_slots[i].key != key) i = (i + 1) & m_mask;
    m_slots[i].key = key;
    return m_slots[i];
  }
  int Find(std::uint64_t key) const {
    for (std::size_t i = Home(key); m_slots[i].head >= 0; i = (i + 1) & m_mask)
      if (m_slots[i].key == key) return m_slots[i].head;
    return -1;
  }

  double m_scale;
  double m_shift;
  double m_margin;
  std::vector<Slot> m_slots;
  int m_bits = 0;
  std::size_t m_mask = 0;
  std::vector<int> m_next;
};

// Edges from P1 and P2 lie on the first triangle, from P3 and P4 on the second.
const CVector& EdgeNormal(const CFace3D& face, int edge) {
  return edge < 2 ? face.GetFirstNormal() : face.GetSecondNormal();
}

}  // namespace

int SmoothFaceEdges(const int* updateDisplayLists, const CEntsGroup& group, const double* angle,
                    const double* tolerance) {
  const int n = group.GetSize();
  if (n == 0) return 0;
  const double theta = *angle * 180.0 / kPi;
  const double t = *tolerance;

  std::vector<CFace3D*> faces(std::size_t(n), nullptr);
  std::vector<Edge> edges;
  edges.reserve(3 * std::size_t(n));
  for (int i = 0; i < n; ++i) {
    CFace3D* face = dynamic_cast<CFace3D*>(group.GetAt(i));
    faces[std::size_t(i)] = face;
    if (!face) continue;
    for (int e = 0; e < 4; ++e) face->SetEdgeVisible(e, 1);
    const int count = face->GetCornerCount();
    for (int e = 0; e < count; ++e) edges.push_back({&face->GetCorner(e), &face->GetCorner((e + 1) % count), i, e});
  }

  CEdgeIndex index(t, edges.size());
  for (const Edge& edge : edges) index.Add(*edge.start);

  // Every pair (i < j, edge e of i, edge k of j) in the order a walk over them meets it, since a
  // later pair may set again what an earlier one set on the same face: face i's pairs are found
  // edge by edge, then put in (j, e, k) order before they act.
  std::unordered_set<CFace3D*> touched;
  std::vector<SharedEdge> shared;
  for (std::size_t first = 0; first < edges.size();) {
    const int i = edges[first].face;
    std::size_t past = first;
    shared.clear();
    for (; past < edges.size() && edges[past].face == i; ++past) {
      const Edge& edge = edges[past];
      // Same direction: the other edge starts near the start and ends near the end; reversed,
      // starts near the end and ends near the start.
      auto match = [&](const CVector& from, const CVector& to) {
        index.ForEachNear(from, [&](int id) {
          const Edge& other = edges[std::size_t(id)];
          if (other.face > i && other.start->IsEqual(from, t) && other.end->IsEqual(to, t))
            shared.push_back({other.face, edge.index, other.index});
        });
      };
      match(*edge.start, *edge.end);
      match(*edge.end, *edge.start);
    }
    std::sort(shared.begin(), shared.end());
    shared.erase(std::unique(shared.begin(), shared.end()), shared.end());
    for (const SharedEdge& s : shared) {
      CFace3D& a = *faces[std::size_t(i)];
      CFace3D& b = *faces[std::size_t(s.j)];
      const double alpha = EdgeNormal(a, s.e).GetAngle(EdgeNormal(b, s.k)) * 180.0 / kPi;
      const bool smooth = (theta >= -kEpsilon && alpha <= theta + kEpsilon) || alpha >= 180.0 - theta - kEpsilon;
      a.SetEdgeVisible(s.e, 0);
      b.SetEdgeVisible(s.k, smooth ? 0 : 1);
      if (*updateDisplayLists) {
        touched.insert(&a);
        touched.insert(&b);
      }
    }
    first = past;
  }
  for (CFace3D* face : touched) face->UpdateDisplayList();
  return 1;
}

int SmoothFaceEdges(const int* updateDisplayLists, const CObArray& entities, const double* angle,
                    const double* tolerance) {
  CEntsGroup faces;
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) {
    auto* entity = dynamic_cast<CEntity*>(entities[i]);
    if (entity && entity->IsFace3D()) faces.Add(entity);
  }
  return SmoothFaceEdges(updateDisplayLists, faces, angle, tolerance);
}

int SmoothFaceEdges(const int* updateDisplayLists, const CEntitySet& set, const double* angle,
                    const double* tolerance) {
  CEntsGroup faces;
  set.CollectOfKinds(faces, kFaceKinds);
  return SmoothFaceEdges(updateDisplayLists, faces, angle, tolerance);
}
