/*
 * Keeps a plane as a unit normal, an offset and the equation m_plane, together with a grid laid
 * out in that plane, and turns points into grid coordinates and back. UpdateMatrices derives the
 * matrices from the normal, the reference point and the grid's origin and rotation, so it must run
 * after a change to those and before a matrix is read. The offset is not in the matrices: it
 * enters as the grid's z through GridZ. Setters finish with RebuildGridListIfShown because the
 * display list has the matrices, steps and height compiled into it. Points are row vectors, so
 * products apply from left to right.
 */
#include "OstrelaBIM/Render/WorkPlane.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/WorkPlaneDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Messages.h"

// The schema number is 0; record layouts are told apart by the version that Serialize writes after
// the mode.
IMPLEMENT_SERIAL(CWorkPlane, CObject, 0)

namespace {

void SetFlag(DWORD& flags, DWORD bit, bool on) { flags = on ? flags | bit : flags & ~bit; }

// Keyboard steps: fine with Shift, coarse with Ctrl.
double ArrowKeyScale() {
  // A negative state means the key is down. Shift is tested first and wins when both are held.
  if (GetKeyState(VK_SHIFT) < 0) return 0.1;
  if (GetKeyState(VK_CONTROL) < 0) return 2;
  return 1;
}

// The plane (normal, -offset).
void SetPlaneFromNormal(double plane[4], const CVector& normal, double offset) {
  plane[0] = normal.x;
  plane[1] = normal.y;
  plane[2] = normal.z;
  // Points p of the plane satisfy normal . p = offset: normal (0, 0, 1) with offset 3 gives (0, 0,
  // 1, -3), the plane z = 3.
  plane[3] = -offset;
}

}  // namespace

// Field order is the file format, so the storing and loading branches must change together. The
// equation and the matrices are not stored but derived at the end of loading.
void CWorkPlane::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_mode << short(1);
    m_normal.Serialize(ar);
    ar << m_offset << BYTE(m_flags & kGridShown ? 1 : 0) << BYTE(m_flags & kSnapToGrid ? 1 : 0) << BYTE(0);
    // Rotation and Z step follow the sizes because a version 0 record ends with the sizes; both
    // old versions can then share the first reads.
    ar << m_originX << m_originY << m_stepX << m_stepY << m_sizeX << m_sizeY << m_rotation << m_stepZ;
    ar << BYTE(m_flags & kOrtho ? 1 : 0) << BYTE(m_flags & kStepIncrements ? 1 : 0)
       << BYTE(m_flags & kLeaveVertically ? 1 : 0);
    return;
  }
  short version = 0;
  ar >> m_mode >> version;
  // Later records hold the flags as one word and put the rotation before the steps, so the reads
  // cannot be shared with the older layout.
  if (version > 1) {
    DWORD flags = 0;
    ar >> m_normal.x >> m_normal.y >> m_normal.z >> m_offset >> flags;
    m_flags = flags;
    ar >> m_originX >> m_originY >> m_rotation >> m_stepX >> m_stepY >> m_stepZ >> m_sizeX >> m_sizeY;
  } else {
    m_normal.Serialize(ar);
    BYTE shown = 0, snap = 0, ignored = 0;
    ar >> m_offset >> shown >> snap >> ignored;
    // Just the value 1 shows the grid, while any nonzero byte turns the other flags on.
    SetFlag(m_flags, kGridShown, shown == 1);
    SetFlag(m_flags, kSnapToGrid, snap != 0);
    ar >> m_originX >> m_originY >> m_stepX >> m_stepY >> m_sizeX >> m_sizeY;
    if (version == 1) {
      BYTE ortho = 0, increments = 0, vertical = 0;
      ar >> m_rotation >> m_stepZ >> ortho >> increments >> vertical;
      SetFlag(m_flags, kOrtho, ortho != 0);
      SetFlag(m_flags, kStepIncrements, increments != 0);
      SetFlag(m_flags, kLeaveVertically, vertical != 0);
    } else {
      // Version 0 has none of these values: the grid is unturned, the Z step copies the X step and
      // distances are rounded to steps.
      m_rotation = 0;
      m_stepZ = m_stepX;
      m_flags = (m_flags & ~(kOrtho | kLeaveVertically)) | kStepIncrements;
    }
    // Versions 0 and 1 have no byte for this flag, so a value left in the object must not survive
    // the load.
    m_flags &= ~kProjectPoints;
  }
  SetPlaneFromNormal(m_plane, m_normal, m_offset);
  UpdateMatrices();
}

