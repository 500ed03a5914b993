/*
 * Samples a host function between two points and joins the samples into a line. Muestras serves
 * both the rubber band and Ejecutar, so the entity made follows the curve shown. The start is kept
 * in m_puntos[1] and the moving end in m_puntos[0].
 */
#include "OstrelaCAD/Tools/HerrUnionParametrica.h"

#include <cmath>

#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/PlumaRastro.h"

bool CHerrUnionParametrica::AsignaIntervalos(int intervalos) {
  if (intervalos < 1) return false;
  m_intervalos = intervalos;
  return true;
}

void CHerrUnionParametrica::AsignaPuntoInicial(double x, double y) {
  m_puntos[0] = m_puntos[1] = m_puntos[2] = {x, y, 0, 1};
  m_puntosVista[0] = m_puntosVista[1] = m_puntosVista[2] = MundoAVista(m_puntos[1]);
  estado = 1;
}

bool CHerrUnionParametrica::Muestras(const cad::PuntoMundo& s, const cad::PuntoMundo& e,
                                     std::vector<double>& xyz) const {
  if (!m_funcion || m_intervalos < 1 || std::fabs(e.x - s.x) <= cad::kTolerancia) return false;
  // The step is negative when E lies left of S, and the samples then run right to left.
  const double paso = (e.x - s.x) / m_intervalos;
  xyz.clear();
  // Both ends are included: from x = 0 to 10 with 4 intervals the step is 2.5 and five points
  // result.
  for (int i = 0; i <= m_intervalos; ++i) {
    const double x = s.x + i * paso, y = m_funcion(s.x, s.y, e.x, e.y, x);
    // One bad sample rejects the whole curve and leaves xyz partly filled, so callers use it only
    // after true.
    if (!std::isfinite(y)) return false;
    xyz.insert(xyz.end(), {x, y, 0});
  }
  return true;
}

void CHerrUnionParametrica::DibujarRastro(CDC& dc) {
  std::vector<double> xyz;
  if (estado == 0 || !Muestras(m_puntos[1], m_puntos[0], xyz)) return;
  std::vector<POINT> vista;
  for (std::size_t i = 0; i < xyz.size(); i += 3) vista.push_back(MundoAVista({xyz[i], xyz[i + 1], 0, 1}));
  cad::PlumaRastro pluma = cad::PlumaSolida(dc);
  dc.Polyline(vista.data(), int(vista.size()));
}

void CHerrUnionParametrica::Ejecutar() {
  RepintarVista(nullptr);
  std::vector<double> xyz;
  if (!Muestras(m_puntos[1], m_puntos[0], xyz)) {
    Terminar(1);
    return;
  }
  auto* linea = new CLinea(CLinea::PuntosXYZ{xyz.data(), int(xyz.size() / 3)}, nullptr, 0);
  linea->ActualizarExtension();
  CompletaConEntidad(linea);
}
