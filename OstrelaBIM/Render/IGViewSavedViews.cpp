/*
 * Keeps numbered copies of the view's pane and brings them back on request. SaveView fills a slot
 * and RestoreView copies it into the live pane, or shows a hint on the 3D mouse when the slot is
 * empty.
 */
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "Platform/Ui/Mouse3D.h"

namespace {

// The user driving the view with the 3D mouse hears of the saved views through its driver.
void ShowDeviceHint(void* device, HWND window, const char* format, int index, int type) {
  if (!device) return;
  CString text;
  text.Format(format, index + 1);
  kv::mouse3d::ShowHint(device, window, text, "STR_HINT", type);
}

}  // namespace

void CIGView::SaveView(int index) {
  if (index < 0 || index >= kSavedViewCount || !m_pane) return;
  ShowDeviceHint(m_3dMouse, m_hWnd, "Vista #%d salvada", index, 1);
  // A slot's pane is created at its first save and overwritten by later ones.
  if (!m_savedViews[index]) m_savedViews[index] = std::make_unique<CIGPane>();
  m_savedViews[index]->CopyFrom(*m_pane);
}

void CIGView::RestoreView(int index) {
  if (index < 0 || index >= kSavedViewCount || !m_pane) return;
  if (!m_savedViews[index]) {
    ShowDeviceHint(m_3dMouse, m_hWnd, "Mantener presionado para guardar la vista actual (#%d)", index, 2);
    return;
  }
  {
    CMakeCurrent guard(m_dc, RenderingContext());
    m_pane->CopyViewFrom(*m_savedViews[index]);
  }
  Repaint();
}

// Null means either an index out of range or a slot not yet filled.
const CIGPane* CIGView::SavedView(int index) const {
  return index >= 0 && index < kSavedViewCount ? m_savedViews[index].get() : nullptr;
}
