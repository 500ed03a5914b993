#pragma once
// Plan-geometry routines shared by the entities and the tools: angles, distances, point-in-band
// and point-in-polygon tests, nearest candidates, perpendicular feet, crossings, tangents, the
// placement of a block insertion and z along a segment. Pure functions of their arguments.

#include "Platform/Ui/TreeCtrl.h"

namespace cad {

// A point of the drawing: x, y, z and w (1 for positions).
struct PuntoMundo {
  double x = 0, y = 0, z = 0, w = 1;
};

inline constexpr double kTolerancia = 1e-6;
inline constexpr double kCasiCero = 1e-8;

double Angulo2P(const PuntoMundo& a, const PuntoMundo& b);
double Distancia2P(const PuntoMundo& a, const PuntoMundo& b);
void NormalizarVector(PuntoMundo& v);
bool PuntoDispositivoCambiado(const int dispositivo[2], int x, int y);
// Placement of a block insertion: scale S, rotation by the angle, translation T.
void TransformarPunto(PuntoMundo& p, const PuntoMundo& T, const double S[3], double angulo);
bool ProyectarPuntoSobreRecta(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b, PuntoMundo& q);
double DistanciaPuntoSegmento(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b);
bool PuntoEnRectanguloSegmento(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b);
// The band reaches w beyond both ends and w to both sides of the segment.
bool PuntoEnBandaSegmento(const PuntoMundo& p, double w, const PuntoMundo& a, const PuntoMundo& b);
// Even-odd rule; an edge counts its lower end and not its upper one.
bool PuntoEnPoligono(const PuntoMundo& p, const PuntoMundo* poligono, int n);
bool PuntoSobrePolilinea(const PuntoMundo& p, const PuntoMundo* puntos, int n, bool cerrado, bool relleno, double w);
// Keeps q when it is nearer to p than best by more than 1e-6.
bool CompararDistanciaMinima(const PuntoMundo& p, const PuntoMundo& q, double& d, double& best, PuntoMundo& out,
                             int& found);
void ExtremoMasCercano(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b, PuntoMundo& out);
void PiesPerpendiculares(PuntoMundo& p, const PuntoMundo& base, const PuntoMundo& d1, const PuntoMundo& d2);
bool SegmentoPorPunto(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b, PuntoMundo& a2, PuntoMundo& b2);
bool InterseccionSegmentos(const PuntoMundo& a1, const PuntoMundo& a2, const PuntoMundo& b1, const PuntoMundo& b2,
                           PuntoMundo& q);
bool PuntosTangencia(const PuntoMundo& p, const PuntoMundo& c, double r, PuntoMundo& t1, PuntoMundo& t2);
void InterpolarZ(PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b);
// A tree row "label: (X=..; Y=..; Z=..)" as the last child of the parent, in the user's numbers.
HTREEITEM InsertarPuntoEnArbol(const PuntoMundo& p, const char* etiqueta, int imagen, CTreeCtrl& arbol,
                               HTREEITEM padre);

}  // namespace cad
