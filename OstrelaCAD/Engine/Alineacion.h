#pragma once
// Aligning entities to the first one, spacing them evenly between the outermost two, and giving
// them the first one's size, each one operation for the host (17 align and space, 20 size). The
// selection forms take the selected entities in order, leaving out those with E-flag 0x100.
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace cad {

// Alignment: 1 left, 2 right, 3 top, 4 bottom, 5 vertical centres, 6 horizontal centres.
// 0 with fewer than two entities, else 1.
int AlinearEntidades(CDatosGraficos& motor, const std::vector<CEntidad*>& entidades, int codigo);
int AlinearSeleccion(CDatosGraficos& motor, int codigo);
// Spacing: 1 horizontally, 2 vertically; the array order decides the places. 0 with fewer than
// three entities or when the outermost centres coincide.
int EspaciarEntidades(CDatosGraficos& motor, const std::vector<CEntidad*>& entidades, int codigo);
int EspaciarSeleccion(CDatosGraficos& motor, int codigo);
// Size: 1 width, 2 height, 3 both. 0 with fewer than two entities.
int IgualarTamanoEntidades(CDatosGraficos& motor, const std::vector<CEntidad*>& entidades, int codigo);
int IgualarTamanoSeleccion(CDatosGraficos& motor, int codigo);

// The commands that send the codes: code = command - first id of the group.
inline constexpr UINT kComandoAlinear = 33129, kComandoEspaciar = 33135, kComandoIgualarTamano = 33137;

}  // namespace cad
