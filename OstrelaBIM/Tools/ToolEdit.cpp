/*
 * Turns clicks and cursor moves into a matrix, previews the selection through it and applies it on
 * the finishing click. Move and symmetry take a base point on the first click (input state 0 to
 * 1), rebuild m_transform as the mouse moves and finish on a second click elsewhere. DrawScene
 * reads the same matrix that FinishInput applies, so preview and result agree as long as
 * ComputeTransform builds both. The anchor holds the last cursor position handled, which lets move
 * and TrackMouse skip a repaint while the cursor stays on one pixel.
 */
#include "OstrelaBIM/Tools/ToolEdit.h"

#include <GL/gl.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"

namespace {
constexpr COLORREF kToolLineColour = RGB(192, 192, 192);
}  // namespace

void CToolEdit::DrawToolLine(const CVector& a, const CVector& b) {
  // The current bit saves the colour and the enable bit the lighting switch, so the caller's state
  // comes back unchanged.
  glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glColor3ub(GetRValue(kToolLineColour), GetGValue(kToolLineColour), GetBValue(kToolLineColour));
  glBegin(GL_LINES);
  glVertex3d(a.x, a.y, a.z);
  glVertex3d(b.x, b.y, b.z);
  glEnd();
  glPopAttrib();
}

int CToolEdit::ComputeTransform(CIGView&) {
  m_transform.SetIdentity();
  return 0;
}

void CToolEdit::UpdateAnchors() {
  m_anchorWindow = m_cursorWindow;
  m_anchorPoint = m_cursorPoint;
}

void CToolEdit::OneClickPress(CIGView& view, UINT flags, POINT point) {
  if (TakeClickReferencePoint(view, flags, point)) FinishInput(view);
}

void CToolEdit::TrackMouse(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  if (m_cursorWindow.x == m_anchorWindow.x && m_cursorWindow.y == m_anchorWindow.y) return;
  Invalidate(view);
  UpdateAnchors();
}

void CToolEdit::ReportAndRestart(CIGView* view) {
  FireToolEvent(host_event::kOperationDone);
  RestartTool(view);
}

bool CToolEdit::FinishInput(CIGView& view) {
  // Rebuilt here because the click may have set a cursor point that no mouse move has processed,
  // such as a reference point.
  ComputeTransform(view);
  if (CIGDoc* document = Document()) {
    if (m_createCopy)
      document->DuplicateEntityArray(document->m_selection, m_transform);
    else
      document->TransformSelectedEntities(document->m_selection, m_transform);
  }
  ReportAndRestart(&view);
  return true;
}

void CToolEdit::DrawScene(CIGView& view) {
  CIGDoc* document = Document();
  if (!IsInProgress() || !document) return;
  glPushAttrib(GL_ENABLE_BIT);
  glEnable(GL_DEPTH_TEST);
  // A transform that scales would also change the length of the normals, and with it the shading.
  glEnable(GL_RESCALE_NORMAL);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // The translation sits in the fourth row of m. OpenGL reads the sixteen values column by column,
  // so m[3][0] to m[3][2] arrive as elements 12 to 14, where it expects the translation, and no
  // transposing is needed.
  glMultMatrixd(&m_transform.m[0][0]);
  CPtrArray selected;
  document->m_selection.GetEntities(selected);
  const DWORD options = document->ViewOptions(view.PaneIndex());
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) static_cast<CEntity*>(selected[i])->Draw(options, nullptr);
  glPopMatrix();
  glPopAttrib();
}

void CToolEdit::DrawRubberBand(CIGView& view) {
  if (IsInProgress() && m_hoverEntity > 0) DrawHoverEntity(view);
}

void CToolEdit::OnRButtonDown(CIGView& view, UINT, POINT point) {
  using namespace tool_menus;
  CMenu menu, refPoints;
  if (!LoadToolMenu(menu, kPointsMenu) || !LoadToolMenu(refPoints, kRefPointsMenu)) return;
  CMenu* popup = menu.GetSubMenu(kPointPopup);
  if (!popup) return;
  InsertSubMenuAt(*popup, FindMenuItem(*popup, kCoordinates), refPoints, 0, ToolText(tool_texts::kRefPointPopup));
  if (OffersCopyMode()) {
    // Both calls insert directly before Cancel, so the order is copy item, empty entry, Cancel.
    InsertMenuItemBefore(*popup, kCancel, kCreateCopy, ToolText(kCreateCopy));
    InsertMenuItemBefore(*popup, kCancel, 0, CString());
  }
  // Only the text changes; the entry keeps the kCancel id and therefore its command.
  if (ContinuousTool() && !IsInProgress()) popup->ModifyMenu(kCancel, MF_BYCOMMAND | MF_STRING, kCancel, ToolText(kFinish));
  // Must follow the insertions: CToolCorner's override renames kCreateCopy, which has to be in the
  // menu by then.
  PrepareContextMenu(*popup, menu);
  const CPoint screen = ContextMenuPoint(view, point);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, &view);
}

