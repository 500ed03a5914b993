#include "OstrelaBIM/Tools/ToolSel.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/VertexEdits.h"
#include "OstrelaBIM/Document/ViewCommandSettings.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/IGView.h"

namespace {

// Pick pass of clicks and rectangles.
constexpr int kPickPass = 2;
constexpr COLORREF kCrossingColour = RGB(197, 65, 197), kWindowColour = RGB(0, 197, 0);
constexpr BYTE kRectangleAlpha = 65;

bool Differ(POINT a, POINT b) { return a.x != b.x || a.y != b.y; }

}  // namespace

CToolSel::CToolSel(const ToolIdentity& identity) : CTool(identity) {
  SetPickAperture(ViewCommandSettings().selectionCursor);
}

void CToolSel::ResetInput() {
  CTool::ResetInput();
  m_gripGroup.RemoveAll();
}

int CToolSel::SetPickAperture(int mode) {
  const int side = mode == 2 ? 16 : mode == 1 ? 12 : 8;
  m_cursorId = mode == 2 ? 498 : mode == 1 ? 499 : 500;
  m_apertureWidth = m_apertureHeight = side;
  return mode;
}

bool CToolSel::HighlightsEntityUnderCursor() const {
  if (!IsDraggingGrip() || m_rubberBand) return false;
  return std::any_of(m_gripGroup.Entities().begin(), m_gripGroup.Entities().end(), [](const CEntity* entity) {
    return entity->IsGroupable() && entity->IsInCalculationLayer(0);
  });
}

void CToolSel::ClearUnlessKept(UINT flags) {
  if (CIGDoc* document = Document(); document && MayClear(flags)) document->ClearSelection(1);
}

bool CToolSel::FindGripAtCursor(CIGView& view, CVector& grip) const {
  CIGDoc* document = Document();
  if (!document) return false;
  CPtrArray selected;
  document->m_selection.GetEntities(selected);
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    const auto* entity = static_cast<const CEntity*>(selected[i]);
    CVector vertex;
    for (int k = 0; entity->GetVertex(k, vertex); ++k) {
      const POINT at = WindowPointOf(view, vertex);
      if (std::abs(at.x - m_cursorWindow.x) * 2 <= m_apertureWidth &&
          std::abs(at.y - m_cursorWindow.y) * 2 <= m_apertureHeight) {
        grip = vertex;
        return true;
      }
    }
  }
  return false;
}

void CToolSel::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  CIGDoc* document = Document();
  m_picked.clear();
  if (!document) return;
  if (IsDraggingGrip()) {
    CTool::OnMouseMove(view, flags, point);
    switch (document->FindRefPoint(view, m_basePoint, m_cursorWindow, m_cursorPoint, int(GetInputState()))) {
      case 1:
        CTool::OnMouseMove(view, kTypedPointFlags, m_cursorWindow);
        FinishInput(view);
        break;
      case 2: break;
      case 3: EndTool(&view, true); break;
      default: FinishInput(view);
    }
    return;
  }
  const int hits = document->PickInView(view, point, m_apertureWidth, m_apertureHeight, kPickPass);
  if (hits <= 0) {
    m_baseWindow = m_anchorWindow = m_cursorWindow = point;
    m_basePoint = m_anchorPoint = m_cursorPoint;
    m_rubberBand = 1;
    if (view.GetSafeHwnd()) view.SetCapture();
  } else {
    PressOnEntity(view, flags, document->PickNearestEntity(hits, m_cursorPoint));
  }
  document->FreePickBuffer();
  document->UpdateAllViews(nullptr);
}

void CToolSel::PressOnEntity(CIGView& view, UINT flags, int handle) {
  CIGDoc* document = Document();
  if (handle <= 0) return;
  m_picked.push_back(handle);
  const short pane = view.PaneIndex();
  CVector grip;
  if (IsShift(flags)) {
    document->ToggleEntitySelection(handle, pane, true);
  } else if (IsToolNumber(tool_ids::kSelection) && !(flags & kKeepSelectionFlags) && FindGripAtCursor(view, grip)) {
    m_gripGroup.RemoveAll();
    CPtrArray selected;
    document->m_selection.GetEntities(selected);
    for (INT_PTR i = 0; i < selected.GetSize(); ++i)
      if (auto* entity = static_cast<CEntity*>(selected[i]); bim::HasVertexAt(*entity, grip)) m_gripGroup.Add(entity);
    m_cursorPoint = grip;
    m_baseWindow = m_anchorWindow = m_cursorWindow;
    m_basePoint = m_anchorPoint = m_cursorPoint;
    SetInputState(1);
  } else if (const CEntity* entity = document->FindEntity(handle); entity && !entity->IsSelected()) {
    if (!(flags & kKeepSelectionFlags)) document->ClearSelection(0);
    document->ToggleEntitySelection(handle, pane, true);
  }
}

void CToolSel::OnLButtonUp(CIGView& view, UINT flags, POINT point) {
  if (GetInputState() == 0 && m_rubberBand) {
    m_rubberBand = 0;
    if (std::abs(m_baseWindow.x - m_cursorWindow.x) < 2 && std::abs(m_baseWindow.y - m_cursorWindow.y) < 2) {
      ClearUnlessKept(flags);
      Invalidate(view);
    } else {
      SelectInRectangle(view, flags, point);
    }
  }
  if (view.GetSafeHwnd() && CWnd::GetCapture() == &view) ReleaseCapture();
  m_rubberBand = 0;
}

