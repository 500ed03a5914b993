/*
 * Repaints the snap feedback as the cursor moves and reports the clicked point to the host.
 */
#include "OstrelaCAD/Tools/HerrIDPoint.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"

void CHerrIDPoint::OnMouseMove(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  if (ReferenciaCambiada() || m_puntosVista[0] != m_puntosVista[2]) RepintaRastroEnCursor();
}

void CHerrIDPoint::Ejecutar() {
  RepintarVista(nullptr);
  // Marked after the repaint, which would otherwise wipe the mark.
  MarcaPuntoIdentificado();
  m_motor.EnviaMensajeHost(cad::kMsgPointIdentified, 0, 0);
  CHerr::Ejecutar();
  Reiniciar();
}
