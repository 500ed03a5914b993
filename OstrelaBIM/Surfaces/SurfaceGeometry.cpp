// The plane and its frame, measures, contour and shaft edits, containment, render points and
// settings, and the lists of loads and contained entities.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Helpers2D.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

// Slack in model units for point-on-edge tests, for comparing plane offsets in IsInPlane and for
// comparing stored contours in IsSameLocalContour. The other comparisons of lengths use kEpsilon
// or IsNearZero, so the two kinds of test can disagree about the same pair of points.
constexpr double kBorderTolerance = 0.001;

// True for +Z alone: a normal of (0, 0, -1) fails on the z range. The render point builders rely
// on this to skip the matrix product, since plane and world coordinates then coincide.
bool IsUnitUp(const CVector& n) {
  return IsNearZero(n.x) && IsNearZero(n.y) && IsWithinRange(n.z, 0.99999999, 1.00000001, 0.0);
}

// The count is in points, so 2 * count doubles are copied as x, y pairs. The copy lets the caller
// release its own array afterwards; an empty or null input gives null.
std::unique_ptr<double[]> CopyPoints(const double* points, int count) {
  if (!points || count <= 0) return nullptr;
  auto copy = std::make_unique<double[]>(std::size_t(2 * count));
  std::copy(points, points + 2 * count, copy.get());
  return copy;
}

// Compares position by position, so the same outline started at another vertex or listed the other
// way round is different. Neither pointer is checked, which is why callers settle a count of zero
// first.
bool SamePoints(const double* a, const double* b, int count, double tolerance) {
  for (int i = 0; i < 2 * count; ++i)
    if (!IsWithin(a[i], b[i], tolerance)) return false;
  return true;
}

// The angle between the normal and +Z; 0 when it cannot be told.
double AngleToVertical(const CVector& n) {
  const double lengths = n.Length();
  if (IsNearZero(lengths)) return 0.0;
  const double c = n.z / lengths;
  // Rounding can put the ratio slightly beyond 1 or -1, where acos returns NaN; the limits answer
  // those cases directly.
  if (c > 1.0) return 0.0;
  if (c < -1.0) return kPi;
  return std::acos(c);
}

}  // namespace

// ---- Frame

CMat4x4 CSurface::WorldToPlane() const {
  // A rotation without translation: a point on the plane keeps its distance from the origin as
  // local z, and that distance is m_dPlaneD. Points are multiplied on the left, as point * matrix.
  CMat4x4 m;
  m.SetRotationToOCS(m_vNormal);
  return m;
}

CMat4x4 CSurface::PlaneToWorld() const {
  CMat4x4 m;
  m.SetRotationFromOCS(m_vNormal);
  return m;
}

CVector CSurface::ToLocal(const CVector& world) const { return (world.CopyAsPoint() * WorldToPlane()).CopyAsPoint(); }

// Here z is measured along the normal from the world origin, not from the surface, so a point on
// the surface needs m_dPlaneD as its z.
CVector CSurface::ToWorld(double x, double y, double z) const {
  if (IsWorldNormal(m_vNormal)) return CVector(x, y, z);
  return (CVector(x, y, z) * PlaneToWorld()).CopyAsPoint();
}

bool CSurface::IsOnPlane(const CVector& world) const {
  // The plane is held as normal · p = m_dPlaneD, which is a distance because the normal has unit
  // length.
  return IsWithin(m_vNormal.Dot(world), m_dPlaneD, kEpsilon);
}

// ---- Vertices and plane

int CSurface::GetVertexCount() const {
  int count = m_nPoints;
  for (const auto& shaft : m_aShafts) count += shaft->GetCount();
  return count;
}

CShaft* CSurface::GetShaft(int index) const {
  return index >= 0 && index < GetShaftsCount() ? m_aShafts[std::size_t(index)].get() : nullptr;
}

