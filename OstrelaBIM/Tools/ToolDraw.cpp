/*
 * Gives the point tools their right-click menu and the shared steps that put a finished entity
 * into the document. A derived tool hands over a heap-allocated entity; either the document takes
 * it or it is deleted here, so the caller must not free it. Once added, the new entities replace
 * the selection. The reporting path fires the done event before it restarts the tool.
 */
#include "OstrelaBIM/Tools/ToolDraw.h"

#include <GL/gl.h>

#include <memory>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"

void CToolDraw::OnRButtonDown(CIGView& view, UINT, POINT point) {
  using namespace tool_menus;
  const CPoint screen = ContextMenuPoint(view, point);
  CMenu menu, refPoints;
  if (!LoadToolMenu(menu, kPointsMenu) || !LoadToolMenu(refPoints, kRefPointsMenu)) return;
  CMenu* popup = menu.GetSubMenu(kPointPopup);
  if (!popup) return;
  if (OffersSplitWhileDrawing()) {
    InsertMenuItemBefore(*popup, kCancel, kSplitWhileDrawing, ToolText(kSplitWhileDrawing));
    InsertMenuItemBefore(*popup, kCancel, 0, CString());
  }
  if (CMenu* kinds = refPoints.GetSubMenu(0)) {
    popup->InsertMenu(UINT(FindMenuItem(*popup, kCoordinates)), MF_BYPOSITION | MF_POPUP,
                      reinterpret_cast<UINT_PTR>(kinds->GetSafeHmenu()), ToolText(tool_texts::kRefPointPopup));
    // RemoveMenu detaches the submenu without destroying it. Otherwise refPoints would still own a
    // handle that popup now holds too, and both would destroy it.
    refPoints.RemoveMenu(0, MF_BYPOSITION);
  }
  if (ContinuousTool() && !IsInProgress())
    popup->ModifyMenu(kCancel, MF_BYCOMMAND | MF_STRING, kCancel, ToolText(kFinish));
  PrepareContextMenu(*popup, menu);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, &view);
}

std::vector<int> CToolDraw::AddLineAndSelect(CEntity* element, bool split) {
  // Frees the element on the early returns; release comes only once AddLine has accepted it.
  std::unique_ptr<CEntity> owned(element);
  std::vector<int> added;
  CIGDoc* document = Document();
  if (!document || !element) return added;
  element->SetToolData(GetToolData());
  if (!document->AddLine(element, added, split, true, nullptr, int(GetAuxState()))) return added;
  owned.release();
  if (added.empty()) return added;
  document->ClearSelection(0);
  for (const int handle : added) document->SelectEntityByHandle(&handle);
  document->UpdateAllViews(nullptr);
  return added;
}

void CToolDraw::ReportAndRestart(CIGView& view) {
  FireToolEvent(host_event::kOperationDone);
  RestartTool(&view);
}

void CToolDraw::AddEntityAndRestart(CIGView& view, CEntity* entity) {
  // Without a document the entity is deleted, and the tool still reports and restarts.
  if (CIGDoc* document = Document(); document && entity)
    document->AddEntityAndSelect(entity, GetToolData(), int(GetAuxState()));
  else
    delete entity;
  ReportAndRestart(view);
}

void CToolDraw::FollowCursor(CIGView& view) {
  if (GetInputState() == 0 || (m_cursorWindow.x == m_anchorWindow.x && m_cursorWindow.y == m_anchorWindow.y)) return;
  Invalidate(view);
  m_anchorWindow = m_cursorWindow;
  m_anchorPoint = m_cursorPoint;
}

void CToolDraw::DrawPreview(CEntity& entity, short colour) {
  // The colour stays on the entity afterwards, so pass a preview, not an entity of the model.
  entity.SetColor(colour);
  glPushAttrib(GL_ENABLE_BIT);
  glEnable(GL_DEPTH_TEST);
  entity.Draw(0, nullptr);
  glPopAttrib();
}

short CToolDraw::ToolGreyIndex() const {
  return Document() ? Document()->m_colours.FindIndex(kToolColour) : short(CColorTable::kByLayer);
}
