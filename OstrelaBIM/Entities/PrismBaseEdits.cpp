// The prism's base edits: repeated and straight vertices dropped, levels aligned, vertices
// snapped to another prism's, the base cut by a path, the overlap of two prisms and the base in a
// union of polygons.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/PolygonClipper.h"
#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Model/TrimCut.h"

namespace {

// Reshapes the base polygon, held as x, y pairs in the prism's own system, and tests it against
// other prisms and a cutting path. SimplifyBase, ClipBase and SetFrom2DPoints hand a finished
// polygon to SetBasePoints, which also refreshes the box and any existing display list, while
// RemoveRepeatedPoints and SnapVerticesTo write the coordinates in place. Where two prisms meet,
// their own coordinates are compared directly, which is meaningful when both normals agree.
constexpr double kVertexTolerance = 0.001;

}  // namespace

// The routine packs the kept vertices at the front of the array and returns their number, so the
// resize cuts off the leftovers. The result is the count of vertices left, not of those removed.
int CPrism::RemoveRepeatedPoints(double tolerance) {
  const int n = RemoveRepeatedPoints2D(m_points.data(), GetVertexCount(), tolerance);
  m_points.resize(2 * size_t(n));
  return n;
}

// Works on a copy, so a rejected result leaves the prism untouched. Bit 1 of the options drops
// repeated vertices and bit 2 straight ones; 3 does both, in that order. Returns 1 when the base
// was replaced.
int CPrism::SimplifyBase(BYTE options, double tolerance) {
  const int n = GetVertexCount();
  if (n <= 3) return 0;
  std::vector<double> copy = m_points;
  int count = n;
  if (options & 1) count = RemoveRepeatedPoints2D(copy.data(), count, tolerance);
  if (options & 2) count = SimplifyPolygon2D(copy.data(), count);
  // A closed base left with fewer than 3 vertices would be no solid at all: it stays as it was.
  if (count == n || (IsClosed() && count < 3)) return 0;
  SetBasePoints(copy.data(), count);
  return 1;
}

// Has no minimum count, unlike SimplifyBase: a caller may receive fewer than 3 vertices and must
// check.
std::vector<double> CPrism::GetSimplifiedBase(bool simplify) const {
  std::vector<double> copy = m_points;
  if (!simplify) return copy;
  int count = RemoveRepeatedPoints2D(copy.data(), GetVertexCount(), kVertexTolerance);
  count = SimplifyPolygon2D(copy.data(), count);
  copy.resize(2 * size_t(count));
  return copy;
}

bool CPrism::AlignToLevels(double elevation, double height, double tolerance) {
  bool changed = false;
  const CVector up(0, 0, 1);
  if (!m_normal.IsEqual(up, kEpsilon)) {
    m_normal = up;
    changed = true;
  }
  // Accepts the given level when the gap is more than rounding noise but within the tolerance.
  // With a tolerance of 0.05 and a given level of 3, 3.02 becomes 3 while 3.2 stays.
  const auto take = [&](double& level, double given) {
    const double gap = std::fabs(level - given);
    if (gap <= kEpsilon || gap > tolerance) return;
    level = given;
    changed = true;
  };
  // A null or negative height leaves the elevation alone too, not just the height.
  if (height > kEpsilon) {
    take(m_elevation, elevation);
    take(m_height, height);
  }
  if (!changed) return false;
  UpdateBoundingCube();
  if (HasDisplayList()) UpdateDisplayList();
  return true;
}