// ---- Move and duplicate

void CToolMove::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (GetInputState() == 0) {
    m_basePoint = m_anchorPoint = m_cursorPoint;
    m_baseWindow = m_anchorWindow = m_cursorWindow;
    SetInputState(1);
    return;
  }
  // A second click on the base point would be a zero move, so the tool keeps waiting.
  if (!m_cursorPoint.IsEqual(m_basePoint, 1e-8)) FinishInput(view);
}

void CToolMove::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  if (GetInputState() != 1 || (m_cursorWindow.x == m_anchorWindow.x && m_cursorWindow.y == m_anchorWindow.y)) return;
  ComputeTransform(view);
  Invalidate(view);
  UpdateAnchors();
}

int CToolMove::ComputeTransform(CIGView&) {
  m_transform.SetIdentity();
  // Base (1, 2, 0) and cursor (4, 6, 0) give the translation (3, 4, 0).
  m_transform.m[3][0] = m_cursorPoint.x - m_basePoint.x;
  m_transform.m[3][1] = m_cursorPoint.y - m_basePoint.y;
  m_transform.m[3][2] = m_cursorPoint.z - m_basePoint.z;
  return 1;
}

void CToolMove::DrawRubberBand(CIGView& view) {
  if (GetInputState() != 1) return;
  if (m_hoverEntity > 0) DrawHoverEntity(view);
  DrawToolLine(m_basePoint, m_cursorPoint);
}

// Copies whatever m_createCopy holds, in line with the copy item being left out of its menu.
bool CToolDuplicate::FinishInput(CIGView& view) {
  CToolMove::ComputeTransform(view);
  if (CIGDoc* document = Document()) document->DuplicateEntityArray(document->m_selection, m_transform);
  FireToolEvent(host_event::kOperationDone);
  // Kept in locals because the restart may reset the cursor fields, and a continuous run needs
  // them below.
  const CVector target = m_cursorPoint;
  const POINT targetWindow = m_cursorWindow;
  RestartTool(&view);
  if (ContinuousTool()) {
    // The next copy is measured from where this one went.
    m_baseWindow = m_anchorWindow = m_cursorWindow = targetWindow;
    m_cursorPoint = m_basePoint = m_anchorPoint = target;
    // Base and cursor are equal now, so this yields the identity and the next preview starts on
    // the selection, not at the last offset.
    ComputeTransform(view);
    SetInputState(1);
  }
  return true;
}

// ---- Symmetry

void CToolSymmetry::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (GetInputState() == 0) {
    StartAtCursor();
    SetInputState(1);
    return;
  }
  if (!m_cursorPoint.IsEqual(m_basePoint, 1e-8)) FinishInput(view);
}

void CToolSymmetry::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  if (GetInputState() == 1) {
    ComputeTransform(view);
    Invalidate(view);
  }
  UpdateAnchors();
}

namespace {
// The first three plane coefficients are the normal; a view without a pane falls back to +Z.
CVector WorkPlaneNormal(CIGView& view) {
  const CIGPane* pane = view.Pane();
  return pane ? CVector(pane->m_workPlane.m_plane[0], pane->m_workPlane.m_plane[1], pane->m_workPlane.m_plane[2])
              : CVector(0, 0, 1);
}
}  // namespace

int CToolSymmetry::ComputeTransform(CIGView& view) {
  const CVector normal = WorkPlaneNormal(view);
  // The third point lifts the clicked line along the normal, so the mirror stands upright on the
  // work plane. With base (0, 0, 0), cursor (0, 5, 0) and normal +Z the mirror is x = 0, and (2,
  // 1, 0) goes to (-2, 1, 0).
  m_transform.MirrorAboutPlane(m_basePoint, m_cursorPoint, m_cursorPoint + normal);
  return 1;
}

void CToolSymmetry::DrawRubberBand(CIGView& view) {
  if (GetInputState() != 1) return;
  if (m_hoverEntity > 0) DrawHoverEntity(view);
  const CVector up = WorkPlaneNormal(view) * 2.0;
  // Listed around the outline, as GL_QUADS needs; a crosswise order would fold the quad.
  const CVector corners[] = {m_basePoint, m_cursorPoint, m_cursorPoint + up, m_basePoint + up};
  // The colour buffer bit is there for the blend function, which the enable bit does not save.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4ub(127, 127, 127, 15);
  glBegin(GL_QUADS);
  for (const CVector& p : corners) glVertex3d(p.x, p.y, p.z);
  glEnd();
  glColor3ub(192, 192, 192);
  glBegin(GL_LINE_STRIP);
  // Starting at corner 3 draws one upright, the base line and the other upright, and leaves the
  // top edge open.
  for (const CVector& p : {corners[3], corners[0], corners[1], corners[2]}) glVertex3d(p.x, p.y, p.z);
  glEnd();
  glPopAttrib();
}
