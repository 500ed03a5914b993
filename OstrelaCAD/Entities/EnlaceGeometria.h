#pragma once
// Geometry the connector's route, drawing and hit tests share.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "OstrelaCAD/Entities/Enlace.h"

class CCurva;

namespace cad {

// The ten strokes of the arrows of a route, in the order the hit and fence tests take them:
// P0-N1, P4-N2, P1-P2, P1-P3, P5-P6, P5-P7, N1-P2, N1-P3, N2-P6, N2-P7 (N the notches).
using SegmentosFlechas = std::array<std::pair<PuntoMundo, PuntoMundo>, 10>;
SegmentosFlechas TrazosFlechas(const CEnlace::Ruta& ruta);
// The arc of an arc-shaped route (centre point 1, radius point 2.x, angles point 3) as a curve
// bound to the connector's engine, with the connector's draw properties.
std::unique_ptr<CCurva> ArcoDeRuta(const CEnlace& enlace, const CEnlace::Ruta& ruta);
// Polygon points given as x, y, z, w.
std::vector<PuntoMundo> PuntosDePoligono(const double* puntos, int n);

}  // namespace cad
