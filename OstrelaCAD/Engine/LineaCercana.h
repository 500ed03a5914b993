#pragma once
// The line or polyline nearest to a point on the calculation layers: the symbol, text and label
// tools place what they insert on it while the mouse moves.
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"

class CLinea;

namespace cad {

// The lines and polylines whose pick test takes the point (within the pick aperture), on the
// visible unlocked calculation layers in layer order, not hidden; the number appended.
int DameLineasCercanas(const CDatosGraficos& motor, const PuntoMundo& punto, std::vector<CLinea*>& lineas);
// Among those, caught with an aperture of 20 pixels, the one whose nearest point lies nearest in
// the plane (the first on a tie), with the index of that point's segment and the point; null
// when none answered, the outputs then untouched.
CLinea* DameLineaMasCercana(CDatosGraficos& motor, const PuntoMundo& punto, int& segmento, PuntoMundo& cercano);

}  // namespace cad