// Indexes run through the contour first and then through the shafts in list order. With 4 contour
// points and shafts of 3 and 4 points, index 8 passes the first shaft (4 to 6) and gives point 1
// of the second. False past the end is what stops loops such as the one in ContainsEntity.
bool CSurface::GetVertex(int index, CVector& out) const {
  if (index < 0) return false;
  if (index < m_nPoints) {
    out = ToWorld(m_pPoints[std::size_t(2 * index)], m_pPoints[std::size_t(2 * index + 1)], m_dPlaneD);
    return true;
  }
  int first = m_nPoints;
  for (const auto& shaft : m_aShafts) {
    if (index < first + shaft->GetCount()) return shaft->GetWorldPoint(m_vNormal, m_dPlaneD, index - first, out);
    first += shaft->GetCount();
  }
  return false;
}

int CSurface::GetNormal(int, CVector& out) const {
  out = m_vNormal;
  return 1;
}

int CSurface::GetPlane(CPlane& out, int) const {
  // CPlane keeps the form ax + by + cz + d = 0, so the offset changes sign on the way out;
  // IsInPlane changes it back.
  out.Set(m_vNormal.x, m_vNormal.y, m_vNormal.z, -m_dPlaneD);
  return 1;
}

bool CSurface::IsSurfaceKind() const { return m_vNormal.IsEqual(CVector(0, 0, 1), kEpsilon); }

int CSurface::IsInPlane(const CPlane& plane) const {
  CVector n(plane.a, plane.b, plane.c);
  const double length = n.Length();
  if (IsNearZero(length)) return 0;
  // The given plane need not be normalized, so its offset is divided by the same length as its
  // normal.
  n = n / length;
  const double e = -plane.d / length;
  if (m_vNormal.IsEqual(n, kEpsilon) && IsWithin(m_dPlaneD, e, kBorderTolerance)) return 1;
  // The same plane may be described from its other side. For (0, 0, -2, 6) the unit normal is (0,
  // 0, -1) and e is -3; a surface with normal +Z and offset 3 fails the first test and matches
  // here.
  return m_vNormal.IsEqual(n.Negated(), kEpsilon) && IsWithin(m_dPlaneD, -e, kBorderTolerance) ? 1 : 0;
}

// ---- Measures

double CSurface::GetPerimeter() const {
  double length = 0;
  for (int i = 0; i < m_nPoints; ++i) {
    // The contour does not repeat its first point, so the modulo supplies the closing edge. With
    // no points the loop does not run and nothing is divided by zero.
    const int j = (i + 1) % m_nPoints;
    length += std::hypot(m_pPoints[std::size_t(2 * j)] - m_pPoints[std::size_t(2 * i)],
                         m_pPoints[std::size_t(2 * j + 1)] - m_pPoints[std::size_t(2 * i + 1)]);
  }
  return length;
}

// Gross area: the shafts are not subtracted, and GetShaftsArea gives their sum separately. The
// absolute value makes the direction of the contour irrelevant.
double CSurface::GetArea() const {
  if (!m_pPoints || m_nPoints < 3) return 0.0;
  return std::fabs(SignedArea2D(m_pPoints.get(), m_nPoints));
}

double CSurface::GetThickness() const {
  // The spread of the three levels in whatever order they come: -0.3, 0 and 0.1 give 0.4.
  return std::max({m_dLevel1, m_dLevel2, m_dLevel3}) - std::min({m_dLevel1, m_dLevel2, m_dLevel3});
}

double CSurface::GetSlope() const { return PlaneSlopeAngle(m_vNormal); }

double CSurface::GetRotationAngle() const { return AngleToVertical(m_vNormal); }

bool CSurface::IsHorizontal() const { return IsUnitUp(m_vNormal); }

double CSurface::GetShaftsArea() const {
  double area = 0;
  for (const auto& shaft : m_aShafts) area += shaft->GetArea();
  return area;
}

bool CSurface::GetShaftArea(int index, double& out) const {
  const CShaft* shaft = GetShaft(index);
  out = shaft ? shaft->GetArea() : 0.0;
  return shaft != nullptr;
}

int CSurface::GetShaftPointCount(int index) const {
  const CShaft* shaft = GetShaft(index);
  return shaft ? shaft->GetCount() : 0;
}

int CSurface::GetShaftPointsArray(int index, CVector* out, int capacity) const {
  const CShaft* shaft = GetShaft(index);
  if (!shaft || !out) return 0;
  // A negative capacity counts as zero, and a short buffer receives the first points that fit.
  const int count = std::min(shaft->GetCount(), std::max(capacity, 0));
  for (int i = 0; i < count; ++i) shaft->GetWorldPoint(m_vNormal, m_dPlaneD, i, out[i]);
  return count;
}

