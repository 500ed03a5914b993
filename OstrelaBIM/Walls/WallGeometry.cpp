// The wall's geometry: the solid layout (2n points) and the axis layout (n points) in the render
// arrays, the joins with the walls meeting its ends, face corners, points, box and plane tests.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/Plane.h"

#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

// Joining walls whose directions' cross product is within this are parallel.
constexpr double kJoinParallel = 0.01;
// Degrees between the two walls as seen from the shared point, both directions leading away from
// it: 90 is a square corner and 180 a straight continuation. Outside these limits an end keeps its
// unjoined corners.
constexpr double kMinJoinAngle = 25, kMaxJoinAngle = 175;
constexpr double kCornerParallel = 0.001;
constexpr double kEndPointTolerance = 0.001;

// An infinite line given by two of its points. Moved() shifts both, which keeps the direction and
// gives the opposite face of a wall.
struct CLine2D {
  double ax, ay, bx, by;
  CLine2D Moved(double dx, double dy) const { return {ax + dx, ay + dy, bx + dx, by + dy}; }
};

// The crossing of two infinite lines; false when their directions' cross product is within 0.001.
bool Cross(const CLine2D& a, const CLine2D& b, double& x, double& y) {
  const double dx1 = a.bx - a.ax, dy1 = a.by - a.ay, dx2 = b.bx - b.ax, dy2 = b.by - b.ay;
  const double cross = dx1 * dy2 - dy1 * dx2;
  if (std::fabs(cross) <= kCornerParallel) return false;
  // The parameter along a is not limited to 0..1, so a crossing beyond either point counts. For a
  // from (0,0) to (4,0) and b from (1,-1) to (1,1), cross is 8 and t is 2/8, giving (1,0).
  const double t = ((b.ax - a.ax) * dy2 - (b.ay - a.ay) * dx2) / cross;
  x = a.ax + t * dx1;
  y = a.ay + t * dy1;
  return true;
}

// Scales to length one, but leaves a vector no longer than kEpsilon unchanged, which avoids a
// division by zero.
void UnitOrAsIs(double& x, double& y) {
  const double length = std::hypot(x, y);
  if (length > kEpsilon) x /= length, y /= length;
}

}  // namespace

// ---- Plane coordinates

bool CWall::IsUpright() const { return m_normal.IsEqual(CVector::AxisZ, kEpsilon); }

// Takes model coordinates into the wall's plane, where m_points and m_elevation live. An upright
// wall needs no rotation and gets the matrix as constructed.
CMat4x4 CWall::ToPlaneMatrix() const {
  CMat4x4 m;
  if (!IsUpright()) m.SetRotationToOCS(m_normal);
  return m;
}

// The opposite of ToPlaneMatrix. A null normal gives no direction to rotate by, so it is treated
// like an upright wall.
CMat4x4 CWall::FromPlaneMatrix() const {
  CMat4x4 m;
  if (!IsUpright() && !m_normal.IsNull()) m.SetRotationFromOCS(m_normal);
  return m;
}

// The z argument is measured along the wall's normal, so m_elevation gives the base and
// m_elevation + m_height the top.
CVector CWall::PlaneToModel(double x, double y, double z) const {
  CVector p(x, y, z);
  if (!IsUpright()) p.TransformPoint(FromPlaneMatrix());
  return p;
}

CVector CWall::ModelToPlane(const CVector& point) const {
  CVector p = point.CopyAsPoint();
  if (!IsUpright()) p.TransformPoint(ToPlaneMatrix());
  return p;
}

// ---- Builders

void CWall::AllocateRenderArrays(int count) {
  // Arrays of the right size are kept with their old contents, so a builder has to write the
  // entries it wants valid. The count also tells which layout is present: n for the axis, 2n for
  // the solid, whichever was built last.
  if (count == m_renderPointCount && m_baseOutline && m_topOutline) return;
  FreeRenderArrays();
  m_baseOutline = std::make_unique<CVector[]>(std::size_t(count));
  m_topOutline = std::make_unique<CVector[]>(std::size_t(count));
  m_renderPointCount = count;
}

// Entries 0 to n-1 follow one face line and n to 2n-1 come back along the other, so base point p
// faces entry 2n-1-p. BuildJoins runs last because it overwrites the end corners that
// ComputeWallPoints has set. Without points the result is 0 and the arrays stay untouched.
int CWall::BuildSolid(const CMat4x4* extra) {
  const int n = GetBasePointCount();
  if (n < 1) return 0;
  AllocateRenderArrays(2 * n);
  if (n >= 2)
    ComputeWallPoints(m_points.data(), n, IsClosed() ? 1 : 0, m_normal, m_elevation, m_height, m_thickness,
                      m_eccentricity, m_baseOutline.get(), m_topOutline.get(), extra);
  BuildJoins(extra);
  return 2 * n;
}

