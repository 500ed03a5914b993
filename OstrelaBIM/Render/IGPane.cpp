/*
 * Holds the camera of one pane and loads it into OpenGL. The orientation with the observer or
 * target gives the model view, and the top of a stack of zooms gives the projection. The moving,
 * turning and zooming methods change these values alone, so LoadModelView or LoadProjection must
 * follow, with the pane's context current, before the change shows. Perspective views turn about
 * the observer and parallel ones about the target, and several methods depend on that difference.
 */
#include "OstrelaBIM/Render/IGPane.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/NumberText.h"

IMPLEMENT_SERIAL(CIGPane, CObject, 0)

namespace {

using CRotation = double[3][3];

// R(q): model to eye coordinates; its row 3 is the back direction.
void RotationOf(const CQuaternion& q, CRotation r) {
  // Dividing by the squared length gives a true rotation even from a quaternion not of length 1. A
  // zero quaternion gives the identity.
  const double n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  const double s = n > 0 ? 2 / n : 0;
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  const double rows[3][3] = {{1 - s * (y * y + z * z), s * (x * y - w * z), s * (x * z + w * y)},
                             {s * (x * y + w * z), 1 - s * (x * x + z * z), s * (y * z - w * x)},
                             {s * (x * z - w * y), s * (y * z + w * x), 1 - s * (x * x + y * y)}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i][j] = rows[i][j];
}

void NormalizeQuaternion(CQuaternion& q) {
  const double length = std::sqrt(q.Dot(q));
  if (IsNearZero(length)) return;
  q.x /= length;
  q.y /= length;
  q.z /= length;
  q.w /= length;
}

// a (x) b, the Hamilton product with a on the left.
CQuaternion Hamilton(const CQuaternion& a, const CQuaternion& b) { return b * a; }

}  // namespace

// Index 0 and any index outside the table give the unturned view, looking straight down with the
// back direction (0, 0, 1). The others pass their table row: 1 to 5 lie along an axis, 6 to 9
// point to upper corners, 10 to 13 to upper edges, 14 to 17 are level diagonals.
void PredefinedViewQuaternion(CQuaternion& q, int index) {
  static constexpr double kDirections[18][3] = {
      {0, 0, 1},  {0, -1, 0}, {1, 0, 0},  {-1, 0, 0}, {0, 0, -1}, {0, 1, 0},  {1, -1, 1}, {1, 1, 1},   {-1, 1, 1},
      {-1, -1, 1}, {0, -1, 1}, {1, 0, 1}, {0, 1, 1},  {-1, 0, 1}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  if (index <= 0 || index >= 18) {
    q = CQuaternion(0, 0, 0, 1);
    return;
  }
  const double* d = kDirections[index];
  q.SetFromDirection(d[0], d[1], d[2]);
}

CIGPane::CIGPane() {
  m_observerDistance = m_target.Distance(m_observer);
  Reset();
}

CIGPane::~CIGPane() = default;

// Puts the camera one unit above the origin with a single default zoom. Aspect ratio, field of
// view, work plane and clipping box keep their values.
void CIGPane::Reset() {
  m_flags = 0;
  m_frameTimeShown = 0;
  m_zooms.clear();
  m_zooms.push_back(std::make_unique<CZoom>());
  m_target = CVector(0, 0, 0);
  m_observer = CVector(0, 0, 1);
  m_observerDistance = m_target.Distance(m_observer);
  PredefinedViewQuaternion(m_orientation, 0);
  // Serves as the heading until a view that is not vertical replaces it; forward is then +y.
  m_lastHorizontalBack = CVector(0, -1, 0);
}

void CIGPane::Copy(const CIGPane& other) {
  // Copying onto itself would clear the zooms before they are read.
  if (&other == this) return;
  m_aspectRatio = other.m_aspectRatio;
  m_flags = other.m_flags;
  m_frameTimeShown = other.m_frameTimeShown;
  m_orientation = other.m_orientation;
  m_observer = other.m_observer;
  m_target = other.m_target;
  m_observerDistance = other.m_observerDistance;
  m_fieldOfView = other.m_fieldOfView;
  m_lastYaw = other.m_lastYaw;
  m_lastPitch = other.m_lastPitch;
  m_lastTurn = other.m_lastTurn;
  m_workPlane = other.m_workPlane;
  std::copy(&other.m_turnMatrix[0][0], &other.m_turnMatrix[0][0] + 9, &m_turnMatrix[0][0]);
  m_lastHorizontalBack = other.m_lastHorizontalBack;
  m_clippingBox = other.m_clippingBox;
  m_zooms.clear();
  // Each zoom is duplicated, as every pane owns its own stack.
  for (const auto& zoom : other.m_zooms) m_zooms.push_back(std::make_unique<CZoom>(*zoom));
}

int CIGPane::CopyFrom(const CIGPane& other) {
  Copy(other);
  return 1;
}

// Takes over the whole view but keeps this pane's aspect ratio, then loads both matrices, so this
// pane's context must be current.
int CIGPane::CopyViewFrom(const CIGPane& other) {
  const double aspect = m_aspectRatio;
  Copy(other);
  m_aspectRatio = aspect;
  LoadProjection();
  LoadModelView();
  return 1;
}

// The order of the reads and writes is the stored format. Transient flags are removed both ways,
// and of the zooms just the current one is kept; reading puts it on top of the stack and leaves
// those below.
void CIGPane::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << DWORD(m_flags & ~kPaneTransient);
    // A default zoom stands in when there is none, so the record keeps the same layout.
    CZoom current = CurrentZoom() ? *CurrentZoom() : CZoom();
    current.Serialize(ar);
  } else {
    DWORD flags = 0;
    ar >> flags;
    m_flags = flags & ~kPaneTransient;
    CZoom read;
    read.Serialize(ar);
    if (m_zooms.empty()) m_zooms.push_back(std::make_unique<CZoom>());
    *m_zooms.back() = read;
  }
  m_orientation.Serialize(ar);
  m_observer.Serialize(ar);
  m_target.Serialize(ar);
  m_workPlane.Serialize(ar);
}

