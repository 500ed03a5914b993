#pragma once
// The drawing archive found inside another file (a drawing file, or a host's project file that
// embeds one): it starts 136 bytes before its colour table, whose first six entries are known.
#include <cstddef>
#include <optional>

#include "Platform/Core/Types.h"

class CFile;

namespace cad {

// The offset of the first drawing archive in the bytes (current colour-table layout first, then
// the older one); none when neither occurs at or after byte 136.
std::optional<std::size_t> PosicionDibujo(const BYTE* datos, std::size_t tamano);
// Positions the file at its drawing: 1, or 0 (position unchanged) for an empty file, one of 4 GB
// or more, or one without a drawing.
int BuscarDibujoEnArchivo(CFile& archivo);

}  // namespace cad
