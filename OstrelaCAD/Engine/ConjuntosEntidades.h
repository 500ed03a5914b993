#pragma once
// Sets of entities that several operations share: those connected to an entity, the selection
// without the associative hatches that follow selected boundaries, and the drawing without
// associative hatches (operations that would otherwise move such a hatch twice).
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace cad {

// The start entity and every entity of the visible unlocked layers reached from it through
// shared connection points or connectors, depth first, in the order found (the start first);
// their number.
int DameEntidadesConectadas(const CDatosGraficos& motor, CEntidad& inicio, std::vector<CEntidad*>& conectadas);
// The selected entities in order, but for associative hatches bound to a selected entity; the
// array's count.
int DameEntidadesSeleccionadasLibres(const CDatosGraficos& motor, std::vector<CEntidad*>& entidades);
// Every entity of every layer in layer order but associative hatches; the array's count.
int DameEntidadesNoAsociadas(const CDatosGraficos& motor, std::vector<CEntidad*>& entidades);

}  // namespace cad
