// The view's camera moves: immediate changes, the zoom history, and the animations shown in steps
// by the view's timers (turns, flights, zooms, the orbit and camera paths), and the 3D mouse.
#include <GL/gl.h>

#include <algorithm>
#include <cstring>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/CameraPathSource.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "OstrelaBIM/Render/ViewAnimation.h"
#include "OstrelaBIM/Render/ViewDocument.h"
#include "OstrelaBIM/Render/ViewTool.h"
#include "Platform/Ui/Cursor.h"

namespace {

constexpr DWORD kPaneGlobe = 0x1000000;
// Periods are in milliseconds, as SetTimer takes them. CameraPathTick counts the same 10 ms as
// 0.01 seconds, so the two must change together.
constexpr UINT kAnimationTick = 15, kOrbitTick = 10, kCameraPathTick = 10;
constexpr double kOneDegree = 0.017453292519943295;
constexpr double kMouse3DTurn = kPi / 180 * 0.008, kMouse3DMove = 0.0005;
// ZoomAt and the 3D mouse keep the present height when a new one would fall below this, so
// repeated zooming in cannot bring the height down to zero.
constexpr double kSmallestHeight = 1e-5;
constexpr UINT kCentreViewCommand = 33208;

// The current model-view matrix as a row-vector transform: GL's column-major array is its rows.
CMat4x4 ModelViewMatrix() {
  // Reads from the GL context that is current on this thread, so callers hold a CMakeCurrent while
  // they call it.
  CMat4x4 m;
  glGetDoublev(GL_MODELVIEW_MATRIX, &m.m[0][0]);
  return m;
}

// Compares component by component. A quaternion and its negative are the same turn but differ
// here, so callers first negate one of them when their dot product is negative.
bool SameOrientation(const CQuaternion& a, const CQuaternion& b) {
  return IsWithin(a.x, b.x, kEpsilon) && IsWithin(a.y, b.y, kEpsilon) && IsWithin(a.z, b.z, kEpsilon) &&
         IsWithin(a.w, b.w, kEpsilon);
}

bool SameZoom(const CZoom& a, const CZoom& b) {
  return a.m_centre.IsEqual(b.m_centre, kEpsilon) && IsWithin(a.m_height, b.m_height, kEpsilon) &&
         IsWithin(a.m_depth, b.m_depth, kEpsilon);
}

// The order is min and max of x, then of y, then of z; the six-value boxes passed to ZoomToBox
// follow it.
void BoxValues(const CBoundingCube& box, double values[6]) {
  const double v[6] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  std::copy(v, v + 6, values);
}

}  // namespace

// Zero means that no stepped animation is running. The orbit has its own flag and does not show
// here, so it can run beside one of the others.
UINT CIGView::AnimationTimer() const { return m_animation->timer; }
bool CIGView::IsOrbiting() const { return m_animation->orbiting; }

// Without a window no timer is set, though callers still record the animation as running; its
// steps then come only from calls to OnTimer.
void CIGView::StartTimer(UINT id, UINT elapse) {
  if (m_hWnd) SetTimer(id, elapse, nullptr);
}

void CIGView::StopTimer(UINT id) {
  if (m_hWnd) KillTimer(id);
}

// The guard lives only in the inner block, so it is gone before Repaint is called.
void CIGView::ReloadModelView() {
  if (!m_pane) return;
  {
    CMakeCurrent guard(m_dc, RenderingContext());
    m_pane->LoadModelView();
  }
  Repaint();
}

void CIGView::ReloadProjection() {
  if (!m_pane) return;
  {
    CMakeCurrent guard(m_dc, RenderingContext());
    m_pane->LoadProjection();
  }
  Repaint();
}

// ---- Immediate changes

void CIGView::MoveForward(double distance) {
  if (!m_pane) return;
  m_pane->MoveForward(distance);
  ReloadModelView();
}

void CIGView::MoveSideways(double distance, double height) {
  if (!m_pane) return;
  m_pane->MoveSideways(distance, height);
  ReloadModelView();
}

