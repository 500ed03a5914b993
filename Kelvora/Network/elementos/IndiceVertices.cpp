#include "Kelvora/Network/elementos/IndiceVertices.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/HuecoAbierto.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

// Cells are numbered within ±2^30 per axis so that two numbers make one 64-bit key.
constexpr double kCeldaMaxima = double(1 << 30);
// About this many vertices share a cell of a drawing spread evenly. A network's lie along its runs,
// so an occupied cell holds several times as many, and every point query reads them all.
constexpr double kVerticesPorCelda = 2;
// The cells' corner lies this far (in cells) below the drawing's lowest point.
constexpr double kDesplazamientoOrigen = 0.381966;

bool Finito(const Punto& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The same point to the bit, as a new reading would file it (Punto's == allows the tolerance).
bool Mismo(const Punto& a, const Punto& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

CIndiceVertices::CIndiceVertices(const CListaElementos& elementos, EstadoDibujo estado)
    : m_elementos(elementos),
      m_estado(estado),
      m_archivados(elementos.GetData(), elementos.GetData() + elementos.GetSize()),
      m_posiciones(std::size_t(elementos.GetSize())) {
  m_extremos.resize(elementos.GetSize());
  for (int i = 0; i < int(elementos.GetSize()); ++i) LeerVertices(i);
  for (int i = 0; i < int(elementos.GetSize()); ++i) AnadirPosicion(i);
  Colocar();
}

void CIndiceVertices::Colocar() {
  m_tabla.clear();
  m_ocupadas.clear();
  m_porCelda.clear();
  m_anadidas.clear();
  if (m_entradas.empty()) return;
  Punto minimo{HUGE_VAL, HUGE_VAL}, maximo{-HUGE_VAL, -HUGE_VAL};
  for (const Entrada& entrada : m_entradas) {
    minimo = {std::min(minimo.x, entrada.punto.x), std::min(minimo.y, entrada.punto.y)};
    maximo = {std::max(maximo.x, entrada.punto.x), std::max(maximo.y, entrada.punto.y)};
  }
  const double area = std::max(maximo.x - minimo.x, kTolerancia) * std::max(maximo.y - minimo.y, kTolerancia);
  m_lado = std::sqrt(area * kVerticesPorCelda / double(m_entradas.size()));
  // Cells far smaller than the tolerance would only multiply the cells a point query reads.
  const double extension = std::max({std::fabs(minimo.x), std::fabs(minimo.y), std::fabs(maximo.x), std::fabs(maximo.y)});
  m_lado = std::max({m_lado, 1000 * kTolerancia, extension / kCeldaMaxima});
  m_origen = {minimo.x - kDesplazamientoOrigen * m_lado, minimo.y - kDesplazamientoOrigen * m_lado};

  // Count the entries of each cell, then lay them out cell by cell, each cell's in entry order.
  m_tabla.resize(std::bit_ceil(m_entradas.size() + 1));  // never full: there are no more cells than entries
  std::vector<int> huecos(m_entradas.size());
  for (std::size_t i = 0; i < m_entradas.size(); ++i) {
    const Clave clave = ClaveDe(Columna(m_entradas[i].punto.x), Fila(m_entradas[i].punto.y));
    const std::size_t hueco = Hueco(clave);
    if (!m_tabla[hueco].cuantas) {
      m_tabla[hueco].clave = clave;
      m_ocupadas.push_back(int(hueco));
    }
    ++m_tabla[hueco].cuantas;
    huecos[i] = int(hueco);
  }
  int primera = 0;
  for (int hueco : m_ocupadas) {
    m_tabla[hueco].primera = primera;
    primera += m_tabla[hueco].cuantas;
  }
  m_porCelda.resize(m_entradas.size());
  std::vector<int> llenas(m_tabla.size());
  for (std::size_t i = 0; i < m_entradas.size(); ++i) {
    const Celda& celda = m_tabla[huecos[i]];
    m_porCelda[celda.primera + llenas[huecos[i]]++] = int(i);
  }
}

bool CIndiceVertices::Sirve(const EstadoDibujo& estado) const {
  return estado == m_estado && std::equal(m_archivados.begin(), m_archivados.end(), m_elementos.GetData(),
                                          m_elementos.GetData() + m_elementos.GetSize());
}

bool CIndiceVertices::SeguirArbol(const EstadoDibujo& estado) {
  m_estado = estado;
  m_ultimaEnPunto = false;  // the entries may move
  bool leidos = false;
  for (int i = 0; i < int(m_extremos.size()); ++i) {
    const PrimerosVertices& extremos = m_extremos[std::size_t(i)];
    if (extremos.leidos < 2) continue;  // nothing to turn
    Punto p;
    const bool existe = sgDamePunto(m_elementos[i]->DameIdEntidad(), 0, &p.x, &p.y);
    if (existe == extremos.existen[0] && Mismo(p, extremos.puntos[0]) && !GiroOculto(extremos)) continue;
    if (!Releer(i)) return false;
    leidos = true;
  }
  if (leidos) Colocar();
  return true;
}

bool CIndiceVertices::GiroOculto(const PrimerosVertices& extremos) const {
  if (extremos.cuantas != extremos.vertices) return true;  // a vertex not filed: it cannot tell
  if (extremos.cuantas < 2) return false;
  const Entrada* a = &m_entradas[std::size_t(extremos.primera)];
  const Entrada* z = a + extremos.cuantas - 1;
  if (!Mismo(a->punto, z->punto)) return false;  // turned, its first vertex would be its last
  for (; a < z; ++a, --z)
    if (!Mismo(a->punto, z->punto)) return true;
  return false;  // the same read either way
}

bool CIndiceVertices::Releer(int posicion) {
  PrimerosVertices& extremos = m_extremos[std::size_t(posicion)];
  const std::size_t primera = m_entradas.size();
  const PrimerosVertices anteriores = extremos;
  LeerVertices(posicion);  // appended, then moved over its old entries
  if (extremos.cuantas != anteriores.cuantas) return false;
  std::copy(m_entradas.begin() + std::ptrdiff_t(primera), m_entradas.end(), m_entradas.begin() + anteriores.primera);
  m_entradas.resize(primera);
  extremos.primera = anteriores.primera;
  return true;
}

void CIndiceVertices::LeerVertices(int posicion) {
  const DWORD entidad = m_elementos[posicion]->DameIdEntidad();
  PrimerosVertices& extremos = m_extremos[std::size_t(posicion)];
  extremos.primera = int(m_entradas.size());
  extremos.vertices = int(sgDameNumeroPuntos(entidad));
  for (int v = 0; v < extremos.vertices; ++v) {
    Punto p;
    const bool existe = sgDamePunto(entidad, v, &p.x, &p.y);
    if (v < 2) {
      extremos.puntos[std::size_t(v)] = p;
      extremos.existen[std::size_t(v)] = existe;
      extremos.leidos = v + 1;
    }
    if (Finito(p)) m_entradas.push_back({p, posicion, v});  // one not finite never equals anything
  }
  extremos.cuantas = int(m_entradas.size()) - extremos.primera;
}

// Listed twice, the first position answers.
void CIndiceVertices::AnadirPosicion(int posicion) { m_posiciones.Anadir(m_elementos[posicion], posicion); }

int CIndiceVertices::PosicionDe(const CElemento& elemento) const {
  // A joint's questions come in a row: what lies at the point, then where each of those runs; the
  // last point's entries answer the second without a look-up in the table of positions.
  if (m_ultimaEnPunto)
    for (const Entrada* entrada : m_encontradas)
      if (m_elementos[entrada->elemento] == &elemento) return entrada->elemento;
  const int* posicion = m_posiciones.Buscar(&elemento);
  return posicion ? *posicion : -1;
}

bool CIndiceVertices::Vertice(const CElemento& elemento, int v, Punto& punto, bool& existe) const {
  const int posicion = v < 0 ? -1 : PosicionDe(elemento);
  if (posicion < 0) return false;
  const PrimerosVertices& extremos = m_extremos[std::size_t(posicion)];
  if (v >= extremos.leidos) return false;
  punto = extremos.puntos[std::size_t(v)];
  existe = extremos.existen[std::size_t(v)];
  return true;
}

int CIndiceVertices::NumeroVertices(const CElemento& elemento) const {
  const int posicion = PosicionDe(elemento);
  return posicion < 0 ? -1 : m_extremos[std::size_t(posicion)].vertices;
}

bool CIndiceVertices::VerticesFinitos(const CElemento& elemento, std::vector<Punto>& puntos) const {
  const int posicion = PosicionDe(elemento);
  if (posicion < 0) return false;
  const PrimerosVertices& extremos = m_extremos[std::size_t(posicion)];
  puntos.clear();
  for (int k = 0; k < extremos.cuantas; ++k) puntos.push_back(m_entradas[std::size_t(extremos.primera + k)].punto);
  return true;
}

void CIndiceVertices::AnadirUltimo() {
  const int posicion = int(m_elementos.GetSize()) - 1;
  m_archivados.push_back(m_elementos[posicion]);
  m_extremos.resize(std::size_t(posicion) + 1);
  AnadirPosicion(posicion);
  const std::size_t primera = m_entradas.size();
  LeerVertices(posicion);
  for (std::size_t k = primera; k < m_entradas.size(); ++k)
    m_anadidas[ClaveDe(Columna(m_entradas[k].punto.x), Fila(m_entradas[k].punto.y))].push_back(int(k));
  m_estado.cambios = sgDameCambiosDibujo();
  m_ultimaEnPunto = false;  // the entries may have moved
}

const CIndiceVertices& CIndiceVertices::DelProyecto(const CProntuario& proyecto,
                                                   std::optional<CIndiceVertices>& propio) {
  return proyecto.m_pIndiceVertices ? *proyecto.m_pIndiceVertices : propio.emplace(proyecto.m_arrElementos);
}

std::int64_t CIndiceVertices::Columna(double x) const {
  return std::int64_t(std::clamp(std::floor((x - m_origen.x) / m_lado), -kCeldaMaxima, kCeldaMaxima));
}

std::int64_t CIndiceVertices::Fila(double y) const {
  return std::int64_t(std::clamp(std::floor((y - m_origen.y) / m_lado), -kCeldaMaxima, kCeldaMaxima));
}

CIndiceVertices::Clave CIndiceVertices::ClaveDe(std::int64_t columna, std::int64_t fila) {
  return (Clave(columna) << 32) ^ (Clave(fila) & 0xFFFFFFFF);
}

std::size_t CIndiceVertices::Hueco(Clave clave) const {
  return HuecoAbierto(m_tabla, clave, [clave](const auto& c) { return !c.cuantas || c.clave == clave; });
}

const CIndiceVertices::Encontradas& CIndiceVertices::EnPunto(const Punto& p) const {
  EnCaja(p, p, kTolerancia);
  std::erase_if(m_encontradas, [&p](const Entrada* entrada) { return !(entrada->punto == p); });
  m_ultimaEnPunto = true;
  return m_encontradas;
}

const CIndiceVertices::Encontradas& CIndiceVertices::EnCaja(const Punto& a, const Punto& b, double margen) const {
  m_encontradas.clear();
  m_ultimaEnPunto = false;
  if (!Finito(a) || !Finito(b) || m_entradas.empty()) return m_encontradas;
  const Punto minimo{std::min(a.x, b.x) - margen, std::min(a.y, b.y) - margen};
  const Punto maximo{std::max(a.x, b.x) + margen, std::max(a.y, b.y) + margen};
  const std::int64_t columna0 = Columna(minimo.x), columna1 = Columna(maximo.x);
  const std::int64_t fila0 = Fila(minimo.y), fila1 = Fila(maximo.y);
  // A box over more cells than are occupied reads the occupied ones instead.
  const double celdasCaja = double(columna1 - columna0 + 1) * double(fila1 - fila0 + 1);
  bool ordenar = celdasCaja > 1;
  if (celdasCaja > double(m_ocupadas.size() + m_anadidas.size())) {
    ordenar = true;
    for (int hueco : m_ocupadas) AnadirCelda(m_tabla[hueco], minimo, maximo);
    for (const auto& [clave, entradas] : m_anadidas) AnadirEntradas(entradas, minimo, maximo);
  } else {
    for (std::int64_t columna = columna0; columna <= columna1; ++columna) {
      for (std::int64_t fila = fila0; fila <= fila1; ++fila) {
        const Clave clave = ClaveDe(columna, fila);
        if (!m_tabla.empty())
          if (const Celda& celda = m_tabla[Hueco(clave)]; celda.cuantas) AnadirCelda(celda, minimo, maximo);
        if (m_anadidas.empty()) continue;  // most queries: nothing appended since the build
        if (const auto anadidas = m_anadidas.find(clave); anadidas != m_anadidas.end())
          AnadirEntradas(anadidas->second, minimo, maximo);
      }
    }
  }
  // Entries lie in the order of elements and vertices; one cell's came in that order already.
  if (ordenar) std::sort(m_encontradas.begin(), m_encontradas.end());
  return m_encontradas;
}

void CIndiceVertices::AnadirCelda(const Celda& celda, const Punto& minimo, const Punto& maximo) const {
  AnadirEntradas({m_porCelda.data() + celda.primera, std::size_t(celda.cuantas)}, minimo, maximo);
}

void CIndiceVertices::AnadirEntradas(std::span<const int> entradas, const Punto& minimo, const Punto& maximo) const {
  for (int k : entradas) {
    const Entrada& entrada = m_entradas[std::size_t(k)];
    const Punto& p = entrada.punto;
    if (p.x >= minimo.x && p.x <= maximo.x && p.y >= minimo.y && p.y <= maximo.y) m_encontradas.push_back(&entrada);
  }
}

namespace {

const CIndiceVertices* IndiceAbierto() {
  const CProntuario* proyecto = DameProyecto();
  return proyecto ? proyecto->m_pIndiceVertices : nullptr;
}

}  // namespace

bool VerticeElemento(const CElemento& elemento, int v, Punto& punto) {
  bool existe = false;
  if (const CIndiceVertices* indice = IndiceAbierto(); indice && indice->Vertice(elemento, v, punto, existe))
    return existe;
  punto = {};
  return sgDamePunto(elemento.DameIdEntidad(), v, &punto.x, &punto.y);
}

int NumeroVerticesElemento(const CElemento& elemento) {
  const CIndiceVertices* indice = IndiceAbierto();
  const int cuantos = indice ? indice->NumeroVertices(elemento) : -1;
  return cuantos >= 0 ? cuantos : int(sgDameNumeroPuntos(elemento.DameIdEntidad()));
}

void VerticesElemento(const CElemento& elemento, std::vector<Punto>& puntos) {
  if (const CIndiceVertices* indice = IndiceAbierto(); indice && indice->VerticesFinitos(elemento, puntos)) return;
  puntos = Vertices(elemento.DameIdEntidad());
}

CAmbitoIndiceVertices::CAmbitoIndiceVertices(CProntuario& proyecto) : m_proyecto(proyecto) {
  if (!proyecto.m_bIndicesCalculo) return;
  if (proyecto.m_bConservarCalculo) {
    const EstadoDibujo estado = proyecto.DameEstadoDibujo();
    std::unique_ptr<CIndiceVertices>& guardado = proyecto.m_pIndiceVerticesGuardado;
    if (!guardado || !guardado->Sirve(estado)) guardado = std::make_unique<CIndiceVertices>(proyecto.m_arrElementos, estado);
    m_indice = guardado.get();
  } else {
    m_propio = std::make_unique<CIndiceVertices>(proyecto.m_arrElementos);
    m_indice = m_propio.get();
  }
  proyecto.m_pIndiceVertices = m_indice;
}

CAmbitoIndiceVertices::~CAmbitoIndiceVertices() {
  if (m_proyecto.m_pIndiceVertices == m_indice) {
    m_proyecto.m_pIndiceVertices = nullptr;
    return;
  }
  // An element deleted meanwhile ended its use: it no longer files the list.
  if (m_proyecto.m_pIndiceVerticesGuardado.get() == m_indice) m_proyecto.m_pIndiceVerticesGuardado.reset();
}
