/*
 * Turns a fixed series of clicks into circles, cylinders, arcs, torus sectors, spheres and 3D
 * faces. The input state tells which point comes next: a click stores the cursor point and
 * advances it, mouse moves refresh the preview, and the last click calls FinishInput, which builds
 * the entity and passes it to AddEntityAndRestart. The parametric tools keep this flow and replace
 * only the virtual maker called from FinishInput. Circles and arcs get their centre in the own
 * system of the normal, whereas torus, sphere and face take the points as clicked.
 */
#include "OstrelaBIM/Tools/ToolCurves.h"

#include <GL/gl.h>

#include <cmath>
#include <memory>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Entities/ParamFace3D.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"
#include "OstrelaBIM/UiKit/SmallInputDialogs.h"

namespace {

// Serves both as the distance under which two points count as the same and as the length under
// which a normal counts as null.
constexpr double kSame = 1e-8;
constexpr short kCircleColour = 25;
constexpr int kCircleDivisions = 25;
constexpr DWORD kPreviewFlag = 256;

void Vertex(const CVector& p) { glVertex3d(p.x, p.y, p.z); }

// The point in the own system of the normal, where circles and arcs keep their centres.
CVector InOwnSystem(const CVector& point, const CVector& normal) {
  return point.CopyAsPoint() * own_system::FromWorld(normal);
}

}  // namespace

// ---- Circle

bool CToolDrawCircle::TakePoint(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return false;
  // The first click has no earlier point to be compared with; a later one that falls on the base
  // point is ignored.
  return !IsInProgress() || !m_cursorPoint.IsEqual(m_basePoint, kSame);
}

CVector CToolDrawCircle::PlaneNormal(CIGView& view) const {
  CVector normal(0, 0, 1);
  if (const CIGPane* pane = view.Pane()) {
    const double* p = pane->m_workPlane.m_plane;
    normal = CVector(p[0], p[1], p[2]);
  }
  // A null normal is left as it is, since dividing by its length would give no usable direction.
  if (normal.Length() > kSame) normal.Normalize();
  return normal;
}

// The plane is ax + by + cz + d = 0, so the value at the cursor divided by the normal's length is
// the signed distance. For the plane (0, 0, 2, -4) and a cursor at z = 5 it is (10 - 4) / 2 = 3;
// below the plane it is negative. Without a pane, or with a null normal, it is 0.
double CToolDrawCircle::Height(CIGView& view) const {
  if (!UsesInteractiveHeight()) return GetDefaultHeight();
  const CIGPane* pane = view.Pane();
  if (!pane) return 0;
  const double* p = pane->m_workPlane.m_plane;
  const double length = CVector(p[0], p[1], p[2]).Length();
  return length > kSame ? (p[0] * m_cursorPoint.x + p[1] * m_cursorPoint.y + p[2] * m_cursorPoint.z + p[3]) / length : 0;
}

void CToolDrawCircle::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakePoint(view, flags, point)) return;
  if (!IsInProgress()) {
    StartAtCursor();
    SetInputState(1);
    return;
  }
  // FinishInput measures the radius from m_secondPoint, the centre, to m_basePoint, so the clicked
  // point has to be stored there first.
  m_basePoint = m_cursorPoint;
  FinishInput(view);
}

void CToolDrawCircle::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  FollowCursor(view);
}

void CToolDrawCircle::DrawRubberBand(CIGView&) {
  if (IsInProgress()) DrawDashedLine(m_secondPoint, GetInputState() == 1 ? m_cursorPoint : m_basePoint);
}

void CToolDrawCircle::DrawScene(CIGView& view) {
  if (!IsInProgress()) return;
  const CVector normal = PlaneNormal(view);
  // In state 1 the radius follows the cursor. In state 2, which the cylinder adds, it stays at the
  // stored radius point, because the cursor then gives the height.
  const double radius = m_secondPoint.Distance(GetInputState() == 1 ? m_cursorPoint : m_basePoint);
  CCircle preview(InOwnSystem(m_secondPoint, normal), radius, normal, Height(view), kCircleDivisions);
  DrawPreview(preview, kCircleColour);
}

