/*
 * Answers rectangle searches from a uniform grid whose cells are runs of one flat array. Busca and
 * APintar share Reune, which rebuilds a stale grid, filters its entries and leaves them in
 * m_candidatos; each caller then sorts them its own way and appends to the list it was given,
 * without clearing it. The grid holds plain entity pointers, so code that moves or replaces
 * entities must change m_cambiosDibujo: otherwise only a different layer set or entity count is
 * noticed. Searches write to member buffers, so one index serves one thread at a time.
 */
#include "OstrelaCAD/Engine/IndiceExtensiones.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"

namespace cad {

namespace {

// The slack of the extents test (ExtensionesSolapadas): a rectangle this far off still meets.
constexpr double kHolgura = 1e-6;
// An entity over more cells than this is searched every time instead.
constexpr int kCeldasMaximas = 64;

// A point or a flat line passes, since equal sides are allowed. NaN and infinity must not reach
// the grid's bounds, where they would spoil the size of every cell.
bool RectanguloFinitoOrdenado(const double e[4]) {
  return std::isfinite(e[0]) && std::isfinite(e[1]) && std::isfinite(e[2]) && std::isfinite(e[3]) && e[0] <= e[2] &&
         e[3] <= e[1];
}

}  // namespace

// Sorted by address, so merely reordering the layers does not make the grid stale; Reune reads the
// current layer order at each search.
std::vector<CIndiceExtensiones::CapaIndexada> CIndiceExtensiones::Capas(const CDatosGraficos& motor) const {
  std::vector<CapaIndexada> capas;
  capas.reserve(motor.m_capas.size());
  for (const auto& capa : motor.m_capas) capas.push_back({capa.get(), capa->m_entidades.GetCount()});
  std::sort(capas.begin(), capas.end(), [](const CapaIndexada& a, const CapaIndexada& b) { return a.capa < b.capa; });
  return capas;
}

bool CIndiceExtensiones::AlDia(const CDatosGraficos& motor) const {
  return m_construido && m_cambios == motor.m_cambiosDibujo && m_capas == Capas(motor);
}

// Clamped while still a double, so a far coordinate cannot overflow the int. With m_xmin 0, cells
// 10 wide and 4 columns, 35 and 40 both give column 3 and -5 gives 0.
int CIndiceExtensiones::Columna(double x) const {
  const double c = std::floor((x - m_xmin) / m_anchoCelda);
  return c >= m_columnas ? m_columnas - 1 : c >= 0 ? int(c) : 0;
}

int CIndiceExtensiones::Fila(double y) const {
  const double f = std::floor((y - m_ymin) / m_altoCelda);
  return f >= m_filas ? m_filas - 1 : f >= 0 ? int(f) : 0;
}

void CIndiceExtensiones::Construye(const CDatosGraficos& motor) {
  std::vector<Entrada> todas;
  double xmin = HUGE_VAL, ymin = HUGE_VAL, xmax = -HUGE_VAL, ymax = -HUGE_VAL;
  m_siempre.clear();
  for (const auto& capa : motor.m_capas) {
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      CEntidad* entidad = capa->m_entidades.GetNext(pos);
      if (!entidad) continue;
      // The two lists together hold the entities walked so far, so their sizes add up to the next
      // number: 5 in one and 2 in the other give 7. Numbering runs on across layers.
      const Entrada entrada{entidad, std::uint32_t(todas.size() + m_siempre.size())};
      const double* e = entidad->m_extension;
      if (!RectanguloFinitoOrdenado(e)) {
        m_siempre.push_back(entrada);
        continue;
      }
      todas.push_back(entrada);
      xmin = std::min(xmin, e[0]), xmax = std::max(xmax, e[2]);
      ymin = std::min(ymin, e[3]), ymax = std::max(ymax, e[1]);
    }
  }
  // About one cell per entity, square cells over the drawing's extents.
  const double ancho = std::max(xmax - xmin, kHolgura), alto = std::max(ymax - ymin, kHolgura);
  // For 25 entities over 100 by 25 the side is sqrt(2500 / 25) = 10, which gives 10 columns and,
  // rounding 2.5 up, 3 rows. The cells are then stretched to fit exactly, here 10 by 8.33.
  const double lado = todas.empty() ? 1 : std::sqrt(ancho * alto / double(todas.size()));
  m_xmin = xmin, m_ymin = ymin;
  m_columnas = todas.empty() ? 1 : int(std::clamp(std::ceil(ancho / lado), 1.0, 4096.0));
  m_filas = todas.empty() ? 1 : int(std::clamp(std::ceil(alto / lado), 1.0, 4096.0));
  m_anchoCelda = ancho / m_columnas, m_altoCelda = alto / m_filas;