// The origin is in plane coordinates, so it is subtracted before the turn by -rotation. With
// origin (1, 0) and rotation 90 degrees, plane point (1, 2) becomes (0, 2), then grid point (2,
// 0).
void CWorkPlane::UpdateMatrices() {
  m_worldToPlane.SetWorldToOCS(m_referencePoint, m_normal);
  m_gridTranslation.SetIdentity();
  if (!IsNearZero(m_originX) || !IsNearZero(m_originY)) {
    m_gridTranslation.m[3][0] = -m_originX;
    m_gridTranslation.m[3][1] = -m_originY;
  }
  m_gridRotation.SetIdentity();
  if (!IsNearZero(m_rotation)) m_gridRotation.SetRotationZ(-m_rotation);
  m_worldToGrid = m_worldToPlane * m_gridTranslation * m_gridRotation;
  m_gridToWorld = m_worldToGrid.GetInverse();
}

// The sign counts: (0, 0, -1) is custom, 6, not 0.
short ClassifyWorkPlaneNormal(const CVector& normal) {
  auto is = [&](double x, double y, double z) {
    return IsWithin(normal.x, x, kEpsilon) && IsWithin(normal.y, y, kEpsilon) && IsWithin(normal.z, z, kEpsilon);
  };
  if (is(0, 0, 1)) return 0;
  if (is(0, 1, 0)) return 1;
  if (is(1, 0, 0)) return 2;
  return 6;
}

// Steps of the size, rounded down and raised to an even count so that the origin is a node.
double CWorkPlane::GridIntervals(double size, double step) {
  // Size 5 with step 1 gives 5, raised to 6: seven nodes from -3 to 3. A negative size gives 0
  // intervals, a single node at the origin.
  const double n = std::max(0.0, std::floor(size / step));
  return std::fmod(n, 2) ? n + 1 : n;
}

bool CWorkPlane::IsGridUsable() const {
  // Written as !(step > kEpsilon) so that a NaN step is refused too.
  if (!(m_stepX > kEpsilon) || !(m_stepY > kEpsilon) || !std::isfinite(m_sizeX) || !std::isfinite(m_sizeY)) return false;
  // Counted in doubles, so a huge size over a tiny step cannot overflow before the comparison. The
  // default 25 by 0.2 has 127 x 127 = 16129 nodes.
  return (GridIntervals(m_sizeX, m_stepX) + 1) * (GridIntervals(m_sizeY, m_stepY) + 1) <= kMostGridNodes;
}

// Each node from its index, not by adding the step again and again: the sum's error would put a
// node beside the axis or one past the end.
std::vector<float> CWorkPlane::GridLine(double size, double step) const {
  std::vector<float> nodes;
  if (!IsGridUsable()) return nodes;
  // The count fits an int because IsGridUsable has bounded it. Being even, it puts coordinate 0
  // exactly at the middle index, which BuildGridList relies on to find the axes.
  const int n = int(GridIntervals(size, step));
  nodes.reserve(std::size_t(n) + 1);
  for (int i = 0; i <= n; ++i) nodes.push_back(float((i - n / 2) * step));
  return nodes;
}

double CWorkPlane::GridZ() const {
  // The signed distance along the unit normal from the reference point to the plane. With the
  // reference at the world origin and the plane z = 3 it is -(0 - 3) = 3.
  return -(m_plane[0] * m_referencePoint.x + m_plane[1] * m_referencePoint.y + m_plane[2] * m_referencePoint.z + m_plane[3]);
}

