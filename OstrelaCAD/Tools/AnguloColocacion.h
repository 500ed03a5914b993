#pragma once
// The angle of the placing tools (symbol, text, label, rotate): from the first click towards the
// second, rounded to a right angle when the host asks for it, or chosen from "&Fijar rotación".
#include "OstrelaCAD/Entities/Geometria2D.h"

class CMenu;

namespace cad {

// Tool flag bit (sgModificaFlagHerramienta): the angle rounded to the nearest multiple of 90 degrees.
inline constexpr DWORD kFlagHerrAnguloRecto = 0x1;

// atan2 from one point to the other in the plane, rounded under the flag.
double AnguloColocacion(const PuntoMundo& desde, const PuntoMundo& hasta, DWORD flagsHerramienta);
// Popup 2 of menu 37 (the angles and "Introducir...") inserted at position 1 of the tool's popup,
// titled "&Fijar rotación".
void AnadeMenuFijarRotacion(CMenu& menu37, CMenu& popup);

}  // namespace cad