void CIGPane::LoadModelView() {
  const CQuaternion& q = m_orientation;
  // Rounding can push w just past 1, where acos gives no number; the ends are therefore handled
  // apart. For w = 0 the angle is pi.
  double theta = q.w > 1 ? 0 : q.w < -1 ? kPi : 2 * std::acos(q.w);
  const double sum = q.x * q.x + q.y * q.y + q.z * q.z;
  CVector axis(0, 0, 1);
  if (IsNearZero(sum)) theta = 0;
  else axis = CVector(q.x, q.y, q.z) / sum;
  const double degrees = theta * 180 / kPi;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // GL applies the last call to a point first. In perspective the observer moves to the origin and
  // the turn follows; in parallel view the target stays in place under the turn, and the observer
  // plays no part.
  if (HasFlags(kPanePerspective)) {
    glRotated(degrees, axis.x, axis.y, axis.z);
    glTranslated(-m_observer.x, -m_observer.y, -m_observer.z);
  } else {
    glTranslated(m_target.x, m_target.y, m_target.z);
    glRotated(degrees, axis.x, axis.y, axis.z);
    glTranslated(-m_target.x, -m_target.y, -m_target.z);
  }
  // GL fixes a clip plane with the model view current when it is set, so the planes are applied
  // again after each change of the matrix.
  m_clippingBox.ApplyClipPlanes();
  // In this mode the work plane faces the viewer and is rewritten at each load with its offset
  // kept: seen from above with offset 5, it becomes (0, 0, 1, -5), the plane z = 5.
  if (m_workPlane.m_mode == 3) {
    GetViewDirection(m_workPlane.m_normal);
    m_workPlane.m_normal.w = 1;
    m_workPlane.m_plane[0] = m_workPlane.m_normal.x;
    m_workPlane.m_plane[1] = m_workPlane.m_normal.y;
    m_workPlane.m_plane[2] = m_workPlane.m_normal.z;
    m_workPlane.m_plane[3] = -m_workPlane.m_offset;
  }
}

