#pragma once
// The library's string table (built-in Spanish) and the numbers the code uses.
#include "Platform/Core/Module.h"
#include "Platform/Core/String.h"

namespace fie {

enum Cadena : UINT {
  kNoSeAbreNotepad = 104,
  kDiscoCompleto = 129,
  kErrorEscritura = 130,
  kTarvixNoEncontrada = 133,
  kTarvixNoRegistrada = 134,
  kNoExisteFichero = 140,
  kSinPermisoLectura = 141,
  kNoSePuedeAbrir = 142,
  kPrimeraUnidad = 110,  // unit texts 110 to 128
  kImportandoDatos = 103,
};

kv::Module& Modulo();
// A text of the current module's language library, else of the built-in table.
CString DameCadena(UINT id);
// DameCadena with "%1" replaced by the argument.
CString DameCadena(UINT id, const CString& argument);

}  // namespace fie
