// The hit tests of the tools: layers from the last to the first and entities from the last to the
// first, so the entity drawn on top is found; window and polygon searches in drawing order.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"

namespace {

template <class Prueba>
CEntidad* UltimaSeleccionada(const CListaSeleccion& seleccion, Prueba prueba) {
  const auto& lista = seleccion.Lista();
  const auto hallada = std::find_if(lista.rbegin(), lista.rend(), prueba);
  return hallada == lista.rend() ? nullptr : *hallada;
}

// The first entity a layer's own search finds, layers of the visible unlocked from the last.
template <class Busqueda>
CEntidad* PrimeraDesdeArriba(const std::vector<std::unique_ptr<CCapa>>& capas, Busqueda busca) {
  for (auto capa = capas.rbegin(); capa != capas.rend(); ++capa)
    if ((*capa)->VisibleYLibre())
      if (CEntidad* entidad = busca(**capa)) return entidad;
  return nullptr;
}

bool VerticeCerca(const CEntidad& entidad, const double* punto) {
  double p[4] = {punto[0], punto[1], punto[2], 1};
  return entidad.VerticeCercano(p) != 0;
}

}  // namespace

CEntidad* CDatosGraficos::BuscaEntidadEnPunto(const double* punto) const {
  return PrimeraDesdeArriba(m_capas, [punto](const CCapa& capa) { return capa.EntidadEnArea(punto); });
}

CEntidad* CDatosGraficos::BuscaEntidadSeleccionadaEnPunto(const double* punto) const {
  return UltimaSeleccionada(m_seleccion, [punto](const CEntidad* e) { return e->DentroDeArea(punto) != 0; });
}

CEntidad* CDatosGraficos::BuscaEntidadEnContorno(const double* punto) const {
  return PrimeraDesdeArriba(m_capas, [punto](const CCapa& capa) { return capa.EntidadConVerticeCercano(punto); });
}

CEntidad* CDatosGraficos::BuscaEntidadSeleccionadaEnContorno(const double* punto) const {
  return UltimaSeleccionada(m_seleccion, [punto](const CEntidad* e) { return VerticeCerca(*e, punto); });
}

bool CDatosGraficos::BuscaEntidadesEnRectangulo(const double rect[4], std::vector<CEntidad*>& lista, int cruce) const {
  for (const auto& capa : m_capas)
    if (capa->VisibleYLibre()) capa->EntidadesEnVentana(rect, lista, cruce);
  return !lista.empty();
}

bool CDatosGraficos::BuscaEntidadesEnPoligono(const double* puntos, int n, std::vector<CEntidad*>& lista) const {
  if (!puntos || n <= 0) return !lista.empty();
  std::vector<double> homogeneos;
  homogeneos.reserve(std::size_t(n) * 4);
  double caja[4] = {puntos[0], puntos[1], puntos[0], puntos[1]};  // xmin, ymax, xmax, ymin
  for (int i = 0; i < n; ++i) {
    const double x = puntos[2 * i], y = puntos[2 * i + 1];
    homogeneos.insert(homogeneos.end(), {x, y, 0, 1});
    caja[0] = std::min(caja[0], x);
    caja[1] = std::max(caja[1], y);
    caja[2] = std::max(caja[2], x);
    caja[3] = std::min(caja[3], y);
  }
  for (const auto& capa : m_capas)
    if (capa->VisibleYLibre()) capa->EntidadesEnPoligono(homogeneos.data(), n, caja, lista);
  return !lista.empty();
}