void CIGView::TurnAndMoveForward(double pitch, double yaw, double distance) {
  if (!m_pane) return;
  m_pane->TurnCamera(pitch, yaw, m_pane->m_orientation);
  m_pane->MoveForward(distance);
  ReloadModelView();
}

void CIGView::SetPitch(double angle) {
  if (!m_pane) return;
  m_pane->SetPitch(angle);
  ReloadModelView();
}

void CIGView::SetFieldOfView(double degrees) {
  if (!m_pane) return;
  m_pane->m_fieldOfView = degrees;
  ReloadProjection();
}

void CIGView::ResetObserver() {
  if (!m_pane) return;
  // Only a perspective pane is reset. With its target at (10, 20, 0) the observer goes to (10, 15,
  // 1): five units back along y and one up.
  if (m_pane->HasFlags(kPanePerspective)) {
    PredefinedViewQuaternion(m_pane->m_orientation, 1);
    const CVector& target = m_pane->m_target;
    m_pane->m_observer = CVector(target.x, target.y - 5, target.z + 1);
  }
  ReloadModelView();
}

void CIGView::SetPerspectiveMode(bool on) {
  if (!m_pane || m_pane->HasFlags(kPanePerspective) == on) return;
  m_pane->SetFlag(kPanePerspective, on);
  UpdateProjection();
  Repaint();
}

void CIGView::RotateView(double pitch, double yaw, bool animate) {
  if (!m_pane) return;
  if (animate) {
    // TurnCamera writes its result into this copy, so the pane keeps its present orientation as
    // the start of the animation.
    CQuaternion turned = m_pane->m_orientation;
    m_pane->TurnCamera(pitch, yaw, turned);
    RotateCameraTo(turned, 0, nullptr, 1.0);
    return;
  }
  m_pane->TurnCamera(pitch, yaw, m_pane->m_orientation);
  ReloadModelView();
}

void CIGView::PushZoom(double dx, double dy, double factor) {
  if (!m_pane) return;
  m_pane->PushZoom(dx, dy, factor);
  ReloadProjection();
}

void CIGView::ZoomPrevious() {
  if (!m_pane) return;
  m_pane->PopZoom();
  ReloadProjection();
}

bool CIGView::GetZoomHeight(double& height) const {
  const CZoom* zoom = m_pane ? m_pane->CurrentZoom() : nullptr;
  if (!zoom) return false;
  height = zoom->m_height;
  return true;
}

// The result tells only whether the kind is known. The zooms' own results are dropped, so 1 comes
// back even when there was nothing to zoom to.
int CIGView::DoZoom(int kind) {
  switch (kind) {
    case 0: ZoomPrevious(); break;
    case 1:
    case 2: ZoomExtents(); break;
    case 3: ZoomIn(0.1); break;
    case 4: ZoomOut(0.1); break;
    case 5: ZoomToSelection(); break;
    default: return 0;  // not a zoom kind of the automation interface
  }
  return 1;
}

// ---- Animations

void CIGView::LookAtPoint(const CVector& direction) {
  // A direction of almost no length gives no orientation to turn to, so the view stays as it is.
  if (direction.Length() <= 1e-8) return;
  CQuaternion q;
  q.SetFromDirection(direction.x, direction.y, direction.z);
  RotateCameraTo(q, 0, nullptr, 1.0);
}

// Starts the turn that RotationTick carries out. One stepped animation runs at a time: a request
// made during another is dropped, not queued. The end actions run after the last step, and
// endWidth is read only for kEndZoomAroundPoint.
void CIGView::RotateCameraTo(const CQuaternion& q, int endActions, const CVector* point, double endWidth) {
  CViewAnimation& a = *m_animation;
  if (!m_pane || a.timer) return;
  a.start = m_pane->m_orientation;
  a.target = q;
  // Both signs of a quaternion describe the same orientation. Choosing the one with a non-negative
  // dot product makes Slerp take the shorter way round and lets SameOrientation recognise equal
  // turns.
  if (a.start.Dot(a.target) < 0) a.start.Negate();
  const bool same = SameOrientation(a.start, a.target);
  if (same && !point) return;
  a.steps = AnimationStepCount();
  // With no turn left but a point given, the count starts past the end: with 20 steps it is 21, so
  // the first tick goes straight to the end action.
  a.step = same ? a.steps + 1 : 1;
  a.endActions = endActions;
  a.endWidth = endWidth;
  if (point) a.targetPoint = *point;
  a.timer = kRotationTimer;
  StartTimer(kRotationTimer, kAnimationTick);
}

