/*
 * Follows the cursor with the snap feedback and leaves the split at the clicked point to the
 * engine.
 */
#include "OstrelaCAD/Tools/HerrPartir.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/App.h"

int CHerrPartir::Activar(int interactivo) {
  // One entity that can be split is enough to start.
  for (const CEntidad* e : m_motor.m_seleccion)
    if (e->PuedePartirse()) return CHerr::Activar(interactivo);
  return RechazaInicio(cad::IDS_PARTIR_SOLO_LINEAS, cad::IDS_PARTIR_SIN_LINEAS);
}

void CHerrPartir::OnMouseMove(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  if (ReferenciaCambiada() || m_puntosVista[0] != m_puntosVista[2]) RepintaRastroEnCursor();
}

void CHerrPartir::Ejecutar() {
  RepintarVista(nullptr);
  {
    CWaitCursor espera;
    // The panels are refreshed only when the engine returns true.
    if (m_motor.PartirSeleccion(&m_puntos[0].x)) m_motor.ActualizaPaneles();
  }
  CHerr::Ejecutar();
  Reiniciar();
}
