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
// One plug-and-socket end from its connection point A to the end of its stub B: where its bar
// ends and the body begins, the bar's outline with the radius of the ring at A, and the body's
// outline (extremo 0 the origin's socket, 1 the destination's plug with its two pins).
PuntoMundo FinBarraClavija(const PuntoMundo& a, const PuntoMundo& b);
struct ContornoBarra {
  std::vector<PuntoMundo> barra;
  double radioAnillo;
};
ContornoBarra ContornoBarraClavija(const PuntoMundo& a, const PuntoMundo& m);
std::vector<PuntoMundo> ContornoCuerpoClavija(const PuntoMundo& m, const PuntoMundo& b, int extremo);
// Polygon points given as x, y, z, w.
std::vector<PuntoMundo> PuntosDePoligono(const double* puntos, int n);

}  // namespace cad
