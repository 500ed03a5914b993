#include "OstrelaBIM/Tools/ToolRotate.h"

#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"

namespace {

constexpr double kTolerance = 1e-8;

const CWorkPlane* WorkPlaneOf(CIGView& view) { return view.Pane() ? &view.Pane()->m_workPlane : nullptr; }

CVector NormalOf(CIGView& view) {
  const CWorkPlane* plane = WorkPlaneOf(view);
  return plane ? CVector(plane->m_plane[0], plane->m_plane[1], plane->m_plane[2]) : CVector(0, 0, 1);
}

CVector Normalized(CVector v) {
  if (v.Length() > kTolerance) v.Normalize();
  return v;
}

bool IsZero(const CVector& v) { return std::abs(v.x) <= kTolerance && std::abs(v.y) <= kTolerance && std::abs(v.z) <= kTolerance; }

// The angle popup of the points menu under "Fijar &rotación" at the position.
void InsertAnglePopup(CMenu& popup, CMenu& menu, int position) {
  InsertSubMenuAt(popup, position, menu, tool_menus::kAnglePopup, ToolText(tool_texts::kFixRotationPopup));
}

}  // namespace

// ---- Rotate 2D

bool CToolRotate2D::Activate(CIGDoc& document) {
  if (!CToolEdit::Activate(document)) return false;
  m_referenceMode = m_referenceCount = 0;
  return true;
}

void CToolRotate2D::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (GetInputState() == 0) {
    m_basePoint = m_anchorPoint = m_cursorPoint;
    m_baseWindow = m_anchorWindow = m_cursorWindow;
    SetInputState(1);
    return;
  }
  if (!m_referenceMode) {
    if (m_cursorPoint.IsEqual(m_basePoint, kTolerance)) return;
    BeforeAngleDialog(view);
    FinishInput(view);
    return;
  }
  switch (m_referenceCount) {
    case 0:
      m_referenceCentre = m_basePoint;
      m_firstReference = m_cursorPoint;
      m_referenceCount = 1;
      break;
    case 1:
      if (m_cursorPoint == m_firstReference) return;
      m_basePoint = m_firstReference;
      m_secondReference = m_cursorPoint;
      m_referenceCount = 2;
      break;
    default:
      if (m_cursorPoint == m_secondReference) return;
      m_basePoint = m_secondReference;
      m_targetPoint = m_cursorPoint;
      m_referenceCount = 3;
      BeforeAngleDialog(view);
      FinishInput(view);
      return;
  }
  UpdateAnchors();
}

void CToolRotate2D::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  if (GetInputState() != 1 || (m_cursorWindow.x == m_anchorWindow.x && m_cursorWindow.y == m_anchorWindow.y)) return;
  BeforeAngleDialog(view);
  ComputeTransform(view);
  Invalidate(view);
  UpdateAnchors();
}

void CToolRotate2D::BeforeAngleDialog(CIGView& view) {
  if (m_referenceMode) {
    CMat4x4 frame;
    ComputeReferenceRotation(view, frame, m_angle);
    return;
  }
  const CVector d = Normalized(m_cursorPoint - m_basePoint);
  const CWorkPlane* plane = WorkPlaneOf(view);
  const CMat4x4 axes = plane ? plane->m_worldToGrid : CMat4x4();
  const double x = d.x * axes.m[0][0] + d.y * axes.m[1][0] + d.z * axes.m[2][0];
  const double y = d.x * axes.m[0][1] + d.y * axes.m[1][1] + d.z * axes.m[2][1];
  m_angle = std::atan2(y, x);
}

int CToolRotate2D::ComputeTransform(CIGView& view) {
  const CVector centre = GetRotationCentre();
  m_transform.SetRotationAboutLine(centre, centre + NormalOf(view), m_angle);
  return 1;
}

bool CToolRotate2D::ComputeReferenceRotation(CIGView& view, CMat4x4& frame, double& angle) const {
  if (!m_referenceMode) return false;
  CVector o = m_cursorPoint, a = m_cursorPoint, b = m_cursorPoint;
  if (m_referenceCount >= 1) o = m_firstReference;
  if (m_referenceCount >= 2) a = m_secondReference;
  if (m_referenceCount >= 3) b = m_targetPoint;
  const CVector d1 = Normalized(a - o), d2 = Normalized(b - o);
  CVector k = Normalized(d1.CrossProduct(d2));
  if (IsZero(k)) k = Normalized(NormalOf(view));
  frame.SetFromAxes(o, k, k.CrossProduct(d1));
  const CVector local = Normalized((o + d2) * frame - o * frame);
  angle = m_referenceCount <= 1 ? 0 : std::atan2(local.y, local.x);
  if (k.z < -kTolerance) angle = -angle;
  return true;
}

bool CToolRotate2D::OnToolCommand(CIGView&, UINT id) {
  if (id != kReferenceCommand) return false;
  m_referenceCount = 0;
  m_referenceMode = !m_referenceMode;
  return true;
}

bool CToolRotate2D::OnUpdateToolCommand(CIGView& view, CCmdUI& state) {
  if (state.m_nID != kReferenceCommand) return CTool::OnUpdateToolCommand(view, state);
  state.Enable(IsInProgress());
  state.SetCheck(m_referenceMode ? 1 : 0);
  return true;
}

