// The prism's geometry: render points, transforms, measures, vertex edits, containment and the
// checks of its base polygon.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Entities/BasePolygon.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"

namespace {

// Turns the stored shape (a normal, 2D base vertices, an elevation and a height) into world
// points, and measures, edits and checks it. World points enter through ToOwn and leave through
// OwnToWorld or ComputePoints, both depending on m_normal, so the vertices and elevation have
// meaning only together with that normal. The box and the member outlines are derived data:
// UpdateBoundingCube rebuilds both and has to follow a change of shape, because IsPointInside and
// ClassifyPoints rely on the box.
constexpr double kVertexTolerance = 0.001;

// Whether (x, y) lies within the tolerance of an edge of the polygon (the closing one when closed).
bool IsNearBoundary(double x, double y, const double* p, int n, bool closed, double tolerance) {
  // Squared distances are compared, which avoids a square root per edge.
  const double limit = tolerance * tolerance;
  const int edges = closed ? n : n - 1;
  for (int i = 0; i < edges; ++i) {
    const int j = (i + 1) % n;
    const double ax = p[2 * i], ay = p[2 * i + 1], dx = p[2 * j] - ax, dy = p[2 * j + 1] - ay;
    const double length = dx * dx + dy * dy;
    // The clamp keeps the nearest point on the edge rather than on its infinite line. An edge of
    // no length takes t = 0 and is tested as a single point.
    const double t = length > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length, 0.0, 1.0) : 0.0;
    const double ex = ax + t * dx - x, ey = ay + t * dy - y;
    if (ex * ex + ey * ey <= limit) return true;
  }
  return false;
}

// The angle between v and +Z; 0 for a null vector.
double InclinationOf(const CVector& v) {
  const double length = v.Length();
  if (IsNearZero(length)) return 0;
  // Rounding can push the ratio just past 1, where acos would give NaN; the clamp prevents that.
  return std::acos(std::clamp(v.z / length, -1.0, 1.0));
}

}  // namespace

CVector CPrism::ToOwn(const CVector& world) const { return world.CopyAsPoint() * own_system::FromWorld(m_normal); }

CVector CPrism::OwnToWorld(double x, double y, double z) const {
  return CVector(x, y, z) * own_system::ToWorld(m_normal);
}

void CPrism::ComputePoints(const CMat4x4* m, bool keepOrder, CVector* base, CVector* top) const {
  ComputePrismPoints(m_points.data(), GetVertexCount(), m_normal, m_elevation, m_height, keepOrder ? 0 : 1, base, top,
                     m);
}

// Returns fresh vectors and leaves the member outlines alone, so const methods can use it while a
// caller still holds those outlines.
CPrism::Rings CPrism::ComputeRings(const CMat4x4* m, bool keepOrder) const {
  const size_t n = static_cast<size_t>(GetVertexCount());
  Rings rings{std::vector<CVector>(n), std::vector<CVector>(n)};
  ComputePoints(m, keepOrder, rings.base.data(), rings.top.data());
  return rings;
}

// Refills the member outlines, which the next call overwrites whatever matrix it gets. The arrays
// are reallocated when the vertex count differs from the last build, so pointers to them must not
// be kept across an edit.
int CPrism::BuildRenderPoints(const CMat4x4* m, bool keepOrder) {
  const int n = GetVertexCount();
  if (m_renderPointCount != n || !m_baseOutline || !m_topOutline) {
    FreeRenderArrays();
    // At least one element is allocated, so an empty prism still has valid pointers.
    m_baseOutline = std::make_unique<CVector[]>(std::max(n, 1));
    m_topOutline = std::make_unique<CVector[]>(std::max(n, 1));
    m_renderPointCount = n;
  }
  ComputePoints(m, keepOrder, m_baseOutline.get(), m_topOutline.get());
  return n;
}

void CPrism::UpdateBoundingCube() {
  const int n = BuildRenderPoints(nullptr);
  // A flat prism's top ring repeats the base and is left out. The outlines are now in world
  // coordinates without a matrix.
  m_box.SetFromPoints(m_baseOutline.get(), IsNearZero(m_height) ? nullptr : m_topOutline.get(), n);
}

// The order is min x, max x, min y, max y, min z, max z. An empty prism returns false and leaves
// the array as it was.
bool CPrism::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  const int n = GetVertexCount();
  if (n == 0) return false;
  auto [base, top] = ComputeRings(&m);
  CBoundingCube box;
  box.SetFromPoints(base.data(), IsNearZero(m_height) ? nullptr : top.data(), n);
  const double values[6] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  std::copy(values, values + 6, extents);
  return true;
}

