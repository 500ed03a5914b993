#pragma once
// The file dialog of linked drawings and pictures.
#include "Platform/Core/String.h"

// True with the chosen file in ruta (which also names the file first offered); false when cancelled.
bool ElegirFicheroVinculado(CString& ruta);
