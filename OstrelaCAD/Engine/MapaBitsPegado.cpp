/*
 * Hands both clipboard bitmap calls straight to the platform's packed DIB functions and adds no
 * checks of its own.
 */
#include "OstrelaCAD/Engine/MapaBitsPegado.h"

#include "Platform/Imaging/PackedDib.h"

namespace cad {

bool MapaBitsEmpaquetadoValido(const BYTE* datos, std::size_t tamano) { return kv::IsValidPackedDib(datos, tamano); }

std::vector<BYTE> FicheroDeMapaBitsEmpaquetado(const BYTE* datos, std::size_t tamano) {
  return kv::BitmapFileOfPackedDib(datos, tamano);
}

}  // namespace cad
