// The plane geometry exports and the evaluation of a user's expression. They read their arguments
// and write only through the pointers they are given; a missing output pointer gives 0.
#include <cmath>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Expresion.h"
#include "OstrelaCAD/Entities/GeometriaPlana.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

// Shared by both intersection exports. The pointers are tested before the call because it takes *x
// and *y by reference. 0 stands for a missing pointer as well as for no intersection.
int Interseccion(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                 bool soloSegmentos, double* x, double* y) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (x && y && cad::Interseccion(x1, y1, x2, y2, x3, y3, x4, y4, soloSegmentos, *x, *y)) resultado = 1;
  });
}

}  // namespace

// Despite the similar names, this one passes soloSegmentos as true and sgInterseccionLineaLinea
// passes false. That flag is the only difference between the two, so swapping them changes which
// crossings count.
KV_EXPORT int sgInterseccionRectaRecta(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                       double y4, double* x, double* y) {
  return Interseccion(x1, y1, x2, y2, x3, y3, x4, y4, true, x, y);
}

KV_EXPORT int sgInterseccionLineaLinea(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                       double y4, double* x, double* y) {
  return Interseccion(x1, y1, x2, y2, x3, y3, x4, y4, false, x, y);
}

// 0 covers both a null output pointer and a foot that PiePerpendicular could not give.
KV_EXPORT int sgPerpendicular(double px, double py, double x1, double y1, double x2, double y2, double* x, double* y) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (x && y && cad::PiePerpendicular(px, py, x1, y1, x2, y2, *x, *y)) resultado = 1;
  });
}

KV_EXPORT double sgAngulo(double x1, double y1, double x2, double y2, double x3, double y3) {
  return cad::Exportacion(0.0, [&](double& resultado) { resultado = cad::AnguloGiro(x1, y1, x2, y2, x3, y3); });
}

// Keeps the sign of the area, which sgArea drops.
KV_EXPORT double sgSignedArea(const double* puntos, int n) {
  return cad::ExportacionSinGuarda([&] { return cad::AreaConSigno(puntos, n); });
}

// The magnitude of the value sgSignedArea returns for the same points: where that gives -12, this
// gives 12.
KV_EXPORT double sgArea(const double* puntos, int n) {
  return cad::ExportacionSinGuarda([&] { return std::fabs(cad::AreaConSigno(puntos, n)); });
}

// Any nonzero cerrado counts as closed, so 2 or -1 works like 1.
KV_EXPORT double sgPerimetro(const double* puntos, int n, int cerrado) {
  return cad::ExportacionSinGuarda([&] { return cad::Perimetro(puntos, n, cerrado != 0); });
}

// Neither the module switch nor the guard: a failed allocation reaches the caller.
KV_EXPORT_CPP int sgParalela(double* puntos, const int& n, const int& cerrado, const double& distancia) {
  // puntos is both input and output: it is the only argument the call could write the new outline
  // through, the others being const. A caller that still needs the old outline must copy it first.
  return cad::ParalelaPoligono(puntos, n, cerrado != 0, distancia);
}

// The 1 says only that both output pointers were given and the calculation returned. It reports
// nothing about the two points, not even that they coincide.
KV_EXPORT int sgPuntoEnRecta(double x1, double y1, double x2, double y2, double distancia, double* x, double* y) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (!x || !y) return;
    cad::PuntoADistancia(x1, y1, x2, y2, distancia, *x, *y);
    resultado = 1;
  });
}

// The rows are rotated in place around (cx, cy), and the caller's array is the only result.
KV_EXPORT void sgGiraPuntos2D(double* filas, int n, double cx, double cy, double angulo) {
  cad::ExportacionSinResultado([&] { cad::GiraFilas(filas, n, cx, cy, angulo); });
}

// The test of valor comes first and short-circuits, so a null pointer gives 0 without evaluating
// the text or dereferencing it.
KV_EXPORT int sgEvaluateExpression(const char* texto, double* valor) {
  return cad::ExportacionSinGuarda([&] { return valor && cad::EvaluaExpresion(texto, *valor) ? 1 : 0; });
}
