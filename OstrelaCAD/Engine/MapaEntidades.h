#pragma once
// The id map of one entity type: a hash map from entity id to entity whose bucket of an id is the
// Park-Miller step of the id modulo the table size. It refers to the entities; layers own them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Platform/Core/Map.h"
#include "Platform/Core/Types.h"

class CEntidad;

class CMapaEntidades {
 public:
  static constexpr UINT kTamanoInicial = 17;

  CMapaEntidades() = default;
  CMapaEntidades(const CMapaEntidades&) = delete;
  CMapaEntidades& operator=(const CMapaEntidades&) = delete;

  // Keeps the bit set in *ocupados while the map holds entries, and clear while it holds none.
  void Vigila(std::uint32_t* ocupados, std::uint32_t bit) {
    m_ocupados = ocupados;
    m_bit = bit;
    Senala();
  }

  // The bucket of an id: 16807 * id mod (2^31 - 1) by Schrage's method, then modulo the size.
  static UINT Cubeta(DWORD id, UINT size);
  // The Park-Miller step of an id, from which its bucket in a table of any size follows: a caller
  // that prefetches and then files an id computes it once.
  static UINT Clave(DWORD id) { return kv::ParkMillerHash(LONG(id)); }
  // The bucket of a key in this table, Cubeta's answer by multiplication instead of a division.
  UINT CubetaDe(UINT clave) const { return UINT((unsigned __int128)(m_inverso * clave) * m_size >> 64); }

  // A new table size; the buckets are allocated at once only when allocate is true.
  void InitHashTable(UINT size, bool allocate = true);
  UINT GetHashTableSize() const { return m_size; }
  INT_PTR GetCount() const { return m_count; }
  bool IsEmpty() const { return m_count == 0; }
  // Whether every entity filed since the map was emptied keeps the kind it was filed with (the
  // map's), so the map answers it without reading the entity.
  bool TiposFijos() const { return !m_tiposSegunForma; }

  // Inline: the engine asks the maps of several kinds in turn for an id.
  CEntidad* Lookup(DWORD id) const { return Lookup(id, Clave(id)); }
  // The same for a caller that asks several maps: clave is Clave(id).
  CEntidad* Lookup(DWORD id, UINT clave) const {
    if (!m_count) return nullptr;
    for (const Entrada* e = &m_buckets[CubetaDe(clave)]; e; e = Siguiente(*e))
      if (e->id == id) return e->entidad;
    return nullptr;
  }
  // Prefetches the bucket of a key, for a SetAt soon after. On x86-64 the instruction is written
  // out: GCC 12 at -O2 drops __builtin_prefetch of this address (the 128-bit product of CubetaDe
  // behind a test), and did so since the load first asked for it.
  void Anticipa(UINT clave) const {
    if (m_buckets.empty()) return;
#if defined(__x86_64__)
    asm volatile("prefetcht0 %0" : : "m"(m_buckets[CubetaDe(clave)]));
#else
    __builtin_prefetch(&m_buckets[CubetaDe(clave)], 1);
#endif
  }
  // Files the entity under the id, replacing an existing entry; clave is Clave(id).
  void SetAt(DWORD id, CEntidad* entidad) { SetAt(id, Clave(id), entidad); }
  void SetAt(DWORD id, UINT clave, CEntidad* entidad);
  // The same for a caller that knows whether the entity's kind follows its shape (TipoSegunForma).
  // Inline where the id's bucket is empty, so holds no entry of the id, and the table need not
  // grow: most of a load's filings, at the place the load asked for ahead.
  void SetAt(DWORD id, UINT clave, CEntidad* entidad, bool segunForma) {
    if (entidad && !m_buckets.empty() && UINT(m_count) < m_size) {
      Entrada& cubeta = m_buckets[CubetaDe(clave)];
      if (!cubeta.entidad) {
        cubeta = Entrada{entidad, id, 0};
        m_tiposSegunForma = m_tiposSegunForma || segunForma;
        if (++m_count == 1) Senala();
        return;
      }
    }
    SetAtEnCadena(id, clave, entidad, segunForma);
  }
  // Files a run of entities in order, as SetAt of each in turn would (items with entidad, id and
  // segunForma; claves[i] the key of items[i].id). When the table is allocated and cannot grow
  // within the run, an empty bucket takes its entity without a test of the table or the map's
  // state per entity: a load's runs of one kind.
  template <typename Item>
  void SetAtEnOrden(const Item* items, const UINT* claves, std::size_t n) {
    if (m_buckets.empty() || UINT(m_count) + n > m_size) {
      for (std::size_t i = 0; i < n; ++i) SetAt(items[i].id, claves[i], items[i].entidad, items[i].segunForma);
      return;
    }
    bool segunForma = m_tiposSegunForma;
    for (std::size_t i = 0; i < n; ++i) {
      const Item& item = items[i];
      Entrada& cubeta = m_buckets[CubetaDe(claves[i])];
      if (cubeta.entidad || !item.entidad) {
        m_tiposSegunForma = segunForma;
        SetAtEnCadena(item.id, claves[i], item.entidad, item.segunForma);
        segunForma = m_tiposSegunForma;
        continue;
      }
      cubeta = Entrada{item.entidad, item.id, 0};
      segunForma = segunForma || item.segunForma;
      ++m_count;
    }
    m_tiposSegunForma = segunForma;
    Senala();
  }
  bool RemoveKey(DWORD id);
  // Empties the map and frees its table.
  void RemoveAll();

  // Every entity of the map, bucket by bucket.
  template <typename F>
  void ForEach(F&& f) const {
    for (const Entrada& cubeta : m_buckets) {
      if (!cubeta.entidad) continue;
      for (const Entrada* e = &cubeta; e; e = Siguiente(*e)) f(e->id, e->entidad);
    }
  }

 private:
  // A bucket holds its first entry itself, so a look-up that finds the id there reads the entity
  // pointer from the same cache line; further entries chain through the overflow pool by index
  // (+1, 0 ends the chain). An empty bucket has no entity.
  struct Entrada {
    CEntidad* entidad;
    DWORD id;
    UINT siguiente;
  };
  const Entrada* Siguiente(const Entrada& e) const { return e.siguiente ? &m_desbordes[e.siguiente - 1] : nullptr; }
  Entrada& Desborde(UINT enlace) { return m_desbordes[enlace - 1]; }
  UINT NuevoDesborde(const Entrada& e);
  void Inserta(Entrada& cubeta, DWORD id, CEntidad* entidad);
  // SetAt where the bucket may hold entries, the table is not allocated or must grow, or the
  // entity is null.
  void SetAtEnCadena(DWORD id, UINT clave, CEntidad* entidad, bool segunForma);
  void Crece();
  void AsignaTamano(UINT size);
  void Senala() {
    if (m_ocupados) *m_ocupados = m_count ? *m_ocupados | m_bit : *m_ocupados & ~m_bit;
  }

  UINT m_size = kTamanoInicial;
  // 2^64 / m_size rounded up: the remainder of a 32-bit key is the high word of
  // (m_inverso * key mod 2^64) * m_size, exact for every key and size.
  std::uint64_t m_inverso = ~std::uint64_t(0) / kTamanoInicial + 1;
  std::vector<Entrada> m_buckets;
  // Overflow entries; freed ones chain from m_libre.
  std::vector<Entrada> m_desbordes;
  UINT m_libre = 0;
  INT_PTR m_count = 0;
  bool m_tiposSegunForma = false;
  std::uint32_t* m_ocupados = nullptr;
  std::uint32_t m_bit = 0;
};
