/*
 * Turns mouse drags into scroll messages or zoom calls. A press records the anchor in V1 and the
 * scroll positions in V3, and scrolling is computed from those two, while zooming uses the step
 * since the previous move, kept in V2.
 */
#include "OstrelaCAD/Tools/HerrEncuadre.h"

#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr double kFactorZoomPorPixel2 = 0.005;
constexpr double kFactorZoomMaximo = 0.15;
constexpr double kFactorZoomMinimo = 1e-6;

// A scroll message that moves the bar's thumb to a position (its low 16 bits in the high word). A
// drag past the start of the bar asks for its start: a negative position would wrap to the far end.
void EnviaPosicion(HWND vista, UINT mensaje, int posicion) {
  SendMessage(vista, mensaje, MAKEWPARAM(SB_THUMBTRACK, WORD(std::max(posicion, 0))), 0);
}

}  // namespace

int CHerrEncuadre::DameCursor() const {
  const UINT botones = Comun().teclasRaton;
  // Tested first, so the middle button shows the hand even with another button held.
  if (botones & MK_MBUTTON) return kCursorMano;
  if (botones & MK_LBUTTON) return m_botonesCambiados ? kCursorZoom : kCursorMano;
  if (botones & MK_RBUTTON) return m_botonesCambiados ? kCursorMano : kCursorZoom;
  return kCursorReposo;
}

double CHerrEncuadre::FactorZoomArrastre(int pixeles) {
  // The square loses the direction, which the caller takes from the sign. A step of 4 pixels gives
  // 0.08; from 6 pixels on the cap of 0.15 applies.
  return std::min(kFactorZoomPorPixel2 * double(pixeles) * double(pixeles), kFactorZoomMaximo);
}

void CHerrEncuadre::OnLButtonDown(UINT /*flags*/, CPoint punto) {
  CWnd* vista = CWnd::FromHandle(m_motor.m_hWndVista);
  m_puntosVista[3] = vista ? CPoint(vista->GetScrollPos(SB_HORZ), vista->GetScrollPos(SB_VERT)) : CPoint(0, 0);
  m_puntosVista[0] = m_puntosVista[1] = m_puntosVista[2] = punto;
  for (int i = 0; i < 4; ++i) m_puntos[i] = VistaAMundo(m_puntosVista[i]);
}

void CHerrEncuadre::OnMButtonDblClk(UINT /*flags*/, CPoint /*punto*/) { m_motor.ZoomSeleccionOExtension(); }

void CHerrEncuadre::OnMouseMove(UINT flags, CPoint punto) {
  m_puntosVista[0] = punto;
  const CPoint ancla = m_puntosVista[1], scroll = m_puntosVista[3];
  if (flags & (MK_LBUTTON | MK_MBUTTON)) {
    if (IsWindow(m_motor.m_hWndVista)) {
      // Pressed at x 100 with the bar at 40, a cursor at 80 asks for 60. Measuring from the anchor
      // keeps errors from adding up over many moves.
      if (punto.x != ancla.x) EnviaPosicion(m_motor.m_hWndVista, WM_HSCROLL, ancla.x + scroll.x - punto.x);
      if (punto.y != ancla.y) EnviaPosicion(m_motor.m_hWndVista, WM_VSCROLL, ancla.y + scroll.y - punto.y);
    }
  } else if ((flags & MK_RBUTTON) && punto.y != m_puntosVista[2].y) {
    const int recorrido = punto.y - m_puntosVista[2].y;
    const double factor = FactorZoomArrastre(recorrido);
    if (factor > kFactorZoomMinimo) {
      // Dragging down takes the anchored zoom and dragging up the centred one, both with a
      // positive factor.
      if (recorrido > 0) m_motor.ZoomAnclado(factor);
      else m_motor.ZoomCentrado(factor);
    }
  }
  m_puntosVista[2] = punto;
}
