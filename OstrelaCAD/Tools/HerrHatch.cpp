/*
 * Does its whole job during activation: the base start, a non-empty selection and the property
 * sheet have to succeed in turn before the hatch is built, added and selected. A missing
 * selection, no hatch or a refused addition goes through Rechaza, which ends the tool.
 */
#include "OstrelaCAD/Tools/HerrHatch.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Tools/PreviaHerramienta.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/MessageBox.h"

CHerrHatch::CHerrHatch(CDatosGraficos& motor, UINT comando)
    : CHerr(motor, kHerrSombreado, comando), m_previa(std::make_unique<CQ4Hatch>()) {
  m_previa->AsignarMotor(&motor);
}

CHerrHatch::~CHerrHatch() = default;

int CHerrHatch::Rechaza() {
  m_motor.MuestraMensaje(cad::IDS_SOMBREADO_NO_CREADO, MB_OK);
  Terminar(1);
  return -1;
}

int CHerrHatch::Activar(int interactivo) {
  if (CHerr::Activar(interactivo) == -1) return -1;
  if (m_motor.m_seleccion.empty()) return Rechaza();
  if (!cad::EditaPreviaEnHoja(m_motor, *m_previa, m_idCapaPrevia)) {
    Terminar(1);
    return -1;
  }
  // A copy, so the contour list stays fixed even if the engine's selection changes meanwhile.
  const std::vector<CEntidad*> contornos = m_motor.m_seleccion;
  std::unique_ptr<CQ4Hatch> sombreado = m_motor.CreaSombreado(*m_previa, contornos);
  if (!sombreado) return Rechaza();
  sombreado->AsignaDatoAuxiliar(int(dato));
  // Ownership leaves the smart pointer here, so the failure branch below has to delete the entity
  // itself.
  CQ4Hatch* nuevo = sombreado.release();
  if (!m_motor.AnadeEntidad(nuevo, cad::CapaOActual(m_motor, m_idCapaPrevia))) {
    delete nuevo;
    return Rechaza();
  }
  m_entidadCreada = nuevo;
  m_motor.SeleccionaSoloEntidad(nuevo);
  CHerr::Ejecutar();
  Reiniciar();
  return 0;
}

void CHerrHatch::OnLButtonDown(UINT flags, CPoint punto) {
  if (!PuntoDeClic(flags, punto, nullptr)) return;
  MarcaPuntoIdentificado();
  Rechaza();
  Reiniciar();
}