void CIGView::RotationTick() {
  CViewAnimation& a = *m_animation;
  // The last tick takes the target itself, so no rounding from Slerp remains in the final
  // orientation.
  if (a.step >= a.steps) a.current = a.target;
  else a.current.Slerp(a.start, a.target, double(a.step) / a.steps);
  m_pane->m_orientation = a.current;
  ReloadModelView();
  if (a.step >= a.steps) {
    // This has to come before the zooms below: it clears the timer, and AnimateZoomTo refuses to
    // start while a timer is recorded.
    StopAnimation();
    if (a.endActions & kEndZoomToSelection) {
      const CViewDocument* document = ViewDocument();
      if (document && document->HasSelection()) ZoomToSelection();
      else ZoomExtents();
    } else if (a.endActions & kEndZoomAroundPoint) {
      // ZoomToBox expects eye coordinates. ReloadModelView has already loaded the final
      // orientation, so the matrix read here is the one the zoom will be seen with.
      CVector eye = a.targetPoint;
      {
        CMakeCurrent guard(m_dc, RenderingContext());
        eye.TransformPoint(ModelViewMatrix());
      }
      // The height follows from the pane's shape: a width of 4 at an aspect ratio of 2 gives a box
      // from -2 to 2 across and from -1 to 1 upwards around the point.
      const double halfWidth = a.endWidth / 2, halfHeight = a.endWidth / (2 * m_pane->m_aspectRatio);
      double box[6] = {eye.x - halfWidth, eye.x + halfWidth, eye.y - halfHeight, eye.y + halfHeight, 0, 0};
      ZoomToBox(box);
    }
  }
  // If an end action has just started a zoom, its step was set to 0 and becomes 1 here, so that
  // zoom begins one step in.
  ++a.step;
}

// Moves the observer in a straight line while the orientation turns, both over the same number of
// steps. Nothing starts if another animation runs or if position and orientation are already
// reached.
void CIGView::FlyTo(const CVector& point, const CQuaternion& q) {
  CViewAnimation& a = *m_animation;
  if (!m_pane || a.timer) return;
  a.startPoint = m_pane->m_observer;
  a.start = m_pane->m_orientation;
  a.target = q;
  a.targetPoint = point;
  if (a.start.Dot(a.target) < 0) a.start.Negate();
  if (SameOrientation(a.start, a.target) && a.startPoint == point) return;
  a.step = 1;
  a.steps = AnimationStepCount();
  a.endActions = 0;
  a.stepVector = (point - m_pane->m_observer) / a.steps;
  a.timer = kFlightTimer;
  StartTimer(kFlightTimer, kAnimationTick);
}

void CIGView::FlightTick() {
  CViewAnimation& a = *m_animation;
  CVector position = a.targetPoint;
  // Before the last step the position grows by equal additions to the observer; the last step
  // takes the target point itself, so rounding errors from the additions do not stay.
  if (a.step != a.steps) {
    a.current.Slerp(a.start, a.target, double(a.step) / a.steps);
    position = m_pane->m_observer + a.stepVector;
  } else {
    a.current = a.target;
  }
  m_pane->m_observer = position;
  m_pane->m_observer.w = 1;
  m_pane->m_orientation = a.current;
  ReloadModelView();
  if (a.step >= a.steps) StopAnimation();
  ++a.step;
}

