#pragma once
// A vector of plain values that keeps its first N values inside itself and goes to the heap only
// past them: most lines of a drawing have two vertices, and a line read from a file then costs one
// allocation (the line) instead of two.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <type_traits>

template <class T, std::size_t N>
class CVectorCorto {
  static_assert(std::is_trivially_copyable_v<T> && N > 0, "values are moved as bytes");

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;
  using const_reverse_iterator = std::reverse_iterator<const T*>;

  CVectorCorto() noexcept {}  // the inside room stays unwritten until values come
  CVectorCorto(std::initializer_list<T> valores) { assign(valores.begin(), valores.end()); }
  CVectorCorto(const CVectorCorto& otro) { assign(otro.begin(), otro.end()); }
  CVectorCorto(CVectorCorto&& otro) noexcept { Toma(otro); }
  CVectorCorto& operator=(const CVectorCorto& otro) {
    if (this != &otro) assign(otro.begin(), otro.end());
    return *this;
  }
  CVectorCorto& operator=(CVectorCorto&& otro) noexcept {
    if (this != &otro) {
      Libera();
      Toma(otro);
    }
    return *this;
  }
  CVectorCorto& operator=(std::initializer_list<T> valores) {
    assign(valores.begin(), valores.end());
    return *this;
  }
  ~CVectorCorto() { Libera(); }

  std::size_t size() const { return m_cuenta; }
  bool empty() const { return m_cuenta == 0; }
  std::size_t capacity() const { return m_capacidad; }
  T* data() { return m_externo ? m_externo : reinterpret_cast<T*>(m_interno); }
  const T* data() const { return m_externo ? m_externo : reinterpret_cast<const T*>(m_interno); }
  T* begin() { return data(); }
  T* end() { return data() + m_cuenta; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + m_cuenta; }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[m_cuenta - 1]; }
  const T& back() const { return data()[m_cuenta - 1]; }

  void reserve(std::size_t n) {
    if (n > m_capacidad) Realoja(n);
  }
  // Back inside when the values fit, or to a buffer of their exact size.
  void shrink_to_fit() {
    if (m_externo && m_cuenta < m_capacidad) Realoja(m_cuenta);
  }
  void clear() { m_cuenta = 0; }
  // New values are value-initialised.
  void resize(std::size_t n) {
    reserve(n);
    for (std::size_t i = m_cuenta; i < n; ++i) data()[i] = T{};
    m_cuenta = n;
  }
  void push_back(const T& valor) {
    const T copia = valor;  // it may lie in the buffer about to move
    if (m_cuenta == m_capacidad) Realoja(2 * m_capacidad);
    data()[m_cuenta++] = copia;
  }
  T* insert(const T* pos, const T& valor) {
    const std::size_t i = std::size_t(pos - begin());
    const T copia = valor;
    if (m_cuenta == m_capacidad) Realoja(2 * m_capacidad);
    T* d = data();
    std::memmove(static_cast<void*>(d + i + 1), d + i, (m_cuenta - i) * sizeof(T));
    d[i] = copia;
    ++m_cuenta;
    return d + i;
  }
  T* erase(const T* pos) {
    const std::size_t i = std::size_t(pos - begin());
    T* d = data();
    std::memmove(static_cast<void*>(d + i), d + i + 1, (m_cuenta - i - 1) * sizeof(T));
    --m_cuenta;
    return d + i;
  }
  template <class It>
  void assign(It primero, It ultimo) {
    const auto n = std::size_t(std::distance(primero, ultimo));
    if (n > m_capacidad) {
      T* nuevo = Reserva(n);  // the old buffer goes only once the values are copied
      std::copy(primero, ultimo, nuevo);
      Libera();
      m_externo = nuevo;
      m_capacidad = n;
    } else {
      std::copy(primero, ultimo, data());
    }
    m_cuenta = n;
  }

 private:
  static T* Reserva(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T))); }
  // Moves the values to a buffer of room for n (inside when n fits): n is at least the count.
  void Realoja(std::size_t n) {
    T* viejo = m_externo;
    T* nuevo = n > N ? Reserva(n) : nullptr;
    std::memcpy(static_cast<void*>(nuevo ? nuevo : reinterpret_cast<T*>(m_interno)), data(), m_cuenta * sizeof(T));
    m_externo = nuevo;
    m_capacidad = nuevo ? n : N;
    ::operator delete(viejo);
  }
  void Libera() {
    ::operator delete(m_externo);
    m_externo = nullptr;
    m_capacidad = N;
  }
  void Toma(CVectorCorto& otro) {
    if (otro.m_externo) m_externo = otro.m_externo;
    else std::memcpy(m_interno, otro.m_interno, otro.m_cuenta * sizeof(T));
    m_cuenta = otro.m_cuenta;
    m_capacidad = otro.m_capacidad;
    otro.m_externo = nullptr;
    otro.m_cuenta = 0;
    otro.m_capacidad = N;
  }

  T* m_externo = nullptr;  // the values past N, or null while they lie inside
  std::size_t m_cuenta = 0;
  std::size_t m_capacidad = N;
  alignas(T) unsigned char m_interno[N * sizeof(T)];
};
