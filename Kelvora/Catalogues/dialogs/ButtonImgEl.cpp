/*
 * Paints an entity through the CAD library at the shared scale and changes that scale with the
 * wheel.
 */
#include "Kelvora/Catalogues/dialogs/ButtonImgEl.h"

#include <cmath>

#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/SysColors.h"

double CButtonImgEl::s_dEscala = 1.0;

BEGIN_MESSAGE_MAP(CButtonImgEl, CButton)
  ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

void CButtonImgEl::DrawItem(DRAWITEMSTRUCT* dibujo) {
  const RECT& r = dibujo->rcItem;
  if (m_idEntidad != 0) {
    sgDrawEntity(dibujo->hDC, m_idEntidad, int(r.left), int(r.top), int(r.right), int(r.bottom), s_dEscala, 0, 0);
    return;
  }
  CRect dentro(r);
  // Without an entity only the inside is filled, leaving a one-pixel edge of the button unpainted.
  dentro.DeflateRect(1, 1);
  CDC::FromHandle(dibujo->hDC)->FillSolidRect(&dentro, ::GetSysColor(COLOR_WINDOW));
}

BOOL CButtonImgEl::OnMouseWheel(UINT, short distancia, CPoint) {
  constexpr double kCero = 1e-6;
  const double anterior = s_dEscala;
  if (distancia > 0) {
    s_dEscala += m_dIncrementoZoom;
  } else {
    const double nueva = s_dEscala - m_dIncrementoZoom;
    // The scale never reaches zero: with a step of 0.5, turning back from 1.0 gives 0.5, and the
    // next turn would give 0 and is ignored. The tolerance also rejects a tiny positive remainder
    // left by rounding.
    if (nueva > 0 && std::fabs(nueva) > kCero) s_dEscala = nueva;
  }
  // Only this button is redrawn at once; the others pick up the new scale when they next paint.
  if (s_dEscala != anterior) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  return TRUE;
}
