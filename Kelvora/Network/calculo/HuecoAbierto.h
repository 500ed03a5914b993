#pragma once
// The slot of a key in the calculation's open-addressed tables (a power-of-two size, kept at most
// half full): the first by Fibonacci hashing, whose product's high bits mix all of the key, then
// the next ones until `parar` holds: the key's own slot, or the empty one where it would go.
#include <bit>
#include <cstddef>
#include <cstdint>

template <typename Tabla, typename Parar>
std::size_t HuecoAbierto(const Tabla& tabla, std::uint64_t clave, Parar parar) {
  const std::size_t mascara = tabla.size() - 1;
  std::size_t hueco = std::size_t((clave * 0x9E3779B97F4A7C15ULL) >> (64 - std::bit_width(mascara)));
  while (!parar(tabla[hueco])) hueco = (hueco + 1) & mascara;
  return hueco;
}

// An address as a key.
inline std::uint64_t ClaveDireccion(const void* direccion) { return std::uint64_t(reinterpret_cast<std::uintptr_t>(direccion)); }
