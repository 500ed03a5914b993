/*
 * Grows a world rectangle about its centre, along one axis only, until its proportions match cx by
 * cy; it never shrinks.
 */
#include "OstrelaCAD/Engine/Zoom.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZoom, CObject)

void RectanguloMundo::AjustaAspecto(double cx, double cy) {
  if (cx <= 0 || cy <= 0) return;
  const double ancho = Ancho(), alto = Alto();
  if (cx / cy * alto > ancho) {
    const double crece = (alto * cx / cy - ancho) / 2;
    xmin -= crece;
    xmax += crece;
  } else {
    const double crece = (ancho * cy / cx - alto) / 2;
    ymin -= crece;
    ymax += crece;
  }
}
