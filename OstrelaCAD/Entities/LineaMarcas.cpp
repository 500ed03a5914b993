// Marks drawn across the longest segment of a line: the single-line notation of an electrical
// circuit (oblique strokes for the conductors, a circle for the neutral, a bar for the protective
// one) and slanted ticks.
#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"

namespace {

using cad::PuntoMundo;

constexpr double kGiroMarca = -0.5235987755983;  // ticks slant by -30 degrees
constexpr double kRadioNeutro = 0.15;            // of the mark size
constexpr double kAlturaBarraCombinada = 0.375;  // of the stroke's half size
// As many conductor strokes as the ticks' 16-bit count allows: a host's stray count (millions)
// would fill the drawing, and memory, with strokes.
constexpr int kMaximoConductores = 0x7FFF;

}  // namespace

int CLinea::MarcarCircuitoElectrico(int conductores, int neutro, int proteccion, int combinado, double tamano,
                                    ListaEntidades& marcas) const {
  if (DameNumeroPuntos() < 2 || conductores > kMaximoConductores) return false;
  const double h = tamano / 2, dx = h * std::cos(kPi / 4), dy = h * std::sin(kPi / 4), r = kRadioNeutro * tamano;
  ListaEntidades nuevas;
  auto linea = [&](double x1, double y1, double x2, double y2) {
    nuevas.push_back(std::make_unique<CLinea>(x1, y1, x2, y2));  // the current draw properties
  };
  auto trazo = [&](double x) { linea(x - dx, -dy, x + dx, dy); };
  tagLOGDRAWPROP relleno = m_props;
  relleno.estiloRelleno = 1;
  auto circulo = [&](double x, double y) {
    nuevas.push_back(std::make_unique<CCurva>(PuntoMundo{x, y, 0, 1}, r, 0, 0, &relleno));
  };
  for (int k = 0; k < conductores; ++k) trazo(k * tamano / 4);
  double x = conductores * tamano / 4;
  if (combinado) {
    trazo(x);
    circulo(x + dx, dy);
    const double xb = x + kAlturaBarraCombinada * dx;
    linea(xb - r, kAlturaBarraCombinada * dy, xb + r, kAlturaBarraCombinada * dy);
  } else {
    if (neutro) {
      trazo(x);
      circulo(x + dx, dy);
      x += h;
    }
    if (proteccion) {
      trazo(x);
      linea(x + dx - r, dy, x + dx + r, dy);
    }
  }
  PuntoMundo inicio, fin;
  double longitud = 0;
  DameSegmentoMasLargo(inicio, fin, longitud);
  const double medio[3] = {(inicio.x + fin.x) / 2, (inicio.y + fin.y) / 2, (inicio.z + fin.z) / 2};
  const double angulo = std::atan2(fin.y - inicio.y, fin.x - inicio.x);
  for (auto& marca : nuevas) {
    marca->Mover(medio);
    marca->Rotar(medio, angulo);
    marcas.push_back(std::move(marca));
  }
  return !nuevas.empty();
}

bool CLinea::CalcularMarcaConLineas(PuntoMundo* extremos, int n, double espaciado) const {
  if (n <= 0) return true;
  PuntoMundo S, E;
  double L = 0;
  DameSegmentoMasLargo(S, E, L);
  const double ux = L > 0 ? (E.x - S.x) / L : 0, uy = L > 0 ? (E.y - S.y) / L : 0;
  const double d = espaciado / 2, g = (L - (n - 1) * d) / 2;
  const double c = std::cos(kGiroMarca), s = std::sin(kGiroMarca);
  for (int k = 0; k < n; ++k) {
    const double cx = S.x + (g + k * d) * ux, cy = S.y + (g + k * d) * uy;
    // Half a tick along the segment, turned about the tick's centre.
    const double hx = d * (ux * c - uy * s), hy = d * (ux * s + uy * c);
    extremos[2 * k] = {cx - hx, cy - hy, 0, 1};
    extremos[2 * k + 1] = {cx + hx, cy + hy, 0, 1};
  }
  return true;
}

int CLinea::MarcarConLineas(short n, double espaciado, ListaEntidades& marcas) const {
  if (n < 1) return false;
  std::vector<PuntoMundo> extremos(std::size_t(2 * n));
  CalcularMarcaConLineas(extremos.data(), n, espaciado);
  for (int k = 0; k < n; ++k) marcas.push_back(std::make_unique<CLinea>(extremos[2 * k], extremos[2 * k + 1]));
  return true;
}