  // Entities in cells by counting sort: count per cell, offsets, then place.
  const std::size_t celdas = std::size_t(m_columnas) * std::size_t(m_filas);
  m_inicioCelda.assign(celdas + 1, 0);
  auto recorreCeldas = [&](const Entrada& entrada, auto&& visita) {
    const double* e = entrada.entidad->m_extension;
    const int c0 = Columna(e[0] - kHolgura), c1 = Columna(e[2] + kHolgura);
    const int f0 = Fila(e[3] - kHolgura), f1 = Fila(e[1] + kHolgura);
    for (int f = f0; f <= f1; ++f)
      for (int c = c0; c <= c1; ++c) visita(std::size_t(f) * std::size_t(m_columnas) + std::size_t(c));
  };
  // Cells the entity would fill, slack included. The grid is at most 4096 by 4096, so the product
  // fits an int.
  auto abarca = [&](const Entrada& entrada) {
    const double* e = entrada.entidad->m_extension;
    return (Columna(e[2] + kHolgura) - Columna(e[0] - kHolgura) + 1) *
           (Fila(e[1] + kHolgura) - Fila(e[3] - kHolgura) + 1);
  };
  std::vector<Entrada> enCeldas;
  enCeldas.reserve(todas.size());
  for (const Entrada& entrada : todas) {
    if (abarca(entrada) > kCeldasMaximas) m_siempre.push_back(entrada);
    else enCeldas.push_back(entrada);
  }
  // Each count goes one place up, so that the running sum turns it into starting offsets: counts
  // 2, 0, 3 become 0, 2, 2, 5, where cell 1 is empty and the last value is the total.
  for (const Entrada& entrada : enCeldas) recorreCeldas(entrada, [&](std::size_t celda) { ++m_inicioCelda[celda + 1]; });
  for (std::size_t c = 0; c < celdas; ++c) m_inicioCelda[c + 1] += m_inicioCelda[c];
  m_entradas.assign(m_inicioCelda[celdas], Entrada{});
  // Places are taken from a copy, because m_inicioCelda must keep the starts for the searches.
  std::vector<std::uint32_t> siguiente(m_inicioCelda.begin(), m_inicioCelda.end() - 1);
  for (const Entrada& entrada : enCeldas)
    recorreCeldas(entrada, [&](std::size_t celda) { m_entradas[siguiente[celda]++] = entrada; });

  // Indexed by orden. Entities passed from todas to m_siempre count twice here, so the array may
  // be longer than the walk but never shorter.
  m_visto.assign(todas.size() + m_siempre.size(), 0);
  m_busqueda = 0;
  m_cambios = motor.m_cambiosDibujo;
  m_capas = Capas(motor);
  m_construido = true;
}

void CIndiceExtensiones::Celdas(const double rect[4], int& c0, int& c1, int& f0, int& f1) const {
  // A rectangle given the wrong way round still meets within the slack: search its cells.
  std::tie(c0, c1) = std::minmax({Columna(rect[0] - kHolgura), Columna(rect[2] + kHolgura)});
  std::tie(f0, f1) = std::minmax({Fila(rect[3] - kHolgura), Fila(rect[1] + kHolgura)});
}

bool CIndiceExtensiones::Conviene(const double rect[4]) const {
  // Without a grid there is nothing to measure; true sends the caller on to Reune, which builds
  // one.
  if (!m_construido) return true;
  int c0, c1, f0, f1;
  Celdas(rect, c0, c1, f0, f1);
  // Past a quarter of the cells, an entity's several cells and the sort cost more than the walk.
  return 4.0 * (c1 - c0 + 1) * (f1 - f0 + 1) < double(m_columnas) * m_filas;
}

