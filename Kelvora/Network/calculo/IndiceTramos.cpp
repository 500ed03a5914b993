/*
 * Files each rigid run under every square cell its widened bounding box touches, so a point query
 * reads one cell's list plus the list of runs too large to file. A run's position in m_tramos is
 * its identity in the cells, m_largos and m_posicion, so a removed run is marked dead and its
 * entry stays in place. The cell side is settled in the constructor before the first run is filed;
 * filing and queries must share it.
 */
#include "Kelvora/Network/calculo/IndiceTramos.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Bounds a cell number so that its cast to an integer is defined and it fits the 32 bits Clave
// gives it.
constexpr double kCeldaMaxima = double(1 << 30);
constexpr double kCeldasPorTramoMaximas = 256;

// A point counts as on the segment when its two distances to the ends add up to the length within
// the model's tolerance; that lets it stand off the line by up to about sqrt(length × tolerance).
double Holgura(const Punto& a, const Punto& b) { return 2 * std::sqrt(Distancia(a, b) * kTolerancia) + kTolerancia; }

}  // namespace

CIndiceTramos::CIndiceTramos(const CListaElementos& elementos) {
  // Each run's ends are read once: the cell size needs all of them before any is filed.
  std::vector<Tramo> tramos;
  double suma = 0;
  for (CElemento* elemento : elementos)
    if (elemento && elemento->EsTuberia()) {
      const Punto a = Vertice(elemento->DameIdEntidad(), 0), b = Vertice(elemento->DameIdEntidad(), 1);
      suma += Distancia(a, b);
      tramos.push_back({elemento, a, b, true});
    }
  // The side is the mean run length, so lengths 2, 4 and 6 give 4, but no less than 1000
  // tolerances. With no runs, or a sum that is not finite, it stays 1.
  if (!tramos.empty() && std::isfinite(suma)) m_lado = std::max(suma / double(tramos.size()), 1000 * kTolerancia);
  m_tramos.reserve(tramos.size());
  m_posicion.reserve(tramos.size());
  for (const Tramo& tramo : tramos) Archivar(*tramo.elemento, tramo.a, tramo.b);
}

bool CIndiceTramos::Sirve(const CListaElementos& elementos) const {
  auto tramo = m_tramos.begin();
  std::size_t vistos = 0;
  for (const CElemento* elemento : elementos) {
    if (!elemento || !elemento->EsTuberia()) continue;
    while (tramo != m_tramos.end() && !tramo->vivo) ++tramo;
    if (tramo == m_tramos.end() || tramo->elemento != elemento) return false;
    ++tramo;
    ++vistos;
  }
  // Fewer seen than living means a filed run has left the list.
  return vistos == m_vivos;
}

bool CIndiceTramos::Extremos(const CElemento& tramo, Punto& a, Punto& b) const {
  const auto posicion = m_posicion.find(&tramo);
  if (posicion == m_posicion.end()) return false;
  a = m_tramos[std::size_t(posicion->second)].a;
  b = m_tramos[std::size_t(posicion->second)].b;
  return true;
}

std::int64_t CIndiceTramos::Celda(double v) const {
  const double celda = std::floor(v / m_lado);
  return std::isnan(celda) ? 0 : std::int64_t(std::clamp(celda, -kCeldaMaxima, kCeldaMaxima));
}

std::uint64_t CIndiceTramos::Clave(std::int64_t columna, std::int64_t fila) {
  // The mask drops a negative row's sign bits, which would otherwise flip the column's half:
  // column 1, row -1 gives 0x1FFFFFFFF.
  return (std::uint64_t(columna) << 32) ^ (std::uint64_t(fila) & 0xFFFFFFFF);
}

void CIndiceTramos::Anadir(CElemento& elemento) {
  if (elemento.EsTuberia()) Archivar(elemento, Vertice(elemento.DameIdEntidad(), 0), Vertice(elemento.DameIdEntidad(), 1));
}

void CIndiceTramos::Archivar(CElemento& elemento, const Punto& a, const Punto& b) {
  const int indice = int(m_tramos.size());
  m_tramos.push_back({&elemento, a, b, true});
  m_posicion[&elemento] = indice;
  ++m_vivos;
  // Widening the box by how far off the line an accepted point may stand lets QueContiene read p's
  // own cell without its neighbours.
  const double holgura = Holgura(a, b);
  const std::int64_t c0 = Celda(std::min(a.x, b.x) - holgura), c1 = Celda(std::max(a.x, b.x) + holgura);
  const std::int64_t f0 = Celda(std::min(a.y, b.y) - holgura), f1 = Celda(std::max(a.y, b.y) + holgura);
  const double celdas = double(c1 - c0 + 1) * double(f1 - f0 + 1);
  // A box of 20 by 20 cells, 400, goes to m_largos; one of 20 by 3 is filed in its 60 cells.
  if (!std::isfinite(holgura) || celdas > kCeldasPorTramoMaximas) {
    m_largos.push_back(indice);
    return;
  }
  for (std::int64_t c = c0; c <= c1; ++c)
    for (std::int64_t f = f0; f <= f1; ++f) m_celdas[Clave(c, f)].push_back(indice);
}

void CIndiceTramos::Quitar(const CElemento& tramo) {
  if (const auto posicion = m_posicion.find(&tramo); posicion != m_posicion.end()) {
    // The cells and m_largos still hold this position; queries skip it by the mark.
    m_tramos[std::size_t(posicion->second)].vivo = false;
    m_posicion.erase(posicion);
    --m_vivos;
  }
}

CElemento* CIndiceTramos::QueContiene(const Punto& p, double margen, Punto& a, Punto& b) const {
  int primero = std::numeric_limits<int>::max();
  const auto prueba = [&](int indice) {
    const Tramo& tramo = m_tramos[std::size_t(indice)];
    // The lowest position wins, whichever list it came from, and the cheap comparison spares the
    // distances for later runs.
    if (indice < primero && tramo.vivo && Iguales(Distancia(tramo.a, p) + Distancia(p, tramo.b), Distancia(tramo.a, tramo.b)) &&
        Distancia(tramo.a, p) > margen && Distancia(p, tramo.b) > margen)
      primero = indice;
  };
  if (const auto celda = m_celdas.find(Clave(Celda(p.x), Celda(p.y))); celda != m_celdas.end())
    for (int indice : celda->second) prueba(indice);
  for (int indice : m_largos) prueba(indice);
  if (primero == std::numeric_limits<int>::max()) return nullptr;
  a = m_tramos[std::size_t(primero)].a;
  b = m_tramos[std::size_t(primero)].b;
  return m_tramos[std::size_t(primero)].elemento;
}
