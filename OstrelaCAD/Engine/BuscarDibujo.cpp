/*
 * Locates a drawing inside arbitrary bytes by looking for the first six colours of its colour
 * table, then steps back the fixed distance to where the drawing starts. The file version reads
 * the whole file into memory, runs that scan and leaves the file positioned at the result.
 */
#include "OstrelaCAD/Engine/BuscarDibujo.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "Platform/Core/File.h"

namespace cad {
namespace {

constexpr std::size_t kTablaTrasInicio = 136;
constexpr std::size_t kEntradas = 6;
constexpr ULONGLONG kTamanoMaximo = 0xFFFFFFFFull;

struct Disposicion {
  std::size_t paso;
  std::uint32_t valores[kEntradas];
};
// RGB, pen width and print mapping per colour (current), or RGB alone (older drawings).
constexpr Disposicion kDisposiciones[] = {
    {14, {0x00FFFFFF, 0x000000FF, 0x0000FFFF, 0x0000FF00, 0x00FFFF00, 0x00FF0000}},
    {4, {0x00000000, 0x000000FF, 0x0000FFFF, 0x0000FF00, 0x00FFFF00, 0x00FF0000}},
};

bool Coincide(const BYTE* datos, std::size_t i, const Disposicion& d) {
  for (std::size_t k = 0; k < kEntradas; ++k) {
    std::uint32_t valor;
    // Copied because the scan tries each offset, aligned or not.
    std::memcpy(&valor, datos + i + k * d.paso, sizeof valor);
    if (valor != d.valores[k]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::size_t> PosicionDibujo(const BYTE* datos, std::size_t tamano) {
  for (const Disposicion& d : kDisposiciones) {
    // Bytes from the first colour to the end of the sixth: 5 * 14 + 4 = 74 in the current layout,
    // 5 * 4 + 4 = 24 in the older one.
    const std::size_t ocupa = (kEntradas - 1) * d.paso + sizeof(std::uint32_t);
    // A table nearer the start than 136 bytes cannot follow a drawing's header: not a drawing.
    for (std::size_t i = kTablaTrasInicio; i + ocupa <= tamano; ++i)
      if (Coincide(datos, i, d)) return i - kTablaTrasInicio;
  }
  return std::nullopt;
}

int BuscarDibujoEnArchivo(CFile& archivo) {
  const ULONGLONG tamano = archivo.GetLength();
  if (tamano == 0 || tamano >= kTamanoMaximo) return 0;
  const ULONGLONG antes = archivo.GetPosition();
  std::vector<BYTE> bytes(static_cast<std::size_t>(tamano));
  archivo.SeekToBegin();
  const UINT leidos = archivo.Read(bytes.data(), UINT(bytes.size()));
  const std::optional<std::size_t> posicion = PosicionDibujo(bytes.data(), leidos);
  // Reading moved the position, so a failed search puts back the saved one.
  archivo.Seek(LONGLONG(posicion ? *posicion : antes), CFile::begin);
  return posicion ? 1 : 0;
}

}  // namespace cad
