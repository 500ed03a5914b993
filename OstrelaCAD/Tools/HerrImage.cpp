/*
 * Loads the preview before the tool starts, draws it at the cursor and hands that same entity over
 * on the click. CreaPrevia and ColocaPrevia are the steps a derived tool can replace. Ejecutar
 * gives the preview away, leaving m_previa null until another is built.
 */
#include "OstrelaCAD/Tools/HerrImage.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/MapaBitsPegado.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/PlumaRastro.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/SelectImageFile.h"

namespace {
constexpr double kEscalaUnidad[3] = {1, 1, 0};
const cad::PuntoMundo kOrigen{0, 0, 0, 1};

}  // namespace

CHerrImage::CHerrImage(CDatosGraficos& motor, int tipo, UINT comando) : CHerrDosPuntos(motor, tipo, comando) {}

CHerrImage::~CHerrImage() = default;

int CHerrImage::Activar(int interactivo) {
  if (!CreaPrevia(interactivo)) {
    m_motor.SeleccionaHerramienta(kHerrSeleccion, 1, 1);
    return 0;
  }
  return CHerrDosPuntos::Activar(interactivo);
}

bool CHerrImage::CreaPrevia(int interactivo) {
  // A pasted bitmap is copied before it is decoded: the engine lets go of it once the tool started.
  const std::vector<BYTE> pegada = m_motor.m_imagenPendiente;
  // A pasted bitmap takes precedence and skips the dialog; a start with 0 reuses the path
  // m_fichero already holds.
  if (pegada.empty() && interactivo) {
    MostrarMensaje(cad::IDS_ELEGIR_MAPA_BITS);
    if (!kv::SelectImageFile(m_fichero, cad::IDS_INSERTAR_IMAGEN, CWnd::FromHandle(m_motor.m_hWndFrame), cad::CadProfile()))
      return false;
  }
  CWaitCursor espera;
  // Dropped before loading, so a failed load leaves no old preview behind.
  m_previa.reset();
  bool cargada = false;
  std::unique_ptr<CQ4Img> imagen;
  if (pegada.empty()) {
    imagen = std::make_unique<CQ4Img>(m_fichero, kOrigen, cargada);
  } else {
    const std::vector<BYTE> bmp = cad::FicheroDeMapaBitsEmpaquetado(pegada.data(), pegada.size());
    // With an empty result no image is constructed and cargada stays false, which counts as a
    // failure below.
    if (!bmp.empty()) imagen = std::make_unique<CQ4Img>(bmp.data(), bmp.size(), kOrigen, cargada);
  }
  if (!cargada) return false;
  imagen->AsignarMotor(&m_motor);
  m_previa = std::move(imagen);
  return true;
}

// The cast relies on CreaPrevia having stored a CQ4Img; a derived tool with another preview type
// has to override this too.
void CHerrImage::ColocaPrevia(const cad::PuntoMundo& punto) { static_cast<CQ4Img&>(*m_previa).m_esquina = punto; }

void CHerrImage::OnLButtonDown(UINT flags, CPoint punto) {
  if (!PuntoDeClic(flags, punto, nullptr)) return;
  m_puntos[1] = m_puntos[2] = m_puntos[0];
  m_puntosVista[1] = m_puntosVista[2] = m_puntosVista[0];
  Ejecutar();
}

void CHerrImage::DibujarRastro(CDC& dc) {
  if (!m_previa) return;
  cad::PlumaRastro pluma = cad::PlumaSolida(dc);
  m_previa->DibujarTransformado(&dc, kOrigen, m_puntos[0], 0, kEscalaUnidad);
}

void CHerrImage::Ejecutar() {
  RepintarVista(nullptr);
  if (!m_previa) {
    CHerr::Ejecutar();
    Reiniciar();
    return;
  }
  ColocaPrevia(m_puntos[0]);
  // The corner has just moved, so the extent is brought up to date before the entity is handed
  // over.
  m_previa->ActualizarExtension();
  CompletaConEntidad(m_previa.release());
}
