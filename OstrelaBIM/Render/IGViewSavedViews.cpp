#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"

// The 3D mouse's own hint box ("Vista #%d salvada") has no counterpart in the Linux driver, which
// shows no text; saving and restoring work the same with or without a device.
void CIGView::SaveView(int index) {
  if (index < 0 || index >= kSavedViewCount || !m_pane) return;
  if (!m_savedViews[index]) m_savedViews[index] = std::make_unique<CIGPane>();
  m_savedViews[index]->CopyFrom(*m_pane);
}

void CIGView::RestoreView(int index) {
  if (index < 0 || index >= kSavedViewCount || !m_savedViews[index] || !m_pane) return;
  {
    CMakeCurrent guard(m_dc, RenderingContext());
    m_pane->CopyViewFrom(*m_savedViews[index]);
  }
  Repaint();
}

const CIGPane* CIGView::SavedView(int index) const {
  return index >= 0 && index < kSavedViewCount ? m_savedViews[index].get() : nullptr;
}