// An unusable grid still gets a list compiled, one without points, which replaces the earlier
// drawing.
void CWorkPlane::BuildGridList() {
  if (!m_gridList) return;
  // Callers may have changed the plane or the grid without refreshing the matrices.
  UpdateMatrices();
  const std::vector<float> xs = GridLineX(), ys = GridLineY();
  const float z = float(GridZ());
  GLfloat clear[4] = {0, 0, 0, 0};
  // Read at once rather than compiled, so the node colour is fixed here; a new clear colour shows
  // in the nodes after the next build.
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  glNewList(m_gridList, GL_COMPILE);
  // The transform bit covers the clip planes and the matrix mode, the point bit the size and
  // smoothing. The pop at the end gives all of them back to whoever calls the list.
  glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_TRANSFORM_BIT);
  const GLdouble none[4] = {0, 0, 0, 0};
  // Clipping set by the caller must not cut the grid.
  for (GLenum plane = GL_CLIP_PLANE0; plane <= GL_CLIP_PLANE5; ++plane) {
    glClipPlane(plane, none);
    glDisable(plane);
  }
  glEnable(GL_POINT_SMOOTH);
  glPointSize(2);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // From here vertices are in grid coordinates, with the axes through 0.
  glMultMatrixd(&m_gridToWorld.m[0][0]);
  glBegin(GL_POINTS);
  glColor3f(1, 0, 0);
  for (float x : xs) glVertex3f(x, 0, z);
  glColor3f(0, 0.5f, 0);
  for (float y : ys) glVertex3f(0, y, z);
  glEnd();
  glColor4f(1 - clear[0], 1 - clear[1], 1 - clear[2], 1 - clear[3]);
  glDisable(GL_POINT_SMOOTH);
  glPointSize(1);
  glBegin(GL_POINTS);
  // Skips the middle row and column, already drawn in the axis colours: of 7 nodes, index 3 gives
  // 2 * 3 + 1 = 7.
  for (std::size_t i = 0; i < xs.size(); ++i)
    for (std::size_t j = 0; j < ys.size(); ++j)
      if (2 * i + 1 != xs.size() && 2 * j + 1 != ys.size()) glVertex3f(xs[i], ys[j], z);
  glEnd();
  glPopMatrix();
  glPopAttrib();
  glEndList();
}

void CWorkPlane::RebuildGridListIfShown() {
  // While the grid is hidden the list keeps its old contents, so code that sets kGridShown must
  // build it afterwards.
  if (m_flags & kGridShown) BuildGridList();
}

void CWorkPlane::SetPlane(double a, double b, double c, double d) {
  CVector normal(a, b, c);
  const double length = normal.Length();
  if (!IsNearZero(length)) normal = normal * (1 / length);
  m_normal = normal;
  m_mode = ClassifyWorkPlaneNormal(normal);
  // The distance is scaled with the normal: (0, 0, 2, -6) becomes normal (0, 0, 1), offset 3 and
  // equation (0, 0, 1, -3). A null normal skips the division and leaves d unscaled.
  m_offset = IsNearZero(length) ? 0 : -d / length;
  m_plane[0] = normal.x;
  m_plane[1] = normal.y;
  m_plane[2] = normal.z;
  m_plane[3] = IsNearZero(length) ? d : d / length;
  RebuildGridListIfShown();
}

bool CWorkPlane::SnapPoint(CVector& point) {
  if (!IsGridUsable()) return false;
  UpdateMatrices();
  CVector grid = point * m_worldToGrid;
  // Adding half a step before the floor rounds to the nearest node, also below zero: with step
  // 0.2, 0.31 goes to 0.4 and -0.31 to -0.4. The drawn size sets no limit, so nodes beyond the
  // grid's edge are snapped to as well.
  grid.x = std::floor((grid.x + m_stepX / 2) / m_stepX) * m_stepX;
  grid.y = std::floor((grid.y + m_stepY / 2) / m_stepY) * m_stepY;
  grid.z = GridZ();
  point = grid * m_gridToWorld;
  return true;
}

bool CWorkPlane::SnapToGrid(POINT& windowPoint, CVector& point) {
  // The usability test comes first so that the point is not replaced by a pick when no snap can
  // follow.
  if (!IsGridUsable() || !point.PickOnPlane(windowPoint.x, windowPoint.y, m_plane) || !SnapPoint(point)) return false;
  ProjectToWindow(point.x, point.y, point.z, windowPoint);
  return true;
}

// The result is a displacement, not a position. With step 0.2, right moves 0.2 along the grid's X
// axis, 0.02 with Shift and 0.4 with Ctrl; the page keys follow the normal, and other keys give a
// null vector.
CVector CWorkPlane::GetArrowKeyStep(UINT key) const {
  CVector step;
  switch (key) {
    case VK_RIGHT: step = CVector(m_stepX, 0, 0); break;
    case VK_LEFT: step = CVector(-m_stepX, 0, 0); break;
    case VK_UP: step = CVector(0, m_stepY, 0); break;
    case VK_DOWN: step = CVector(0, -m_stepY, 0); break;
    case VK_PRIOR: return m_normal * (m_stepZ * ArrowKeyScale());
    case VK_NEXT: return m_normal * (-m_stepZ * ArrowKeyScale());
    default: return CVector();
  }
  // Along the grid's axes: their images less the image of the grid's origin.
  const CVector origin = CVector() * m_gridToWorld;
  return (step * m_gridToWorld - origin) * ArrowKeyScale();
}