bool CPrism::GetPoint(int index, CVector& out) const {
  if (index < 0 || index >= GetVertexCount()) return false;
  out = OwnToWorld(m_points[2 * size_t(index)], m_points[2 * size_t(index) + 1], m_elevation);
  return true;
}

int CPrism::GetNormal(int, CVector& out) const {
  out = m_normal.CopyAsPoint();
  return 1;
}

// ---- Base replacement

void CPrism::SetBasePoints(const double* points, int count) {
  // The source must not point into m_points, since assigning a vector from its own elements is
  // undefined. That is why callers pass a copy. A negative count empties the base.
  m_points.assign(points, points + 2 * std::max(count, 0));
  UpdateBoundingCube();
  if (HasDisplayList()) UpdateDisplayList();
}

// The points are read in the system of the new normal, not the old one. Unlike SetBasePoints, it
// updates the display list without asking whether there is one.
void CPrism::SetParams(const CVector& normal, double elevation, double height, const double* points, int count,
                       std::vector<Stratum> strata) {
  m_normal = normal.CopyAsPoint();
  m_elevation = elevation;
  m_height = height;
  m_points.assign(points, points + 2 * std::max(count, 0));
  m_strata = std::move(strata);
  UpdateBoundingCube();
  UpdateDisplayList();
}

// Sets the fields alone: the box, outlines and display list still describe the old shape until the
// caller updates them.
void CPrism::SetShape(const CVector& normal, double elevation, double height, std::vector<double> points) {
  m_normal = normal.CopyAsPoint();
  m_elevation = elevation;
  m_height = height;
  m_points = std::move(points);
}

// The normal must be set beforehand, since ToOwn projects with it. The points' own z is dropped
// and the elevation stays, so points off the base plane are flattened onto it.
void CPrism::SetFromWorldPoints(const CVector* points, int count) {
  m_points.clear();
  for (int i = 0; i < count; ++i) {
    const CVector own = ToOwn(points[i]);
    m_points.push_back(own.x);
    m_points.push_back(own.y);
  }
  UpdateBoundingCube();
  UpdateDisplayList();
}

int CPrism::SetHeight(double height) {
  m_height = height;
  UpdateBoundingCube();
  return 1;
}

// ---- Transform and vertex edits

int CPrism::Transform(const CMat4x4& m) {
  // The transformed rings are built first, while the old normal, elevation and height still
  // describe the prism; the new ones are then derived from these points.
  const int n = BuildRenderPoints(&m);
  if (n == 0) return 1;
  const CVector* base = m_baseOutline.get();
  const CVector* top = m_topOutline.get();
  CVector normal;
  if (IsNearZero(m_height)) {
    // With no height the rings give no direction, so the normal itself is transformed. Subtracting
    // the image of the origin removes the translation, leaving the rotation and scale.
    normal = m_normal.CopyAsPoint() * m - CVector(0, 0, 0) * m;
  } else {
    // The new height is the transformed length of an upright, so scaling along the normal is
    // included and the result is never negative.
    normal = top[0] - base[0];
    m_height = normal.Length();
  }
  normal.Normalize();
  m_normal = normal.CopyAsPoint();
  const CMat4x4 toOwn = own_system::FromWorld(m_normal);
  std::vector<double> points;
  for (int i = 0; i < n; ++i) {
    const CVector own = base[i].CopyAsPoint() * toOwn;
    points.push_back(own.x);
    points.push_back(own.y);
  }
  m_points = std::move(points);
  // Must come before UpdateBoundingCube, which overwrites the outline that base points to.
  m_elevation = (base[0].CopyAsPoint() * toOwn).z;
  ScaleTextureFactor(CVector(m.m[0][0], m.m[0][1], m.m[0][2]));
  UpdateBoundingCube();
  return 1;
}

int CPrism::MovePoint(const CVector& point, const CVector& target) {
  if (MoveOwnVertex(ToOwn(point), ToOwn(target), false) < 0) return 0;
  UpdateBoundingCube();
  return 1;
}