int CSurface::GetShaftPoints(int index, CVector* out) const {
  // The capacity passed is the shaft's own count, so the caller's array must have room for
  // GetShaftPointCount(index) points.
  return GetShaftPointsArray(index, out, GetShaftPointCount(index));
}

int CSurface::GetShaftPoint(int index, int point, CVector& out) const {
  const CShaft* shaft = GetShaft(index);
  return shaft && shaft->GetWorldPoint(m_vNormal, m_dPlaneD, point, out) ? 1 : 0;
}

// ---- Contour

bool CSurface::UpdateContour(const CVector* points, int count) {
  // The coordinates are overwritten in place, so a different number of points is refused before
  // anything changes.
  if (count != m_nPoints) return false;
  CVector n = GetPointsNormal(points, count);
  // Points that define no normal are treated as horizontal, and a downward normal is turned up, so
  // listing the same outline in the opposite direction does not flip the surface.
  if (n.IsNull()) n = CVector(0, 0, 1);
  else if (n.z < -kEpsilon) n = n.Negated();
  m_vNormal = n.CopyAsPoint();
  // Taken after the new normal is stored, because WorldToPlane reads m_vNormal; earlier it would
  // project onto the old plane.
  const CMat4x4 toPlane = WorldToPlane();
  double z = 0;
  for (int i = 0; i < count; ++i) {
    const CVector local = (points[i].CopyAsPoint() * toPlane).CopyAsPoint();
    m_pPoints[std::size_t(2 * i)] = local.x;
    m_pPoints[std::size_t(2 * i + 1)] = local.y;
    // Coplanar points share one local z, so the value left by the last of them serves as the plane
    // offset.
    z = local.z;
  }
  m_dPlaneD = z;
  return true;
}

// Takes plane coordinates and leaves the normal and offset alone. The box is rebuilt from the new
// contour, and the display list is refreshed last so that it sees the finished state.
void CSurface::SetLocalContour(const double* xy, int count) {
  AssignPoint2DArray(m_pPoints, m_nPoints, xy, count);
  DeleteTempPoints();
  UpdateBoundingCube();
  if (HasDisplayList()) UpdateDisplayList();
}

bool CSurface::MoveVertices(const std::vector<std::pair<int, int>>& map, const std::vector<CVector>& points) {
  bool changed = false;
  for (const auto& [vertex, point] : map) {
    // Each pair is a contour vertex and an index into the points. Pairs out of range on either
    // side are skipped, and the rest still apply.
    if (vertex < 0 || vertex >= m_nPoints || point < 0 || point >= int(points.size())) continue;
    const CVector local = ToLocal(points[std::size_t(point)]);
    double* xy = &m_pPoints[std::size_t(2 * vertex)];
    // Local z is ignored, so a vertex moves within the plane and cannot tilt it. Moves below
    // kEpsilon do not count, which spares the rebuild below when nothing really changed.
    if (IsWithin(xy[0], local.x, kEpsilon) && IsWithin(xy[1], local.y, kEpsilon)) continue;
    xy[0] = local.x;
    xy[1] = local.y;
    changed = true;
  }
  if (!changed) return false;
  RegenerateRadiantLayout();
  m_bLinesDirty = 1;
  InvalidateTempPoints();
  UpdateBoundingCube();
  if (HasDisplayList()) UpdateDisplayList();
  return true;
}

void CSurface::DeleteContour() {
  m_pPoints.reset();
  m_nPoints = 0;
}

bool CSurface::IsSameLocalContour(const double* xy, int count) const {
  // The zero count is answered first because the stored array may then be null, as after
  // DeleteContour.
  return count == m_nPoints && (count == 0 || SamePoints(xy, m_pPoints.get(), count, kBorderTolerance));
}

bool CSurface::IsSameContour(const std::vector<CVector>& points) const {
  if (int(points.size()) != m_nPoints) return false;
  for (int i = 0; i < m_nPoints; ++i) {
    // The comparison leaves out local z, so the same outline shifted along the normal still
    // matches.
    const CVector local = ToLocal(points[std::size_t(i)]);
    if (!IsWithin(local.x, m_pPoints[std::size_t(2 * i)], kEpsilon) ||
        !IsWithin(local.y, m_pPoints[std::size_t(2 * i + 1)], kEpsilon))
      return false;
  }
  return true;
}

