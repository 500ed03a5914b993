#pragma once
// NombresLeidos: the names of an element's attributes from its first one on, as a read passes
// them, so a read can tell whether the attribute it reaches is the first of its name (a file may
// repeat one, and the first always answers). Each name marks one bit of a word, chosen by its
// first two letters, which tells most names apart without comparing them; the first 64 are kept
// to be compared whole when their bit is taken.
#include <cstdint>
#include <cstring>

namespace xml {

class NombresLeidos {
 public:
  // name is not empty, so its second byte is there to read (its end at least).
  static unsigned Bit(const char* name) { return (std::uint8_t(name[0]) * 31u + std::uint8_t(name[1])) & 63u; }
  void Vacia() {
    m_bits = 0;
    m_cuantos = 0;
  }
  // What the names passed were at some point, to go back to it.
  struct Marca {
    std::uint64_t bits;
    unsigned cuantos;
  };
  Marca Marcado() const { return {m_bits, m_cuantos}; }
  void Vuelve(const Marca& mark) {
    m_bits = mark.bits;
    m_cuantos = mark.cuantos;
  }
  // False when no name passed is this one; true when one is, or may be past the names kept.
  bool Tiene(const char* name, unsigned bit) const {
    if (!(m_bits >> bit & 1u)) return false;
    if (m_cuantos > kGuardados) return true;
    for (unsigned i = 0; i < m_cuantos; ++i)
      if (m_bitDe[i] == bit && std::strcmp(m_nombres[i], name) == 0) return true;
    return false;
  }
  // name must outlive the reads: the document's own text of it.
  void Anade(const char* name, unsigned bit) {
    m_bits |= std::uint64_t(1) << bit;
    if (m_cuantos < kGuardados) {
      m_bitDe[m_cuantos] = std::uint8_t(bit);
      m_nombres[m_cuantos] = name;
    }
    if (m_cuantos <= kGuardados) ++m_cuantos;
  }

 private:
  static constexpr unsigned kGuardados = 64;

  std::uint64_t m_bits = 0;
  unsigned m_cuantos = 0;  // kGuardados + 1 once some name passed is not kept
  std::uint8_t m_bitDe[kGuardados];  // the first m_cuantos of these hold names
  const char* m_nombres[kGuardados];
};

}  // namespace xml
