#pragma once
// Clipping entities against a polygon of points (x, y, z, w): by a rectangle, by the outline of a
// boundary entity, or the visible unlocked entities by the selected one.
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace cad {

// Modes: what goes of what the polygon cuts.
inline constexpr int kRecorteQuitaDentro = 0;
inline constexpr int kRecorteQuitaFuera = 1;
inline constexpr int kRecorteSoloParte = 2;

// Pieces added on their sources' layers and the cut or removed entities deleted, as operation
// 10104; 1 when anything changed.
int RecortarEntidades(CDatosGraficos& motor, const std::vector<CEntidad*>& entidades, const double* puntos, int n,
                      int cerrado, int modo);
// The outline of a boundary entity: a line's or polyline's vertices, 25 points on a full circle;
// the number of points (0: none).
int DamePoligonoRecorte(const CEntidad& contorno, std::vector<double>& puntos);
// The entities of the visible unlocked layers that are neither hidden nor unselectable.
int DameEntidadesRecortables(const CDatosGraficos& motor, std::vector<CEntidad*>& entidades);
// Clips them with the boundary entity, asking first when told to (modes 0 and 1); 1.
int RecortarConEntidad(CDatosGraficos& motor, CEntidad& contorno, int modo, bool preguntar);
// The same with the one selected entity; 0 unless exactly one is selected.
int RecortaConSeleccion(CDatosGraficos& motor, int modo, bool preguntar);

}  // namespace cad
