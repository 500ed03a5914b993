// The cloud's triangulation: the points' plan keys along the elevation direction, each position
// once (the last point of a position enters), the Delaunay triangles turned to face the direction,
// one edge record per triangle edge, and the vertex normals.
#include <bit>
#include <cstdint>
#include <utility>

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geometry/Delaunay.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/ProgressDlg.h"

namespace {

bool IsUpDirection(const CVector& d) {
  return IsNearZero(d.x) && IsNearZero(d.y) && IsWithin(d.z, 1, kEpsilon);
}

// The undirected edges met so far, in one open-addressed table sized once for all of them (a
// million-point cloud has three million edges, and a node each was most of their cost), each with
// the triangle side that met it first. Holds no null end.
class EdgeSet {
 public:
  static constexpr int kNew = -1;
  static constexpr int kCrowded = -2;  // a third side on the same edge
  explicit EdgeSet(std::size_t edges) : m_slots(std::bit_ceil(2 * edges + 2)) {}
  // Meets a-b (either way) from a side: kNew the first time, then the first side, then kCrowded.
  int Meet(const void* a, const void* b, int side) {
    if (std::less<const void*>()(b, a)) std::swap(a, b);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = Hash(a, b) & mask;
    for (; m_slots[i].a; i = (i + 1) & mask)
      if (m_slots[i].a == a && m_slots[i].b == b) return std::exchange(m_slots[i].side, kCrowded);
    m_slots[i] = {a, b, side};
    return kNew;
  }

 private:
  struct Slot {
    const void* a;
    const void* b;
    int side;
  };
  static std::size_t Hash(const void* a, const void* b) {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(a) * 0x9E3779B97F4A7C15ull;
    h ^= reinterpret_cast<std::uintptr_t>(b) + (h >> 29);
    h *= 0xBF58476D1CE4E5B9ull;
    return std::size_t(h ^ (h >> 32));
  }
  std::vector<Slot> m_slots;
};

// The cloud point each plan key stands for, in one open-addressed table sized once: the
// triangulation looks up three a triangle.
class KeyOwners {
 public:
  explicit KeyOwners(std::size_t keys) : m_slots(std::bit_ceil(2 * keys + 2)) {}
  // At most as many keys as the table was sized for.
  CPointsCloudPoint*& operator[](const DelaunayPoint* key) {
    Slot& slot = m_slots[Find(key)];
    slot.key = key;
    return slot.owner;
  }
  // The owner of the key, or null.
  CPointsCloudPoint* Owner(const DelaunayPoint* key) const { return m_slots[Find(key)].owner; }

