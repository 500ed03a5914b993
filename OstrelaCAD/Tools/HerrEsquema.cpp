/*
 * Places copies of a preview schema that the tool owns. The preview is created on first use,
 * filled from a file or the sheet, drawn at the cursor and copied on each completed click. Its
 * layer is kept as an id and looked up when needed.
 */
#include "OstrelaCAD/Tools/HerrEsquema.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/PlumaRastro.h"
#include "OstrelaCAD/Tools/PreviaHerramienta.h"

namespace {

constexpr double kEscalaUnidad[3] = {1, 1, 1};
const cad::PuntoMundo kOrigen{0, 0, 0, 1};

}  // namespace

CHerrEsquema::CHerrEsquema(CDatosGraficos& motor, UINT comando) : CHerrDosPuntos(motor, kHerrEsquema, comando) {}

CHerrEsquema::~CHerrEsquema() = default;

CEsquema& CHerrEsquema::Previa() {
  if (!m_esquema) {
    m_esquema = std::make_unique<CEsquema>(CEsquema::Herramienta{});
    m_esquema->PreviaDeHerramienta();
  }
  return *m_esquema;
}

bool CHerrEsquema::CargarEsquema(const CString& ruta, DWORD opciones, const tagLOGFORMDIBU* formato) {
  CEsquema& previa = Previa();
  // Returning here also leaves the remembered layer id untouched.
  if (!previa.Preparar(m_motor, ruta, opciones, formato)) return false;
  m_idCapaPrevia = m_motor.m_capaActual ? m_motor.m_capaActual->m_id : 0;
  previa.AsignarCapa(nullptr);
  return true;
}

CCapa* CHerrEsquema::CapaPrevia() const { return cad::CapaOActual(m_motor, m_idCapaPrevia); }

int CHerrEsquema::Activar(int interactivo) {
  if (interactivo && !cad::EditaPreviaEnHoja(m_motor, Previa(), m_idCapaPrevia)) {
    // A cancelled sheet switches tools before the base activation, which therefore does not run.
    m_motor.SeleccionaHerramienta(kHerrSeleccion, 1, 1);
    return 0;
  }
  return CHerrDosPuntos::Activar(interactivo);
}

void CHerrEsquema::DibujarRastro(CDC& dc) {
  if (!m_esquema) return;
  // The preview has a layer only while it is drawn; clearing it afterwards means no layer pointer
  // outlives this call.
  m_esquema->AsignarCapa(CapaPrevia());
  cad::PlumaRastro pluma = cad::PlumaSolida(dc);
  m_esquema->DibujarTransformado(&dc, kOrigen, m_puntos[0], 0, kEscalaUnidad);
  m_esquema->AsignarCapa(nullptr);
}

void CHerrEsquema::Ejecutar() {
  RepintarVista(nullptr);
  if (!m_esquema) {
    CHerr::Ejecutar();
    Reiniciar();
    return;
  }
  auto* esquema = new CEsquema(CEsquema::Herramienta{});
  esquema->AsignarMotor(&m_motor);
  esquema->Copiar(*m_esquema);
  // The preview is laid out about the origin, so moving the copy by P0 puts it where the trail
  // showed it.
  esquema->Mover(&m_puntos[0].x);
  CompletaConEntidad(esquema, CapaPrevia());
}
