#pragma once
// Replacing the symbol that a block places, optionally moving the ends of the calculation lines
// that met the block onto the new symbol's nearest connection points.
#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace cad {

// Nothing happens (false) unless the entity is a block and the engine has a symbol of that name.
// The block and the lines that follow it are filed as modified, the host is told and both areas
// repainted.
bool CambiaSimboloAsociado(CDatosGraficos& motor, CEntidad& entidad, const CString& nombre, bool usarEscala,
                           double sx, double sy, bool mantenerConexiones);
// Command 33124: the symbol dialog, limited to the category of the first selected block, chooses
// the symbol for every selected block of that category, as one operation 10108. 0 always.
int CambiaSimboloAsociadoSeleccion(CDatosGraficos& motor);

}  // namespace cad