void CWorkPlane::Copy(const CWorkPlane& other) {
  m_mode = other.m_mode;
  m_normal = other.m_normal;
  m_offset = other.m_offset;
  std::copy(std::begin(other.m_plane), std::end(other.m_plane), m_plane);
  // Both planes now name the same display list, so building it from either one replaces the
  // drawing of both. The matrices still describe the earlier plane until UpdateMatrices runs.
  m_gridList = other.m_gridList;
  m_flags = other.m_flags;
  m_originX = other.m_originX;
  m_originY = other.m_originY;
  m_rotation = other.m_rotation;
  m_stepX = other.m_stepX;
  m_stepY = other.m_stepY;
  m_stepZ = other.m_stepZ;
  m_sizeX = other.m_sizeX;
  m_sizeY = other.m_sizeY;
}

void CWorkPlane::ExchangeDialogData(CWorkPlaneDialog& dialog, bool toDialog) {
  constexpr double kDegrees = 180 / 3.14159265358979323846;
  if (toDialog) {
    dialog.m_mode = m_mode;
    dialog.m_a = m_normal.x;
    dialog.m_b = m_normal.y;
    dialog.m_c = m_normal.z;
    // On the way back the offset is taken from m_distance; m_d is not read.
    dialog.m_d = -m_offset;
    dialog.m_distance = m_offset;
    dialog.m_originX = m_originX;
    dialog.m_originY = m_originY;
    dialog.m_rotationDegrees = m_rotation * kDegrees;
    dialog.m_stepX = m_stepX;
    dialog.m_stepY = m_stepY;
    dialog.m_stepZ = m_stepZ;
    dialog.m_sizeX = m_sizeX;
    dialog.m_sizeY = m_sizeY;
    dialog.m_showGrid = (m_flags & kGridShown) != 0;
    dialog.m_snap = (m_flags & kSnapToGrid) != 0;
    dialog.m_ortho = (m_flags & kOrtho) != 0;
    dialog.m_increments = (m_flags & kStepIncrements) != 0;
    dialog.m_leaveVertically = (m_flags & kLeaveVertically) != 0;
    dialog.m_project = (m_flags & kProjectPoints) != 0;
    return;
  }
  m_mode = short(dialog.m_mode);
  // A typed equation need not have a unit normal; the distance shown is along the unit one.
  m_normal = CVector(dialog.m_a, dialog.m_b, dialog.m_c);
  if (!IsNearZero(m_normal.Length())) m_normal = m_normal * (1 / m_normal.Length());
  m_offset = dialog.m_distance;
  SetPlaneFromNormal(m_plane, m_normal, m_offset);
  m_originX = dialog.m_originX;
  m_originY = dialog.m_originY;
  m_rotation = dialog.m_rotationDegrees / kDegrees;
  m_stepX = dialog.m_stepX;
  m_stepY = dialog.m_stepY;
  m_stepZ = dialog.m_stepZ;
  m_sizeX = dialog.m_sizeX;
  m_sizeY = dialog.m_sizeY;
  SetFlag(m_flags, kGridShown, dialog.m_showGrid);
  SetFlag(m_flags, kSnapToGrid, dialog.m_snap);
  SetFlag(m_flags, kOrtho, dialog.m_ortho);
  SetFlag(m_flags, kStepIncrements, dialog.m_increments);
  SetFlag(m_flags, kLeaveVertically, dialog.m_leaveVertically);
  SetFlag(m_flags, kProjectPoints, dialog.m_project);
  // Comes last because it tests the shown flag and compiles the values taken above.
  RebuildGridListIfShown();
}

// viewBack must point to four doubles, whereas the two other planes may be null. takeSecond has no
// effect without a second plane.
int CWorkPlane::RunDialog(CWnd* parent, const double* selectionPlane, const double* orthogonalPlane,
                          const double viewBack[4], CWorkPlane* second, bool takeSecond) {
  CWorkPlaneDialog dialog(parent);
  dialog.m_hasSelection = selectionPlane != nullptr;
  if (selectionPlane) std::copy(selectionPlane, selectionPlane + 4, dialog.m_selectionPlane);
  if (orthogonalPlane) std::copy(orthogonalPlane, orthogonalPlane + 4, dialog.m_orthogonalPlane);
  std::copy(viewBack, viewBack + 4, dialog.m_viewBack);
  (takeSecond && second ? *second : *this).ExchangeDialogData(dialog, true);
  const int result = int(dialog.DoModal());
  if (result == IDOK) {
    ExchangeDialogData(dialog, false);
    // ExchangeDialogData refreshes the matrices just through a rebuilt list, so a hidden grid
    // needs this call.
    UpdateMatrices();
  } else if (result == CWorkPlaneDialog::kResultDesignate && second) {
    // This plane stays unchanged; the entries wait in the second one.
    second->ExchangeDialogData(dialog, false);
  }
  return result;
}

