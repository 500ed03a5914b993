#include "OstrelaBIM/Document/Tool.h"

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/res/ToolStrings.h"
#include "OstrelaBIM/Render/IGView.h"

CTool::CTool(int number, std::uint64_t kind, bool repeatable) : m_number(number), m_kind(kind), m_repeatable(repeatable) {}

const CString& CTool::GetName() {
  if (m_name.IsEmpty()) m_name = ToolString(kIdsFirstToolName + UINT(m_number));
  return m_name;
}

bool CTool::Activate(CIGDoc& document) {
  AttachDocument(&document);
  m_inputState = 0;
  CIGView* view = document.GetView();
  if (view && view->GetSafeHwnd()) view->SetFocus();
  SHORT allow = 1;
  const CComVariant args[] = {SHORT(m_number), &allow};
  document.FireEvent(host_event::kToolStarting, args);
  if (allow != 0) return true;
  EndTool(view, true);
  return false;
}

bool CTool::EndTool(CIGView* view, bool restart) {
  if (view) Invalidate(*view);
  if (m_document) {
    const CComVariant args[] = {SHORT(m_number)};
    m_document->FireEvent(host_event::kToolEnded, args);
  }
  m_inputState = 0;
  if (!restart) return true;
  return Restart();
}

bool CTool::Restart() {
  // The base hands the input back to the selection tool, which restarts as itself.
  if (m_document && m_number != 0) m_document->SetCurrentTool(0, 0);
  return true;
}

void CTool::Invalidate(CIGView& view) {
  if (view.GetSafeHwnd()) view.Invalidate(FALSE);
}

void CTool::OnFinish(CIGView&) {
  if (!m_document) return;
  const CComVariant args[] = {SHORT(m_number)};
  m_document->FireEvent(host_event::kOperationDone, args);
}

int& ContinuousTool() {
  static int on = 0;
  return on;
}

