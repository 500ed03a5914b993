/*
 * Keeps the wrapping width and angle that the preview text is drawn with. Before the first click
 * DibujarRastro derives the width from the measured text; after it OnMouseMove computes both
 * values from points 1 and 0. The constructor supplies a CMTexto preview, which the cast in Previa
 * relies on.
 */
#include "OstrelaCAD/Tools/HerrMTexto.h"

#include <cmath>

#include "OstrelaCAD/Entities/MTexto.h"

namespace {

// The preview before the first click: unwrapped, with a tenth of slack.
constexpr double kHolguraSinAjustar = 1.1;

}  // namespace

CHerrMTexto::CHerrMTexto(CDatosGraficos& motor, UINT comando)
    : CHerrTexto(motor, kHerrMTexto, comando, std::make_unique<CMTexto>()) {}

CMTexto& CHerrMTexto::Previa() const { return static_cast<CMTexto&>(*m_previa); }

std::unique_ptr<CTexto> CHerrMTexto::NuevoTexto() const { return std::make_unique<CMTexto>(); }

void CHerrMTexto::CalcularAnchoYAngulo() {
  const double dx = m_puntos[0].x - m_puntos[1].x, dy = m_puntos[0].y - m_puntos[1].y,
               dz = m_puntos[0].z - m_puntos[1].z;
  m_ancho = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Coinciding points keep the last angle and avoid a division by zero. An offset of (3, 4, 0)
  // gives width 5 and atan2(0.8, 0.6), about 53 degrees.
  if (std::fabs(m_ancho) > cad::kTolerancia) m_angulo = std::atan2(dy / m_ancho, dx / m_ancho);
  Previa().AsignaAncho(m_ancho);
}

void CHerrMTexto::OnLButtonDown(UINT flags, CPoint punto) {
  // The click's own move has computed the width and angle.
  CHerrDosPuntos::OnLButtonDown(flags, punto);
}

void CHerrMTexto::OnMouseMove(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  if (estado == 1) CalcularAnchoYAngulo();
  if (ReferenciaCambiada() || m_puntosVista[0] != m_puntosVista[2]) RepintarVista(this);
  m_puntos[2] = m_puntos[0];
  m_puntosVista[2] = m_puntosVista[0];
}

void CHerrMTexto::DibujarRastro(CDC& dc) {
  CMTexto& previa = Previa();
  if (estado == 0) {
    // Width 0 turns wrapping off for the measurement; a measured cx of 50 then gives a width of
    // 55.
    previa.AsignaAncho(0);
    CTexto::Tamano tamano;
    previa.MedirTexto(tamano);
    m_ancho = kHolguraSinAjustar * tamano.cx;
    m_angulo = 0;
  } else {
    DibujarSegmento(dc, m_puntosVista[1], m_puntosVista[0]);
  }
  // Drawn in its own colours and font, not in the feedback pen.
  previa.AsignaAncho(m_ancho);
  previa.AsignarAngulo(&m_angulo);
  previa.m_insercion = m_puntos[1];
  previa.AsignarCapa(CapaPrevia());
  previa.ActualizarExtension();
  previa.Dibujar(&dc, nullptr);
  // The layer is lent to the preview for this drawing only.
  previa.AsignarCapa(nullptr);
}

void CHerrMTexto::Terminar(int volverAPuntero) {
  CHerrTexto::Terminar(volverAPuntero);
  RepintarVista(nullptr);
}
