/*
 * Stores the picked window in the engine before notifying the host, then restarts the tool.
 */
#include "OstrelaCAD/Tools/HerrVentana.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"

void CHerrVentana::Ejecutar() {
  RepintarVista(nullptr);
  VentanaDePuntos(m_motor.m_ventanaDefinida);
  m_motor.EnviaMensajeHost(cad::kMsgWindowDefined, 0, 0);
  CHerr::Ejecutar();
  Reiniciar();
}
