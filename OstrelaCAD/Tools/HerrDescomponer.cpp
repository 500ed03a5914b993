/*
 * Explodes the selection from within activation: no click is handled here, and a refusal by the
 * base or the engine ends the run early.
 */
#include "OstrelaCAD/Tools/HerrDescomponer.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/res/Strings.h"

int CHerrDescomponer::Activar(int interactivo) {
  const int respuesta = CHerr::Activar(interactivo);
  if (respuesta == -1) return respuesta;
  if (!m_motor.DescomponerEntidad(nullptr)) return RechazaInicio(0, cad::IDS_DESCOMPONER_NADA);
  CHerr::Ejecutar();
  Reiniciar();
  return respuesta;
}
