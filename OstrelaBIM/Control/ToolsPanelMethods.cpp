// The graphics-tools panel the host embeds beside the 3D view.
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Ui/GraphicsToolsSheet.h"

// Keeps at most one tools panel, owned by m_toolsPanel: creating one first drops the last, even
// when the new one then fails to open.
BEGIN_MESSAGE_MAP(COstrelaBIMCtrl, CActiveXDocControl)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

LONG COstrelaBIMCtrl::CreateGraphicsToolsPanel(LONG hWndParent) {
  CIGDoc* document = MainDocument();
  CWnd* host = hWndParent ? CWnd::FromHandle(reinterpret_cast<HWND>(intptr_t(hWndParent))) : nullptr;
  m_toolsPanel.reset();
  if (!document || !host) return 0;
  auto panel = std::make_unique<CGraphicsToolsSheet>();
  if (!panel->Open(host, *document)) return 0;
  m_toolsPanel = std::move(panel);
  return LONG(reinterpret_cast<intptr_t>(m_toolsPanel->m_hWnd));
}

void COstrelaBIMCtrl::OnDestroy() {
  // The panel goes first, while the control's window still exists, and the base class finishes
  // after it.
  m_toolsPanel.reset();
  CActiveXDocControl::OnDestroy();
}