 private:
  struct Slot {
    const DelaunayPoint* key = nullptr;
    CPointsCloudPoint* owner = nullptr;
  };
  // The key's slot, or the free one where it would go (the table is never half full).
  std::size_t Find(const DelaunayPoint* key) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = std::size_t((reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> 20) & mask;
    while (m_slots[i].key && m_slots[i].key != key) i = (i + 1) & mask;
    return i;
  }
  std::vector<Slot> m_slots;
};

// Twice the plan area of a, b, c, positive counter-clockwise.
double Turn(const CVector& a, const CVector& b, const CVector& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether the triangle a, b, c (normal (b − a) × (c − b)) must be turned to face the direction.
bool FacesAway(const CVector& a, const CVector& b, const CVector& c, const CVector& direction) {
  const CVector n = (b - a).CrossProduct(c - b);
  const double lengths = n.Length() * direction.Length();
  if (IsNearZero(lengths)) return false;
  const double cosine = n.Dot(direction) / lengths;
  if (cosine > 1) return false;
  if (cosine < -1) return true;
  return std::acos(cosine) >= kPi / 2 - kEpsilon;
}

void SetProgress(kv::CProgressDlg* progress, int low, int high, int quarters) {
  if (progress) progress->SetPos(low + quarters * (high - low) / 4);
}

}  // namespace

int CPointsCloud::Triangulate(kv::CProgressDlg* progress, int low, int high) {
  CWaitCursor wait;
  SetProgress(progress, low, high, 0);
  if (m_direction.IsNull()) m_direction = CVector(0, 0, 1);
  DeleteDistances();
  DeleteTriangles();
  SetProgress(progress, low, high, 1);
  if (m_points.size() < 3 || IsStraight()) {
    // Levels of the old triangles would point to freed ones.
    DeleteLevels();
  } else {
    DelaunayPointSet keys;
    KeyOwners owners(m_points.size());
    const bool up = IsUpDirection(m_direction);
    CMat4x4 toPlan;
    if (!up) toPlan.SetWorldToOCS(CVector(0, 0, 0), m_direction);
    for (const auto& point : m_points) {
      const CVector key = up ? point->CopyAsPoint() : point->CopyAsPoint() * toPlan;
      owners[&keys.Insert(key.x, key.y)] = point.get();
    }
    SetProgress(progress, low, high, 2);
    DelaunayTriangleSet result;
    if (keys.size() >= 3) TriangulatePointSet(keys, result);
    m_triangles.reserve(result.size());
    // Each undirected edge once, keyed by its first traversal, in the order first met.
    // T triangles have (3 T + hull) / 2 edges, at most 2 T + 1: the table is never two thirds full.
    EdgeSet edges(result.size() * 3 / 2 + 3);
    std::vector<std::pair<CPointsCloudPoint*, CPointsCloudPoint*>> edgeOrder;
    edgeOrder.reserve(result.size() * 2);
    // Along world Z the triangles lie in the plan the levels join in: their sides let the levels
    // join by adjacency, as long as every edge has at most two triangles, on either side of it.
    std::vector<int> neighbours;
    bool planar = up;
    if (planar) neighbours.reserve(3 * result.size());
    for (const DelaunayTriangle& t : result) {
      CPointsCloudPoint* p[3] = {owners.Owner(t.p1), owners.Owner(t.p2), owners.Owner(t.p3)};
      if (!p[0] || !p[1] || !p[2]) continue;
      if (p[0]->HasFlag0Or3() && p[1]->HasFlag0Or3() && p[2]->HasFlag0Or3()) continue;
      if (FacesAway(*p[0], *p[1], *p[2], m_direction)) std::swap(p[0], p[2]);
      const int index = int(m_triangles.size());
      m_triangles.push_back(std::make_unique<CPointsCloudTriangle>(p[0], p[1], p[2]));
      if (planar) neighbours.insert(neighbours.end(), {-1, -1, -1});
      for (int i = 0; i < 3; ++i) {
        CPointsCloudPoint *from = p[i], *to = p[(i + 1) % 3];
        const int first = edges.Meet(from, to, 3 * index + i);
        if (first == EdgeSet::kNew) edgeOrder.emplace_back(from, to);
        if (!planar || first == EdgeSet::kNew) continue;
        if (first == EdgeSet::kCrowded) {
          planar = false;
          continue;
        }
        const CPointsCloudPoint* across = m_triangles[std::size_t(first / 3)]->GetPoint((first % 3 + 2) % 3);
        planar = Turn(*from, *to, *p[(i + 2) % 3]) * Turn(*from, *to, *across) < 0;
        neighbours[std::size_t(first)] = index;
        neighbours[std::size_t(3 * index + i)] = first / 3;
      }
    }
    ComputePointNormals();
    m_distances.reserve(edgeOrder.size());
    for (const auto& [from, to] : edgeOrder) m_distances.push_back(std::make_unique<CPointsCloudDistance>(from, to));
    SetProgress(progress, low, high, 3);
    ComputeLevels(planar ? &neighbours : nullptr);
  }
  if (progress) {
    progress->PumpMessages();
    if (progress->GetPos() != high) {
      progress->SetPos(high);
      progress->UpdatePercent(high);
    }
  }
  return 1;
}

int CPointsCloud::ComputePointNormals() {
  // The sums gather in the normals themselves, which start at zero.
  for (const auto& point : m_points) point->SetNormalVector(CVector(0, 0, 0));
  for (const auto& triangle : m_triangles) {
    CPointsCloudPoint *a = triangle->GetPoint(0), *b = triangle->GetPoint(1), *c = triangle->GetPoint(2);
    CVector n = (b->CopyAsPoint() - a->CopyAsPoint()).CrossProduct(c->CopyAsPoint() - b->CopyAsPoint());
    if (n.IsNull()) n.z = 1;
    else n.Normalize();
    // A triangle that names a point twice adds its normal once to it, as a search by identity does.
    CPointsCloudPoint* corners[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
      if ((i > 0 && corners[i] == a) || (i == 2 && corners[i] == b)) continue;
      corners[i]->SetNormalVector(corners[i]->GetNormalVector() + n);
    }
  }
  for (const auto& point : m_points) {
    CVector normal = point->GetNormalVector();
    normal.Normalize();
    normal.w = 1;
    point->SetNormalVector(normal);
  }
  return 1;
}

int CPointsCloud::IsStraight() const {
  // Against the line through the first point and the first point apart from it, with a tolerance
  // relative to their distance, so a repeated point cannot make a bent cloud look straight.
  if (m_points.size() < 3) return 1;
  const CVector origin = m_points.front()->CopyAsPoint();
  const CPointsCloudPoint* second = nullptr;
  for (const auto& point : m_points)
    if (!point->CopyAsPoint().IsEqual(origin, kEpsilon)) {
      second = point.get();
      break;
    }
  if (!second) return 1;
  const CVector u = second->CopyAsPoint() - origin;
  const double length = u.Length();
  for (const auto& point : m_points) {
    const CVector cross = u.CrossProduct(point->CopyAsPoint() - origin) / length;
    if (cross.Length() > kEpsilon * length) return 0;
  }
  return 1;
}
