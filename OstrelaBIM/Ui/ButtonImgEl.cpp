/*
 * Holds two angles, a zoom and a word of flags, which the mouse handlers change and DrawItem
 * reads. A handler that changes the view only updates this state and invalidates the button; the
 * next owner-draw call turns it into a new bitmap, copies that to the button and deletes it.
 * Without m_pDoc nothing is drawn, even when an image source is set.
 */
#include "OstrelaBIM/Ui/ButtonImgEl.h"

#include <cstdlib>

#include "OstrelaBIM/Document/IGDoc.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/SysColors.h"

namespace {
constexpr UINT kRenderAgain = 0x1, kShowSelection = 0x100;
}  // namespace

namespace bim {

BEGIN_MESSAGE_MAP(CButtonImgEl, CButton)
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_MBUTTONDBLCLK()
END_MESSAGE_MAP()

void CButtonImgEl::SetEntities(const std::vector<int>& ids) {
  m_aEntityIds = ids;
  m_nFlags |= kRenderAgain;
  // From the initial 0x711 the flags become 0x611 here, and 0x610 once DrawItem has drawn.
  m_nFlags &= ~kShowSelection;
  if (m_hWnd) Invalidate();
}

void CButtonImgEl::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  ModifyStyle(0, BS_OWNERDRAW);
}

void CButtonImgEl::DrawItem(DRAWITEMSTRUCT* item) {
  if (!m_pDoc) return;
  const CRect rect(item->rcItem);
  HBITMAP picture = nullptr;
  if (m_pImageSource) {
    m_pImageSource->SetAngles(m_dAngleY, m_dAngleX);
    picture = m_pImageSource->Render(*m_pDoc, rect.Size(), GetSysColor(COLOR_WINDOW), m_nFlags);
  } else {
    picture = m_pDoc->CreateEntsThumbnail(rect.Width(), rect.Height(), kBackground, m_dZoom, m_dAngleX, m_dAngleY,
                                          int(m_aEntityIds.size()), m_aEntityIds.data(), nullptr, m_nFlags);
  }
  m_nFlags &= ~kRenderAgain;
  if (!picture) return;
  CBitmap* bitmap = CBitmap::FromHandle(picture);
  CDC memory;
  CDC& dc = *CDC::FromHandle(item->hDC);
  if (memory.CreateCompatibleDC(&dc)) {
    CBitmap* previous = memory.SelectObject(bitmap);
    BITMAP size{};
    bitmap->GetBitmap(&size);
    dc.BitBlt(0, 0, size.bmWidth, size.bmHeight, &memory, 0, 0, SRCCOPY);
    // GDI does not delete a bitmap still selected into a device context, so the earlier one goes
    // back first.
    memory.SelectObject(previous);
  }
  delete bitmap;
}

// A drag turns about the first axis when it went more up or down than across.
void CButtonImgEl::OnMouseMove(UINT flags, CPoint point) {
  if (flags & MK_LBUTTON) {
    const int dx = point.x - m_ptLast.x, dy = point.y - m_ptLast.y;
    if (std::abs(dy) > std::abs(dx)) m_dAngleX += dy > 0 ? kDragTurn : -kDragTurn;
    else m_dAngleY += dx > 0 ? kDragTurn : -kDragTurn;
    Invalidate();
  }
  // Followed without the button held too, so a drag's first step is measured from the pointer's
  // last position.
  m_ptLast = point;
}

// Towards the user (a negative delta) turns plus and zooms in; away the zoom shrinks while it stays
// above 0.
BOOL CButtonImgEl::OnMouseWheel(UINT flags, short delta, CPoint) {
  const bool towards = delta < 0;
  if (flags & MK_SHIFT) {
    m_dAngleX += towards ? kWheelTurn : -kWheelTurn;
  } else if (flags & MK_CONTROL) {
    m_dAngleY += towards ? kWheelTurn : -kWheelTurn;
  } else if (towards) {
    m_dZoom += m_dZoomStep;
  } else if (m_dZoom - m_dZoomStep > 0) {
    // From 1.25 the steps give 0.75 and 0.25; the next would give -0.25 and is ignored.
    m_dZoom -= m_dZoomStep;
  }
  Invalidate();
  return TRUE;
}

void CButtonImgEl::OnMButtonDblClk(UINT, CPoint) {
  m_dZoom = 1.0;
  Invalidate();
}

}  // namespace bim