// Returns 1 only if an animation was started. No current zoom, another running animation or a zoom
// equal to the present one gives 0 and leaves the history untouched.
int CIGView::AnimateZoomTo(const CVector& centre, double height, double depth) {
  CViewAnimation& a = *m_animation;
  const CZoom* current = m_pane ? m_pane->CurrentZoom() : nullptr;
  if (!current || a.timer) return 0;
  a.zoomFrom = *current;
  a.zoomTo.m_centre = centre;
  a.zoomTo.m_height = height;
  a.zoomTo.m_depth = depth;
  if (SameZoom(a.zoomFrom, a.zoomTo)) return 0;
  // The history keeps the old zoom before the one the animation changes.
  m_pane->AddZoom(a.zoomFrom);
  a.zoomNow = a.zoomFrom;
  a.step = 0;
  a.steps = AnimationStepCount();
  a.timer = kZoomTimer;
  StartTimer(kZoomTimer, kAnimationTick);
  return 1;
}

void CIGView::ZoomTick() {
  CViewAnimation& a = *m_animation;
  if (a.step != a.steps) {
    a.zoomNow.Interpolate(a.zoomFrom, a.zoomTo, double(a.step) / a.steps);
  } else {
    a.zoomNow = a.zoomTo;
    CViewDocument* document = ViewDocument();
    // The zoom has moved the model under a cursor that may be still, so the tool is given the
    // cursor's position again, in client coordinates when there is a window.
    if (IViewTool* tool = document ? document->GetCurrentTool() : nullptr) {
      POINT cursor{};
      GetCursorPos(&cursor);
      if (m_hWnd) ScreenToClient(&cursor);
      tool->UpdateCursorPosition(*this, cursor);
    }
  }
  // Each tick overwrites the entry that AnimateZoomTo added instead of adding another, so
  // ZoomPrevious takes back the whole animation at once.
  m_pane->SetCurrentZoom(a.zoomNow);
  ReloadProjection();
  if (a.step >= a.steps) StopAnimation();
  ++a.step;
}

void CIGView::StopAnimation() {
  CViewAnimation& a = *m_animation;
  // This must be asked before the timer is cleared below, since the timer's id is what tells that
  // camera paths were playing and their originals are hidden.
  if (a.timer == kCameraPathTimer) ShowSourceCameraPaths();
  // The ids of the stepped animations have to lie in this range. One outside it would go on
  // ticking in the window, with OnTimer ignoring it.
  if (a.timer >= kCameraPathTimer && a.timer <= kFlightTimer) StopTimer(a.timer);
  if (m_context) {
    // The tools read the matrices the animation left.
    CMakeCurrent guard(m_dc, RenderingContext());
    ReadProjectionState();
  }
  a.timer = 0;
}

// ---- Zooms to boxes

int CIGView::ZoomToBox(double box[6]) {
  // The box is in eye coordinates. A result of 0 means that no zoom could be computed for it or
  // that AnimateZoomTo started nothing.
  if (!m_pane) return 0;
  CVector centre;
  double height = 0, depth = 0;
  if (!m_pane->ComputeZoomForBox(box, centre, height, depth)) return 0;
  return AnimateZoomTo(centre, height, depth);
}

// The offsets are measured in zoom heights from the centre, with dy pointing down as on the
// screen. At height 10, offsets of 0.2 and 0.1 move the centre by +2 in x and -1 in y, and a
// factor of 0.5 gives height 5.
void CIGView::ZoomAt(double dx, double dy, double factor) {
  const CZoom* zoom = m_pane ? m_pane->CurrentZoom() : nullptr;
  if (!zoom) return;
  const CVector centre(zoom->m_centre.x + dx * zoom->m_height, zoom->m_centre.y - dy * zoom->m_height,
                       zoom->m_centre.z);
  const double height = factor * zoom->m_height < kSmallestHeight ? zoom->m_height : factor * zoom->m_height;
  AnimateZoomTo(centre, height, zoom->m_depth);
}