int CWall::BuildAxis(const CMat4x4* extra) {
  const int n = GetBasePointCount();
  if (n < 1) return 0;
  AllocateRenderArrays(n);
  CMat4x4 m = FromPlaneMatrix();
  // The order matters: plane to model first, then the caller's matrix.
  if (extra) m *= *extra;
  const bool copy = !extra && IsUpright();
  for (int j = 0; j < n; ++j) {
    CVector bottom(m_points[2 * j], m_points[2 * j + 1], m_elevation);
    CVector top(m_points[2 * j], m_points[2 * j + 1], m_elevation + m_height);
    if (!copy) bottom.TransformPoint(m), top.TransformPoint(m);
    m_baseOutline[j] = bottom;
    m_topOutline[j] = top;
  }
  return n;
}

// The openings are built with the same extra matrix as the wall, so both end up in one coordinate
// system.
int CWall::BuildSolidWithOpenings(const CMat4x4* extra) {
  const int count = BuildSolid(extra);
  for (CWallOpening* opening : m_openings)
    if (opening) opening->BuildSolid(extra);
  return count;
}

int CWall::BuildAxisWithOpenings(const CMat4x4* extra) {
  const int count = BuildAxis(extra);
  for (CWallOpening* opening : m_openings)
    if (opening) opening->BuildAxis(extra);
  return count;
}

void CWall::UpdateBoundingCube() {
  // The solid layout is used so that the box covers the thickness and the fitted corners. A wall
  // without points keeps its former box.
  if (BuildSolid(nullptr) == 0) return;
  if (HasHeight()) m_box.SetFromPoints(m_baseOutline.get(), m_topOutline.get(), m_renderPointCount);
  else m_box.SetFromPoints(m_baseOutline.get(), nullptr, m_renderPointCount);
}

// ---- Joins

int CWall::SharesEndPoint(const CWall& other, int index) const {
  // Any base point of this wall may be asked about, but on the other wall just the first and last
  // count. Differing elevations rule out a contact before the points are compared.
  if (index < 0 || index >= GetBasePointCount() || other.GetBasePointCount() < 1) return 0;
  if (!IsWithin(other.m_elevation, m_elevation, kEpsilon)) return 0;
  const double x = m_points[2 * index], y = m_points[2 * index + 1];
  const int last = other.GetBasePointCount() - 1;
  for (const int k : {0, last})
    if (IsWithin(other.m_points[2 * k], x, kEndPointTolerance) &&
        IsWithin(other.m_points[2 * k + 1], y, kEndPointTolerance))
      return 1;
  return 0;
}

bool CWall::TouchesAtVertex(const CEntity& otherWall, const int* vertex) const {
  // An entity that is not a wall gives a null pointer here and therefore no contact.
  const auto* wall = dynamic_cast<const CWall*>(&otherWall);
  return wall && SharesEndPoint(*wall, *vertex);
}

int CWall::CountAdjacentWalls(const CEntitySet& walls, int, int) const {
  CEntsGroup atStart, atEnd;
  return walls.FindWallsTouching(*this, atStart, atEnd);
}

void CWall::BuildJoins(const CMat4x4* extra) {
  const int n = GetBasePointCount();
  const auto* connections = dynamic_cast<const IWallConnections*>(m_document);
  // A closed wall has no free ends. Without a document that offers IWallConnections the ends keep
  // their unjoined corners.
  if (IsClosed() || n < 2 || !connections) return;
  CEntsGroup atStart, atEnd;
  connections->FindWallConnections(*this, atStart, atEnd);
  CMat4x4 m = FromPlaneMatrix();
  if (extra) m *= *extra;
  CVector first, last;
  GetPoint(0, first);
  GetPoint(n - 1, last);
  auto join = [&](const CEntsGroup& group, const CVector& end, int p, int q, double s1, int u, int v) {
    // An end is fitted only when exactly one wall meets it; with two or more there is no single
    // partner to mitre against.
    const auto* other = group.GetSize() == 1 ? dynamic_cast<const CWall*>(group.GetAt(0)) : nullptr;
    if (!other || other->GetBasePointCount() < 2) return;
    const int m2 = other->GetBasePointCount();
    CVector otherFirst, otherLast;
    other->GetPoint(0, otherFirst);
    other->GetPoint(m2 - 1, otherLast);
    if (end.IsEqual(otherFirst, kEndPointTolerance)) FitEndToWall(*other, p, q, 0, 1, s1, +1, u, v, m);
    else if (end.IsEqual(otherLast, kEndPointTolerance)) FitEndToWall(*other, p, q, m2 - 1, m2 - 2, s1, -1, u, v, m);
  };
  // The last two arguments are the corners to replace on either side of the end. With three base
  // points these are 0 and 5 at the start, 3 and 2 at the end.
  join(atStart, first, 0, 1, +1, 0, 2 * n - 1);
  join(atEnd, last, n - 1, n - 2, -1, n, n - 1);
}