// ---- Shafts

bool CSurface::AddShaft(const std::vector<CVector>& points) {
  // World points are taken here, plane coordinates in AddShaftFromLocalPoints. Neither checks the
  // outline; RemoveInvalidShafts does that as a separate step.
  m_aShafts.push_back(std::make_unique<CShaft>(m_vNormal, points));
  m_bLinesDirty = 1;
  return true;
}

bool CSurface::AddShaftFromLocalPoints(const double* xy, int count) {
  m_aShafts.push_back(std::make_unique<CShaft>(xy, count));
  m_bLinesDirty = 1;
  return true;
}

void CSurface::DeleteShafts() { m_aShafts.clear(); }

void CSurface::RemoveInvalidShafts() {
  // A shaft goes when it has fewer than 3 points or when one of its vertices lies outside the
  // contour by more than the tolerance; a vertex on the border is accepted. The test looks at
  // vertices, not edges. Erasing destroys the shaft, so pointers obtained from GetShaft must not
  // be kept across this call.
  const auto invalid = [this](const std::unique_ptr<CShaft>& shaft) {
    if (shaft->GetCount() <= 2) return true;
    const double* p = shaft->GetPoints();
    for (int i = 0; i < shaft->GetCount(); ++i) {
      const double x = p[2 * i], y = p[2 * i + 1];
      if (!IsPointInPolygon2D(x, y, m_pPoints.get(), m_nPoints) &&
          !IsPointNearPolyline2D(x, y, m_pPoints.get(), m_nPoints, true, kBorderTolerance))
        return true;
    }
    return false;
  };
  m_aShafts.erase(std::remove_if(m_aShafts.begin(), m_aShafts.end(), invalid), m_aShafts.end());
}

// ---- Containment

bool CSurface::IsInsideOrOnBorder(double x, double y) const {
  return IsInside2D(x, y) || IsOnBorder2D(x, y, kBorderTolerance);
}

bool CSurface::ContainsPoints(const std::vector<CVector>& points) const {
  // An empty list is not contained, so ContainsEntity is false for an entity that yields no
  // vertices.
  if (points.empty()) return false;
  for (const CVector& p : points) {
    // Checked before projecting, since the border test uses x and y alone and would accept a point
    // above or below the surface.
    if (!IsOnPlane(p)) return false;
    const CVector local = ToLocal(p);
    if (!IsInsideOrOnBorder(local.x, local.y)) return false;
  }
  return true;
}

bool CSurface::ContainsEntity(const CEntity& entity) const {
  std::vector<CVector> points;
  CVector p;
  for (int i = 0; entity.GetVertex(i, p); ++i) points.push_back(p);
  return ContainsPoints(points);
}

bool CSurface::ContainsSegment(const CVector& p1, const CVector& p2) const { return ContainsPoints({p1, p2}); }

bool CSurface::SetAxisFromSegment(const CVector& p1, const CVector& p2) {
  if (!ContainsSegment(p1, p2)) return false;
  // The axis is stored in plane coordinates, starting at the first point and directed towards the
  // second. Marking the lines dirty is needed because they follow the axis.
  const CVector a = ToLocal(p1), b = ToLocal(p2);
  CVector direction(b.x - a.x, b.y - a.y, 0);
  direction.Normalize();
  SetAxis(a, direction);
  m_bLinesDirty = 1;
  return true;
}

// ---- Render points

void CSurface::EnsureRenderArrays(int count, bool solid) {
  // The solid outlines and the flat contour have separate arrays and counts, so building one does
  // not disturb the other. Arrays are reused while the count stays the same; a new count replaces
  // them and invalidates pointers to the old ones. New arrays hold no points until a builder fills
  // them.
  if (solid) {
    if (m_renderPointCount != count || !m_baseOutline || !m_topOutline) {
      m_baseOutline = std::make_unique<CVector[]>(std::size_t(count));
      m_topOutline = std::make_unique<CVector[]>(std::size_t(count));
      m_renderPointCount = count;
    }
  } else if (m_contourPointCount != count || !m_contour) {
    m_contour = std::make_unique<CVector[]>(std::size_t(count));
    m_contourPointCount = count;
  }
}