void CIGView::ZoomWindow(POINT corner1, POINT corner2) {
  if (!m_pane) return;
  // The corners may come in either order, as a rectangle can be dragged in any direction.
  const double x0 = std::min(corner1.x, corner2.x), x1 = std::max(corner1.x, corner2.x);
  const double y0 = std::min(corner1.y, corner2.y), y1 = std::max(corner1.y, corner2.y);
  double width = double(m_viewport[0]), height = double(m_viewport[1]);
  if (m_hWnd) {
    CRect client;
    GetClientRect(&client);
    width = client.Width();
    height = client.Height();
  }
  // An empty rectangle or a window without height has no zoom to give.
  if (x1 <= x0 || y1 <= y0 || height <= 0) return;
  // Five percent is added so that what was framed does not touch the window's edge.
  const double w = (x1 - x0) * 1.05;
  double h = (y1 - y0) * 1.05;
  const double o = width / height, r = w / h;
  const auto atLeastOne = [](double v) { return v >= 0.99999999; };
  const auto below = [](double a, double b) { return a < b && !IsWithin(a, b, kEpsilon); };
  // The rectangle's width decides when it is wider than the window in the window's shape.
  const bool widthDecides = atLeastOne(o) ? atLeastOne(r) && below(o, r) : atLeastOne(r) || below(o, r);
  // A rectangle of 400 by 100 in a window of 1000 by 500 becomes 420 by 105. Its ratio 4 exceeds
  // the window's 2, so h grows to 210 and the zoom factor is 0.42.
  if (widthDecides) h = w / o;
  CMakeCurrent guard(m_dc, RenderingContext());
  // Both offsets are divided by the window's height, the unit ZoomAt works in: a rectangle centred
  // at x = 700 in that window lies (700 - 500) / 500 = 0.4 to the right.
  ZoomAt(((x0 + x1) / 2 - width / 2) / height, ((y0 + y1) / 2 - height / 2) / height, h / height);
}

int CIGView::ZoomExtents() {
  CViewDocument* document = ViewDocument();
  if (!m_pane) return 0;
  CMakeCurrent guard(m_dc, RenderingContext());
  const CMat4x4 view = ModelViewMatrix();
  double box[6];
  // An enabled clipping box stands in for the model's extents, and this way works without a
  // document too.
  if (m_pane->m_clippingBox.IsEnabled()) {
    BoxValues(m_pane->m_clippingBox.GetBox().Transformed(view), box);
    return ZoomToBox(box);
  }
  if (!document || !document->GetModelExtents(view, m_paneIndex, box)) return 0;
  return ZoomToBox(box);
}

int CIGView::SelectionPaneIndex() const {
  // Pane 3 asks for the selection of the active view's pane when there is an active view;
  // otherwise the view's own index is used.
  return m_paneIndex == 3 && m_activeView ? m_activeView->PaneIndex() : m_paneIndex;
}

int CIGView::ZoomToSelection() {
  CViewDocument* document = ViewDocument();
  if (!m_pane || !document) return 0;
  CMakeCurrent guard(m_dc, RenderingContext());
  double box[6];
  if (!document->GetSelectionExtents(ModelViewMatrix(), SelectionPaneIndex(), box)) return 0;
  return ZoomToBox(box);
}

void CIGView::ZoomToBoundingCube(const CBoundingCube& box) {
  if (!m_pane) return;
  CMakeCurrent guard(m_dc, RenderingContext());
  double values[6];
  BoxValues(box.Transformed(ModelViewMatrix()), values);
  // One unit of margin on each side also gives a flat box some thickness: z from 2 to 2 becomes 1
  // to 3.
  for (int axis = 0; axis < 3; ++axis) {
    values[2 * axis] -= 1;
    values[2 * axis + 1] += 1;
  }
  ZoomToBox(values);
}

void CIGView::CenterOnBox(const CBoundingCube& box) {
  const CZoom* zoom = m_pane ? m_pane->CurrentZoom() : nullptr;
  if (!zoom) return;
  CMakeCurrent guard(m_dc, RenderingContext());
  double values[6];
  BoxValues(box.Transformed(ModelViewMatrix()), values);
  // The present height, the box in the middle.
  const double d = zoom->m_height * 0.5 / 1.05, e = m_pane->m_aspectRatio * 0.5 * d;
  // At height 21 and aspect ratio 2, d and e are both 10. The box is then narrower than the pane's
  // shape, whose full width at that height would be 40.
  const double midX = (values[0] + values[1]) / 2, midY = (values[2] + values[3]) / 2;
  double centred[6] = {midX - e, midX + e, midY - d, midY + d, values[4] - 1, values[5] + 1};
  ZoomToBox(centred);
}

