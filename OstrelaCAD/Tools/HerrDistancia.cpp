/*
 * Measures between two clicks: the first fixes the base in P1, the second leaves its point in P0
 * and runs the tool, which stores the length and the angle in the engine. The same trail drawing
 * serves the feedback and the final marks.
 */
#include "OstrelaCAD/Tools/HerrDistancia.h"

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/MarcasVista.h"

void CHerrDistancia::OnLButtonDown(UINT flags, CPoint punto) {
  if (!PuntoDeClic(flags, punto, estado == 0 ? nullptr : &m_puntos[1])) return;
  if (estado != 0) {
    Ejecutar();
    return;
  }
  m_puntos[1] = m_puntos[2] = m_puntos[0];
  m_puntosVista[1] = m_puntosVista[2] = m_puntosVista[0];
  estado = 1;
  RepintarVista(this);
  MostrarMensaje(DameIdMensaje(1));
}

void CHerrDistancia::DibujarRastro(CDC& dc) {
  if (estado == 0) return;
  DibujarMarcaPunto(dc, kColorMarcaMedida, m_puntosVista[1]);
  DibujarMarcaPunto(dc, kColorMarcaMedida, m_puntosVista[0]);
  DibujarSegmentoPunteado(dc, m_puntosVista[1], m_puntosVista[0]);
}

void CHerrDistancia::Ejecutar() {
  RepintarVista(nullptr);
  cad::PintaSoloEnVista(m_motor, id, [this](CDC& dc) { DibujarRastro(dc); });
  const cad::PuntoMundo& a = m_puntos[1];
  const cad::PuntoMundo& b = m_puntos[0];
  // From (1, 1) to (4, 5) the length is 5 and the angle about 0.927 radians.
  m_motor.m_longitudMedida = std::hypot(b.x - a.x, b.y - a.y);
  m_motor.m_anguloMedido = std::atan2(b.y - a.y, b.x - a.x);
  // Sent after both values are stored, since the message carries neither.
  m_motor.EnviaMensajeHost(cad::kMsgDistanceMeasured, 0, 0);
  CHerr::Ejecutar();
  Reiniciar();
}