bool CToolDrawCircle::FinishInput(CIGView& view) {
  const CVector normal = PlaneNormal(view);
  const double radius = m_secondPoint.Distance(m_basePoint), height = Height(view);
  // release() gives up ownership to AddEntityAndRestart. The pointer is null when the parametric
  // maker has no document.
  AddEntityAndRestart(view, MakeCircle(InOwnSystem(m_secondPoint, normal), normal, radius, height).release());
  return true;
}

std::unique_ptr<CEntity> CToolDrawCircle::MakeCircle(const CVector& centre, const CVector& normal, double radius,
                                                     double height) const {
  auto circle = std::make_unique<CCircle>(centre, radius, normal, height, kCircleDivisions);
  circle->SetColor(kCircleColour);
  return circle;
}

std::unique_ptr<CEntity> CToolDrawParamCylinder::MakeCircle(const CVector& centre, const CVector& normal,
                                                            double radius, double height) const {
  CIGDoc* document = Document();
  if (!document) return nullptr;
  return std::make_unique<CParamCircle>(centre, normal, document->m_paramTables.GetDefaultTable(), radius, height);
}

// ---- Cylinder

void CToolDrawCylinder::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  // The third click skips TakePoint, so it is not compared with the radius point; the height comes
  // from the cursor point already held.
  if (GetInputState() == 2) {
    FinishInput(view);
    return;
  }
  if (!TakePoint(view, flags, point)) return;
  if (!IsInProgress()) {
    StartAtCursor();
    SetInputState(1);
    return;
  }
  // The radius point; the cursor then leaves the plane there for the height.
  m_basePoint = m_cursorPoint;
  m_baseWindow = m_cursorWindow;
  SetInputState(2);
}

bool CToolDrawCylinder::FinishInput(CIGView& view) {
  // Before state 2 no radius point has been taken, so an early finish is refused and adds nothing.
  if (GetInputState() != 2) return false;
  return CToolDrawCircle::FinishInput(view);
}

bool CToolDrawCylinder::PrepareContextMenu(CMenu& popup, CMenu&) {
  using namespace tool_menus;
  if (UsesInteractiveHeight() && GetInputState() == 2) {
    // Both items go in just before the cancel command, so the one added second ends up between the
    // height command and cancel.
    InsertMenuItemBefore(popup, kCancel, kFixHeight, ToolText(kFixHeight));
    InsertMenuItemBefore(popup, kCancel, 0, CString());
  }
  return true;
}

// Cancelling the dialog leaves the tool in state 2, and the height can still be given with the
// mouse.
bool CToolDrawCylinder::EnterHeight(CIGView& view) {
  if (GetInputState() != 2) return false;
  CHeightDialog dialog(&view);
  dialog.m_strLabel = "&Altura del prisma:";
  dialog.m_dHeight = GetDefaultHeight();
  if (dialog.DoModal() != IDOK) return false;
  SetDefaultHeight(dialog.m_dHeight);
  // Height() measures the cursor when the height is interactive, so the cursor is moved along the
  // normal by the typed value. From a radius point on the work plane, 3 typed is 3 measured. The
  // default height set above covers the other case.
  m_cursorPoint = m_basePoint + PlaneNormal(view) * dialog.m_dHeight;
  return FinishInput(view);
}

// ---- Arc

double CToolDrawArc::AngleOf(const CVector& point) const {
  // Both points go to the own system first, so that x and y lie in the arc's plane; any offset
  // along the normal is dropped. The result is in radians from -pi to pi: a difference of (0, 2)
  // gives pi / 2.
  const CVector d = InOwnSystem(point, m_normal) - InOwnSystem(m_secondPoint, m_normal);
  return std::atan2(d.y, d.x);
}

