/*
 * Rotates the selection about P1. The first click follows the shared copy-tool path; the second
 * sets the angle from P1 to P0 and runs the rotation, in place or on copies.
 */
#include "OstrelaCAD/Tools/HerrGirar.h"

#include <cmath>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/AnguloColocacion.h"

namespace {

constexpr int kOperacionGirar = 2;
constexpr cad::PuntoMundo kSinDesplazamiento{0, 0, 0, 1};
constexpr double kEscalaUnidad[3] = {1, 1, 0};

}  // namespace

void CHerrGirar::OnLButtonDown(UINT flags, CPoint punto) {
  if (estado == 0) {
    CHerrConCopia::OnLButtonDown(flags, punto);
    return;
  }
  if (!PuntoDeClic(flags, punto, nullptr)) return;
  // The parameter with the mouse keys hides the member of the same name, so this-> is needed to
  // reach the tool's options.
  m_angulo = cad::AnguloColocacion(m_puntos[1], m_puntos[0], this->flags);
  Ejecutar();
}

void CHerrGirar::DibujarRastro(CDC& dc) {
  if (estado == 0) return;
  DibujarSegmentoPunteado(dc, m_puntosVista[1], m_puntosVista[0]);
  // The trail shows the free angle, without the tool's options: towards (1, 1) from the pivot it
  // is about 0.785 radians.
  const double angulo = std::atan2(m_puntos[0].y - m_puntos[1].y, m_puntos[0].x - m_puntos[1].x);
  DibujarSeleccionTransformada(dc, m_puntos[1], kSinDesplazamiento, angulo, kEscalaUnidad);
}

void CHerrGirar::Ejecutar() {
  RepintarVista(nullptr);
  const cad::PuntoMundo pivote = m_puntos[1];
  // Set by the click or through AsignarAngulo.
  const double angulo = m_angulo;
  auto gira = [&](CEntidad& e) { e.Rotar(&pivote.x, angulo); };
  if (CrearCopia()) CopiaSeleccion(kEFlagNoGirar, gira);
  else TransformaSeleccion(kOperacionGirar, kEFlagNoGirar, gira);
  Completa();
}

int CHerrGirar::AnadirOpcionesMenu(CMenu* menu, CMenu* popup) {
  if (estado >= 1) cad::AnadeMenuFijarRotacion(*menu, *popup);
  return 1;
}
