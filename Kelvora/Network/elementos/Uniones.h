#pragma once
// The geometry of joints between runs: points of the drawing entities compared within the model's
// tolerance, directions, the neighbours at each end of a two-vertex element, and the fitting a
// joint at an element's outlet takes. Pipe runs and S-bent tubes share it.
#include <cmath>
#include <vector>

#include "Kelvora/Network/Elemento.h"

struct Punto {
  double x = 0, y = 0;
  bool operator==(const Punto& otro) const { return Iguales(x, otro.x) && Iguales(y, otro.y); }
};

Punto Vertice(DWORD entidad, int indice);
std::vector<Punto> Vertices(DWORD entidad);
inline double Distancia(const Punto& a, const Punto& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);  // hypot's care for overflow is not needed at drawing sizes
}
// Direction from a to b in degrees, in (-180, 180].
double Direccion(const Punto& a, const Punto& b);

// Inlet vertex 0 and outlet 1, swapped unless vertex 0 meets one of the first two vertices of the
// upstream element's entity.
void OrientarSegunAnterior(CElemento& elemento);
// Every other element of the project with a vertex at vertex 0 (vecinos[0]) or 1 of the entity.
void BuscarVecinos(const CElemento& elemento, CListaElementos vecinos[2]);
// The runs (or S-bent tubes) at an outlet; FALSE, and none, when anything else is there.
BOOL ContarTramosSalida(const CListaElementos& salida, int& uniones);
// The first vertex of an outlet element that meets one of the element's two vertices.
BOOL PuntoUnionSalida(const CElemento& elemento, const CListaElementos& salida, double& x, double& y);

// How an element reads the joint tables: the turn added to its own direction, whether the |180|
// entries take -180 as well, and whether S-bent tubes at a tee count turned.
struct ReglasUnion {
  double giroPropio;
  bool absolutos;
  bool giroEnTe;
};
// The fitting symbol and angle at the element's outlet joint for one run leaving it (unidos 1) or
// two (a tee); FALSE when none is chosen or a fitting is already there.
BOOL ElegirUnionSalida(const CElemento& elemento, const CListaElementos& salida, int unidos, const ReglasUnion& reglas,
                       CString& simbolo, double& angulo);

// An S-bent tube leaves its joint this much turned off the chord of its vertices.
inline constexpr double kGiroTuboDobladoS = 16.7;
