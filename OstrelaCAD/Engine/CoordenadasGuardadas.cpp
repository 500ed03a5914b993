/*
 * Packs records one after another into blocks from a shared pool and marks their ids in pages of
 * bits, which answer membership without reading a record. Guarda adds a record, Intercambia walks
 * them all to swap states with the drawing, and CopiaCompleta finds one through a sorted index and
 * retires it. Records stay where they were built until the destructor, so pointers to them hold; a
 * retired one has id 0.
 */
#include "OstrelaCAD/Engine/CoordenadasGuardadas.h"

#include <algorithm>
#include <cstring>
#include <memory_resource>
#include <new>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "OstrelaCAD/Entities/Linea.h"

namespace {

// The low 12 bits of an id are its place in the page and the rest is the page key. Id 5000 falls
// in page 1 at place 904, which is bit 8 of word 14.
constexpr DWORD kBitsPagina = 12;
constexpr DWORD kMascaraPagina = (1u << kBitsPagina) - 1;

bool Bit(const std::uint64_t* bits, DWORD id) { return bits[(id & kMascaraPagina) >> 6] >> (id & 63) & 1; }
void PonBit(std::uint64_t* bits, DWORD id) { bits[(id & kMascaraPagina) >> 6] |= std::uint64_t(1) << (id & 63); }
void QuitaBit(std::uint64_t* bits, DWORD id) { bits[(id & kMascaraPagina) >> 6] &= ~(std::uint64_t(1) << (id & 63)); }

constexpr std::size_t kBytesBloque = 8192;

// Every action's blocks come from one pool that keeps what dropped actions give back, so the next
// recording reuses warm memory instead of the system's fresh pages. Never destroyed: actions
// dropped at exit still return their blocks to it.
std::pmr::memory_resource& Reserva() {
  static auto* pool = new std::pmr::synchronized_pool_resource({0, kBytesBloque});
  return *pool;
}

}  // namespace

bool CCoordenadasGuardadas::Admite(const CEntidad& entidad) {
  // The class must match exactly, since a derived one could hold more state than the record keeps.
  // Id 0 is refused because it marks a retired record.
  return entidad.m_id != 0 && entidad.GetRuntimeClass() == RUNTIME_CLASS(CLinea);
}

CCoordenadasGuardadas::Pagina* CCoordenadasGuardadas::BuscaPagina(DWORD id) const {
  const DWORD clave = id >> kBitsPagina;
  // Neighbouring ids mostly share a page, so the last one found is tried before the map. The
  // pointer test keeps the initial key 0 from passing as a hit, and the pages are held by
  // unique_ptr, so a growing map does not move them.
  if (m_ultimaPagina.second && m_ultimaPagina.first == clave) return m_ultimaPagina.second;
  const auto pagina = m_paginas.find(clave);
  if (pagina == m_paginas.end()) return nullptr;
  m_ultimaPagina = {clave, pagina->second.get()};
  return m_ultimaPagina.second;
}

CCoordenadasGuardadas::Pagina& CCoordenadasGuardadas::PaginaDe(DWORD id) {
  if (Pagina* pagina = BuscaPagina(id)) return *pagina;
  std::unique_ptr<Pagina>& nueva = m_paginas[id >> kBitsPagina];
  nueva = std::make_unique<Pagina>();
  m_ultimaPagina = {id >> kBitsPagina, nueva.get()};
  return *nueva;
}

bool CCoordenadasGuardadas::Archivada(DWORD id) const {
  const Pagina* pagina = BuscaPagina(id);
  return pagina && Bit(pagina->archivadas, id);
}

void CCoordenadasGuardadas::ArchivaCompleta(DWORD id) { PonBit(PaginaDe(id).archivadas, id); }

CCoordenadasGuardadas::~CCoordenadasGuardadas() {
  for (const Bloque& b : m_bloques) Reserva().deallocate(b.datos, b.tamano, alignof(Registro));
}

CCoordenadasGuardadas::Registro& CCoordenadasGuardadas::NuevoRegistro(std::size_t vertices) {
  // With a 4-byte DWORD the header takes 40 bytes and each vertex 24, so ten vertices need 280 and
  // a standard block holds 29 such records. Sizes are multiples of 8, which keeps the next record
  // aligned.
  const std::size_t bytes = sizeof(Registro) + 3 * vertices * sizeof(double);
  if (m_bloques.empty() || m_bloques.back().tamano - m_bloques.back().usado < bytes) {
    // A record is never split: one larger than a standard block gets a block of its own size.
    const std::size_t tamano = std::max(bytes, kBytesBloque);
    m_bloques.push_back({static_cast<std::byte*>(Reserva().allocate(tamano, alignof(Registro))), tamano, 0});
  }
  Bloque& b = m_bloques.back();
  auto* r = new (b.datos + b.usado) Registro{0, DWORD(vertices), {0, 0, 0, 0}};
  b.usado += bytes;
  ++m_registros;
  return *r;
}