void CWorkPlane::SetGridOrigin(const CVector& p) {
  UpdateMatrices();
  // The plane matrix does not depend on the old grid origin, so the result can be assigned
  // directly. The local z is dropped: a point off the plane gives its foot, and the plane does not
  // move.
  const CVector local = p * m_worldToPlane;
  m_originX = local.x;
  m_originY = local.y;
  UpdateMatrices();
  RebuildGridListIfShown();
}

void CWorkPlane::SetGridOriginAndDirection(const CVector& p, const CVector& q) {
  UpdateMatrices();
  const CVector from = p * m_worldToPlane, to = q * m_worldToPlane;
  m_originX = from.x;
  m_originY = from.y;
  // Measured from the plane's own X axis. When both points have the same foot, atan2(0, 0) makes
  // the rotation 0.
  m_rotation = std::atan2(to.y - from.y, to.x - from.x);
  UpdateMatrices();
  RebuildGridListIfShown();
}

int CWorkPlane::SetThroughPoints(const CVector& p, const CVector& q) {
  m_offset = m_normal.Dot(p);
  // Must precede the projection of q, which uses the moved plane.
  m_plane[3] = -m_offset;
  CPlane plane;
  plane.SetFromArray(m_plane);
  const CVector projected = plane.ProjectPoint(q);
  m_rotation = m_originX = m_originY = 0;
  UpdateMatrices();
  SetGridOriginAndDirection(p, projected);
  return 1;
}

double CWorkPlane::GetAngleInPlane(const CVector& p, const CVector& q) {
  CPlane plane;
  plane.SetFromArray(m_plane);
  const CVector from = plane.ProjectPoint(p), to = plane.ProjectPoint(q);
  // The system starts at the first foot, so the second one's coordinates are the direction itself.
  // The angle is from the plane's X axis and does not subtract the grid's rotation.
  m_scratch.SetWorldToOCS(from, m_normal);
  const CVector local = to * m_scratch;
  return std::atan2(local.y, local.x);
}

CMat4x4 CWorkPlane::GetPlacementMatrix(const CVector& point, const CVector& displacement) const {
  CMat4x4 placement;
  placement.SetWorldToOCS(point, m_normal);
  if (!IsNearZero(m_rotation)) {
    CMat4x4 rotation;
    rotation.SetRotationZ(-m_rotation);
    placement = placement * rotation;
  }
  // Added to the world-to-local matrix before it is inverted: with displacement (1, 0, 0), the
  // object's own point (1, 0, 0) lands on the given point. The displacement is along the axes
  // already turned with the grid.
  placement.m[3][0] += displacement.x;
  placement.m[3][1] += displacement.y;
  placement.m[3][2] += displacement.z;
  return placement.GetInverse();
}

void CWorkPlane::SetFromMatrix(const CMat4x4& m) {
  // With row vectors, the matrix holds the X axis in row 0, the normal in row 2 and the origin in
  // row 3.
  const CVector origin(m.m[3][0], m.m[3][1], m.m[3][2]), axisX(m.m[0][0], m.m[0][1], m.m[0][2]);
  CVector normal(m.m[2][0], m.m[2][1], m.m[2][2]);
  if (!IsNearZero(normal.Length())) normal = normal * (1 / normal.Length());
  m_normal = normal;
  m_mode = ClassifyWorkPlaneNormal(normal);
  m_originX = m_originY = m_rotation = 0;
  // The plane matrix must follow the new normal before the origin and axis are converted with it.
  UpdateMatrices();
  // The axis is converted as the point origin + axisX; subtracting the origin's image gives its
  // direction, whose length atan2 ignores.
  const CVector localOrigin = origin * m_worldToPlane, localX = (origin + axisX) * m_worldToPlane;
  m_originX = localOrigin.x;
  m_originY = localOrigin.y;
  m_offset = m_normal.Dot(origin);
  m_rotation = std::atan2(localX.y - localOrigin.y, localX.x - localOrigin.x);
  SetPlaneFromNormal(m_plane, m_normal, m_offset);
  UpdateMatrices();
  RebuildGridListIfShown();
}

