#pragma once
// The device rectangle of the selection frame on a context prepared as the view's.
#include "Platform/Core/Geometry.h"

class CDC;
class CDatosGraficos;
class CTrackerPro;

namespace cad {

// The extents in device units, grown unevenly (left and top by 1, right and bottom by 2) so a
// single point still gets a frame 3 pixels wide.
CRect RectanguloMarcoSeleccion(const CDC& dc, const CDatosGraficos& motor, const double extension[4]);
// The engine's selection frame, which it builds as a CTrackerPro.
CTrackerPro& MarcoSeleccion(const CDatosGraficos& motor);

}  // namespace cad
