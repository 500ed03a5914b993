#pragma once
// Values filed by address in one open-addressed block, kept at most half full, instead of a node per
// entry: a node-based map reads a bucket, the node before the entry and the entry itself, each
// likely a cache miss once a calculation files every element of a large network.
#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

#include "Kelvora/Network/calculo/HuecoAbierto.h"

template <typename Valor>
class CTablaDirecciones {
 public:
  CTablaDirecciones() = default;
  // Room for the addresses expected without growing.
  explicit CTablaDirecciones(std::size_t previstas) : m_tabla(std::bit_ceil(2 * previstas + 2)) {}

  // The value filed under the address, and whether it was filed now, as the one given: the value
  // stays where it is until the next address filed.
  std::pair<Valor*, bool> Anadir(const void* direccion, const Valor& valor) {
    std::size_t hueco = Hueco(direccion);
    if (m_tabla[hueco].direccion) return {&m_tabla[hueco].valor, false};
    if (2 * (m_cuantos + 1) > m_tabla.size()) {
      Crecer();
      hueco = Hueco(direccion);
    }
    m_tabla[hueco] = {direccion, valor};
    ++m_cuantos;
    return {&m_tabla[hueco].valor, true};
  }
  // The value filed under the address, or null.
  const Valor* Buscar(const void* direccion) const {
    const Entrada& entrada = m_tabla[Hueco(direccion)];
    return entrada.direccion ? &entrada.valor : nullptr;
  }
  Valor* Buscar(const void* direccion) {
    return const_cast<Valor*>(static_cast<const CTablaDirecciones&>(*this).Buscar(direccion));
  }

 private:
  struct Entrada {
    const void* direccion = nullptr;  // null: an empty slot
    [[no_unique_address]] Valor valor{};
  };
  // The slot of the address: its own, or the empty one where it would go.
  std::size_t Hueco(const void* direccion) const {
    return HuecoAbierto(m_tabla, ClaveDireccion(direccion),
                        [direccion](const Entrada& e) { return !e.direccion || e.direccion == direccion; });
  }
  void Crecer() {
    std::vector<Entrada> anteriores(2 * m_tabla.size());
    anteriores.swap(m_tabla);
    for (const Entrada& anterior : anteriores)
      if (anterior.direccion) m_tabla[Hueco(anterior.direccion)] = anterior;
  }

  std::vector<Entrada> m_tabla = std::vector<Entrada>(64);
  std::size_t m_cuantos = 0;
};

// Addresses alone: Anadir(direccion, {}) tells whether the address is new.
struct SinValor {};
using CConjuntoDirecciones = CTablaDirecciones<SinValor>;
