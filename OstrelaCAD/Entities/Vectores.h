#pragma once
// The 2D drawing works with the 3D kernel's value types (CVector, CMat4x4, CQuaternion, CPlane).
// These are the drawing's own forms of some of their operations: the same rules with a looser
// tolerance (1e-6), and the operations on extents rectangles (xmin, ymax, xmax, ymin) that only
// the drawing has.
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "Platform/Ui/TreeCtrl.h"

namespace cad {

inline constexpr double kToleranciaVectores = 1e-6;

// Counter-clockwise rotation about Z (row vectors), exact at 0, pi/2 and pi within 1e-6.
void AsignarRotacion(CMat4x4& m, double angulo);
// The rotation (skipped within 1e-6 of 0) followed by the translation in the fourth row.
void AsignarRotacionTraslacion(CMat4x4& m, double angulo, double tx, double ty, double tz);
// The Y axis of the object coordinate system of the normal N by the arbitrary-axis rule.
void EjeArbitrario(double nx, double ny, double nz, double& ax, double& ay, double& az);
// World to the system with origin O and Z along N (a translation when N is null or +Z).
void AsignarMundoASistemaObjeto(CMat4x4& m, const CVector& origen, const CVector& normal);
bool EsIdentidad(const CMat4x4& m);
// In place; the identity and false when the determinant is within 1e-6 of 0.
bool Invertir(CMat4x4& m);
// Spherical interpolation; q1 itself when both agree within 1e-6 in every component.
void InterpolacionEsferica(CQuaternion& resultado, const CQuaternion& q1, const CQuaternion& q2, double t);

// Distance from p to the infinite line a-b (3D); 0 for a line shorter than 1e-6.
double DistanciaPuntoRecta(const CVector& p, const CVector& a, const CVector& b);
// The distance to the line a-b is below d or within 1e-6 of it.
bool PuntoCercaDeRecta(const CVector& p, double d, const CVector& a, const CVector& b);
// p lies on the segment within the tolerance; without the ends it must differ from both.
bool PuntoEnSegmento(const CVector& p, const CVector& a, const CVector& b, bool incluirExtremos, double tolerancia);
// p lies in the band of half-width s of some segment (the closing one too when closed).
bool PuntoEnBandaPolilinea(const CVector& p, const CVector* puntos, int n, bool cerrada, double s);
// x, y or z differ by more than 1e-6.
bool PuntosDistintos(const CVector& a, const CVector& b);

// The plane's equation as a tree row: "a·x + b·y + c·z + d = 0" with four fixed decimals.
HTREEITEM InformacionPlanoEnArbol(const CPlane& plano, CTreeCtrl& arbol, HTREEITEM padre);

}  // namespace cad