// Each step is computed from the stored vertex count, so that count must not change once the
// record is built. Retired records are visited too, and the callers skip them by their id.
template <class Funcion>
void CCoordenadasGuardadas::ParaCadaRegistro(Funcion&& funcion) const {
  for (const Bloque& b : m_bloques)
    for (std::size_t i = 0; i < b.usado;) {
      auto* r = reinterpret_cast<Registro*>(b.datos + i);
      i += sizeof(Registro) + 3 * r->vertices * sizeof(double);
      funcion(*r);
    }
}

// The caller must have checked Admite, as the cast is unchecked, and Archivada, as a second record
// for the same id would be swapped as well.
void CCoordenadasGuardadas::Guarda(const CEntidad& entidad) {
  const auto& vertices = static_cast<const CLinea&>(entidad).Vertices();
  Registro& r = NuevoRegistro(vertices.size());
  r.id = entidad.m_id;
  static_assert(sizeof(CLinea::Vertice) == 3 * sizeof(double));
  std::memcpy(r.Coordenadas(), vertices.data(), vertices.size() * sizeof(CLinea::Vertice));
  std::copy(entidad.m_extension, entidad.m_extension + 4, r.extension);
  Pagina& pagina = PaginaDe(r.id);
  PonBit(pagina.archivadas, r.id);
  PonBit(pagina.guardadas, r.id);
  ++m_numero;
}

CCoordenadasGuardadas::Registro* CCoordenadasGuardadas::BuscaRegistro(DWORD id) {
  // Records are only ever added, so a differing count is enough to show the index is stale.
  // Retiring one does not refresh it, which is why CopiaCompleta tests the page bit before
  // searching here.
  if (m_indice.size() != m_registros) {
    m_indice.clear();
    ParaCadaRegistro([this](Registro& r) { m_indice.emplace_back(r.id, &r); });
    std::sort(m_indice.begin(), m_indice.end());
  }
  // The null pointer sorts before any real record, so the search lands on the first entry of the
  // id.
  const auto hallado = std::lower_bound(m_indice.begin(), m_indice.end(), std::pair<DWORD, Registro*>(id, nullptr));
  return hallado != m_indice.end() && hallado->first == id ? hallado->second : nullptr;
}

bool CCoordenadasGuardadas::IntercambiaCon(Registro& r, CEntidad& linea) {
  // On a refusal the extents are left alone too, so vertices and extents never come from different
  // states.
  if (!static_cast<CLinea&>(linea).IntercambiaVertices(r.Coordenadas(), r.vertices)) return false;
  std::swap_ranges(r.extension, r.extension + 4, linea.m_extension);
  return true;
}

std::unique_ptr<CEntidad> CCoordenadasGuardadas::CopiaCompleta(const CEntidad& viva) {
  Pagina* pagina = BuscaPagina(viva.m_id);
  if (!pagina || !Bit(pagina->guardadas, viva.m_id)) return nullptr;
  Registro* r = BuscaRegistro(viva.m_id);
  if (!r) return nullptr;
  std::unique_ptr<CEntidad> copia(viva.Clonar());
  if (!copia) return nullptr;
  // A vertex count changed unfiled cannot take the kept vertices: the copy stays the live state.
  if (Admite(*copia)) IntercambiaCon(*r, *copia);
  // The record keeps its space because the walk needs its size to reach the next one. The
  // archivadas bit stays set, since the id still counts as modified.
  r->id = 0;
  QuitaBit(pagina->guardadas, viva.m_id);
  --m_numero;
  return copia;
}

void CCoordenadasGuardadas::Intercambia(CDatosGraficos& motor) {
  if (!m_numero) return;
  motor.CambiaDibujo();
  // After the swap each record holds the state the drawing just had, so the same call serves undo
  // and redo in turn.
  ParaCadaRegistro([&motor](Registro& r) {
    if (!r.id) return;
    CEntidad* viva = motor.BuscaEntidad(r.id);
    if (viva && Admite(*viva)) IntercambiaCon(r, *viva);
  });
}

void CCoordenadasGuardadas::UneExtensiones(double rect[4], bool& primera) const {
  ParaCadaRegistro([&](const Registro& r) {
    if (!r.id) return;
    if (primera) std::copy(r.extension, r.extension + 4, rect);
    else cad::UnionExtensiones(rect, r.extension);
    primera = false;
  });
}
