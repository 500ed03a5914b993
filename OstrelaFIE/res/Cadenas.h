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
  kExpedienteEsCapitulo = 131,
  kTituloCarpetaCodigos = 105,
  kColumnaDescripcion = 137,
  kColumnaCodigoPrecio = 138,
  kColumnaUnidad = 139,
  kImportandoDatos = 103,
};

kv::Module& Modulo();
// A text of the current module's language library, else of the built-in table.
CString DameCadena(UINT id);
// DameCadena with "%1" replaced by the argument.
CString DameCadena(UINT id, const CString& argument);
// The text of a unit index of the measured elements, empty past the table.
CString DameUnidad(unsigned unidad);

}  // namespace fie
