/*
 * Supplies the image tool's preview as a link to a file: CreaPrevia loads it and ColocaPrevia
 * moves it to the given point.
 */
#include "OstrelaCAD/Tools/HerrVinculo.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Tools/ElegirFicheroVinculado.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/App.h"

namespace {

}  // namespace

int CHerrVinculo::AsignarArgumento(const char* texto) {
  m_fichero = texto ? texto : "";
  return 1;
}

bool CHerrVinculo::CreaPrevia(int interactivo) {
  if (interactivo) {
    MostrarMensaje(cad::IDS_ELEGIR_MAPA_BITS);
    if (!ElegirFicheroVinculado(m_fichero)) return false;
  }
  CWaitCursor espera;
  // The old preview goes before the load, so a failed load leaves none; cancelling the dialog
  // returns earlier and keeps it.
  m_previa.reset();
  auto vinculo = std::make_unique<CEntidadVinculo>();
  vinculo->AsignarMotor(&m_motor);
  if (!vinculo->CargarVinculo(m_fichero)) return false;
  m_previa = std::move(vinculo);
  return true;
}

void CHerrVinculo::ColocaPrevia(const cad::PuntoMundo& punto) {
  static_cast<CEntidadVinculo&>(*m_previa).MoverA(punto);
}