void CToolDrawArc::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (IsInProgress() && m_cursorPoint.IsEqual(m_basePoint, kSame)) return;
  switch (GetInputState()) {
    case 0: {
      StartAtCursor();
      const CIGPane* pane = view.Pane();
      // The normal is kept from the first click on, so the later angles, the preview and the final
      // arc all use the same plane.
      m_normal = pane ? CVector(pane->m_workPlane.m_plane[0], pane->m_workPlane.m_plane[1], pane->m_workPlane.m_plane[2])
                      : CVector(0, 0, 1);
      if (m_normal.Length() > kSame) m_normal.Normalize();
      SetInputState(1);
      break;
    }
    case 1:
      // The start point: the radius and the start angle.
      m_basePoint = m_cursorPoint;
      m_radius = m_secondPoint.Distance(m_cursorPoint);
      // The two angles start equal, and the end angle moves away from the start with the first
      // mouse move.
      m_startAngle = m_endAngle = AngleOf(m_cursorPoint);
      SetInputState(2);
      break;
    default: FinishInput(view);
  }
}

void CToolDrawArc::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  // Only the direction of the cursor from the centre counts here; the radius stays as the start
  // point fixed it.
  if (GetInputState() == 2) m_endAngle = AngleOf(m_cursorPoint);
  FollowCursor(view);
}

void CToolDrawArc::DrawGuides() const {
  if (GetInputState() == 1) DrawDashedLine(m_secondPoint, m_cursorPoint);
  if (GetInputState() != 2) return;
  DrawDashedLine(m_basePoint, m_secondPoint);
  DrawDashedLine(m_cursorPoint, m_secondPoint);
}

void CToolDrawArc::DrawRubberBand(CIGView&) {
  DrawGuides();
  if (GetInputState() != 2) return;
  CArc preview(InOwnSystem(m_secondPoint, m_normal), m_radius, m_startAngle, m_endAngle, m_normal, 0);
  preview.SetFlags(kPreviewFlag, true);
  preview.Draw(0, nullptr);
}

bool CToolDrawArc::FinishInput(CIGView& view) {
  // Computed again because the click may have placed the cursor point elsewhere than the last
  // mouse move did.
  m_endAngle = AngleOf(m_cursorPoint);
  AddEntityAndRestart(view, new CArc(InOwnSystem(m_secondPoint, m_normal), m_radius, m_startAngle, m_endAngle, m_normal, 0));
  return true;
}

// ---- Torus sector

void CToolDrawTorus::SetParameter(const CEntity& entity) {
  // An entity of another kind leaves the current rings and radii untouched.
  const auto* torus = dynamic_cast<const CTorus*>(&entity);
  if (!torus) return;
  m_rings = short(torus->GetRingCount());
  m_divisions = short(torus->GetRingDivisions());
  m_outerRadius = torus->GetRingOuterRadius();
  m_innerRadius = torus->GetRingInnerRadius();
}

void CToolDrawTorus::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  // The base method may ignore the click, so the state is compared before and after to detect that
  // the start point was really taken. A torus radius of 10 then gives 5 for both tube radii.
  const DWORD before = GetInputState();
  CToolDrawArc::OnLButtonDown(view, flags, point);
  // The start point taken: the tube follows the torus radius unless the host set it.
  if (before == 1 && GetInputState() == 2 && GetAuxState() == 0) m_outerRadius = m_innerRadius = m_radius / 2;
}

// Shapes the final entity as well as the preview, so what is added matches what was drawn for the
// same end angle.
void CToolDrawTorus::ShapePreview(CTorus& torus) const {
  torus.SetShape({m_secondPoint, m_normal, m_radius, m_outerRadius, m_innerRadius, m_startAngle, m_endAngle, m_rings,
                  m_divisions});
  torus.UpdateBoundingCube();
}

void CToolDrawTorus::DrawScene(CIGView&) {
  if (GetInputState() != 2) return;
  CTorus preview;
  ShapePreview(preview);
  preview.SetFlags(kPreviewFlag, true);
  DrawPreview(preview, ToolGreyIndex());
}

bool CToolDrawTorus::FinishInput(CIGView& view) {
  m_endAngle = AngleOf(m_cursorPoint);
  auto torus = std::make_unique<CTorus>();
  ShapePreview(*torus);
  AddEntityAndRestart(view, MakeTorus(std::move(torus)).release());
  return true;
}

// The shaped torus itself becomes the entity, with ownership passed on.
std::unique_ptr<CEntity> CToolDrawTorus::MakeTorus(std::unique_ptr<CTorus> shaped) const { return shaped; }

