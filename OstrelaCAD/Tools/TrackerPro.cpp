/*
 * Turns the selection's world corners into the pixel rectangle the tracker works with, and paints
 * the selected entities moved or scaled while a drag runs. The saved rectangle links the two: each
 * drawing compares the tracked rectangle with it, so it has to be current when a drag starts and
 * must not change until the drag ends.
 */
#include "OstrelaCAD/Tools/TrackerPro.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/MarcoSeleccion.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr int kLadoAgarre = 3;  // pixels

}  // namespace

CTrackerPro::CTrackerPro(CDatosGraficos& motor) : m_motor(motor) {
  m_nStyle = hatchedBorder | resizeOutside;
  m_nHandleSize = kLadoAgarre;
}

void CTrackerPro::ActualizarRectDispositivo(const CDC& dc) {
  const double extension[4] = {m_esquina1[0], m_esquina1[1], m_esquina2[0], m_esquina2[1]};
  m_rect = cad::RectanguloMarcoSeleccion(dc, m_motor, extension);
  m_rectGuardado = m_rect;
}

void CTrackerPro::DrawTrackerRect(LPCRECT rect, CWnd* /*clipTo*/, CDC* dc, CWnd* /*wnd*/) {
  if (!dc || !IsWindow(m_motor.m_hWndVista)) return;
  const CRect r = *rect, s = m_rectGuardado;
  const int guardado = dc->SaveDC();
  SendMessage(m_motor.m_hWndVista, cad::kMsgPrepareDC, WPARAM(dc->GetSafeHdc()), 0);
  CPen pluma(PS_DOT, 1, CHerr::Comun().colorPunteado);
  dc->SelectObject(&pluma);
  dc->SelectStockObject(NULL_BRUSH);
  dc->SetBkMode(TRANSPARENT);
  cad::PuntoMundo a, b;
  double escala[3] = {1, 1, 1};
  if (r.Width() == s.Width() && r.Height() == s.Height()) {
    // Whole logical units, as the move the engine applies afterwards.
    CSize paso(r.left - s.left, r.top - s.top);
    dc->DPtoLP(&paso);
    // Only y changes sign, since logical y runs against world y here.
    b = {paso.cx * m_motor.m_escalaInversa, -(paso.cy * m_motor.m_escalaInversa), 0, 1};
  } else {
    // Example: a saved 100 x 50 tracked as 200 x 50 with left and top unchanged fixes the top left
    // corner and scales by 2 and 1.
    CPoint fijo(r.left == s.left ? s.left : s.right, r.top == s.top ? s.top : s.bottom);
    dc->DPtoLP(&fijo);
    m_motor.ConviertePuntoAMundo(fijo, a.x, a.y);
    // A selection without width or height keeps factor 1 on that axis, which avoids a division by
    // zero.
    escala[0] = s.Width() ? double(r.Width()) / s.Width() : 1.0;
    escala[1] = s.Height() ? double(r.Height()) / s.Height() : 1.0;
  }
  for (CEntidad* entidad : m_motor.m_seleccion) entidad->DibujarTransformado(dc, a, b, 0.0, escala);
  // Also takes the pen out of the context before the pen is destroyed.
  dc->RestoreDC(guardado);
}
