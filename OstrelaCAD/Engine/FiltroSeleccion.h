#pragma once
// The select-all filter: the values the select-all dialog edits (kept in the profile under
// "Settings\Filtro"), the layers and symbols it chose, and the test an entity must pass.
#include <set>

#include "Platform/Core/Types.h"

class CEntidad;

namespace cad {

struct FiltroSeleccion {
  DWORD tipos = 0xFFFFFFFF;       // entity type bits that may be selected
  DWORD categorias = 0xFFFFFFFF;  // bit n: symbol blocks of category n (mod 32)
  int zoom = 1;                   // zoom on the result
  int formato = 0;                // 1 pen colour, 2 pen style, 4 fill colour, 8 fill style take part
  int colorLinea = 256, estiloLinea = 256, colorRelleno = 256, estiloRelleno = 256;
  bool soloSeleccion = false;     // filter the current selection; never stored
  std::set<DWORD> capas;          // chosen layers by id
  std::set<DWORD> simbolos;       // chosen symbols by id
};

inline constexpr DWORD kFormatoColorLinea = 0x1, kFormatoEstiloLinea = 0x2, kFormatoColorRelleno = 0x4,
                       kFormatoEstiloRelleno = 0x8;

// The stored values read with their defaults, and written back.
void LeeFiltroSeleccion(FiltroSeleccion& filtro);
void GuardaFiltroSeleccion(const FiltroSeleccion& filtro);
// The library-wide filter whose chosen layers and symbols stay until the dialog runs again.
FiltroSeleccion& FiltroSeleccionActual();

// Neither flag 0x4 nor 0x8, a type bit inside the mask, each switched-on draw value equal to the
// entity's own stored one, and a symbol block of a chosen category and symbol.
bool PasaFiltroSeleccion(const CEntidad& entidad, const FiltroSeleccion& filtro);

}  // namespace cad