void CIndiceExtensiones::Reune(const CDatosGraficos& motor, const double rect[4], bool soloCalculo) {
  if (!AlDia(motor)) Construye(motor);
  if (++m_busqueda == 0) {  // the stamps wrapped: none may look seen
    std::fill(m_visto.begin(), m_visto.end(), 0);
    m_busqueda = 1;
  }
  m_ordenCapas.clear();
  for (const auto& capa : motor.m_capas) m_ordenCapas.push_back(capa.get());
  m_candidatos.clear();
  auto considera = [&](const Entrada& entrada) {
    if (m_visto[entrada.orden] == m_busqueda) return;
    // Stamped before the filters, so an entity that fails them is not tested again in its other
    // cells.
    m_visto[entrada.orden] = m_busqueda;
    CEntidad* entidad = entrada.entidad;
    const CCapa* capa = entidad->m_capa;
    // Layer, flags and extents are read from the entity now, not as they were when the grid was
    // built, so hiding a layer needs no rebuild. The cells only narrow down what is tested.
    if (!capa || (capa->m_flags & kCFlagOculta) || (soloCalculo && !(capa->m_flags & kCFlagCalculo))) return;
    if ((entidad->m_flags & kEFlagOculta) || !entidad->ExtensionSolapa(rect)) return;
    const auto donde = std::find(m_ordenCapas.begin(), m_ordenCapas.end(), capa);
    if (donde != m_ordenCapas.end())
      m_candidatos.push_back({std::size_t(donde - m_ordenCapas.begin()), entrada.orden, entidad});
  };
  for (const Entrada& entrada : m_siempre) considera(entrada);
  if (m_entradas.empty()) return;
  int c0, c1, f0, f1;
  Celdas(rect, c0, c1, f0, f1);
  for (int f = f0; f <= f1; ++f)
    for (int c = c0; c <= c1; ++c) {
      const std::size_t celda = std::size_t(f) * std::size_t(m_columnas) + std::size_t(c);
      for (std::uint32_t i = m_inicioCelda[celda]; i < m_inicioCelda[celda + 1]; ++i) considera(m_entradas[i]);
    }
}

void CIndiceExtensiones::Busca(const CDatosGraficos& motor, const double rect[4], bool soloCalculo,
                               std::vector<CEntidad*>& lista) {
  Reune(motor, rect, soloCalculo);
  // Order numbers are unique, so no two candidates tie and the result does not depend on the order
  // in which cells were read.
  std::sort(m_candidatos.begin(), m_candidatos.end(), [](const Candidato& a, const Candidato& b) {
    return a.capa != b.capa ? a.capa > b.capa : a.orden > b.orden;
  });
  for (const Candidato& c : m_candidatos) lista.push_back(c.entidad);
}

void CIndiceExtensiones::APintar(const CDatosGraficos& motor, const double rect[4], std::vector<CEntidad*>& lista) {
  // Building costs several walks: the first paint after a change walks, and a later paint of the
  // same drawing builds, so that a paint per edit (a drag) costs what it did without the index.
  const bool recienCambiado = m_cambiosPintados != motor.m_cambiosDibujo && !AlDia(motor);
  // Noted after the comparison above. After an edit, the first paint walks and the second may
  // build the grid; if a snap search has already rebuilt it, even the first paint can use it.
  m_cambiosPintados = motor.m_cambiosDibujo;
  if (recienCambiado || !Conviene(rect)) {
    // The walk meets entities in drawing order already, so this branch needs no sort, and it must
    // apply the same visibility and extent tests as Reune.
    for (const auto& capa : motor.m_capas) {
      if (capa->m_flags & kCFlagOculta) continue;
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
        CEntidad* entidad = capa->m_entidades.GetNext(pos);
        if (entidad && !(entidad->m_flags & kEFlagOculta) && entidad->ExtensionSolapa(rect)) lista.push_back(entidad);
      }
    }
    return;
  }
  Reune(motor, rect, false);
  // The reverse of the order in Busca: what is painted last lies on top and is found first by a
  // search.
  std::sort(m_candidatos.begin(), m_candidatos.end(), [](const Candidato& a, const Candidato& b) {
    return a.capa != b.capa ? a.capa < b.capa : a.orden < b.orden;
  });
  for (const Candidato& c : m_candidatos) lista.push_back(c.entidad);
}

}  // namespace cad
