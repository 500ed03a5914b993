#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks) for pictures embedded in SVG.
#include <cstddef>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

namespace cad {

CString CodificaBase64(const BYTE* datos, std::size_t tamano);
// A file's contents; empty for a missing file, one of 4 GB or more, or a short read. A file that
// exists but cannot be opened throws the file error.
CString CodificarBase64Fichero(const CString& ruta);

}  // namespace cad
