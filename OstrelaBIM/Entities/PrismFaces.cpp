// The prism's edges, faces and frames: edge ends by level-coded index, side and edge normals,
// its local axes, an interior point, points along an edge, the contact of a face with it and
// its edges as lines.
#include <cmath>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Linear/Line.h"

namespace {

// Answers questions about single edges and faces of the prism, such as their ends, normals,
// division points and contact with another face. Vertices carry a level-coded index: 0 to n - 1 is
// the base and n to 2n - 1 the top, vertex i standing below n + i. GetEdgeEnds decodes it into
// world points, and the side normals and edge divisions build on that.
constexpr double kVertexTolerance = 0.001;
// How far off a side face its inside probe lies.
constexpr double kProbeDistance = 0.1;

}  // namespace

// With 4 vertices, index 6 is vertex 2 at the top level. An index outside 0 to 2n - 1 makes the
// result false, and the first end may then already have been written.
bool CPrism::GetEdgeEnds(int a, int b, CVector& first, CVector& second) const {
  const int n = GetVertexCount();
  const auto end = [&](int index, CVector& out) {
    if (index < 0 || index >= 2 * n) return false;
    const size_t i = size_t(index % n);
    out = OwnToWorld(m_points[2 * i], m_points[2 * i + 1], index < n ? m_elevation : m_elevation + m_height);
    return true;
  };
  return end(a, first) && end(b, second);
}

CVector CPrism::GetSideNormal(int i) const {
  const int n = GetVertexCount();
  if (n < 2) return CVector(0, 0, 1);
  const int j = (i + 1) % n;
  CVector a, b, t;
  GetEdgeEnds(i, j, a, b);
  GetEdgeEnds(j, n + j, b, t);
  // The edge along the base times the edge going up is perpendicular to the side face. Repeated
  // vertices or a null height make it null, and +Z is returned instead.
  CVector normal = (b - a).CrossProduct(t - b);
  if (IsNearZero(normal.Length())) return CVector(0, 0, 1);
  normal.Normalize();
  // The probe just off the face lies outside when the normal points out.
  const CVector probe = ToOwn((a + t) * 0.5 + normal * kProbeDistance);
  if (IsPointInPolygon2D(probe.x, probe.y, m_points.data(), n)) normal = normal.Negated();
  return normal;
}

// Fills five directions: the sum of the two face normals, the normals themselves, and their
// difference both ways. The sum and differences are not normalized.
int CPrism::GetEdgeFaceNormals(int a, int b, CVector out[5]) const {
  const int n = GetVertexCount();
  if (n < 2 || a < 0 || b < 0 || a >= 2 * n || b >= 2 * n) return 0;
  CVector first, second;
  const bool atBase = a < n && b < n, atTop = a >= n && b >= n;
  // An edge within one level separates a side face from a cap. Ends on different levels are taken
  // as an upright edge between two side faces: at vertex 0 of 4 these are faces 3 and 0.
  if (atBase || atTop) {
    const int i = a % n, j = b % n;
    // The closing edge belongs to the last side face.
    const bool closing = std::min(i, j) == 0 && std::max(i, j) == n - 1 && n > 2;
    first = GetSideNormal(closing ? n - 1 : std::min(i, j));
    second = atBase ? m_normal.Negated() : m_normal.CopyAsPoint();
  } else {
    const int v = a % n;
    first = GetSideNormal((v + n - 1) % n);
    second = GetSideNormal(v);
  }
  out[0] = first + second;
  out[1] = first;
  out[2] = second;
  out[3] = first - second;
  out[4] = second - first;
  return 1;
}

