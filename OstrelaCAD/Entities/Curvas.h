#pragma once
// Numeric curve routines: exact trigonometry at the principal angles, the parallel of a segment,
// the outline of a wide polyline, table interpolation, B-spline sampling and bulge arcs.

namespace cad {

// Exact values within 1e-6 of 0, pi/2 and pi; elsewhere the library value, 0 below 1e-8.
double CosenoExacto(double angulo);
double SenoExacto(double angulo);

// The segment moved by d along its right-hand normal (a negative d moves it left).
bool SegmentoParalelo(double d, double x1, double y1, double x2, double y2, double& x1p, double& y1p, double& x2p,
                      double& y2p);

// The closed outline of a polyline of n plane points (x, y pairs) drawn with the width, as 2n
// spatial points (x, y, z triples) in salida; at most capacidad points are written. Returns how
// many were written (0 for fewer than two points).
int ContornoPolilineaGruesa(const double* puntos, int n, double ancho, double* salida, int capacidad);

// y at x in a table of n (xs, ys) pairs with ascending xs.
double InterpolacionSimple(int n, bool extrapolar, double x, const double* xs, const double* ys);
// The value at (x, y) in a grid of nx by ny values, row by row (column i of row j at i + nx * j).
double InterpolacionDoble(const double* tabla, int nx, int ny, bool extrapolar, double x, double y, const double* xs,
                          const double* ys);

// Samples the clamped uniform B-spline of order k over control points 0..n (x, y, z triples) at
// nSalida points; false when k >= n + 2.
bool ConvertirASpline(int n, int k, const double* control, double* salida, int nSalida);

// The arc from p1 to p2 with the bulge (tangent of a quarter of the included angle, positive
// counter-clockwise): its centre (x, y, z), radius, included angle and the direction of its middle.
bool ArcoDesdeBulge(const double p1[3], const double p2[3], double bulge, double centro[3], double& radio,
                    double& anguloIncluido, double& anguloMedio);

}  // namespace cad