void CWorkPlane::MoveOffPlane(const CIGPane& pane, const CVector& previous, CVector& point, const POINT& windowPoint) {
  // Set first, so that each failure below leaves the point at the previous one.
  point = previous;
  const CVector leave = m_flags & kLeaveVertically ? CVector(0, 0, 1) : m_normal;
  CVector back;
  pane.GetViewDirection(back);
  // Within about 2.6 degrees of the line of sight (cosine 0.999) cursor movement tells nothing
  // about the distance along the line.
  if (IsWithin(std::fabs(leave.Dot(back)), 1, 1e-3)) return;
  const double facing[4] = {back.x, back.y, back.z, -back.Dot(previous)};
  CVector picked;
  CVector foot;
  // With leave = +Z and previous at the origin, a pick at (2, 0, 3) gives the foot (0, 0, 3): the
  // sideways part is discarded.
  if (picked.PickOnPlane(windowPoint.x, windowPoint.y, facing) &&
      GetPerpendicularFoot(picked, previous, previous + leave, foot, false))
    point = foot;
}

int CWorkPlane::ConstrainPoint(const CIGPane& pane, const CVector& previous, CVector& point, POINT& windowPoint,
                               bool force) {
  UpdateMatrices();
  CVector back;
  pane.GetViewDirection(back);
  double roundingStep = 0;
  const bool leaving = force || GetKeyState(VK_SHIFT) < 0;
  // Looking straight along the normal, the point stays in the plane even with Shift or force.
  if (leaving && !IsWithin(std::fabs(back.Dot(m_normal)), 1, 1e-3)) {
    MoveOffPlane(pane, previous, point, windowPoint);
    roundingStep = m_stepZ;
  } else {
    if (m_flags & kSnapToGrid) {
      // The grid of the parallel plane through the previous point.
      const double d = m_plane[3];
      // SnapPoint takes its height from m_plane through GridZ, so the equation is lent the
      // previous point's height and restored right after. The matrices do not depend on this term.
      m_plane[3] = -m_normal.Dot(previous);
      SnapPoint(point);
      m_plane[3] = d;
    }
    const CVector origin = CVector() * m_gridToWorld;
    const CVector axisX = CVector(1, 0, 0) * m_gridToWorld - origin, axisY = CVector(0, 1, 0) * m_gridToWorld - origin;
    CVector onX = previous, onY = previous;
    GetPerpendicularFoot(point, previous, previous + axisX, onX, false);
    GetPerpendicularFoot(point, previous, previous + axisY, onY, false);
    // Keeps the axis the point lies nearer to, with ties going to Y. From previous (0, 0), grid
    // point (3, 1) is 1 from X and 3 from Y, so it becomes (3, 0).
    const bool alongY = (point - onY).Length() <= (point - onX).Length() + kEpsilon;
    point = alongY ? onY : onX;
    roundingStep = alongY ? m_stepY : m_stepX;
  }
  // Steps are counted from the previous point, which need not be a node: distance 0.47 with step
  // 0.2 becomes 0.4, and one below half a step falls back onto the previous point.
  if (m_flags & kStepIncrements && roundingStep > kEpsilon) {
    const CVector direction = point - previous;
    const double distance = direction.Length();
    if (!IsNearZero(distance))
      point = previous + direction * (std::floor(distance / roundingStep + 0.5) * roundingStep / distance);
  }
  return point.ProjectToScreen(windowPoint);
}

// Returns the plane's item. The grid's item is its sibling under the same parent, so children
// added to the result join the plane's branch.
InfoTreeItem CWorkPlane::FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem plane = tree.InsertItem("Plano de trabajo", 48, parent);
  CString text;
  text.Format("Tipo: %d", int(m_mode));
  tree.InsertItem(text, 20, plane);
  m_normal.FormatLabeled("Vector normal", 40, tree, plane);
  text.Format("Distancia al origen = %s", geo::FormatNumber(m_offset, 15, 3).GetString());
  tree.InsertItem(text, 30, plane);
  const InfoTreeItem grid = tree.InsertItem("Entramado", 49, parent);
  text.Format("Visible: %s", m_flags & kGridShown ? "Si" : "No");
  tree.InsertItem(text, 13, grid);
  text.Format("Imantado: %s", m_flags & kSnapToGrid ? "Si" : "No");
  tree.InsertItem(text, 50, grid);
  return plane;
}