// Mitres one end against the neighbour by crossing their face lines. P and R are the shared point,
// Q and S the next point along each wall; s1 and s2 are +1 where the wall starts at the joint and
// -1 where it ends there. The work is done in this wall's plane, and m then carries the corners to
// the output coordinates.
void CWall::FitEndToWall(const CWall& other, int p, int q, int r, int s, double s1, double s2, int u, int v,
                         const CMat4x4& m) {
  auto own = [&](int k) { return CVector(m_points[2 * k], m_points[2 * k + 1], 0); };
  auto theirs = [&](int k) {
    CVector world;
    other.GetPoint(k, world);
    return ModelToPlane(world);
  };
  const CVector P = own(p), Q = own(q), R = theirs(r), S = theirs(s);
  double d1x = Q.x - P.x, d1y = Q.y - P.y, d2x = S.x - R.x, d2y = S.y - R.y;
  UnitOrAsIs(d1x, d1y);
  UnitOrAsIs(d2x, d2y);
  if (std::fabs(d1x * d2y - d1y * d2x) <= kJoinParallel) return;
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos would return
  // NaN; hence the clamp.
  const double angle = std::acos(std::clamp(d1x * d2x + d1y * d2y, -1.0, 1.0)) * 180 / kPi;
  if (angle < kMinJoinAngle - kEpsilon || angle > kMaxJoinAngle + kEpsilon) return;
  // The sign s1 undoes the reversed direction at the wall's end, so e1 points to the same side of
  // the wall at both ends. For an upright wall along +x that is (0,-1).
  double e1x = s1 * m_normal.z * d1y, e1y = -s1 * m_normal.z * d1x;
  double e2x = s2 * other.m_normal.z * d2y, e2y = -s2 * other.m_normal.z * d2x;
  UnitOrAsIs(e1x, e1y);
  UnitOrAsIs(e2x, e2y);
  // The faces lie at the eccentricity plus and minus half the thickness along e1. With thickness
  // 0.3 and eccentricity 0.05 the start takes 0.2 here, and the second corner's shift of -0.3
  // gives -0.1.
  const double own1 = s1 * m_thickness / 2 + m_eccentricity;
  const double their1 = s2 * other.m_thickness / 2 - other.m_eccentricity;
  const CLine2D ownLine{P.x + e1x * own1, P.y + e1y * own1, Q.x + e1x * own1, Q.y + e1y * own1};
  const CLine2D theirLine{R.x - e2x * their1, R.y - e2y * their1, S.x - e2x * their1, S.y - e2y * their1};
  auto setCorner = [&](const CLine2D& a, const CLine2D& b, int index) {
    double x = 0, y = 0;
    // Lines without a usable crossing leave the corner as ComputeWallPoints made it.
    if (!Cross(a, b, x, y)) return;
    // Never past the next base point: the inner point's offset is the farthest a corner goes.
    double tx = x - a.bx, ty = y - a.by;
    UnitOrAsIs(tx, ty);
    // A unit vector equal to d1 means that the crossing lies beyond Q. If the line ends at x = 5
    // and the crossing is at x = 6, the corner goes back to 5.
    if (IsWithin(tx * d1x + ty * d1y, 1.0, kEpsilon)) x = a.bx, y = a.by;
    m_baseOutline[index] = CVector(x, y, m_elevation) * m;
    m_topOutline[index] = CVector(x, y, m_elevation + m_height) * m;
    m_baseOutline[index].w = m_topOutline[index].w = 1;
  };
  // Two upright walls leave (0,0) along +x and +y, both 0.3 thick and without eccentricity: this
  // call crosses y = -0.15 with x = -0.15, the outer corner. The next one crosses the opposite
  // faces at (0.15, 0.15).
  setCorner(ownLine, theirLine, u);
  const double ownShift = -s1 * m_thickness, theirShift = s2 * other.m_thickness;
  setCorner(ownLine.Moved(e1x * ownShift, e1y * ownShift), theirLine.Moved(e2x * theirShift, e2y * theirShift), v);
}

// ---- Faces, points and measures