int CSurface::UpdateVertices(const CMat4x4* m) {
  EnsureRenderArrays(m_nPoints, false);
  const bool direct = IsUnitUp(m_vNormal) && !m;
  // With points on the left, the product applies the plane's rotation first and the caller's
  // matrix second; swapping the factors would transform plane coordinates as if they were world
  // ones.
  const CMat4x4 w = m ? PlaneToWorld() * *m : PlaneToWorld();
  for (int i = 0; i < m_nPoints; ++i) {
    const CVector p(m_pPoints[std::size_t(2 * i)], m_pPoints[std::size_t(2 * i + 1)], m_dPlaneD);
    m_contour[std::size_t(i)] = direct ? p : (p * w).CopyAsPoint();
  }
  return m_nPoints;
}

std::pair<double, double> CSurface::SolidLevels() const {
  // Puts the lower level first so that the base outline lies under the top: levels 0.2 and -0.1
  // give (-0.1, 0.2). Levels within kEpsilon of each other keep their order, and m_dLevel3 takes
  // no part.
  return !IsWithin(m_dLevel1, m_dLevel2, kEpsilon) && m_dLevel1 > m_dLevel2 ? std::pair(m_dLevel2, m_dLevel1)
                                                                          : std::pair(m_dLevel1, m_dLevel2);
}

int CSurface::BuildRenderPoints(const CMat4x4* m) {
  EnsureRenderArrays(m_nPoints, true);
  // This rewrites the stored contour, not a copy, so vertex indexes taken before the call may name
  // other vertices after it.
  if (!Is2DPolygonCounterClockwise(m_pPoints.get(), m_nPoints)) Reverse2DPointArray(m_pPoints.get(), m_nPoints);
  const auto [lo, hi] = SolidLevels();
  const bool direct = IsUnitUp(m_vNormal) && !m;
  const CMat4x4 w = m ? PlaneToWorld() * *m : PlaneToWorld();
  for (int i = 0; i < m_nPoints; ++i) {
    const double x = m_pPoints[std::size_t(2 * i)], y = m_pPoints[std::size_t(2 * i + 1)];
    // Levels are offsets along the normal from the plane: with the plane at 3 and levels -0.3 and
    // 0, the base lies at 2.7 and the top at 3.
    const CVector base(x, y, m_dPlaneD + lo), top(x, y, m_dPlaneD + hi);
    m_baseOutline[std::size_t(i)] = direct ? base : (base * w).CopyAsPoint();
    m_topOutline[std::size_t(i)] = direct ? top : (top * w).CopyAsPoint();
  }
  return m_nPoints;
}

int CSurface::UpdateVerticesWithHoles(const CMat4x4* m) {
  const int count = UpdateVertices(m);
  // Shafts and linked contained entities go through the same matrix as the contour, otherwise
  // holes and contents would be drawn away from their surface.
  for (const auto& shaft : m_aShafts) shaft->ComputePlanePoints(m_vNormal, m_dPlaneD, m);
  for (CEntity* contained : m_aContained)
    if (contained) contained->BuildRenderArraysThrough(m);
  return count;
}

int CSurface::UpdateSolidArrays(const CMat4x4* m) {
  const int count = BuildRenderPoints(m);
  for (const auto& shaft : m_aShafts) shaft->ComputePrismPoints(m_vNormal, m, m_dLevel1, m_dLevel2, m_dPlaneD);
  for (CEntity* contained : m_aContained)
    if (contained) contained->BuildRenderArraysThrough(m);
  return count;
}

// From the solid render points, which also turn the stored contour counter-clockwise.
void CSurface::UpdateBoundingCube() {
  if (m_nPoints <= 0) {
    m_box.SetEmpty();
    return;
  }
  // Without a matrix the points are in world coordinates, as the box needs. They replace any solid
  // points built earlier through a matrix.
  const int n = BuildRenderPoints(nullptr);
  m_box.SetFromPoints(m_baseOutline.get(), m_topOutline.get(), n);
}