// Chooses by the kind of pane: the globe resets its extent, a perspective pane flies, and other
// panes zoom or centre. The result is 1 on every path, whether or not anything moved.
int CIGView::ZoomToSelectionOrAll() {
  CViewDocument* document = ViewDocument();
  if (!m_pane || !document) return 1;
  if (m_pane->HasFlags(kPaneGlobe)) {
    document->ResetGlobeExtent();
    Repaint();
    return 1;
  }
  const bool selection = document->HasSelection();
  if (m_pane->HasFlags(kPanePerspective)) {
    // These extents are taken with the identity matrix, in model coordinates, because FlyToPoint
    // needs a point of the model and not one in eye coordinates.
    double box[6];
    if (!selection) document->ZoomAllFromIsometric(*this);
    else if (document->GetSelectionExtents(CMat4x4::Identity, SelectionPaneIndex(), box))
      FlyToPoint(CVector((box[0] + box[1]) / 2, (box[2] + box[3]) / 2, (box[4] + box[5]) / 2));
  } else if (selection) {
    document->ExecuteCommand(kCentreViewCommand, *this);
  } else {
    ZoomExtents();
  }
  return 1;
}

void CIGView::ShowPredefinedView(int index, int zoomAfter) {
  CQuaternion q;
  PredefinedViewQuaternion(q, index);
  // The end action falls back to the model's extents when nothing is selected.
  RotateCameraTo(q, zoomAfter ? kEndZoomToSelection : 0, nullptr, 1.0);
}

// At once, as the other views of the model's planes turn.
void CIGView::ViewAlongNormal(const CVector& normal) {
  if (!m_pane) return;
  CVector back;
  // A normal pointing more than a right angle away from this direction is turned round. The 0.001
  // of tolerance keeps the given normal when the plane is seen edge-on.
  m_pane->GetViewDirection(back);
  // Looked at from the side that faces the present view.
  const CVector n = normal.GetAngle(back) > kHalfPi + 0.001 ? normal.Negated() : normal;
  m_pane->m_orientation.SetFromDirection(n.x, n.y, n.z);
  // A turn by nothing, called for the reload of the model-view matrix that follows it.
  RotateView(0, 0, false);
}

void CIGView::ExtendZoomDepthToModel() {
  CViewDocument* document = ViewDocument();
  CZoom* zoom = m_pane ? m_pane->CurrentZoom() : nullptr;
  if (!document || !zoom) return;
  CMat4x4 toSight;
  // The matrix is built from target and observer instead of being read from GL, so it does not
  // depend on which matrix is loaded.
  toSight.SetWorldToOCS(m_pane->m_target, m_pane->m_observer - m_pane->m_target);
  double box[6];
  CVector centre;
  double height = 0, depth = 0;
  // The centre and height computed here are dropped; only the depth is used, and it can grow but
  // not shrink.
  if (document->GetModelExtents(toSight, m_paneIndex, box) && m_pane->ComputeZoomForBox(box, centre, height, depth))
    zoom->m_depth = std::max(zoom->m_depth, depth);
}

// ---- Orbit and camera paths

void CIGView::ToggleOrbitAnimation() {
  // The same call starts and stops the orbit. It does not look at the recorded timer, so another
  // animation neither prevents nor ends it.
  CViewAnimation& a = *m_animation;
  if (!m_pane) return;
  if (a.orbiting) {
    StopTimer(kOrbitTimer);
    a.orbiting = false;
    return;
  }
  a.orbiting = true;
  a.orbitCentre = CVector(0, 0, 0);
  if (CViewDocument* document = ViewDocument()) document->TakeOrbitCentre(a.orbitCentre);
  // The axis is the vertical line through the centre, which stays at the origin unless the
  // document supplies another. At one degree a tick a full turn takes 360 ticks, so at least 3.6
  // seconds.
  a.orbitStep.SetRotationAboutLine(a.orbitCentre, a.orbitCentre + CVector(0, 0, 1), kOneDegree);
  StartTimer(kOrbitTimer, kOrbitTick);
}