int CPrism::SnapVerticesTo(const CEntity& other, double distance) {
  const auto* prism = dynamic_cast<const CPrism*>(&other);
  // Boxes apart by less than the distance still hold vertices to snap.
  if (!prism || !m_box.IntersectsTol(prism->GetBox(), distance)) return 0;
  const double* theirs = prism->GetBase();
  const int n = GetVertexCount(), m = prism->GetVertexCount();
  // A move only to somewhere else, and only when strictly closer than the distance.
  const auto closeEnough = [distance](double d) { return d > kEpsilon && d < distance - kEpsilon; };
  int moves = 0;
  for (int i = 0; i < n; ++i) {
    double& x = m_points[2 * size_t(i)];
    double& y = m_points[2 * size_t(i) + 1];
    for (int k = 0; k < m; ++k) {
      if (!closeEnough(std::hypot(theirs[2 * k] - x, theirs[2 * k + 1] - y))) continue;
      x = theirs[2 * k];
      y = theirs[2 * k + 1];
      ++moves;
    }
  }
  // The edges come after the vertices so that a corner match wins: a vertex already sitting on a
  // corner of the other base is at distance 0 from the edges meeting there, and closeEnough turns
  // that down.
  for (int i = 0; i < n; ++i) {
    double& x = m_points[2 * size_t(i)];
    double& y = m_points[2 * size_t(i) + 1];
    for (int k = 0; k < m; ++k) {
      // The edge runs from the previous vertex, so k = 0 tests the closing edge from m - 1 to 0.
      const int from = (k + m - 1) % m;
      const CVector vertex(x, y, 0);
      CVector foot;
      if (!GetPerpendicularFoot(vertex, CVector(theirs[2 * from], theirs[2 * from + 1], 0),
                                CVector(theirs[2 * k], theirs[2 * k + 1], 0), foot, true) ||
          !closeEnough(vertex.Distance(foot)))
        continue;
      x = foot.x;
      y = foot.y;
      ++moves;
    }
  }
  return moves;
}

int CPrism::ClipBase(const CTrimCut& cut, CObArray& pieces) const {
  const bool pathClosed = cut.pathClosed, baseClosed = IsClosed();
  const double level = m_elevation;
  C2DPolygonClipper clipper;
  const int count = clipper.Compute(cut.direction, cut.path, &pathClosed, m_points.data(), GetVertexCount(),
                                    m_normal, &level, &baseClosed);
  for (int i = 0; i < count; ++i) {
    const int size = clipper.GetContourSize(i);
    if (size <= 2) continue;
    std::vector<double> contour(2 * size_t(size));
    clipper.GetContour(i, contour.data(), size);
    auto* piece = new CPrism;
    // Copy has to come first, since the handle, link and base set after it replace what it brought
    // over. The link handle points back to the prism that was cut. The array does not own its
    // elements, so the caller must delete the pieces.
    piece->Copy(*this);
    piece->SetHandle(0);
    piece->SetLinkHandle(GetHandle());
    piece->SetBasePoints(contour.data(), size);
    pieces.Add(piece);
  }
  return count;
}

bool CPrism::Overlaps(const CPrism& other, CVector* point) const {
  const auto isSolid = [](const CPrism& p) { return p.IsClosed() && p.HasThickness(); };
  if (&other == this || !isSolid(*this) || !isSolid(other) || GetToolData() != other.GetToolData() ||
      !m_box.Intersects(other.GetBox()))
    return false;
  if (IsEqual(other)) {
    if (point) GetPoint(0, *point);
    return true;
  }
  // Equal normals give both bases the same own system, which is what lets the levels and the 2D
  // polygons below be compared without a transform.
  if (!m_normal.IsEqual(other.m_normal, kEpsilon)) return false;
  // The height may be negative: elevation 3 with height -1 gives the band 2 to 3.
  const auto band = [](const CPrism& p) {
    return std::pair(std::min(p.m_elevation, p.m_elevation + p.m_height),
                     std::max(p.m_elevation, p.m_elevation + p.m_height));
  };
  const auto [low, high] = band(*this);
  const auto [otherLow, otherHigh] = band(other);
  const double bottom = std::max(low, otherLow), top = std::min(high, otherHigh);
  // Prisms that merely touch do not overlap. Bands 0 to 3 and 2.5 to 6 share 0.5 and go on; 0 to 3
  // and 3 to 6 share nothing and stop here.
  if (top - bottom <= kVertexTolerance) return false;
  double x = 0, y = 0;
  if (!Test2DPolygonsOverlap(m_points.data(), GetVertexCount(), other.m_points.data(), other.GetVertexCount(), x, y))
    return false;
  if (point) *point = OwnToWorld(x, y, (bottom + top) / 2);
  return true;
}

int CPrism::SetFrom2DPoints(const double* points, int count) {
  if (count < 3) return 0;
  SetBasePoints(points, count);
  return 1;
}

int CPrism::AddToCoplanarUnion(C2DPolygonUnion& polygonUnion) const {
  if (GetVertexCount() < 3) return 0;
  // The base lies in its own system, as a face's corners do in theirs.
  CPlane plane;
  plane.Set(m_normal.x, m_normal.y, m_normal.z, 0);
  return polygonUnion.AddContour(m_points.data(), GetVertexCount(), plane);
}