bool CToolRotate2D::PrepareContextMenu(CMenu& popup, CMenu& menu) {
  if (!IsInProgress()) return true;
  InsertAnglePopup(popup, menu, 1);
  InsertMenuItemAt(popup, 2, 0, CString());
  InsertMenuItemAt(popup, 3, kReferenceCommand, ToolText(kReferenceCommand));
  return true;
}

void CToolRotate2D::DrawRubberBand(CIGView& view) {
  if (!IsInProgress()) return;
  if (m_hoverEntity > 0) DrawHoverEntity(view);
  if (m_referenceMode) {
    CMat4x4 frame;
    double angle = 0;
    if (ComputeReferenceRotation(view, frame, angle)) {
      const CMat4x4 placement = frame.GetInverse();
      glMatrixMode(GL_MODELVIEW);
      glPushMatrix();
      glMultMatrixd(&placement.m[0][0]);
      DrawRotationProtractor(std::abs(angle));
      glPopMatrix();
    }
    if (m_referenceCount >= 1) DrawDashedLine(m_firstReference, m_cursorPoint);
    return;
  }
  CVector d = m_cursorPoint - m_basePoint;
  const double length = d.Length();
  d = Normalized(d);
  const CVector n = NormalOf(view);
  DrawAxisLines(m_basePoint, d, n.CrossProduct(d), n, length);
}

// ---- Rotate 3D

void CToolRotate3D::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  switch (GetInputState()) {
    case 0:
      m_secondPoint = m_basePoint = m_anchorPoint = m_cursorPoint;
      m_baseWindow = m_anchorWindow = m_secondWindow = m_cursorWindow;
      SetInputState(1);
      break;
    case 1:
      if (m_cursorPoint.IsEqual(m_secondPoint, kTolerance)) return;
      m_basePoint = m_anchorPoint = m_cursorPoint;
      m_baseWindow = m_anchorWindow = m_cursorWindow;
      SetInputState(2);
      break;
    default:
      if (m_cursorPoint == m_basePoint) return;
      m_angle = AngleAroundAxis(view, m_secondPoint, m_basePoint, m_cursorPoint);
      FinishInput(view);
  }
}

void CToolRotate3D::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  if (IsInProgress()) {
    m_angle = AngleAroundAxis(view, m_secondPoint, m_basePoint, m_cursorPoint);
    ComputeTransform(view);
    Invalidate(view);
  }
  UpdateAnchors();
}

double CToolRotate3D::AngleAroundAxis(CIGView& view, const CVector& start, const CVector& end,
                                      const CVector& cursor) const {
  const CVector d = Normalized(end - start);
  const double plane[4] = {d.x, d.y, d.z, -end.Dot(d)};
  CVector onPlane = cursor;
  {
    CMakeCurrent current(view.DeviceContext(), view.RenderingContext());
    const POINT window = WindowPointOf(view, cursor);
    CVector picked;
    if (picked.PickOnPlane(window.x, window.y, plane)) onPlane = picked;
  }
  CMat4x4 toAxis;
  toAxis.SetWorldToOCS(end, end - start);
  const CVector local = onPlane * toAxis;
  return std::atan2(local.y, local.x);
}

int CToolRotate3D::ComputeTransform(CIGView&) {
  m_transform.SetRotationAboutLine(m_secondPoint, m_basePoint, m_angle);
  return 1;
}

bool CToolRotate3D::PrepareContextMenu(CMenu& popup, CMenu& menu) {
  if (IsInProgress()) InsertAnglePopup(popup, menu, 1);
  return true;
}

void CToolRotate3D::DrawRubberBand(CIGView& view) {
  if (m_hoverEntity > 0) DrawHoverEntity(view);
  const CVector& start = m_secondPoint;
  if (GetInputState() == 1) {
    const CVector v = m_cursorPoint - start;
    DrawColouredDashedLine(start - v * 0.5, m_cursorPoint + v * 0.5, kAxisXColour);
    DrawPointSpheres({start}, kAxisXColour, kAxisXColour, 0.04);
  } else if (GetInputState() == 2) {
    const CVector v = m_basePoint - start;
    DrawColouredDashedLine(start - v * 0.5, m_basePoint + v * 0.5, kAxisXColour);
    DrawPointSpheres({start, m_basePoint}, kAxisXColour, kAxisXColour, 0.04);
    DrawDashedLine(m_basePoint, m_cursorPoint);
  }
}

// ---- Scale

void CToolScale::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  if (GetInputState() != 1 || (m_cursorWindow.x == m_anchorWindow.x && m_cursorWindow.y == m_anchorWindow.y)) return;
  BeforeScaleDialog(view);
  ComputeTransform(view);
  Invalidate(view);
  UpdateAnchors();
}

void CToolScale::BeforeScaleDialog(CIGView&) { m_scale = m_basePoint.Distance(m_cursorPoint); }

int CToolScale::ComputeTransform(CIGView&) {
  const double s = m_scale;
  const CVector& b = m_basePoint;
  m_transform.SetIdentity();
  m_transform.m[0][0] = m_transform.m[1][1] = m_transform.m[2][2] = s;
  m_transform.m[3][0] = b.x - s * b.x;
  m_transform.m[3][1] = b.y - s * b.y;
  m_transform.m[3][2] = b.z - s * b.z;
  return 1;
}

bool CToolScale::PrepareContextMenu(CMenu& popup, CMenu& menu) {
  if (IsInProgress())
    InsertSubMenuAt(popup, 1, menu, tool_menus::kScalePopup, ToolText(tool_texts::kFixScalePopup));
  return true;
}