void CIGView::OrbitTick() {
  CViewAnimation& a = *m_animation;
  m_pane->m_observer.TransformPoint(a.orbitStep);
  // The orientation is built anew from the line between centre and observer on each tick, so the
  // view keeps facing the centre as the observer goes round.
  CVector back = m_pane->m_observer - a.orbitCentre;
  back.Normalize();
  CMat4x4 turn;
  turn.SetOCSRotation(back);
  m_pane->m_orientation.SetFromMatrix(turn);
  ReloadModelView();
}

// Plays clones, so the caller may destroy its entities as soon as this returns, as FlyToPoint
// does. Null entries are skipped, and a list with nothing else starts no playback.
bool CIGView::PlayCameraPaths(const std::vector<CEntity*>& entities) {
  CViewAnimation& a = *m_animation;
  CViewDocument* document = ViewDocument();
  if (!m_pane || a.timer) return false;
  // The pane stays in perspective afterwards, as StopAnimation does not switch it back.
  SetPerspectiveMode(true);
  a.cameraPaths.clear();
  a.pathDistance = 0;
  for (const CEntity* entity : entities)
    if (entity) a.cameraPaths.emplace_back(entity->Clone());
  if (a.cameraPaths.empty()) return false;
  // The originals are hidden while their copies play, and StopAnimation shows them again. A path
  // that the document does not hold is simply not found by its handle.
  if (document)
    for (const auto& copy : a.cameraPaths)
      if (CEntity* source = document->FindEntity(copy->GetHandle())) source->AddFlags(entity_flags::kHidden);
  StartTimer(kCameraPathTimer, kCameraPathTick);
  a.timer = kCameraPathTimer;
  return true;
}

void CIGView::ShowSourceCameraPaths() {
  if (m_animation->cameraPaths.empty()) return;
  CViewDocument* document = ViewDocument();
  if (!document) return;
  for (const auto& copy : m_animation->cameraPaths)
    if (CEntity* source = document->FindEntity(copy->GetHandle())) source->RemoveFlags(entity_flags::kHidden);
}

void CIGView::CameraPathTick() {
  CViewAnimation& a = *m_animation;
  // Only the first entity drives the camera. OnTimer has checked that the list is not empty, which
  // front() requires.
  const auto* path = dynamic_cast<const ICameraPathSource*>(a.cameraPaths.front().get());
  CVector position;
  CQuaternion orientation;
  // A first entity that is no camera path could never end the playback.
  if (!path || !path->GetCameraAt(a.pathDistance, position, orientation)) {
    StopAnimation();
    return;
  }
  m_pane->m_observer = position;
  m_pane->m_orientation = orientation;
  ReloadModelView();
  a.pathCursor = position;
  // The distance grows by speed times the tick's length in seconds: a speed of 5 advances 0.05 a
  // tick. Playback ends at the first distance for which GetCameraAt returns false.
  a.pathDistance += path->GetSpeed() * 0.01;
}

int CIGView::FlyToPoint(const CVector& point) {
  CViewDocument* document = ViewDocument();
  if (!m_pane || !document || m_pane->LacksFlags(kPanePerspective)) return 0;
  CVector back;
  m_pane->GetViewDirection(back);
  const std::unique_ptr<CEntity> path = document->BuildFlightPath(m_pane->m_observer, back.Negated(), point);
  return path && PlayCameraPaths({path.get()}) ? 1 : 0;
}

// ---- Timers

