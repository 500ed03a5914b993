#pragma once
// The elements downstream of an element, walked by POSITION like the framework's lists. The first
// block of ten lives inside the element, so a walk reaches the next element straight from the one
// it reads instead of through a list node of its own; longer lists move to one array on the heap.
// The count and the first entries lead, so that they share a cache line with what comes before.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "Platform/Core/Types.h"

class CElemento;

class CListaSiguientes {
 public:
  static constexpr int kBloque = 10;

  CListaSiguientes() = default;
  CListaSiguientes(const CListaSiguientes&) = delete;
  CListaSiguientes& operator=(const CListaSiguientes&) = delete;
  // A list that goes takes its entries with it (and its element's address may serve again).
  ~CListaSiguientes() {
    if (!s_borrandoEntregadas) ++s_version;
  }

  // Changes with every change to any list: what was read of the tree's shape holds while it stays.
  static std::uint64_t Version() { return s_version; }

  // Lists handed to another thread to be freed count as gone when handed over, on the thread that
  // reads the version; the freeing thread, within a BorradoEntregadas scope, leaves it alone.
  static void Entregadas() { ++s_version; }
  class BorradoEntregadas {
   public:
    BorradoEntregadas() { s_borrandoEntregadas = true; }
    ~BorradoEntregadas() { s_borrandoEntregadas = false; }
    BorradoEntregadas(const BorradoEntregadas&) = delete;
    BorradoEntregadas& operator=(const BorradoEntregadas&) = delete;
  };

  INT_PTR GetCount() const { return m_cuantos; }
  INT_PTR GetSize() const { return m_cuantos; }
  bool IsEmpty() const { return m_cuantos == 0; }
  CElemento* GetHead() const { return Datos()[0]; }
  CElemento* GetTail() const { return Datos()[m_cuantos - 1]; }
  CElemento* const* begin() const { return Datos(); }
  CElemento* const* end() const { return Datos() + m_cuantos; }

  POSITION AddTail(CElemento* elemento) {
    ++s_version;
    if (m_cuantos == m_capacidad) Crecer();
    Datos()[m_cuantos++] = elemento;
    return Posicion(m_cuantos - 1);
  }
  void RemoveAll() {
    ++s_version;
    m_cuantos = 0;
  }
  // Later positions move down by one, as the elements after the removed one do.
  void RemoveAt(POSITION pos) {
    ++s_version;
    CElemento** datos = Datos();
    const int i = Indice(pos);
    std::copy(datos + i + 1, datos + m_cuantos, datos + i);
    --m_cuantos;
  }
  POSITION Find(CElemento* elemento) const {
    const auto encontrado = std::find(begin(), end(), elemento);
    return encontrado == end() ? nullptr : Posicion(int(encontrado - begin()));
  }

  POSITION GetHeadPosition() const { return m_cuantos ? Posicion(0) : nullptr; }
  POSITION GetTailPosition() const { return m_cuantos ? Posicion(m_cuantos - 1) : nullptr; }
  CElemento* GetNext(POSITION& pos) const {
    const int i = Indice(pos);
    pos = i + 1 < m_cuantos ? Posicion(i + 1) : nullptr;
    return Datos()[i];
  }
  CElemento* GetPrev(POSITION& pos) const {
    const int i = Indice(pos);
    pos = i > 0 ? Posicion(i - 1) : nullptr;
    return Datos()[i];
  }
  CElemento* GetAt(POSITION pos) const { return Datos()[Indice(pos)]; }

 private:
  // A position is the index plus one, so that no position is null.
  static POSITION Posicion(int indice) { return reinterpret_cast<POSITION>(std::uintptr_t(indice) + 1); }
  static int Indice(POSITION pos) { return int(reinterpret_cast<std::uintptr_t>(pos) - 1); }
  // The capacity tells where the entries are, so the walk reads no pointer beyond the block.
  CElemento* const* Datos() const { return m_capacidad == kBloque ? m_bloque : m_resto.get(); }
  CElemento** Datos() { return m_capacidad == kBloque ? m_bloque : m_resto.get(); }
  void Crecer() {
    auto nuevos = std::make_unique<CElemento*[]>(std::size_t(m_capacidad) * 2);
    // GCC 12 follows the full block into the empty heap array that Datos() cannot return for it,
    // and reports the copy out of bounds or into no room.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    std::copy(begin(), end(), nuevos.get());
#pragma GCC diagnostic pop
    m_capacidad *= 2;
    m_resto = std::move(nuevos);
  }

  static inline std::uint64_t s_version = 0;
  static inline thread_local bool s_borrandoEntregadas = false;

  int m_cuantos = 0;
  int m_capacidad = kBloque;
  CElemento* m_bloque[kBloque];
  std::unique_ptr<CElemento*[]> m_resto;
};