// Takes own coordinates and moves the first vertex matching in plan, returning its index or -1. At
// base level, elevation 0 and height 3 moved from z 0 to 1 become elevation 1 and height 2, so the
// top stays at 3. With anyLevel, a point at neither level still moves the vertex in plan but
// changes no level. The box is left to the caller.
int CPrism::MoveOwnVertex(const CVector& from, const CVector& to, bool anyLevel) {
  for (int i = 0; i < GetVertexCount(); ++i) {
    double& x = m_points[2 * size_t(i)];
    double& y = m_points[2 * size_t(i) + 1];
    if (!IsWithin(x, from.x, kVertexTolerance) || !IsWithin(y, from.y, kVertexTolerance)) continue;
    const bool atBase = IsWithin(from.z, m_elevation, kEpsilon);
    const bool atTop = !atBase && IsWithin(from.z, m_elevation + m_height, kEpsilon);
    if (!atBase && !atTop && !anyLevel) continue;
    x = to.x;
    y = to.y;
    if (atBase) {
      // The base moves, the top stays.
      m_height += from.z - to.z;
      m_elevation = to.z;
    } else if (atTop) {
      // Here the base stays: moving the top from 3 to 4 takes a height of 3 to 4.
      m_height += to.z - from.z;
    }
    return i;
  }
  return -1;
}

// At least 3 vertices must remain, and the point must match a vertex within kEpsilon at the base
// or top level. RemoveVertex checks neither the count nor the level, so ask here first.
bool CPrism::CanRemoveVertex(const CVector& point) const {
  if (GetVertexCount() <= 3) return false;
  const CVector p = ToOwn(point);
  if (!IsWithin(p.z, m_elevation, kEpsilon) && !IsWithin(p.z, m_elevation + m_height, kEpsilon)) return false;
  for (int i = 0; i < GetVertexCount(); ++i)
    if (IsWithin(m_points[2 * size_t(i)], p.x, kEpsilon) && IsWithin(m_points[2 * size_t(i) + 1], p.y, kEpsilon))
      return true;
  return false;
}

int CPrism::RemoveVertex(const CVector& point) {
  const CVector p = ToOwn(point);
  for (int i = 0; i < GetVertexCount(); ++i) {
    if (!IsWithin(m_points[2 * size_t(i)], p.x, kVertexTolerance) ||
        !IsWithin(m_points[2 * size_t(i) + 1], p.y, kVertexTolerance))
      continue;
    // A vertex takes two consecutive numbers, so both go together. The top needs no edit, being
    // derived from the same vertices.
    m_points.erase(m_points.begin() + 2 * i, m_points.begin() + 2 * i + 2);
    UpdateBoundingCube();
    return i;
  }
  return -1;
}

// Splits the edge that ends at the given vertex. The new midpoint takes that vertex's index, which
// is returned, and the vertex moves one place on. Between (0, 0) and (4, 0), picking the second
// inserts (2, 0) before it.
int CPrism::InsertVertex(const CVector& point) {
  const CVector p = ToOwn(point);
  const int n = GetVertexCount();
  for (int k = 0; k < n; ++k) {
    if (!IsWithin(m_points[2 * size_t(k)], p.x, kVertexTolerance) ||
        !IsWithin(m_points[2 * size_t(k) + 1], p.y, kVertexTolerance))
      continue;
    // For vertex 0 the previous one is the last, so the closing edge is split.
    const size_t before = size_t((k + n - 1) % n);
    const double mx = (m_points[2 * before] + m_points[2 * size_t(k)]) / 2;
    const double my = (m_points[2 * before + 1] + m_points[2 * size_t(k) + 1]) / 2;
    m_points.insert(m_points.begin() + 2 * k, {mx, my});
    UpdateBoundingCube();
    return k;
  }
  UpdateBoundingCube();
  return -1;
}

// ---- Measures

double CPrism::GetBaseArea() const { return base_polygon::Area(m_points); }

double CPrism::GetArea() const { return IsClosed() ? GetBaseArea() : 0; }

// The tilt is the angle away from +Z in radians, given a minus sign when the normal points down. A
// normal with equal x and z and no y has azimuth 0 and tilt pi / 4.
int CPrism::GetOrientation(CVector& normal, double& azimuth, double& tilt) const {
  normal = m_normal;
  // A vertical normal has no horizontal direction to measure, so the azimuth is fixed at pi / 2.
  if (m_normal.IsEqual(CVector(0, 0, 1), kEpsilon)) {
    azimuth = kPi / 2;
    tilt = 0;
    return 1;
  }
  azimuth = std::atan2(m_normal.y, m_normal.x);
  const double fromHorizontal = std::atan2(std::fabs(m_normal.z), std::hypot(m_normal.x, m_normal.y));
  tilt = kPi / 2 - fromHorizontal;
  if (m_normal.z < -kEpsilon) tilt = -tilt;
  return 1;
}

double CPrism::GetVolume() const { return IsClosed() ? m_height * GetBaseArea() : 0; }

double CPrism::GetLength() const { return base_polygon::Perimeter(m_points, IsClosed()); }

