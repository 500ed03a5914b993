/*
 * Places copies of a text that is prepared once. Activar lets the user edit the preview and
 * refuses one that could not be seen, DibujarPrevisualizacion draws that same object at the moving
 * point, and Ejecutar copies it into a new entity. The tool owns the preview throughout and keeps
 * its layer as an id, resolved whenever a layer is needed.
 */
#include "OstrelaCAD/Tools/HerrTexto.h"

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Tools/AnguloColocacion.h"
#include "OstrelaCAD/Tools/PlumaRastro.h"
#include "OstrelaCAD/Tools/PreviaHerramienta.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

constexpr int kPasoDialogo = 2;
constexpr double kEscalaUnidad[3] = {1, 1, 0};
constexpr cad::PuntoMundo kSinDesplazamiento{0, 0, 0, 1};

}  // namespace

CHerrTexto::CHerrTexto(CDatosGraficos& motor, UINT comando)
    : CHerrTexto(motor, kHerrTexto, comando, std::make_unique<CTexto>()) {}

CHerrTexto::CHerrTexto(CDatosGraficos& motor, int tipo, UINT comando, std::unique_ptr<CTexto> previa)
    : CHerrSimb(motor, tipo, comando), m_previa(std::move(previa)) {
  m_previa->AsignarMotor(&motor);
  m_previa->CargarFuentePorDefecto();
  m_plantilla.CargarFuentePorDefecto();
}

CHerrTexto::~CHerrTexto() = default;

CCapa* CHerrTexto::CapaPrevia() const { return cad::CapaOActual(m_motor, m_idCapaPrevia); }

bool CHerrTexto::EditaPrevia() {
  MostrarMensaje(DameIdMensaje(kPasoDialogo));
  m_previa->CargarFuentePorDefecto();
  return cad::EditaPreviaEnHoja(m_motor, *m_previa, m_idCapaPrevia);
}

int CHerrTexto::Activar(int interactivo) {
  // Cancelling the sheet switches to the selection tool and returns before the base class starts
  // its clicks.
  if (interactivo && !EditaPrevia()) {
    m_motor.SeleccionaHerramienta(kHerrSeleccion, 1, 1);
    return 0;
  }
  CString texto;
  m_previa->DameTexto(texto);
  if (texto.IsEmpty()) return RechazaInicio(0, cad::IDS_TEXTO_VACIO);
  // Height times view scale, rounded: 0.4 gives 0 and is refused, 0.5 gives 1 and passes.
  if (std::lround(m_previa->m_altura * m_motor.m_escala) == 0) return RechazaInicio(0, cad::IDS_TEXTO_MUY_PEQUENO);
  return CHerrDosPuntos::Activar(interactivo);
}

int CHerrTexto::AnadirOpcionesMenu(CMenu* menu, CMenu* popup) {
  if (estado >= 1) cad::AnadeMenuFijarRotacion(*menu, *popup);
  return 1;
}

void CHerrTexto::DibujarPrevisualizacion(CDC& dc, const cad::PuntoMundo& punto, double angulo) {
  m_previa->m_insercion = punto;
  // The layer is lent for this one drawing and taken back below, so the preview holds no layer
  // pointer between paints.
  m_previa->AsignarCapa(CapaPrevia());
  m_previa->ActualizarExtension();
  cad::PlumaRastro pluma = cad::PlumaSolida(dc);
  // Turned about the point, not moved.
  m_previa->DibujarTransformado(&dc, punto, kSinDesplazamiento, angulo, kEscalaUnidad);
  m_previa->AsignarCapa(nullptr);
}

std::unique_ptr<CTexto> CHerrTexto::NuevoTexto() const { return std::make_unique<CTexto>(nullptr, 0); }

void CHerrTexto::Ejecutar() {
  RepintarVista(nullptr);
  std::unique_ptr<CTexto> texto = NuevoTexto();
  // The copy comes first because it brings the preview's own insertion point, left wherever it was
  // last drawn. The point and angle then replace the copied ones, and the extents are computed
  // last, from the final values.
  texto->Copiar(*m_previa);
  texto->m_insercion = m_puntos[1];
  texto->AsignarAngulo(&m_angulo);
  texto->ActualizarExtension();
  CompletaConEntidad(texto.release(), CapaPrevia());
}
