/*
 * Routes menu commands for the view: what CView does not take goes on to the document, while a
 * pair of radio commands sets or clears one flag of the work plane.
 */
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewDocument.h"

void CIGView::OnLeavePlaneDirection(UINT id) {
  if (!m_pane) return;
  DWORD& flags = m_pane->m_workPlane.m_flags;
  flags = id == kCmdLeavePlaneVertically ? flags | CWorkPlane::kLeaveVertically : flags & ~CWorkPlane::kLeaveVertically;
}

void CIGView::OnUpdateLeavePlaneDirection(CCmdUI* ui) {
  const bool vertical = m_pane && (m_pane->m_workPlane.m_flags & CWorkPlane::kLeaveVertically);
  // Without a pane vertical is false, so the radio mark falls on the command other than
  // kCmdLeavePlaneVertically.
  ui->SetRadio(vertical == (ui->m_nID == kCmdLeavePlaneVertically));
}

BOOL CIGView::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
  if (CView::OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  if (code != CN_COMMAND && code != CN_UPDATE_COMMAND_UI) return FALSE;
  CViewDocument* document = ViewDocument();
  if (!document) return FALSE;
  // state stays null for CN_COMMAND, where extra is not taken for a CCmdUI.
  CCmdUI* state = code == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(extra) : nullptr;
  return document->RouteViewCommand(*this, id, state, handlerInfo != nullptr);
}