// Angles are in radians from +Z, both limits included. Sides of an upright prism lie at pi / 2,
// its top at 0 and its bottom at pi, so a range of 0 to 0.1 gives the top cap alone.
double CPrism::GetFacesAreaByInclination(double low, double high) const {
  const int n = GetVertexCount();
  if (n < 3) return 0;
  const auto within = [&](const CVector& v) {
    const double angle = InclinationOf(v);
    return angle >= low - kEpsilon && angle <= high + kEpsilon;
  };
  double area = 0;
  const double baseArea = GetBaseArea();
  if (within(m_normal.Negated())) area += baseArea;
  if (within(m_normal)) area += baseArea;
  auto [base, top] = ComputeRings(nullptr);
  for (int i = 0; i < n; ++i) {
    const CVector& a = base[size_t(i)];
    const CVector& b = base[size_t((i + 1) % n)];
    // Counter-clockwise about the normal: the outward side normal is the edge times the normal.
    if (within((b - a).CrossProduct(m_normal))) area += a.Distance(b) * std::abs(m_height);
  }
  return area;
}

// An open base is judged by its normal alone, as it encloses no area to check.
bool CPrism::IsDegenerate() const {
  if (IsClosed() && GetVertexCount() < 3) return true;
  if (IsNearZero(m_normal.x) && IsNearZero(m_normal.y) && IsNearZero(m_normal.z)) return true;
  return IsClosed() && IsNearZero(GetBaseArea());
}

// Points on the boundary count as inside, within kEpsilon in height and kVertexTolerance in plan.
// The world box goes first because it is cheap and spares the transform for distant points.
bool CPrism::IsPointInside(const CVector& point) const {
  if (!m_box.ContainsPoint(point)) return false;
  const CVector p = ToOwn(point);
  const double low = std::min(m_elevation, m_elevation + m_height), high = std::max(m_elevation, m_elevation + m_height);
  if (p.z < low - kEpsilon || p.z > high + kEpsilon) return false;
  return IsPointInPolygon2D(p.x, p.y, m_points.data(), GetVertexCount()) ||
         IsPointNearPolyline2D(p.x, p.y, m_points.data(), GetVertexCount(), IsClosed(), kVertexTolerance);
}

// Returns how many points are inside and sorts them into the lists given; either list may be null.
// The lists hold pointers into the caller's vector, so they are valid only while that vector is
// neither changed nor destroyed.
int CPrism::ClassifyPoints(const std::vector<CVector>& points, std::vector<const CVector*>* inside,
                           std::vector<const CVector*>* outside) const {
  const int n = GetVertexCount();
  const bool upright = m_normal.IsEqual(CVector(0, 0, 1), kEpsilon);
  // The matrix is the same for the whole call, so it is computed once instead of through ToOwn for
  // each point.
  const CMat4x4 toOwn = own_system::FromWorld(m_normal);
  const double low = std::min(m_elevation, m_elevation + m_height), high = std::max(m_elevation, m_elevation + m_height);
  // Strictly inside: a coordinate within 1e-8 of a bound is outside.
  const auto between = [](double v, double lo, double hi) { return v > lo + kEpsilon && v < hi - kEpsilon; };
  // The base's own box, widened by the boundary tolerance, turns most outside points away at once.
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int i = 0; i < n; ++i) {
    const double x = m_points[2 * size_t(i)], y = m_points[2 * size_t(i) + 1];
    minX = i ? std::min(minX, x) : x, maxX = i ? std::max(maxX, x) : x;
    minY = i ? std::min(minY, y) : y, maxY = i ? std::max(maxY, y) : y;
  }
  minX -= kVertexTolerance, maxX += kVertexTolerance, minY -= kVertexTolerance, maxY += kVertexTolerance;
  const auto isInside = [&](const CVector& p) {
    double x = p.x, y = p.y;
    // With a normal of +Z the world x and y are used as own coordinates, without a matrix. The
    // height is then checked against the box with a margin of 0.01, while a tilted prism allows
    // kEpsilon.
    if (upright) {
      if (!between(p.x, m_box.m_min.x - 1, m_box.m_max.x + 1) || !between(p.y, m_box.m_min.y - 1, m_box.m_max.y + 1) ||
          !between(p.z, m_box.m_min.z - 0.01, m_box.m_max.z + 0.01))
        return false;
    } else {
      const CVector own = p.CopyAsPoint() * toOwn;
      if (own.z < low - kEpsilon || own.z > high + kEpsilon) return false;
      x = own.x, y = own.y;
    }
    if (x < minX || x > maxX || y < minY || y > maxY) return false;
    // The polygon test alone may put a point lying on an edge on either side, so the boundary is
    // tested as well.
    return IsPointInPolygon2D(x, y, m_points.data(), n) ||
           IsNearBoundary(x, y, m_points.data(), n, IsClosed(), kVertexTolerance);
  };
  int count = 0;
  for (const CVector& p : points) {
    const bool in = isInside(p);
    count += in;
    if (auto* list = in ? inside : outside) list->push_back(&p);
  }
  return count;
}

