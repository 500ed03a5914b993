/*
 * Shows and places a leader through one preview object that lives as long as the tool.
 * DibujarRastro and Ejecutar both write the first click into its arrow point and the cursor into
 * its text point. The drawing receives a new copy, so the preview keeps its properties for the
 * next run.
 */
#include "OstrelaCAD/Tools/HerrPuntero.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Tools/PlumaRastro.h"
#include "OstrelaCAD/Tools/PreviaHerramienta.h"

namespace {

constexpr double kEscalaUnidad[3] = {1, 1, 1};
const cad::PuntoMundo kOrigen{0, 0, 0, 1};

}  // namespace

CHerrPuntero::CHerrPuntero(CDatosGraficos& motor, UINT comando)
    : CHerrDosPuntos(motor, kHerrPuntero, comando), m_previa(std::make_unique<CPuntero>()) {
  m_previa->AsignarMotor(&motor);
}

CHerrPuntero::~CHerrPuntero() = default;

int CHerrPuntero::Activar(int interactivo) {
  if (interactivo || !m_previa->Estilo()) m_previa->AsignarEstilo(m_motor.m_estilosAcotacion.DameIdActual());
  // If the sheet step fails, or the preview still has no style after it, the selection tool takes
  // over and 0 is returned.
  if (interactivo && (!cad::EditaPreviaEnHoja(m_motor, *m_previa, m_idCapaPrevia) || !m_previa->Estilo())) {
    m_motor.SeleccionaHerramienta(kHerrSeleccion, 1, 1);
    return 0;
  }
  return CHerrDosPuntos::Activar(interactivo);
}

void CHerrPuntero::OnMouseMove(UINT flags, CPoint punto) {
  MoverConRastro(flags, punto);
  m_puntos[2] = m_puntos[0];
  m_puntosVista[2] = m_puntosVista[0];
}

void CHerrPuntero::DibujarRastro(CDC& dc) {
  if (estado == 0) return;
  m_previa->m_flecha = m_puntos[1];
  m_previa->m_puntoTexto = m_puntos[0];
  // The finished leader in its style, outlined in the dotted feedback pen.
  cad::PlumaRastro pluma(dc, Comun().estiloPluma, Comun().colorPunteado);
  m_previa->DibujarInsertado(&dc, nullptr, kOrigen, 0, kEscalaUnidad, m_previa->m_props);
}

void CHerrPuntero::Ejecutar() {
  RepintarVista(nullptr);
  m_previa->m_flecha = m_puntos[1];
  m_previa->m_puntoTexto = m_puntos[0];
  // The extension must match the two points just set before Copiar takes the preview over.
  m_previa->ActualizarExtension();
  auto* puntero = new CPuntero();
  puntero->Copiar(*m_previa);
  CompletaConEntidad(puntero, cad::CapaOActual(m_motor, m_idCapaPrevia));
}
