#include "OstrelaCAD/Tools/HerrIDPoint.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/MarcasVista.h"

namespace {

constexpr COLORREF kColorPuntoIdentificado = 0x007F00;  // dark green

}  // namespace

void CHerrIDPoint::OnMouseMove(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  if (ReferenciaCambiada() || m_puntosVista[0] != m_puntosVista[2]) RepintaRastroEnCursor();
}

void CHerrIDPoint::Ejecutar() {
  RepintarVista(nullptr);
  m_motor.m_puntoIdentificado[0] = m_puntos[0].x;
  m_motor.m_puntoIdentificado[1] = m_puntos[0].y;
  const CPoint marca = m_puntosVista[0];
  cad::PintaSoloEnVista(m_motor, id, [marca](CDC& dc) { DibujarMarcaPunto(dc, kColorPuntoIdentificado, marca); });
  m_motor.EnviaMensajeHost(cad::kMsgPointIdentified, 0, 0);
  CHerr::Ejecutar();
  Reiniciar();
}
