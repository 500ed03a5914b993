#include "OstrelaCAD/Tools/Herr.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/HerrTexto.h"

std::unique_ptr<CHerr> CHerr::Crear(CDatosGraficos& motor, int tipo) {
  if (tipo == kHerrTexto || tipo == kHerrMTexto) return std::make_unique<CHerrTexto>(motor, tipo);
  return std::make_unique<CHerr>(motor, tipo);
}

bool CHerr::EsRepetible() const {
  return id != kHerrSeleccion && id != kHerrVertices && id != kHerrVentana && id != kHerrAreaImpresion;
}

void CHerr::Activar(int /*interactivo*/) {
  if (EsRepetible() && id != m_motor.m_idUltimaHerr) m_motor.m_idUltimaHerr = id;
  if (m_motor.EnviaMensajeVista(cad::kMsgOperationStarts, WPARAM(id), LPARAM(id)) == -1) {
    // A refused pointer tool stays current: going back to it would ask the host again, endlessly.
    Terminar(EsPuntero() ? 0 : 1);
    return;
  }
  estado = 0;
}

void CHerr::Terminar(int volverAPuntero) {
  m_motor.EnviaMensajeVista(cad::kMsgOperationCancelled, WPARAM(id), LPARAM(id));
  if (volverAPuntero) m_motor.SeleccionaHerramienta(kHerrSeleccion, 1, 0);
  estado = 0;
  herrContinua = false;
}
