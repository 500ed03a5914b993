#include "OstrelaCAD/Engine/MapaEntidades.h"

#include "OstrelaCAD/Entities/Entidad.h"

UINT CMapaEntidades::Cubeta(DWORD id, UINT size) { return Clave(id) % size; }

void CMapaEntidades::AsignaTamano(UINT size) {
  m_size = size;
  m_inverso = ~std::uint64_t(0) / size + 1;
}

void CMapaEntidades::InitHashTable(UINT size, bool allocate) {
  if (size == 0) return;
  RemoveAll();
  AsignaTamano(size);
  if (allocate) m_buckets.assign(size, Entrada{});
}

void CMapaEntidades::SetAt(DWORD id, UINT clave, CEntidad* entidad) {
  SetAt(id, clave, entidad, entidad && !m_tiposSegunForma && entidad->TipoSegunForma());
}

void CMapaEntidades::SetAtEnCadena(DWORD id, UINT clave, CEntidad* entidad, bool segunForma) {
  // An empty bucket is one without an entity, so a null entity is filed as no entry.
  if (!entidad) {
    RemoveKey(id);
    return;
  }
  m_tiposSegunForma = m_tiposSegunForma || segunForma;
  if (m_buckets.empty()) m_buckets.assign(m_size, Entrada{});
  Entrada& cubeta = m_buckets[CubetaDe(clave)];
  if (cubeta.entidad) {
    for (UINT enlace = 0;;) {
      Entrada& e = enlace ? Desborde(enlace) : cubeta;
      if (e.id == id) {
        e.entidad = entidad;
        return;
      }
      if (!(enlace = e.siguiente)) break;
    }
  }
  Inserta(cubeta, id, entidad);
  if (++m_count == 1) Senala();
  // More entries than buckets: the table doubles, so lookups stay short however large the drawing.
  if (UINT(m_count) > m_size) Crece();
}

void CMapaEntidades::Inserta(Entrada& cubeta, DWORD id, CEntidad* entidad) {
  // The bucket's current entry moves to the pool, so the newest entry of a bucket is found first.
  const UINT siguiente = cubeta.entidad ? NuevoDesborde(cubeta) : 0;
  cubeta = Entrada{entidad, id, siguiente};
}

UINT CMapaEntidades::NuevoDesborde(const Entrada& e) {
  if (!m_libre) {
    m_desbordes.push_back(e);
    return UINT(m_desbordes.size());
  }
  const UINT enlace = m_libre;
  m_libre = Desborde(enlace).siguiente;
  Desborde(enlace) = e;
  return enlace;
}

void CMapaEntidades::Crece() {
  std::vector<Entrada> buckets(2 * m_size + 1, Entrada{});
  std::vector<Entrada> desbordes;
  desbordes.reserve(m_desbordes.size());
  m_buckets.swap(buckets);
  m_desbordes.swap(desbordes);
  m_libre = 0;
  AsignaTamano(UINT(m_buckets.size()));
  for (const Entrada& cubeta : buckets) {
    if (!cubeta.entidad) continue;
    for (const Entrada* e = &cubeta; e; e = e->siguiente ? &desbordes[e->siguiente - 1] : nullptr)
      Inserta(m_buckets[CubetaDe(Clave(e->id))], e->id, e->entidad);
  }
}

bool CMapaEntidades::RemoveKey(DWORD id) {
  if (m_buckets.empty()) return false;
  Entrada& cubeta = m_buckets[CubetaDe(Clave(id))];
  if (!cubeta.entidad) return false;
  // The entry before the one removed (null for the bucket itself) and the link that reached it.
  Entrada* anterior = nullptr;
  UINT enlace = 0;
  for (Entrada* e = &cubeta; e->id != id; e = &Desborde(enlace)) {
    if (!e->siguiente) return false;
    anterior = e;
    enlace = e->siguiente;
  }
  if (anterior) {
    anterior->siguiente = Desborde(enlace).siguiente;
  } else if (cubeta.siguiente) {
    // The bucket takes its next entry in, which frees that entry's place in the pool.
    enlace = cubeta.siguiente;
    cubeta = Desborde(enlace);
  } else {
    cubeta = Entrada{};
  }
  if (enlace) {
    Desborde(enlace) = Entrada{nullptr, 0, m_libre};
    m_libre = enlace;
  }
  if (--m_count == 0) Senala();
  return true;
}

void CMapaEntidades::RemoveAll() {
  m_buckets.clear();
  m_buckets.shrink_to_fit();
  m_desbordes.clear();
  m_desbordes.shrink_to_fit();
  m_libre = 0;
  m_count = 0;
  m_tiposSegunForma = false;
  Senala();
}