// Here the shaped torus only supplies the values for CreateParamTorus and is destroyed afterwards.
// Without a document the result is null.
std::unique_ptr<CEntity> CToolDrawParamTorus::MakeTorus(std::unique_ptr<CTorus> shaped) const {
  CIGDoc* document = Document();
  return document ? document->CreateParamTorus(*shaped) : nullptr;
}

// ---- Sphere

void CToolDrawSphere::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (!IsInProgress()) {
    m_anchorWindow = m_baseWindow = m_cursorWindow;
    m_anchorPoint = m_basePoint = m_cursorPoint;
    SetInputState(1);
    return;
  }
  // The base point stays on the centre and the cursor point is the surface point, which is how
  // MakeSphere reads them.
  if (!m_cursorPoint.IsEqual(m_basePoint, kSame)) FinishInput(view);
}

void CToolDrawSphere::DrawRubberBand(CIGView&) {
  if (IsInProgress()) DrawDashedLine(m_basePoint, m_cursorPoint);
}

void CToolDrawSphere::DrawScene(CIGView&) {
  // With the cursor still on the centre the radius would be zero, so nothing is drawn.
  if (!IsInProgress() || m_cursorPoint.IsEqual(m_basePoint, kSame)) return;
  CSphere preview(m_basePoint, m_cursorPoint);
  DrawPreview(preview, ToolGreyIndex());
}

bool CToolDrawSphere::FinishInput(CIGView& view) {
  CIGDoc* document = Document();
  AddEntityAndRestart(view, document ? MakeSphere(*document).release() : nullptr);
  return true;
}

std::unique_ptr<CEntity> CToolDrawSphere::MakeSphere(CIGDoc&) const {
  return std::make_unique<CSphere>(m_basePoint, m_cursorPoint);
}

std::unique_ptr<CEntity> CToolDrawParamSphere::MakeSphere(CIGDoc& document) const {
  return document.CreateParamSphere(m_basePoint, m_cursorPoint);
}

// ---- 3D face

void CToolDrawFace3D::UpdateCursorPosition(CIGView& view, POINT point) {
  CToolDraw::UpdateCursorPosition(view, point);
  // The corners stay fixed in the model while their window positions depend on the view, so they
  // are projected again.
  for (std::size_t i = 0; i < m_corners.size(); ++i) m_cornerWindows[i] = WindowPointOf(view, m_corners[i]);
}

void CToolDrawFace3D::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  // The state is both the number of corners stored and the index of the next one. It runs from 0
  // to 3, which keeps it inside the four-element arrays. Each click is compared with the previous
  // corner only.
  const DWORD given = GetInputState();
  if (given > 0 && m_cursorPoint.IsEqual(m_basePoint, kSame)) return;
  m_corners[given] = m_cursorPoint;
  m_cornerWindows[given] = m_cursorWindow;
  if (given < 3) {
    m_basePoint = m_cursorPoint;
    m_baseWindow = m_anchorWindow = m_cursorWindow;
    SetInputState(given + 1);
    return;
  }
  // Resetting the state does not touch m_corners, from which FinishInput then makes the face.
  SetInputState(0);
  FinishInput(view);
}

void CToolDrawFace3D::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  FollowCursor(view);
}

void CToolDrawFace3D::DrawRubberBand(CIGView&) {
  if (!IsInProgress()) return;
  glBegin(GL_LINE_STRIP);
  // The cursor closes the strip as a provisional corner: two stored corners and the cursor draw
  // two segments.
  for (DWORD i = 0; i < GetInputState(); ++i) Vertex(m_corners[i]);
  Vertex(m_cursorPoint);
  glEnd();
}

bool CToolDrawFace3D::FinishInput(CIGView& view) {
  CIGDoc* document = Document();
  AddEntityAndRestart(view, document ? MakeFace(*document).release() : nullptr);
  return true;
}

std::unique_ptr<CEntity> CToolDrawFace3D::MakeFace(CIGDoc& document) const {
  // CreateFace3D's result is wrapped at once, so this method's caller owns the face.
  return std::unique_ptr<CEntity>(document.CreateFace3D(m_corners.data()));
}

std::unique_ptr<CEntity> CToolDrawParamFace3D::MakeFace(CIGDoc& document) const {
  return document.CreateParamFace3D(m_corners.data());
}