void CIGView::OnTimer(UINT_PTR id) {
  CViewAnimation& a = *m_animation;
  CViewDocument* document = ViewDocument();
  // Only the tool's timer is served without a pane. The tick methods below use the pane without
  // checking it, so they rely on this line.
  if (!m_pane && id != kToolTimer) return;
  switch (id) {
    case kOrbitTimer:
      if (a.orbiting) OrbitTick();
      break;
    case kCameraPathTimer:
      if (!a.cameraPaths.empty() && a.timer == kCameraPathTimer) CameraPathTick();
      break;
    case kRotationTimer:
      // A timer message already in the queue can still arrive after KillTimer. Comparing the id
      // with the recorded timer keeps such a late tick from moving the camera.
      if (a.timer == id) RotationTick();
      break;
    case kZoomTimer:
      if (a.timer == id) ZoomTick();
      break;
    case kFlightTimer:
      if (a.timer == id) FlightTick();
      break;
    case kToolTimer:
      if (IViewTool* tool = document ? document->GetCurrentTool() : nullptr) tool->OnTimer(*this);
      break;
    case kRepaintTimer:
      Repaint();
      break;
    case kAnimationTimeTimer:
      if (document) document->AdvanceAnimationTime();
      Repaint();
      break;
    default:
      break;
  }
}

// ---- 3D mouse

void CIGView::On3DMouseMotion(const Mouse3DMotion& motion) {
  if (!m_pane) return;
  if (m_pane->HasFlags(kPanePerspective)) {
    // The signs are opposite to those of the branch for parallel views below.
    m_pane->TurnCamera(-motion.rx * kMouse3DTurn, -motion.ry * kMouse3DTurn, m_pane->m_orientation);
    m_pane->MoveForward(motion.tz * kMouse3DMove);
    m_pane->MoveSideways(motion.tx * kMouse3DMove, motion.ty * kMouse3DMove);
    ReloadModelView();
    return;
  }
  // The current zoom is changed in place, so moving with the 3D mouse adds nothing to the zoom
  // history.
  CZoom* zoom = m_pane->CurrentZoom();
  if (!zoom) return;
  const double h = zoom->m_height;
  // Finer steps when zoomed in closely.
  const bool large = h >= 1 || IsWithin(h, 1, kEpsilon);
  // At height 0.5 movements are scaled by 0.25 * 0.0005 = 0.000125 and turns by 0.5; from height 1
  // upwards both keep their full size.
  const double scale = large ? kMouse3DMove : h * h * kMouse3DMove, turn = large ? 1.0 : h;
  zoom->m_centre.x -= motion.tx * scale;
  zoom->m_centre.y -= motion.ty * scale;
  const double height = h + motion.tz * scale;
  if (height > kSmallestHeight && !IsWithin(height, kSmallestHeight, kEpsilon)) zoom->m_height = height;
  {
    // The projection is loaded directly and not through ReloadProjection, so that ReloadModelView
    // at the end gives the one repaint for both changes.
    CMakeCurrent guard(m_dc, RenderingContext());
    m_pane->LoadProjection();
  }
  m_pane->TurnCamera(turn * motion.rx * kMouse3DTurn, turn * motion.ry * kMouse3DTurn, m_pane->m_orientation);
  ReloadModelView();
}

void CIGView::On3DMouseButton(int code) {
  struct PredefinedButton {
    int code, view;
  };
  // Each pair is a button code and the index given to ShowPredefinedView: code 4 turns to view 3,
  // without a zoom afterwards.
  static constexpr PredefinedButton kViews[] = {{3, 0}, {4, 3}, {5, 2}, {6, 1}, {7, 4}, {8, 5}, {11, 6}, {12, 9}};
  for (const PredefinedButton& button : kViews)
    if (button.code == code) return ShowPredefinedView(button.view, 0);
  switch (code) {
    case 2:
    case 31: ZoomToSelectionOrAll(); break;
    case 9:
    case 32: RotateView(0, -kHalfPi, true); break;
    case 10:
    case 33: RotateView(0, kHalfPi, true); break;
    case 34: RotateView(-kHalfPi, 0, true); break;
    case 35: RotateView(kHalfPi, 0, true); break;
    default: break;
  }
}
