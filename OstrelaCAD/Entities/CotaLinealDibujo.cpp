// How a linear dimension paints itself through its style: on the view and printers, as selected,
// with its grips, as the previews of the editing tools, and as SVG.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "Platform/Gdi/DC.h"

int CCotaLineal::Dibujar(CDC* dc, const double* /*clip*/) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 0;
  // The geometry is computed into the style object and not kept in the dimension, so painting has
  // to follow before that style is calculated for other points.
  CEstiloAcotacion* estilo = EstiloCalculado(DamePuntos());
  if (!estilo) return 0;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  estilo->PintarCota(dc, *motor, props);
  return 1;
}

int CCotaLineal::DibujarSeleccionado(CDC* dc) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 0;
  CEstiloAcotacion* estilo = EstiloCalculado(DamePuntos());
  if (!estilo) return 0;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  // The dotted pen is selected only once the style is known, so the early returns leave the
  // context as it was. The pen returned here is selected again after drawing.
  CPen* pluma = motor->SeleccionaPlumaSimple(dc, PS_DOT, motor->DameColor(props.colorLinea));
  estilo->DibujarCotaDC(dc, *motor);
  dc->SelectObject(pluma);
  return 1;
}

int CCotaLineal::DibujarPuntosControl(CDC* dc) {
  if (!Motor() || !dc) return 0;
  for (const cad::PuntoMundo* p : {&m_punto1, &m_punto2, &m_pie1, &m_pie2}) DibujarCuadroPunto(dc, *p);
  return 1;
}

int CCotaLineal::DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                                     const double escala[3]) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 0;
  Puntos p = DamePuntos();
  for (cad::PuntoMundo* q : {&p.p1, &p.p2, &p.f1, &p.f2}) {
    // The shift from a to b comes first, so the scale and turn act on the shifted point: with a at
    // the origin, b at (10, 0), scale 2 and no turn, (2, 3) goes to (12, 3) and then to (24, 6).
    q->x += b.x - a.x, q->y += b.y - a.y, q->z += b.z - a.z;
    cad::TransformarPunto(*q, a, escala, angulo);
  }
  CEstiloAcotacion* estilo = EstiloCalculado(p);
  if (!estilo) return 0;
  estilo->DibujarCotaDC(dc, *motor);
  return 1;
}

int CCotaLineal::DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 0;
  Puntos p = DamePuntos();
  // The drag changes a copy of the four points, so the stored dimension stays as it is during the
  // preview.
  ArrastrarAgarre(p, agarre, nuevo);
  CEstiloAcotacion* estilo = EstiloCalculado(p);
  if (!estilo) return 0;
  estilo->DibujarCotaDC(dc, *motor);
  return 1;
}

int CCotaLineal::ExportarConversor(CConversorDibujo& conversor) const {
  return ExportarPartesCota(EstiloCalculado(DamePuntos()), false, conversor);
}

int CCotaLineal::ExportarSVG(CString& salida, const CString& /*estilo*/, const double* matriz) const {
  CDatosGraficos* motor = Motor();
  // Without an engine there is no style either, so the one test below also covers the use of
  // *motor. The caller's style attribute is ignored: the look comes from the dimension's style and
  // draw properties.
  const CEstiloAcotacion* estilo = motor ? EstiloCalculado(DamePuntos()) : nullptr;
  if (!estilo) return 0;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  return estilo->ExportarCotaSVG(salida, matriz, *motor, props);
}
