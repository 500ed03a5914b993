/*
 * Places charts in a rectangle given by two points. The preview, created with the tool and edited
 * in the sheet, is a template: each run copies it and fits only the copy.
 */
#include "OstrelaCAD/Tools/HerrGrafica.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Tools/PreviaHerramienta.h"

CHerrGrafica::CHerrGrafica(CDatosGraficos& motor, UINT comando)
    : CHerrRect(motor, kHerrGrafica, comando), m_previa(std::make_unique<CGrafica>(CGrafica::Herramienta{})) {
  m_previa->PreviaDeHerramienta();
  m_previa->AsignarMotor(&motor);
}

CHerrGrafica::~CHerrGrafica() = default;

int CHerrGrafica::Activar(int interactivo) {
  if (interactivo && !cad::EditaPreviaEnHoja(m_motor, *m_previa, m_idCapaPrevia)) {
    // Cancelling leaves before the rectangle tool is activated.
    m_motor.SeleccionaHerramienta(kHerrSeleccion, 1, 1);
    return 0;
  }
  return CHerrRect::Activar(interactivo);
}

void CHerrGrafica::Ejecutar() {
  RepintarVista(nullptr);
  auto* grafica = new CGrafica(CGrafica::Herramienta{});
  grafica->AsignarMotor(&m_motor);
  // The copy comes before the fit and the closed flag, so the template's values cannot replace
  // them.
  grafica->Copiar(*m_previa);
  grafica->AjustarAlRectangulo(m_puntos[1], m_puntos[0]);
  grafica->m_flags |= kEFlagCerrada;
  grafica->ActualizarExtension();
  CompletaConEntidad(grafica, cad::CapaOActual(m_motor, m_idCapaPrevia));
}
