#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"

void CIGView::OnLeavePlaneDirection(UINT id) {
  if (!m_pane) return;
  DWORD& flags = m_pane->m_workPlane.m_flags;
  flags = id == kCmdLeavePlaneVertically ? flags | CWorkPlane::kLeaveVertically : flags & ~CWorkPlane::kLeaveVertically;
}

void CIGView::OnUpdateLeavePlaneDirection(CCmdUI* ui) {
  const bool vertical = m_pane && (m_pane->m_workPlane.m_flags & CWorkPlane::kLeaveVertically);
  ui->SetRadio(vertical == (ui->m_nID == kCmdLeavePlaneVertically));
}
