#pragma once
// Reading a picture file for the image entity.
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class BTCImageObject;

namespace cad {

// Reads the picture of a file into the image object: a PDF's first page rendered at 300 dpi by
// Ghostscript (without it the user is told and nothing is read), any other file by the kit's
// decoders. False, the object unchanged, when nothing was read. `codificada` receives the bytes
// the pixels were decoded from when they are a PNG or JPEG file, and is emptied otherwise.
bool CargarImagenFichero(BTCImageObject& imagen, const CString& ruta, std::vector<BYTE>* codificada = nullptr);

// Whether bytes are a PNG or JPEG file, the two encodings a drawing keeps as they are.
bool EsCodificacionGuardable(const std::vector<BYTE>& bytes);

}  // namespace cad
