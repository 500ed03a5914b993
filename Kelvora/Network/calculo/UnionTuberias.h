#pragma once
// Pipe runs laid along the axes: a drawn polyline turned into runs, and two selected entities
// joined by runs. Each leg is a straight run of DibujarTramoTuberia, so every piece becomes a run
// element through the drawing window's notifications.
#include "Kelvora/Network/elementos/Uniones.h"

class CProntuario;

// Whether the foot of the perpendicular from p to the line s1-s2 falls on the segment; false for
// a point level with either end on either axis (its run would have no corner).
bool PerpendicularDentroDeSegmento(const Punto& p, const Punto& s1, const Punto& s2);

// Every segment of the polyline laid as at most two runs along the axes; 0 when it has fewer than
// two points.
int ConvertirPolilineaEnTramos(CProntuario& proyecto, DWORD polilinea);

// Joins the two selected entities by runs along the axes between their closest ends; 0 unless
// exactly two are selected and both have points.
int UnirConTuberias(const CProntuario& proyecto);