// ---- Render settings

int CSurface::SetRenderInfo(const SurfaceRenderInfo& info) {
  // Must run before the fields below are overwritten, since it compares the incoming spacing and
  // offset with the stored ones. An empty first rib list also asks for a rebuild, and a flag
  // already set stays set.
  if (!m_bLinesDirty) {
    const bool sameLines = IsWithin(info.fh[3], m_dSpacing1, kEpsilon) && IsWithin(info.fh[3], m_dSpacing2, kEpsilon) &&
                           IsWithin(info.fh[4], m_dOffset1, kEpsilon) && IsWithin(info.fh[4], m_dOffset2, kEpsilon) &&
                           !m_aLines[kRibLines1].empty();
    if (!sameLines) m_bLinesDirty = 1;
  }
  // Clearing first leaves the counts at zero when the info brings no polylines. It also frees the
  // stored arrays, so the info must not point into them.
  DeleteRenderPolylines();
  if (info.nL1Pts > 0 && info.pL1Pts) {
    m_nRenderPts1 = info.nL1Pts;
    m_pRenderPts1 = CopyPoints(info.pL1Pts, info.nL1Pts);
  }
  if (info.nL2Pts > 0 && info.pL2Pts) {
    m_nRenderPts2 = info.nL2Pts;
    m_pRenderPts2 = CopyPoints(info.pL2Pts, info.nL2Pts);
  }
  // Evaluated before the levels are stored; afterwards the comparison would find no difference and
  // the box would keep its old height.
  const bool levelsChanged = !IsWithin(m_dLevel1, info.fh[0], kEpsilon) || !IsWithin(m_dLevel2, info.fh[1], kEpsilon) ||
                             !IsWithin(m_dLevel3, info.fh[2], kEpsilon);
  m_dLevel1 = info.fh[0];
  m_dLevel2 = info.fh[1];
  m_dLevel3 = info.fh[2];
  m_nRenderFlags = info.nRFlags;
  m_dSpacing1 = m_dSpacing2 = info.fh[3];
  // The offset counts when the lowest flag bit is set: with fh[4] at 0.5, flags 1 store 0.5 and
  // flags 2 store 0.
  m_dOffset1 = m_dOffset2 = (info.nRFlags & 1) ? info.fh[4] : 0.0;
  m_nRenderColors = {info.nRC[0], info.nRC[1], info.nRC[2], 251};
  if (levelsChanged) UpdateBoundingCube();
  return 1;
}

bool CSurface::IsSameRenderInfo(const SurfaceRenderInfo& info) const {
  const auto same = [](double a, double b) { return IsWithin(a, b, kEpsilon); };
  if (!same(info.fh[0], m_dLevel1) || !same(info.fh[1], m_dLevel2) || !same(info.fh[2], m_dLevel3)) return false;
  if (!same(info.fh[3], m_dSpacing1) || !same(info.fh[3], m_dSpacing2)) return false;
  if (!same(info.fh[4], m_dOffset1) || !same(info.fh[4], m_dOffset2)) return false;
  for (int i = 0; i < 3; ++i)
    if (info.nRC[i] != m_nRenderColors[std::size_t(i)]) return false;
  if (info.nRFlags != m_nRenderFlags) return false;
  // Negative counts are read as zero, matching the zero SetRenderInfo leaves in that case.
  // Differing counts end the test before any points are compared.
  const int n1 = std::max(info.nL1Pts, 0), n2 = std::max(info.nL2Pts, 0);
  if (n1 != m_nRenderPts1 || n2 != m_nRenderPts2) return false;
  return (n1 == 0 || SamePoints(info.pL1Pts, m_pRenderPts1.get(), n1, kEpsilon)) &&
         (n2 == 0 || SamePoints(info.pL2Pts, m_pRenderPts2.get(), n2, kEpsilon));
}

bool CSurface::IsRenderable() const {
  // One nonzero level or one polyline is enough; spacing, offset and colours do not matter.
  return !(IsNearZero(m_dLevel1) && IsNearZero(m_dLevel2) && IsNearZero(m_dLevel3) && m_nRenderPts1 <= 0 &&
           m_nRenderPts2 <= 0);
}

