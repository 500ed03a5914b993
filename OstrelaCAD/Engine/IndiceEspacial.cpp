/*
 * Sorts entities into square cells found by hash, so that a rectangle search reads nearby entities
 * instead of the whole list. The constructor takes the cell side from the average entity size and
 * lays out each cell's list positions as one run of m_indices; Candidatos joins the runs of the
 * cells it meets. Matches are by cell, so the caller still has to test the geometry. The entity
 * vector is held by reference: it must outlive the index, and neither it nor the extents may
 * change meanwhile. Searches share a mutable buffer, so one index serves one thread at a time.
 */
#include "OstrelaCAD/Engine/IndiceEspacial.h"

#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Entities/Entidad.h"

namespace {

constexpr double kMaximoCeldas = 4096;

double Ancho(const CEntidad* e) { return std::fabs(e->DameExtension()[2] - e->DameExtension()[0]); }
double Alto(const CEntidad* e) { return std::fabs(e->DameExtension()[1] - e->DameExtension()[3]); }

// Masking cy keeps the sign bits of a negative row out of the column half: cell (2, -1) gives
// 0x2FFFFFFFF. Cells whose numbers differ by 2^32 share a key, which only adds candidates.
std::uint64_t Clave(long long cx, long long cy) {
  return (static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint64_t>(cy & 0xFFFFFFFF);
}

// Neighbouring cells have neighbouring keys: mixed so they spread over the table.
std::uint64_t Mezcla(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace

long long CIndiceEspacial::DameCelda(double v) const { return static_cast<long long>(std::floor(v / m_lado)); }

// Both end cells count: with a side of 10, x from 5 to 25 covers cells 0 to 2 and y from -3 to 4
// covers -1 to 0, so 6 cells.
double CIndiceEspacial::Celdas(const double r[4]) const {
  return double(DameCelda(r[2]) - DameCelda(r[0]) + 1) * double(DameCelda(r[1]) - DameCelda(r[3]) + 1);
}

template <typename F>
void CIndiceEspacial::Recorre(const double r[4], F&& f) const {
  for (long long cx = DameCelda(std::min(r[0], r[2])); cx <= DameCelda(std::max(r[0], r[2])); ++cx)
    for (long long cy = DameCelda(std::min(r[3], r[1])); cy <= DameCelda(std::max(r[3], r[1])); ++cy)
      f(Clave(cx, cy));
}

std::size_t CIndiceEspacial::Posicion(std::uint64_t clave) const {
  // The table is at least twice as long as the cells it holds, so a free slot is always reached.
  const std::size_t mascara = m_tabla.size() - 1;
  for (std::size_t i = Mezcla(clave) & mascara;; i = (i + 1) & mascara)
    if (m_tabla[i].inicio == kVacia || m_tabla[i].clave == clave) return i;
}

CIndiceEspacial::CIndiceEspacial(const std::vector<CEntidad*>& entidades) : m_entidades(entidades) {
  double suma = 0;
  for (const CEntidad* e : entidades) suma += Ancho(e) + Alto(e);
  // The floor on the side avoids dividing by zero when the entities are all points.
  m_lado = entidades.empty() ? 1 : std::max(suma / double(entidades.size()), 1e-6);

  // Each entity's cells are counted, given their place in m_indices, then filled in list order.
  std::vector<bool> grande(entidades.size());
  std::size_t visitas = 0;
  for (std::size_t i = 0; i < entidades.size(); ++i) {
    const double celdas = Celdas(entidades[i]->DameExtension());
    grande[i] = celdas > kMaximoCeldas;
    if (grande[i]) m_grandes.push_back(std::uint32_t(i));
    else visitas += std::size_t(celdas);
  }
  // Visits count a shared cell once per entity, so they are never fewer than the cells used: 20
  // visits give 64 slots. The mask in Posicion needs the power of two.
  std::size_t largo = 16;
  while (largo < 2 * visitas) largo *= 2;
  m_tabla.resize(largo);
  for (std::size_t i = 0; i < entidades.size(); ++i) {
    if (grande[i]) continue;
    Recorre(entidades[i]->DameExtension(), [&](std::uint64_t clave) {
      Celda& celda = m_tabla[Posicion(clave)];
      if (celda.inicio == kVacia) celda = {clave, 0, 0};
      ++celda.fin;  // the count, for now
    });
  }
  std::uint32_t siguiente = 0;
  for (Celda& celda : m_tabla) {
    if (celda.inicio == kVacia) continue;
    const std::uint32_t cuenta = celda.fin;
    // Counts become offsets: counts of 2 and 3 start at 0 and 2. The end restarts at the beginning
    // and moves on as the last pass places each entity.
    celda.inicio = celda.fin = siguiente;
    siguiente += cuenta;
  }
  m_indices.resize(siguiente);
  for (std::size_t i = 0; i < entidades.size(); ++i) {
    if (grande[i]) continue;
    Recorre(entidades[i]->DameExtension(), [&](std::uint64_t clave) { m_indices[m_tabla[Posicion(clave)].fin++] = std::uint32_t(i); });
  }
}

void CIndiceEspacial::Candidatos(const double rect[4], std::vector<CEntidad*>& out) const {
  out.clear();
  if (Celdas(rect) > kMaximoCeldas) {
    out = m_entidades;
    return;
  }
  m_encontrados.assign(m_grandes.begin(), m_grandes.end());
  Recorre(rect, [&](std::uint64_t clave) {
    const Celda& celda = m_tabla[Posicion(clave)];
    if (celda.inicio != kVacia)
      m_encontrados.insert(m_encontrados.end(), m_indices.begin() + celda.inicio, m_indices.begin() + celda.fin);
  });
  // Sorting positions restores list order and brings together the repeats of an entity found in
  // several cells, which unique needs.
  std::sort(m_encontrados.begin(), m_encontrados.end());
  m_encontrados.erase(std::unique(m_encontrados.begin(), m_encontrados.end()), m_encontrados.end());
  for (std::uint32_t i : m_encontrados) out.push_back(m_entidades[i]);
}
