#pragma once
// The elements downstream of an element, walked by POSITION like the framework's lists. The first
// block of ten lives inside the element, so a walk reaches the next element straight from the one
// it reads instead of through a list node of its own; longer lists move to one array on the heap.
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

  INT_PTR GetCount() const { return m_cuantos; }
  INT_PTR GetSize() const { return m_cuantos; }
  bool IsEmpty() const { return m_cuantos == 0; }
  CElemento* GetHead() const { return m_datos[0]; }
  CElemento* GetTail() const { return m_datos[m_cuantos - 1]; }
  CElemento* const* begin() const { return m_datos; }
  CElemento* const* end() const { return m_datos + m_cuantos; }

  POSITION AddTail(CElemento* elemento) {
    if (m_cuantos == m_capacidad) Crecer();
    m_datos[m_cuantos++] = elemento;
    return Posicion(m_cuantos - 1);
  }
  void RemoveAll() { m_cuantos = 0; }
  // Later positions move down by one, as the elements after the removed one do.
  void RemoveAt(POSITION pos) {
    const int i = Indice(pos);
    std::copy(m_datos + i + 1, m_datos + m_cuantos, m_datos + i);
    --m_cuantos;
  }
  POSITION Find(CElemento* elemento) const {
    const auto encontrado = std::find(begin(), end(), elemento);
    return encontrado == end() ? nullptr : Posicion(int(encontrado - m_datos));
  }

  POSITION GetHeadPosition() const { return m_cuantos ? Posicion(0) : nullptr; }
  POSITION GetTailPosition() const { return m_cuantos ? Posicion(m_cuantos - 1) : nullptr; }
  CElemento* GetNext(POSITION& pos) const {
    const int i = Indice(pos);
    pos = i + 1 < m_cuantos ? Posicion(i + 1) : nullptr;
    return m_datos[i];
  }
  CElemento* GetPrev(POSITION& pos) const {
    const int i = Indice(pos);
    pos = i > 0 ? Posicion(i - 1) : nullptr;
    return m_datos[i];
  }
  CElemento* GetAt(POSITION pos) const { return m_datos[Indice(pos)]; }

 private:
  // A position is the index plus one, so that no position is null.
  static POSITION Posicion(int indice) { return reinterpret_cast<POSITION>(std::uintptr_t(indice) + 1); }
  static int Indice(POSITION pos) { return int(reinterpret_cast<std::uintptr_t>(pos) - 1); }
  void Crecer() {
    auto nuevos = std::make_unique<CElemento*[]>(std::size_t(m_capacidad) * 2);
    std::copy(m_datos, m_datos + m_cuantos, nuevos.get());
    m_capacidad *= 2;
    m_resto = std::move(nuevos);
    m_datos = m_resto.get();
  }

  CElemento** m_datos = m_bloque;
  int m_cuantos = 0;
  int m_capacidad = kBloque;
  CElemento* m_bloque[kBloque];
  std::unique_ptr<CElemento*[]> m_resto;
};