int CSurface::ClearRenderInfo() {
  m_nRenderColors.fill(m_color);
  m_dLevel1 = m_dLevel2 = m_dLevel3 = 0;
  m_dSpacing1 = m_dSpacing2 = m_dOffset1 = m_dOffset2 = 0;
  DeleteRenderPolylines();
  DeleteTempPoints();
  DeleteAllLines();
  return 1;
}

void CSurface::DeleteRenderPolylines() {
  m_pRenderPts1.reset();
  m_pRenderPts2.reset();
  m_nRenderPts1 = m_nRenderPts2 = 0;
}

// Stores the values without refreshing the box, unlike SetRenderInfo, so the box keeps the old
// heights until UpdateBoundingCube runs.
void CSurface::SetRenderLevels(double l1, double l2, double l3) {
  m_dLevel1 = l1;
  m_dLevel2 = l2;
  m_dLevel3 = l3;
}

void CSurface::SetRenderColors(short c1, short c2, short c3) {
  m_nRenderColors[0] = c1;
  m_nRenderColors[1] = c2;
  m_nRenderColors[2] = c3;
}

void CSurface::SetColor(short color) {
  CEntity::SetColor(color);
  // Render colours follow the entity colour while no render settings are in force; otherwise those
  // already set are kept.
  if (!IsRenderable() && m_nRenderFlags == 0) m_nRenderColors.fill(color);
}

void CSurface::SetFlags(DWORD mask, bool on) {
  // Compared before the base class applies the change, when TestFlags still gives the old state.
  // Setting a bit to the value it already has leaves the lines valid.
  for (DWORD bit : {kTwoWayLines, kCarriedByElements})
    if ((mask & bit) && TestFlags(bit) != on) m_bLinesDirty = 1;
  CEntity::SetFlags(mask, on);
}

// ---- Waffle slab

bool CSurface::IsSameReticularParams(const SurfaceReticularParams& p) const {
  return IsWithin(p.dVal, m_reticular.dVal, kEpsilon) && IsWithin(p.dLadoMedD, m_reticular.dLadoMedD, kEpsilon) &&
         IsWithin(p.dLadoMedP, m_reticular.dLadoMedP, kEpsilon) && p.bUsrArmPunz == m_reticular.bUsrArmPunz &&
         p.bSimAbaco == m_reticular.bSimAbaco;
}

void CSurface::SetReticularParams(const SurfaceReticularParams& params) {
  m_reticular = params;
  m_bLinesDirty = 1;
}

// ---- Surface loads and contained entities

bool CSurface::AddSurfaceLoad(CEntity* load) {
  // The cast also turns a null load into a refusal. A load already listed returns true without
  // being added twice.
  auto* surfaceLoad = dynamic_cast<CSLoad*>(load);
  if (!surfaceLoad) return false;
  if (FindSurfaceLoad(load->GetHandle()) < 0) {
    m_aLoadHandles.push_back(load->GetHandle());
    m_aLoads.push_back(surfaceLoad);
  }
  return true;
}

// Records the handle alone; the pointer is filled in by RelinkSurfaceLoads once the entity can be
// found.
void CSurface::AddSurfaceLoad(int loadHandle) {
  if (FindSurfaceLoad(loadHandle) < 0) m_aLoadHandles.push_back(loadHandle);
}

int CSurface::FindSurfaceLoad(int handle) const {
  const auto found = std::find(m_aLoadHandles.begin(), m_aLoadHandles.end(), handle);
  return found == m_aLoadHandles.end() ? -1 : int(found - m_aLoadHandles.begin());
}

bool CSurface::AcceptsLoad(const CEntity* load) const {
  const auto* surfaceLoad = dynamic_cast<const CSLoad*>(load);
  return surfaceLoad && surfaceLoad->GetSurfaceHandle() == GetHandle();
}

bool CSurface::RemoveSurfaceLoad(int handle) {
  const int index = FindSurfaceLoad(handle);
  if (index < 0) return false;
  m_aLoadHandles.erase(m_aLoadHandles.begin() + index);
  if (index < int(m_aLoads.size())) m_aLoads.erase(m_aLoads.begin() + index);
  return true;
}

void CSurface::ClearSurfaceLoads() {
  m_aLoadHandles.clear();
  m_aLoads.clear();
}