CMat4x4 CPrism::GetLocalAxesMatrixRotated(double angle) const {
  CMat4x4 axes;
  // With fewer than 2 vertices there is no first edge to take the x axis from, so the matrix is
  // returned as constructed.
  if (GetVertexCount() < 2) return axes;
  const auto [base, top] = ComputeRings(nullptr);
  CVector x = base[1] - base[0];
  x.Normalize();
  axes.SetFromAxes(base[0], m_normal, m_normal.CrossProduct(x));
  axes.Invert();
  if (std::fabs(angle) <= kVertexTolerance) return axes;
  CMat4x4 turn;
  turn.SetRotationZ(angle);
  return turn * axes;
}

int CPrism::GetLocalAxes(CMat4x4& out) const {
  if (GetVertexCount() < 2) return 0;
  out = GetLocalAxesMatrixRotated(0);
  return 1;
}

int CPrism::GetInteriorPoint(CVector& out) const {
  double x = 0, y = 0;
  if (!GetPolygonInteriorPoint2D(m_points.data(), GetVertexCount(), x, y)) return 0;
  out = OwnToWorld(x, y, m_elevation + m_height / 2);
  return 1;
}

std::vector<CVector> CPrism::DiscretizeEdge(int a, int b, double spacing, bool centred) const {
  std::vector<CVector> points;
  CVector first, second;
  if (spacing <= 0 || !GetEdgeEnds(a, b, first, second)) return points;
  const double length = first.Distance(second);
  if (length <= kVertexTolerance) return points;
  // Rounding up keeps the step at or below the spacing. A length of 10 with spacing 3 gives 4
  // pieces of 2.5: five points from 0 to 10, or, centred, four at 1.25, 3.75, 6.25 and 8.75.
  const int pieces = std::max(1, int(std::ceil(length / spacing)));
  const double step = length / pieces;
  CVector direction = second - first;
  direction.Normalize();
  const int count = centred ? pieces : pieces + 1;
  for (int k = 0; k < count; ++k) {
    CVector p = first + direction * ((centred ? 0.5 + k : double(k)) * step);
    p.w = 1;
    points.push_back(p);
  }
  return points;
}

// Counts the face's points that fall in the prism on either side of the face, and returns the side
// with more hits, with each hit worth areaPerPoint. On a tie the given normal is kept.
CPrism::Contact CPrism::ComputeContact(const CVector& normal, double areaPerPoint, std::vector<CVector>& points,
                                       double offset) const {
  // Adding vectors may alter w, so each point's own w is put back.
  const auto moveAll = [&](double by) {
    for (CVector& p : points) {
      const double w = p.w;
      p = p + normal * by;
      p.w = w;
    }
  };
  moveAll(offset);
  const int ahead = ClassifyPoints(points, nullptr, nullptr);
  // Twice the offset, since the points already stand one offset ahead. They are changed in place
  // and end one offset behind where the caller had them.
  moveAll(-2 * offset);
  const int behind = ClassifyPoints(points, nullptr, nullptr);
  if (behind < ahead) return Contact{normal.Negated(), ahead * areaPerPoint};
  return Contact{normal.CopyAsPoint(), behind * areaPerPoint};
}

int CPrism::CollectEdgeLines(CObArray& lines) const {
  const int n = GetVertexCount();
  if (n < 2) return 0;
  const auto [base, top] = ComputeRings(nullptr);
  // An open base has no closing edge but still has an upright at each vertex: 4 vertices give at
  // most 3 + 3 + 4 lines, against 12 when closed. Lines that AddUniqueTwoPointLine does not add
  // are left out of the count.
  const int edges = IsClosed() ? n : n - 1;
  int added = 0;
  for (int i = 0; i < edges; ++i) added += AddUniqueTwoPointLine(base[size_t(i)], base[size_t((i + 1) % n)], lines);
  if (!HasThickness()) return added;
  for (int i = 0; i < edges; ++i) added += AddUniqueTwoPointLine(top[size_t(i)], top[size_t((i + 1) % n)], lines);
  for (int i = 0; i < n; ++i) added += AddUniqueTwoPointLine(base[size_t(i)], top[size_t(i)], lines);
  return added;
}
