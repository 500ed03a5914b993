#pragma once
// Reading a picture file for the image entity, through the loader the 3D interface shares, with
// the engine's Ghostscript setting.
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class BTCImageObject;

namespace cad {

// Reads the picture of a file into the image object (see LoadImageFromFile). False, the object
// unchanged, when nothing was read. `codificada` receives the bytes the pixels were decoded from
// when they are a PNG or JPEG file, and is emptied otherwise.
bool CargarImagenFichero(BTCImageObject& imagen, const CString& ruta, std::vector<BYTE>* codificada = nullptr);

}  // namespace cad
