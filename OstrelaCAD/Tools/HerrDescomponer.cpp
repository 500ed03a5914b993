#include "OstrelaCAD/Tools/HerrDescomponer.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace {

constexpr UINT kNadaQueDescomponer = 3261;

}  // namespace

int CHerrDescomponer::Activar(int interactivo) {
  const int respuesta = CHerr::Activar(interactivo);
  if (respuesta == -1) return respuesta;
  if (!m_motor.DescomponerEntidad(nullptr)) return RechazaInicio(0, kNadaQueDescomponer);
  CHerr::Ejecutar();
  Reiniciar();
  return respuesta;
}