// A false return from either search means it found a fault and wrote its place to x, y. If both
// do, the crossing edges overwrite the message and point of the repeated vertex. When the result
// is 1, point and message are left untouched.
int CPrism::CheckGeometry(double tolerance, CVector& point, UINT& message) const {
  const int n = GetVertexCount();
  int valid = 1;
  double x = 0, y = 0;
  if (!FindRepeatedPoint2D(m_points.data(), n, tolerance, x, y)) {
    point = OwnToWorld(x, y, m_elevation);
    message = kCoincidentVertices;
    valid = 0;
  }
  if (!FindSelfIntersection2D(m_points.data(), n, tolerance, x, y)) {
    point = OwnToWorld(x, y, m_elevation);
    message = kCrossingEdges;
    valid = 0;
  }
  return valid;
}

int CPrism::CollectReferencePoints(void* context) const {
  // The context must be a CFindRefPoint, since the cast from void* is not checked.
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const int n = GetVertexCount();
  if (n == 0) return 0;
  auto [base, top] = ComputeRings(nullptr);
  finder.TestExtrusion(base.data(), top.data(), n, IsClosed());
  return 1;
}

// Two prisms compare their rings here. For a bar the call is passed on with the roles swapped, so
// a bar must handle a prism itself: handing it back would recurse without end.
int CPrism::CollectPairReferencePoints(void* context, const CEntity& other) const {
  if (const auto* prism = dynamic_cast<const CPrism*>(&other)) {
    const auto [base, top] = ComputeRings(nullptr);
    const auto [otherBase, otherTop] = prism->ComputeRings(nullptr);
    static_cast<CFindRefPoint*>(context)->TestPolylinePairSegments(base.data(), top.data(), GetVertexCount(),
                                                                  IsClosed(), otherBase.data(), otherTop.data(),
                                                                  prism->GetVertexCount(), prism->IsClosed());
  } else if (other.IsBar()) {
    // Bars find their crossings with a prism themselves.
    other.CollectPairReferencePoints(context, *this);
  }
  return 1;
}

namespace {

CString DistanceText(const char* format, double metres) {
  CString text;
  // Metres become millimetres, so 0.0025 enters as 2.5. The cast is needed because Format takes
  // variable arguments and %s expects a plain character pointer, not a string object.
  text.Format(format, static_cast<const char*>(geo::FormatNumber(metres * 1000, 3, 3)));
  return text;
}

}  // namespace

// Returns 1 when there is nothing to report and 0 when a finding was added. A distance is reported
// when it lies within low to high, limits included, so the caller's low decides whether coincident
// vertices are reported.
int CPrism::CheckVertexDistance(const CVector& p, const CVector& q, const CEntity& other, double low, double high,
                                std::vector<DistanceFinding>& findings) const {
  const double distance = p.Distance(q);
  if (distance < low - kEpsilon || distance > high + kEpsilon) return 1;
  findings.push_back({&other, p.CopyAsPoint(), DistanceText("EG04\nVértice a %s mm de otro vértice", distance)});
  return 0;
}

int CPrism::CheckEdgeDistance(const CVector& p, const CVector& a, const CVector& b, const CEntity& other, double low,
                              double high, std::vector<DistanceFinding>& findings) const {
  const CVector edge = b - a;
  const double length = edge.Length();
  // An edge of no length has no direction to project on, so it yields no finding.
  if (IsNearZero(length)) return 1;
  // Where the foot falls along the edge, in model units from a.
  const double along = (p - a).Dot(edge) / length;
  // The foot may fall past either end by half of low. With low 0.01 and an edge of 2, it may lie
  // from -0.005 to 2.005.
  if (along < -low / 2 || along > length + low / 2) return 1;
  const CVector foot = a + edge * (along / length);
  const double distance = p.Distance(foot);
  if (distance < low - kEpsilon || distance > high + kEpsilon) return 1;
  findings.push_back({&other, p.CopyAsPoint(), DistanceText("EG05\nVértice a %s mm de una arista", distance)});
  return 0;
}
