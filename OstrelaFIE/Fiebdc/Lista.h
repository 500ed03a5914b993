/*
 * Keeps entries in one contiguous block from TomaMemoria, of which the first m_cuantos places hold
 * live objects and the rest up to m_sitio are raw memory. Growth goes through a new block: the
 * entries are moved over, and the old block is given back with the size it was taken with. Copies
 * own their own block, while moves and swaps only exchange the three fields. Pointers and
 * iterators into a list end when its block changes.
 */
#pragma once
// ListaDe: the lists a record holds (prices, dates, children, factors), in 16 bytes where a vector
// takes 24: a pointer and 32-bit size and room. A 50 MB database holds half a million of them;
// their entries come from the record blocks, and a list is sized before it is filled.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "OstrelaFIE/Fiebdc/Reserva.h"

namespace fie {

template <typename T>
class ListaDe {
  // Entries are moved into raw memory with no way back, so a move must not throw, and the blocks
  // are aligned to no more than kAlineacion.
  static_assert(std::is_nothrow_move_constructible_v<T> && alignof(T) <= kAlineacion);

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  ListaDe() noexcept = default;
  ListaDe(std::initializer_list<T> entries) { assign(entries.begin(), entries.end()); }
  ListaDe(const ListaDe& other) { assign(other.begin(), other.end()); }
  ListaDe(ListaDe&& other) noexcept { swap(other); }
  ~ListaDe() { Libera(); }
  ListaDe& operator=(const ListaDe& other) {
    // The copy is complete before the swap, so if it throws this list keeps its entries.
    if (this != &other) ListaDe(other).swap(*this);
    return *this;
  }
  ListaDe& operator=(ListaDe&& other) noexcept {
    // The temporary leaves with the old entries and frees them here, not when other dies. Moving a
    // list onto itself gives it its entries back.
    ListaDe(std::move(other)).swap(*this);
    return *this;
  }
  void swap(ListaDe& other) noexcept {
    std::swap(m_datos, other.m_datos);
    std::swap(m_cuantos, other.m_cuantos);
    std::swap(m_sitio, other.m_sitio);
  }

  std::size_t size() const noexcept { return m_cuantos; }
  std::size_t capacity() const noexcept { return m_sitio; }
  bool empty() const noexcept { return m_cuantos == 0; }
  iterator begin() noexcept { return m_datos; }
  iterator end() noexcept { return m_datos + m_cuantos; }
  const_iterator begin() const noexcept { return m_datos; }
  const_iterator end() const noexcept { return m_datos + m_cuantos; }
  T& operator[](std::size_t i) noexcept { return m_datos[i]; }
  const T& operator[](std::size_t i) const noexcept { return m_datos[i]; }
  T& front() noexcept { return m_datos[0]; }
  const T& front() const noexcept { return m_datos[0]; }
  T& back() noexcept { return m_datos[m_cuantos - 1]; }
  const T& back() const noexcept { return m_datos[m_cuantos - 1]; }

  void reserve(std::size_t room) {
    if (room > m_sitio) Muda(room);
  }
  // The room is kept, so a refill up to capacity() takes no memory.
  void clear() noexcept {
    std::destroy(begin(), end());
    m_cuantos = 0;
  }
  template <typename... Args>
  T& emplace_back(Args&&... args) {
    if (m_cuantos < m_sitio) {
      ::new (static_cast<void*>(end())) T(std::forward<Args>(args)...);
      ++m_cuantos;
      return back();
    }
    // Made before the entries move, as args may name one of them.
    ListaDe grown;
    // Room doubles from 1 (1, 2, 4, 8), but reserve on an empty list gives exactly what is asked.
    grown.Muda(m_sitio ? 2 * std::size_t(m_sitio) : 1);
    ::new (static_cast<void*>(grown.m_datos + m_cuantos)) T(std::forward<Args>(args)...);
    std::uninitialized_move(begin(), end(), grown.m_datos);
    // Counted only now: had the constructor of the new entry thrown, grown would have freed its
    // block without destroying anything in it.
    grown.m_cuantos = m_cuantos + 1;
    swap(grown);
    return back();
  }
  void push_back(const T& entry) { emplace_back(entry); }
  void push_back(T&& entry) { emplace_back(std::move(entry)); }
  void pop_back() noexcept { std::destroy_at(&m_datos[--m_cuantos]); }
  iterator erase(const_iterator at) noexcept {
    // The distance from the start turns the const iterator into a pointer that can be written
    // through.
    T* place = m_datos + (at - m_datos);
    std::move(place + 1, end(), place);
    pop_back();
    return place;
  }
  // Shrinking keeps the room. Growing beyond it takes room for exactly count, so growing by one
  // each time moves all the entries each time.
  void resize(std::size_t count) {
    if (count < m_cuantos) {
      std::destroy(begin() + count, end());
      m_cuantos = std::uint32_t(count);
      return;
    }
    reserve(count);
    std::uninitialized_value_construct(end(), m_datos + count);
    m_cuantos = std::uint32_t(count);
  }
  template <typename Iterator>
    requires(!std::is_integral_v<Iterator>)
  void assign(Iterator first, Iterator last) {
    // The entries go before the range is read, so first and last must not point into this list.
    clear();
    reserve(std::size_t(std::distance(first, last)));
    for (; first != last; ++first) emplace_back(*first);
  }
  void assign(std::size_t count, const T& entry) {
    clear();
    reserve(count);
    while (m_cuantos < count) emplace_back(entry);
  }

  friend bool operator==(const ListaDe& a, const ListaDe& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

 private:
  // Moves the entries into room for exactly `room` of them.
  void Muda(std::size_t room) {
    // Size and room are held in 32 bits. The check comes before the list is touched.
    if (room > UINT32_MAX) throw std::bad_alloc();
    T* moved = static_cast<T*>(TomaMemoria(room * sizeof(T)));
    std::uninitialized_move(begin(), end(), moved);
    // Libera sets m_cuantos to zero while destroying the moved-from entries, so the count is saved
    // first.
    const std::uint32_t count = m_cuantos;
    Libera();
    m_datos = moved;
    m_cuantos = count;
    m_sitio = std::uint32_t(room);
  }
  void Libera() noexcept {
    clear();
    if (m_datos) DevuelveMemoria(m_datos, m_sitio * sizeof(T));
    m_datos = nullptr;
    m_sitio = 0;
  }

  T* m_datos = nullptr;
  std::uint32_t m_cuantos = 0;
  std::uint32_t m_sitio = 0;
};

}  // namespace fie
