#pragma once
// The packed device-independent bitmaps other programs put on the clipboard (header, colour
// table, bits), checked before the image tool is handed one.
#include <cstddef>
#include <vector>

#include "Platform/Core/Types.h"

namespace cad {

// True when the header is a known one, its sizes and counts are sane and the colour table and the
// rows it announces lie within the bytes.
bool MapaBitsEmpaquetadoValido(const BYTE* datos, std::size_t tamano);
// A valid one as a bitmap file (its file header before it), which the picture decoders read;
// empty when it is not valid.
std::vector<BYTE> FicheroDeMapaBitsEmpaquetado(const BYTE* datos, std::size_t tamano);

}  // namespace cad
