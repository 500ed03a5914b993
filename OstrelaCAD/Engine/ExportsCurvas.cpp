// The curve routines the host calls directly: a segment's parallel at a distance or through a
// point, one- and two-way table interpolation and B-spline sampling. They read their arguments and
// write only through the pointers they are given; a missing output pointer gives 0.
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Curvas.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "OstrelaCAD/OstrelaCAD.h"

KV_EXPORT_CPP int sgParalela(double distancia, double x1, double y1, double x2, double y2, double* ox1, double* oy1,
                             double* ox2, double* oy2) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (!ox1 || !oy1 || !ox2 || !oy2) return;
    resultado = cad::SegmentoParalelo(distancia, x1, y1, x2, y2, *ox1, *oy1, *ox2, *oy2) ? 1 : 0;
  });
}

KV_EXPORT_CPP int sgParalela(double px, double py, double x1, double y1, double x2, double y2, double* ox1, double* oy1,
                             double* ox2, double* oy2) {
  return cad::Exportacion(0, [&](int& resultado) {
    cad::PuntoMundo a2, b2;
    if (!ox1 || !oy1 || !ox2 || !oy2) return;
    if (!cad::SegmentoPorPunto({px, py, 0, 1}, {x1, y1, 0, 1}, {x2, y2, 0, 1}, a2, b2)) return;
    *ox1 = a2.x, *oy1 = a2.y, *ox2 = b2.x, *oy2 = b2.y;
    resultado = 1;
  });
}

KV_EXPORT double sgSimpleInterpolacionLineal(const double* xs, const double* ys, double x, int n, int extrapolar) {
  return cad::ExportacionSinGuarda([&] { return cad::InterpolacionSimple(n, extrapolar != 0, x, xs, ys); });
}

KV_EXPORT double sgDobleInterpolacionLineal(const double* xs, const double* ys, const double* tabla, double x, double y,
                                            int nx, int ny, int extrapolar) {
  return cad::ExportacionSinGuarda(
      [&] { return cad::InterpolacionDoble(tabla, nx, ny, extrapolar != 0, x, y, xs, ys); });
}

KV_EXPORT int sgConvertToSpline(int n, int orden, const double* control, double* salida, int nSalida) {
  return cad::ExportacionSinGuarda([&] { return cad::ConvertirASpline(n, orden, control, salida, nSalida) ? 1 : 0; });
}
