#pragma once
// The drawing's private clipboard block: the symbols the copied entities use (nested ones first),
// then a copy of each of their layers holding exactly its copied entities.
#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Core/Types.h"

class CCapa;
class CDatosGraficos;
class CEntidad;
class CSimbolo;

namespace cad {

inline constexpr char kFormatoPortapapeles[] = "OstrelaCADClipboardDataFormat";

// The block's bytes. The layer copies hold the drawing's own entities only while they are written
// and never own them.
std::vector<BYTE> EscribeBloquePortapapeles(const CDatosGraficos& motor, const std::vector<CEntidad*>& entidades);

// A block read whole into fresh objects of registered classes, every count checked against the
// bytes left; a damaged block throws the archive's error and leaves nothing behind. Blocks bind to
// the symbols of the library's current engine as they are read.
struct BloquePortapapeles {
  std::vector<std::unique_ptr<CSimbolo>> simbolos;
  std::vector<std::unique_ptr<CCapa>> capas;
  BloquePortapapeles();
  BloquePortapapeles(BloquePortapapeles&&) noexcept;
  BloquePortapapeles& operator=(BloquePortapapeles&&) noexcept;
  ~BloquePortapapeles();
};
BloquePortapapeles LeeBloquePortapapeles(const BYTE* datos, std::size_t tamano);

}  // namespace cad