int CWall::GetFaceCorners(int panel, bool solid, int& a, int& b, int& c, int& d) const {
  // Corners a and b lie on one face line, c and d opposite b and a. With three points, solid panel
  // 0 gives 0, 1, 4, 5 and closing panel 2 gives 2, 0, 5, 3. In the axis layout both sides
  // coincide.
  const int n = GetBasePointCount();
  const bool closing = panel == n - 1;
  a = panel;
  b = closing ? 0 : panel + 1;
  if (solid) {
    c = closing ? 2 * n - 1 : 2 * n - panel - 2;
    d = closing ? n : 2 * n - panel - 1;
  } else {
    c = b;
    d = panel;
  }
  const int count = m_renderPointCount;
  // Checking against the built count refuses solid indices while the shorter axis layout is in the
  // arrays.
  return panel >= 0 && panel < n && a < count && b < count && c < count && d < count ? 1 : 0;
}

bool CWall::GetPoint(int index, CVector& out) const {
  if (index < 0 || index >= GetBasePointCount()) return false;
  out = PlaneToModel(m_points[2 * index], m_points[2 * index + 1], m_elevation);
  out.w = 1;
  return true;
}

double CWall::GetLength() const {
  double length = 0;
  const int n = GetBasePointCount();
  for (int i = 0; i < GetPanelCount() && n >= 2; ++i) {
    const int j = (i + 1) % n;
    // Lengths can be taken in plane coordinates, since a rotation to the model would not change
    // them.
    length += std::hypot(m_points[2 * j] - m_points[2 * i], m_points[2 * j + 1] - m_points[2 * i + 1]);
  }
  return length;
}

int CWall::GetNormal(int panel, CVector& out) const {
  // A current surface model answers for the whole wall, whatever the panel number.
  if (const CSurface* model = GetCurrentModel()) return model->GetNormal(0, out);
  GetPanelNormal(out, panel);
  return 1;
}

int CWall::IsBaseInPlane(double a, double b, double c, double d) const {
  const double length = std::sqrt(a * a + b * b + c * c);
  if (IsNearZero(length)) return 0;
  const CVector unit(a / length, b / length, c / length);
  // The plane is ax + by + cz + d = 0. For (0, 0, 2, -6) the unit normal is (0,0,1) and the offset
  // 3, so it holds a base at elevation 3. The same plane written the other way round gives -3,
  // which the last test compares with -m_elevation.
  const double offset = -d / length;
  if (unit.IsEqual(m_normal, kEpsilon) && IsWithin(offset, m_elevation, kEndPointTolerance)) return 1;
  return unit.IsEqual(m_normal.Negated(), kEpsilon) && IsWithin(offset, -m_elevation, kEndPointTolerance) ? 1 : 0;
}

double CWall::GetInclination() const {
  if (const CSurface* model = GetCurrentModel()) return model->GetSlope();
  const double lengths = m_normal.Length();
  if (IsNearZero(lengths)) return 0;
  const double cosine = m_normal.z / lengths;
  // Rounding may carry the cosine just outside -1..1, so both ends are answered without acos. The
  // result is in radians.
  if (cosine > 1) return 0;
  if (cosine < -1) return kPi;
  return std::acos(cosine);
}

int CWall::FindRenderVertex(const CVector& point, int& bottom, int& top) const {
  // The base is searched first, so where base and top coincide the base vertex wins. On success
  // just one index is set, and it refers to the layout built last.
  bottom = top = -1;
  for (int i = 0; i < m_renderPointCount; ++i)
    if (m_baseOutline[i].IsEqual(point, kEpsilon)) return bottom = i, 1;
  for (int i = 0; i < m_renderPointCount; ++i)
    if (m_topOutline[i].IsEqual(point, kEpsilon)) return top = i, 1;
  return 0;
}

// ---- Panel faces, levels and extents

int CWall::GetPanelFaceOutline(int panel, double outline[8], CMat4x4& frame) const {
  const int n = GetBasePointCount();
  if (panel < 0 || panel >= n || n < 2) return 0;
  const int next = panel == n - 1 ? 0 : panel + 1;
  const double x0 = m_points[2 * panel], y0 = m_points[2 * panel + 1];
  const double x1 = m_points[2 * next], y1 = m_points[2 * next + 1];
  // The corners run round the face: base start, base end, top end, top start. The frame takes the
  // first as its reference point.
  const CVector corners[] = {PlaneToModel(x0, y0, m_elevation), PlaneToModel(x1, y1, m_elevation),
                             PlaneToModel(x1, y1, m_elevation + m_height), PlaneToModel(x0, y0, m_elevation + m_height)};
  const CVector normal = corners[0].GetNormal(corners[1], corners[2]);
  if (normal.IsNull()) return 0;
  frame.SetWorldToOCS(corners[0], normal);
  for (int k = 0; k < 4; ++k) {
    const CVector p = corners[k].CopyAsPoint() * frame;
    outline[2 * k] = p.x;
    outline[2 * k + 1] = p.y;
  }
  return 1;
}