void CIGPane::LoadProjection() {
  // Saves the matrix mode, so the caller gets its own back; the projection loaded here stays.
  glPushAttrib(GL_TRANSFORM_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (const CZoom* zoom = CurrentZoom()) zoom->SetProjection(m_aspectRatio, m_fieldOfView, LacksFlags(kPanePerspective));
  glPopAttrib();
}

// Compares coefficient by coefficient, so (0, 0, 1, -5) and (0, 0, -1, 5) count as different
// though they are the same plane.
bool CIGPane::IsWorkPlaneEqualTo(const double plane[4]) const {
  return std::equal(plane, plane + 4, m_workPlane.m_plane, [](double a, double b) { return IsWithin(a, b, kEpsilon); });
}

void CIGPane::GetViewDirection(CVector& out) const {
  double r[3][3];
  RotationOf(m_orientation, r);
  out = CVector(r[2][0], r[2][1], r[2][2]);
}

void CIGPane::GetUpDirection(CVector& out) const {
  double r[3][3];
  RotationOf(m_orientation, r);
  out = CVector(r[1][0], r[1][1], r[1][2]);
}

// The parallel model view turns about the target: eye = R (p - target) + target.
CVector CIGPane::EyeToModel(const CVector& eye) const {
  double r[3][3];
  RotationOf(m_orientation, r);
  const CVector d = eye - m_target;
  // Summing down the columns applies the transposed matrix, which for a rotation is its inverse.
  const auto column = [&](int i) { return r[0][i] * d.x + r[1][i] * d.y + r[2][i] * d.z; };
  return CVector(column(0), column(1), column(2)) + m_target;
}

// Seen straight from above or below, the view has no horizontal heading, so the last one found is
// returned and walking still has a direction.
CVector CIGPane::BackDirection() {
  CVector back;
  GetViewDirection(back);
  if (IsNearZero(back.x) && IsNearZero(back.y)) return m_lastHorizontalBack;
  m_lastHorizontalBack = back;
  return back;
}

void CIGPane::MoveForward(double distance) {
  if (LacksFlags(kPanePerspective)) return;
  CVector back = BackDirection();
  // Dropping z and normalising makes the step level and independent of the tilt: back (0, -0.6,
  // 0.8) becomes (0, -1, 0), and distance 2 adds 2 to y.
  back.z = 0;
  back.Normalize();
  m_observer.x += -back.x * distance;
  m_observer.y += -back.y * distance;
}

void CIGPane::MoveSideways(double distance, double height) {
  if (LacksFlags(kPanePerspective)) return;
  const CVector back = BackDirection();
  // Moves along the horizontal at right angles to the heading: with back (0, -1, 0), distance 2
  // adds 2 to x, which is to the right.
  m_observer.x += -back.y * distance;
  m_observer.y += back.x * distance;
  m_observer.z += height;
}

void CIGPane::TurnCamera(double pitch, double yaw, CQuaternion& q) {
  RotationOf(q, m_turnMatrix);
  const double(&r)[3][3] = m_turnMatrix;
  m_lastYaw = CQuaternion();
  if (!IsNearZero(yaw)) {
    // The third column is the model's z axis seen in eye coordinates. Yaw turns about it, so the
    // horizon stays level at any pitch.
    CVector axis(r[0][2], r[1][2], r[2][2]);
    axis.Normalize();
    const double s = std::sin(yaw / 2);
    m_lastYaw = CQuaternion(axis.x * s, axis.y * s, axis.z * s, std::cos(yaw / 2));
  }
  m_lastPitch = IsNearZero(pitch) ? CQuaternion() : CQuaternion(std::sin(pitch / 2), 0, 0, std::cos(pitch / 2));
  // Yaw acts first, then pitch about the eye's x axis. Both are in eye coordinates, so they go on
  // the left of q.
  m_lastTurn = Hamilton(m_lastPitch, m_lastYaw);
  q = Hamilton(m_lastTurn, q);
  // Rounding errors of repeated turns would otherwise build up in the length.
  NormalizeQuaternion(q);
}

void CIGPane::SetPitch(double angle) {
  double r[3][3];
  RotationOf(m_orientation, r);
  // The angle between the back direction and z: 0 looking straight down, pi/2 looking level.
  const double tilt = std::atan2(std::sqrt(r[2][0] * r[2][0] + r[2][1] * r[2][1]), r[2][2]);
  // Half of the turn that is needed, as quaternions take half angles. From straight down, an angle
  // of 30 degrees gives a turn of -60 degrees, which leaves the view 30 degrees below level.
  const double g = (tilt - kHalfPi + angle) / 2;
  m_orientation = Hamilton(CQuaternion(std::sin(g), 0, 0, std::cos(g)), m_orientation);
  NormalizeQuaternion(m_orientation);
}

// The offsets are fractions of the visible height, with dy counted downwards. With centre (0, 0)
// and height 10, the call (0.2, 0.1, 0.5) pushes centre (2, -1) and height 5.
void CIGPane::PushZoom(double dx, double dy, double factor) {
  const CZoom* current = CurrentZoom();
  if (!current) return;
  auto zoom = std::make_unique<CZoom>(*current);
  zoom->m_centre = CVector(current->m_centre.x + current->m_height * dx,
                           current->m_centre.y - current->m_height * dy, current->m_centre.z);
  const double height = current->m_height * factor;
  // A height below 1e-5 is refused and the old one kept; the new centre is still pushed.
  zoom->m_height = height < 1e-5 ? current->m_height : height;
  m_zooms.push_back(std::move(zoom));
}

void CIGPane::AddZoom(const CZoom& zoom) { m_zooms.push_back(std::make_unique<CZoom>(zoom)); }

void CIGPane::SetCurrentZoom(const CZoom& zoom) {
  if (CZoom* current = CurrentZoom()) *current = zoom;
}

bool CIGPane::PopZoom() {
  // The bottom zoom is never removed, so there is one left to show.
  if (m_zooms.size() <= 1) return false;
  m_zooms.pop_back();
  return true;
}

// The box holds low and high of x, y and z in turn, and is widened in place, so the caller sees
// the change.
int CIGPane::ComputeZoomForBox(double box[6], CVector& centre, double& height, double& depth) const {
  for (int axis = 0; axis < 3; ++axis) {
    double& low = box[2 * axis];
    double& high = box[2 * axis + 1];
    // A side shorter than 0.5 is widened to 0.5 about its middle: 3 to 3 becomes 2.75 to 3.25.
    if (high - low < 0.5 && !IsWithin(high - low, 0.5, kEpsilon)) {
      const double mid = (low + high) / 2;
      low = mid - 0.25;
      high = mid + 0.25;
    }
  }
  const double h = (box[3] - box[2]) * 1.05;
  double w = (box[1] - box[0]) * 1.05;
  // The widening above keeps h positive; a window without height has no aspect to keep.
  const double aspect = m_aspectRatio > kEpsilon && std::isfinite(m_aspectRatio) ? m_aspectRatio : 1.0;
  const double ratio = w / h;
  // Picks the side that limits the fit. A 20 x 10 box is 21 x 10.5 with its margin, ratio 2:
  // aspect 4 gives height 10.5, while aspect 1 needs height 21 to fit the width.
  if (aspect >= ratio || IsWithin(aspect, ratio, kEpsilon)) {
    height = h;
    w = h * aspect;
  } else {
    height = w / aspect;
  }
  centre = CVector((box[0] + box[1]) / 2, (box[2] + box[3]) / 2, (box[4] + box[5]) / 2);
  // Never less than 100, and reaching half as far again as the box's largest z in size: z from 0
  // to 200 gives at least 300.
  depth = std::max({std::fabs(1.5 * box[5]), std::fabs(1.5 * box[4]), std::max(w, height), 100.0});
  return 1;
}

InfoTreeItem CIGPane::FillInfoTree(IInfoTreeSink& tree, int paneIndex, InfoTreeItem parent) const {
  CString text = "Vista";
  // A negative index leaves the number out of the title.
  if (paneIndex >= 0) text.Format("Vista %d", paneIndex);
  const InfoTreeItem item = tree.InsertItem(text, 46, parent);
  tree.SetBold(item);
  text.Format("Relación de aspecto: %s", geo::FormatNumber(m_aspectRatio, 15, 2).GetString());
  tree.InsertItem(text, 28, item);
  if (const CZoom* zoom = CurrentZoom()) zoom->FillInfoTree(tree, item);
  m_workPlane.FillInfoTree(tree, item);
  return item;
}
