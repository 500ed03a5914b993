#pragma once
// Plane geometry of the host's utility exports: crossings of segments and lines, perpendicular
// feet, turn angles, polygon measures and offsets, points along a line and rotations of point
// rows. Points are separate x, y doubles or arrays of (x, y) pairs.

namespace cad {

// The double-precision machine epsilon: lengths and determinants below it count as zero.
inline constexpr double kEpsilonMaquina = 2.220446049250313e-16;

// The crossing of A (x1, y1)-(x2, y2) and B (x3, y3)-(x4, y4); with soloSegmentos both must contain
// it (their ends included). False for parallel or degenerate ones; the point is then untouched.
bool Interseccion(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                  bool soloSegmentos, double& x, double& y);
// The foot on the infinite line through (x1, y1)-(x2, y2); false for a line shorter than epsilon.
bool PiePerpendicular(double px, double py, double x1, double y1, double x2, double y2, double& x, double& y);
// The turn at (x2, y2), -pi to pi: negative to the left (counter-clockwise), 0 straight on.
double AnguloGiro(double x1, double y1, double x2, double y2, double x3, double y3);
// Negative for counter-clockwise order; 0 for fewer than 3 points.
double AreaConSigno(const double* puntos, int n);
double Perimetro(const double* puntos, int n, bool cerrado);
// The point at |distancia| from (x1, y1) towards (x2, y2); along +x when both points are one.
void PuntoADistancia(double x1, double y1, double x2, double y2, double distancia, double& x, double& y);
// Rows of (x, y, z) turned in place by degrees about (cx, cy), counter-clockwise; z kept.
void GiraFilas(double* filas, int n, double cx, double cy, double grados);
// The offset of the polygon at the distance (positive to the right of its first edge) written
// back over its points; how many were written, 0 (points untouched) for fewer than 3 or none made.
int ParalelaPoligono(double* puntos, int n, bool cerrado, double distancia);

}  // namespace cad