int CWall::IsPointOnPanelFace(const CVector& point, int panel) const {
  double outline[8];
  CMat4x4 frame;
  if (!GetPanelFaceOutline(panel, outline, frame)) return 0;
  // The point goes through the same frame as the outline, which reduces the question to two
  // dimensions; the second test also accepts points within kEndPointTolerance of the border.
  const CVector p = point.CopyAsPoint() * frame;
  return IsPointInPolygon2D(p.x, p.y, outline, 4) || IsPointNearPolyline2D(p.x, p.y, outline, 4, true, kEndPointTolerance)
             ? 1
             : 0;
}

int CWall::GetPanelPlane(CPlane& out, int panel) const {
  const int n = GetBasePointCount();
  if (panel < 0 || panel >= n || n < 2) return 0;
  const int next = panel == n - 1 ? 0 : panel + 1;
  out.SetFromPoints(PlaneToModel(m_points[2 * panel], m_points[2 * panel + 1], m_elevation),
                    PlaneToModel(m_points[2 * next], m_points[2 * next + 1], m_elevation),
                    PlaneToModel(m_points[2 * next], m_points[2 * next + 1], m_elevation + m_height));
  return 1;
}

double CWall::GetTopValue(const CMat4x4* m) const {
  if (!m || m_points.empty()) return m_elevation;
  double top = -DBL_MAX;
  // Both levels of each point are transformed, because a matrix that tips the wall over, or a
  // negative height, can leave the base edge higher than the top one.
  for (int i = 0; i < GetBasePointCount(); ++i)
    for (const double z : {m_elevation, m_elevation + m_height})
      top = std::max(top, (CVector(m_points[2 * i], m_points[2 * i + 1], z) * *m).z);
  return top;
}

int CWall::FindBuildingStoreys(const double* floors, const double* ceilings, int count, double floorOffset,
                               double ceilingOffset, int flags) const {
  constexpr double kStoreyLevel = 0.01;
  // With bit 1 set only the base level decides: an elevation of 3.005 belongs to a floor at 3.00,
  // one of 3.02 does not. Otherwise the general entity test applies.
  if (!(flags & 1)) return CEntity::FindBuildingStoreys(floors, ceilings, count, floorOffset, ceilingOffset, flags);
  for (int i = 0; i < count; ++i)
    if (IsWithin(m_elevation, floors[i], kStoreyLevel)) return 1;
  return 0;
}

bool CWall::GetExtents(int argument, const CMat4x4& m, double extents[6]) const {
  // The builders fill the render arrays, hence the cast in a const method. Afterwards the arrays
  // hold points transformed by m, so code that needs model coordinates must build again.
  auto* self = const_cast<CWall*>(this);
  if (IsDrawnSolid(DWORD(argument))) {
    if (self->BuildSolid(&m) == 0) return true;
  } else if (self->BuildAxis(&m) == 0) {
    return true;
  }
  // Starting from reversed limits lets the first point set each minimum and maximum. A wall
  // without points has already returned, with extents unwritten.
  for (int k = 0; k < 3; ++k) extents[2 * k] = DBL_MAX, extents[2 * k + 1] = -DBL_MAX;
  const bool withTop = HasHeight();
  for (int i = 0; i < m_renderPointCount; ++i)
    for (const CVector* p : {&m_baseOutline[i], withTop ? &m_topOutline[i] : &m_baseOutline[i]}) {
      const double c[] = {p->x, p->y, p->z};
      for (int k = 0; k < 3; ++k) extents[2 * k] = std::min(extents[2 * k], c[k]), extents[2 * k + 1] = std::max(extents[2 * k + 1], c[k]);
    }
  return true;
}

bool CWall::HitTest(const CVector& point, double tolerance) {
  // The box is a cheap first refusal and has to be current, or a point on the wall would be missed
  // here.
  if (!m_box.ContainsPoint(point)) return false;
  const int n = BuildAxis(nullptr);
  // The point is brought to the base elevation, so a hit anywhere up the wall's height is measured
  // against the base line.
  const CVector at(point.x, point.y, m_elevation);
  for (int i = 0; i < GetDrawnPanelCount(); ++i)
    if (IsPointOnSegmentEx(at, m_baseOutline[i], m_baseOutline[(i + 1) % n], true, tolerance)) return true;
  return false;
}