void CToolSel::SelectInRectangle(CIGView& view, UINT flags, POINT end) {
  CIGDoc* document = Document();
  if (!document) return;
  // The viewport is the view's client area.
  end.x = std::clamp<LONG>(end.x, 0, view.ViewportWidth());
  end.y = std::clamp<LONG>(end.y, 0, view.ViewportHeight());
  CRect band(m_baseWindow.x, m_baseWindow.y, end.x, end.y);
  band.NormalizeRect();
  const short pane = view.PaneIndex();
  if (end.x < m_baseWindow.x) {
    const POINT centre{band.left + band.Width() / 2, band.top + band.Height() / 2};
    const int hits = document->PickInView(view, centre, band.Width(), band.Height(), kPickPass);
    const std::vector<int> names = hits > 0 ? document->PickedNames(hits) : std::vector<int>();
    if (!names.empty()) {
      if (MayClear(flags)) document->ClearSelection(0);
      for (const int name : names) {
        document->SelectEntityInPane(name, pane);
        m_picked.push_back(name);
      }
    } else {
      ClearUnlessKept(flags);
    }
  } else if (!document->PickEntities(view, band, MayClear(flags), m_picked)) {
    ClearUnlessKept(flags);
  }
  document->FreePickBuffer();
  document->UpdateAllViews(nullptr);
}

void CToolSel::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  if (!Differ(m_cursorWindow, m_anchorWindow)) return;
  if (IsDraggingGrip()) {
    Invalidate(view);
    m_anchorWindow = m_cursorWindow;
    m_anchorPoint = m_cursorPoint;
  } else if (m_rubberBand) {
    // The band follows the mouse itself, not a snapped cursor.
    m_cursorWindow = point;
    Invalidate(view);
  }
}

void CToolSel::OnLButtonDblClk(CIGView& view, UINT, POINT) {
  if (CIGDoc* document = Document()) document->EditSelectedEntities(&view);
}

void CToolSel::OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) {
  if (key == VK_SPACE && IsDraggingGrip()) {
    PointProjectionMode() = PointProjectionMode() == kProjectVertically ? kProjectOrthogonally : kProjectVertically;
    Invalidate(view);
    return;
  }
  if (key == VK_ESCAPE && !IsDraggingGrip()) {
    if (m_rubberBand) {
      if (view.GetSafeHwnd() && CWnd::GetCapture() == &view) ReleaseCapture();
      m_rubberBand = 0;
      Invalidate(view);
    } else if (CIGDoc* document = Document()) {
      document->ClearSelection(1);
    }
  }
  CTool::OnKeyDown(view, key, repeat, flags);
}

void CToolSel::DrawRubberBand(CIGView& view) {
  if (IsDraggingGrip()) {
    if (m_hoverEntity > 0) DrawHoverEntity(view);
    return;
  }
  if (!m_rubberBand || !Differ(m_cursorWindow, m_baseWindow)) return;
  DrawWindowRectangle(view, m_baseWindow, m_cursorWindow, true, kCrossingColour, kWindowColour, kRectangleAlpha,
                      kCrossingColour, kWindowColour, nullptr);
}

void CToolSel::DrawScene(CIGView& view) {
  CIGDoc* document = Document();
  if (!IsDraggingGrip() || !document) return;
  glPushAttrib(GL_ENABLE_BIT);
  glEnable(GL_DEPTH_TEST);
  const int options = int(document->ViewOptions(view.PaneIndex()));
  for (const CEntity* entity : m_gripGroup.Entities()) entity->DrawWithPointMoved(m_basePoint, m_cursorPoint, 0, options);
  document->PreviewLinkedElements(m_basePoint, m_cursorPoint, 0, options);
  document->PreviewConnectedElements(m_basePoint, m_cursorPoint, 0, options);
  glPopAttrib();
}

bool CToolSel::FinishInput(CIGView& view) {
  if (CIGDoc* document = Document()) document->MoveVertex(m_basePoint, m_cursorPoint);
  FireToolEvent(host_event::kOperationDone);
  return CTool::RestartTool(&view);
}

bool CToolSel::DeleteVertex(CIGView& view) {
  CIGDoc* document = Document();
  if (!IsDraggingGrip() || !document) return false;
  document->DeleteVertex(m_basePoint);
  SetInputState(0);
  Invalidate(view);
  return false;
}

bool CToolSel::CanDeleteVertex(CIGView&) {
  return IsDraggingGrip() && Document() && Document()->CanDeleteVertex(m_basePoint);
}

bool CToolSel::InsertVertex(CIGView& view) {
  CIGDoc* document = Document();
  if (!IsDraggingGrip() || !document) return false;
  document->InsertVertex(m_basePoint);
  SetInputState(0);
  Invalidate(view);
  return false;
}

bool CToolSel::CanInsertVertex(CIGView&) {
  return IsDraggingGrip() && Document() && Document()->CanInsertVertex(m_basePoint);
}

bool CToolSel::ToggleVisibleEdge(CIGView& view) {
  CIGDoc* document = Document();
  if (!IsDraggingGrip() || !document) return false;
  document->ApplyToFaces(m_gripGroup, m_basePoint, IsVisibleEdge(view) ? 0 : 1);
  Invalidate(view);
  return true;
}

bool CToolSel::CanToggleVisibleEdge(CIGView&) {
  return IsDraggingGrip() && std::any_of(m_gripGroup.Entities().begin(), m_gripGroup.Entities().end(),
                                         [](const CEntity* entity) { return (entity->GetEntityType64() & 1024) != 0; });
}

bool CToolSel::IsVisibleEdge(CIGView&) {
  if (!IsDraggingGrip()) return true;
  return std::any_of(m_gripGroup.Entities().begin(), m_gripGroup.Entities().end(), [&](const CEntity* entity) {
    const auto* face = dynamic_cast<const CFace3D*>(entity);
    return face && face->FindCorner(m_basePoint) >= 0 && face->IsEdgeVisibleAt(m_basePoint);
  });
}