// Rebuilds handles and pointers together, so equal positions name the same load again. A handle
// that finds no load, or a load belonging to another surface, is dropped for good: {7, 9, 12} with
// 9 missing becomes {7, 12}. The loads must therefore be reachable through the finder before this
// runs.
void CSurface::RelinkSurfaceLoads(const IEntityFinder& layers) {
  std::vector<int> kept;
  m_aLoads.clear();
  for (int handle : m_aLoadHandles) {
    auto* load = dynamic_cast<CSLoad*>(layers.FindEntity(handle));
    if (!load || load->GetSurfaceHandle() != m_handle) continue;
    load->SetSurface(this);
    m_aLoads.push_back(load);
    kept.push_back(handle);
  }
  m_aLoadHandles = std::move(kept);
}

bool CSurface::AddContained(CEntity* entity) {
  // Entities that are not of a contained kind are refused, while one already present counts as
  // success and changes nothing.
  if (!entity || !entity->IsSurfaceContained()) return false;
  if (FindContained(entity->GetHandle()) >= 0) return true;
  m_aContainedHandles.push_back(entity->GetHandle());
  m_aContained.push_back(entity);
  m_bLinesDirty = 1;
  return true;
}

int CSurface::FindContained(int handle) const {
  const auto found = std::find(m_aContainedHandles.begin(), m_aContainedHandles.end(), handle);
  return found == m_aContainedHandles.end() ? -1 : int(found - m_aContainedHandles.begin());
}

bool CSurface::RemoveContained(int handle) {
  const int index = FindContained(handle);
  if (index < 0) return false;
  m_aContainedHandles.erase(m_aContainedHandles.begin() + index);
  // The list does not own its entities, so erasing drops the pointer and leaves the entity alive.
  if (index < int(m_aContained.size())) m_aContained.erase(m_aContained.begin() + index);
  m_bLinesDirty = 1;
  if (HasDisplayList()) UpdateDisplayList();
  return true;
}

void CSurface::RemoveContainedPointer(const CEntity* entity) {
  // Matches by address without reading the entity. Its handle stays in the list, so a later
  // RelinkContained can restore the link.
  std::replace(m_aContained.begin(), m_aContained.end(), const_cast<CEntity*>(entity), static_cast<CEntity*>(nullptr));
  std::erase(m_aContained, nullptr);
}

void CSurface::ClearContained() {
  m_aContainedHandles.clear();
  m_aContained.clear();
}

void CSurface::RelinkContained(const IEntityFinder& layers) {
  std::vector<int> kept;
  m_aContained.clear();
  for (int handle : m_aContainedHandles) {
    CEntity* entity = layers.FindEntity(handle);
    // The entity must name this surface as its container; a handle whose entity now belongs
    // elsewhere is removed from the list.
    if (!entity || !entity->IsSurfaceContained() || entity->GetContainerHandle() != m_handle) continue;
    m_aContained.push_back(entity);
    kept.push_back(handle);
  }
  m_aContainedHandles = std::move(kept);
}

int CSurface::UpdateRelationships(const IEntityFinder& layers) {
  RelinkSurfaceLoads(layers);
  RelinkContained(layers);
  return 1;
}

int CSurface::GetLinkedHandles(std::vector<int>& out) const {
  out.insert(out.end(), m_aContainedHandles.begin(), m_aContainedHandles.end());
  out.insert(out.end(), m_aLoadHandles.begin(), m_aLoadHandles.end());
  // The result is the size of the whole vector, including handles the caller had already put
  // there.
  return int(out.size());
}

int CSurface::RemapHandles(const std::map<int, int>& handles) {
  // Each handle is translated once: with 5 to 8 and 8 to 11 in the map, 5 becomes 8 and not 11.
  // Handles absent from the map stay as they are.
  for (auto* list : {&m_aLoadHandles, &m_aContainedHandles})
    for (int& handle : *list)
      if (const auto found = handles.find(handle); found != handles.end()) handle = found->second;
  // The pointers may still refer to the entities under the old handles, so they are dropped;
  // UpdateRelationships must run to fill them again.
  m_aLoads.clear();
  m_aContained.clear();
  return 1;
}
