#pragma once
// The extents of a set of layers taken together.
#include <algorithm>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Extensiones.h"

namespace cad {

// The union of the extents of the layers (pointers of any kind) that `cuenta` accepts and that
// hold entities, in layer order; false (rect untouched) when none contributed.
template <class Capas, class Filtro>
bool UneExtensionesCapas(const Capas& capas, Filtro&& cuenta, double rect[4]) {
  bool alguna = false;
  for (const auto& capa : capas) {
    double extension[4];
    if (!cuenta(*capa) || !capa->DameExtension(extension)) continue;
    if (alguna) UnionExtensiones(rect, extension);
    else std::copy(extension, extension + 4, rect);
    alguna = true;
  }
  return alguna;
}

}  // namespace cad
