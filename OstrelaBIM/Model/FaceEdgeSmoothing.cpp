#include "OstrelaBIM/Model/FaceEdgeSmoothing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/Face3D.h"

namespace {

// The faces and parametric faces.
constexpr DWORD kFaceKinds = 0x8000400;

struct EdgeRef {
  int face;
  int edge;
};

// Two faces' copies of one edge: face i < face j.
struct SharedEdge {
  int i, j, e, k;
  bool operator<(const SharedEdge& o) const { return std::tie(i, j, e, k) < std::tie(o.i, o.j, o.e, o.k); }
};

// Edges filed by the grid cell of their first end. Cells are 64 tolerances wide, so a point's
// matches lie in its own cell or, when it is within the tolerance of a cell wall, the next one;
// the grid is shifted off round coordinates, where modelled points gather.
class CEdgeIndex {
 public:
  CEdgeIndex(double tolerance, std::size_t edges)
      : m_tolerance(tolerance), m_cell(std::max(64 * tolerance, 1e-9)), m_shift(0.3819660112501051 * m_cell) {
    m_cells.reserve(edges);
  }

  void Add(const CVector& start, EdgeRef edge) { m_cells[Key(Cell(start.x), Cell(start.y), Cell(start.z))].push_back(edge); }

  // Calls visit for every edge whose first end may lie within the tolerance of p.
  template <typename Visit>
  void ForEachNear(const CVector& p, Visit&& visit) const {
    std::int64_t lo[3], hi[3];
    const double c[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) {
      lo[a] = Cell(c[a] - m_tolerance);
      hi[a] = Cell(c[a] + m_tolerance);
    }
    for (std::int64_t x = lo[0]; x <= hi[0]; ++x)
      for (std::int64_t y = lo[1]; y <= hi[1]; ++y)
        for (std::int64_t z = lo[2]; z <= hi[2]; ++z) {
          const auto found = m_cells.find(Key(x, y, z));
          if (found == m_cells.end()) continue;
          for (const EdgeRef& edge : found->second) visit(edge);
        }
  }

 private:
  std::int64_t Cell(double v) const { return std::int64_t(std::floor((v + m_shift) / m_cell)); }
  static std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) {
    std::uint64_t h = std::uint64_t(x) * 0x9E3779B97F4A7C15ull;
    h ^= std::uint64_t(y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= std::uint64_t(z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return h;
  }

  double m_tolerance;
  double m_cell;
  double m_shift;
  std::unordered_map<std::uint64_t, std::vector<EdgeRef>> m_cells;
};

double AngleInDegrees(const CVector& a, const CVector& b) {
  const double lengths = a.Length() * b.Length();
  if (IsNearZero(lengths)) return 0.0;
  const double c = a.Dot(b) / lengths;
  if (c > 1.0) return 0.0;
  if (c < -1.0) return 180.0;
  return std::acos(c) * 180.0 / kPi;
}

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
  std::size_t edgeCount = 0;
  for (int i = 0; i < n; ++i) {
    faces[std::size_t(i)] = dynamic_cast<CFace3D*>(group.GetAt(i));
    if (!faces[std::size_t(i)]) continue;
    for (int e = 0; e < 4; ++e) faces[std::size_t(i)]->SetEdgeVisible(e, 1);
    edgeCount += std::size_t(faces[std::size_t(i)]->GetCornerCount());
  }

  CEdgeIndex index(t, edgeCount);
  for (int i = 0; i < n; ++i)
    if (const CFace3D* face = faces[std::size_t(i)])
      for (int e = 0; e < face->GetCornerCount(); ++e) index.Add(face->GetCorner(e), {i, e});

  // The pairs in the order a walk over every (i < j, edge of i, edge of j) meets them, since a
  // later pair may set again what an earlier one set on the same face.
  std::vector<SharedEdge> shared;
  for (int i = 0; i < n; ++i) {
    const CFace3D* face = faces[std::size_t(i)];
    if (!face) continue;
    const int count = face->GetCornerCount();
    for (int e = 0; e < count; ++e) {
      const CVector& a = face->GetCorner(e);
      const CVector& b = face->GetCorner((e + 1) % count);
      auto match = [&](const EdgeRef& other, const CVector& otherEnd) {
        if (other.face <= i) return;
        const CFace3D& of = *faces[std::size_t(other.face)];
        const CVector& end = of.GetCorner((other.edge + 1) % of.GetCornerCount());
        if (end.IsEqual(otherEnd, t)) shared.push_back({i, other.face, e, other.edge});
      };
      // Same direction: the other edge starts near a and ends near b; reversed, starts near b.
      index.ForEachNear(a, [&](const EdgeRef& other) {
        if (faces[std::size_t(other.face)]->GetCorner(other.edge).IsEqual(a, t)) match(other, b);
      });
      index.ForEachNear(b, [&](const EdgeRef& other) {
        if (faces[std::size_t(other.face)]->GetCorner(other.edge).IsEqual(b, t)) match(other, a);
      });
    }
  }
  std::sort(shared.begin(), shared.end());
  shared.erase(std::unique(shared.begin(), shared.end(),
                           [](const SharedEdge& x, const SharedEdge& y) { return !(x < y) && !(y < x); }),
               shared.end());

  std::unordered_set<CFace3D*> touched;
  for (const SharedEdge& s : shared) {
    CFace3D& first = *faces[std::size_t(s.i)];
    CFace3D& second = *faces[std::size_t(s.j)];
    const double alpha = AngleInDegrees(EdgeNormal(first, s.e), EdgeNormal(second, s.k));
    const bool smooth = (theta >= -kEpsilon && alpha <= theta + kEpsilon) || alpha >= 180.0 - theta - kEpsilon;
    first.SetEdgeVisible(s.e, 0);
    second.SetEdgeVisible(s.k, smooth ? 0 : 1);
    if (*updateDisplayLists) {
      touched.insert(&first);
      touched.insert(&second);
    }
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
