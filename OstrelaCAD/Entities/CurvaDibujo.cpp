// How a circle or arc paints itself: through the engine's pens and brushes on the view and on
// printers, inside blocks, as the previews of the editing tools, as selected and with its grips.
#include <cmath>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr long kRadioMaximoArcoDispositivo = 16380;  // pixels; larger arcs become polylines
constexpr int kPuntosPolilineaArco = 20;
constexpr double kPasoPolilineaArco = 0.05;
constexpr COLORREF kColorAgarreCentro = RGB(255, 0, 0);
const double kEscalaNeutra[3] = {1, 1, 0};

long Redondea(double v) { return std::lround(v); }  // halves away from zero

// The device ellipse in the box of c +- r with the context's pen and brush; nothing when empty.
void TrazaCirculo(CDC* dc, const CDatosGraficos& motor, const cad::PuntoMundo& c, double r) {
  // The corners are left, top, right and bottom with y pointing up in the drawing, so the top edge
  // is c.y + r.
  const double caja[4] = {c.x - r, c.y + r, c.x + r, c.y - r};
  const CRect rect = motor.ConvierteRectanguloALogico(caja);
  if (rect.Width() == 0 || rect.Height() == 0) return;
  dc->Ellipse(rect);
}

}  // namespace

// Falls back in three steps: the device arc, a polyline of points on the arc, and the plain chord
// when the arc is too small or too flat to show. The centre and ends come from the caller, already
// moved, placed or reflected, and only the sweep is read from the entity. It returns 0 without an
// engine or a context, otherwise 1.
int CCurva::Trazar(CDC* dc, const cad::PuntoMundo& c, const cad::PuntoMundo& s, const cad::PuntoMundo& e) const {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 0;
  const CPoint p1 = motor->ConviertePuntoALogico(s.x, s.y), p2 = motor->ConviertePuntoALogico(e.x, e.y);
  const double d = cad::Distancia2P(c, s);
  // At 0.25 pixels per unit, a radius of 6 gives 1.5 and rounds to 2, so the arc is tried; a
  // radius of 5 gives 1.25, rounds to 1 and leaves just the chord.
  const long radioPixeles = Redondea(d * motor->m_escala);
  if (radioPixeles >= 2) {
    const double a0 = std::atan2(s.y - c.y, s.x - c.x);
    // The start angle is measured from s and not taken from m_anguloInicial, because s may have
    // been rotated or reflected by the caller.
    const cad::PuntoMundo medio{c.x + d * std::cos(a0 + m_barrido / 2), c.y + d * std::sin(a0 + m_barrido / 2), 0, 1};
    const cad::PuntoMundo cuerda{(s.x + e.x) / 2, (s.y + e.y) / 2, 0, 1};
    // Compares the height of the arc over its chord with one pixel. A radius of 100 pixels and a
    // sweep of 0.1 radians rise about 0.12 pixels, so a straight line shows the same.
    if (Redondea(cad::Distancia2P(cuerda, medio) * motor->m_escala) >= 1) {
      const double caja[4] = {c.x - d, c.y + d, c.x + d, c.y - d};
      CRect rect = motor->ConvierteRectanguloALogico(caja);
      rect.NormalizeRect();
      // The radius is tested first, so an oversized arc never reaches the device. When Arc itself
      // fails, control falls through to the polyline instead of leaving a gap in the drawing.
      if (radioPixeles <= kRadioMaximoArcoDispositivo &&
          dc->Arc(rect.left, rect.top, rect.right, rect.bottom, p1.x, p1.y, p2.x, p2.y))
        return 1;
      std::vector<POINT> puntos{p1};
      for (int k = 1; k < kPuntosPolilineaArco - 1; ++k) {
        const cad::PuntoMundo p = PuntoDeArco(c, d, a0, k * kPasoPolilineaArco * m_barrido);
        puntos.push_back(motor->ConviertePuntoALogico(p.x, p.y));
      }
      puntos.push_back(p2);
      dc->Polyline(puntos.data(), int(puntos.size()));
      return 1;
    }
  }
  dc->MoveTo(p1);
  dc->LineTo(p2);
  return 1;
}

// Selects the entity's own pen, and for a circle its brush, then puts back what each selection
// returned. Arcs are open and need no brush. The result is 1 even when nothing could be painted.
int CCurva::Dibujar(CDC* dc, const double* /*clip*/) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  CPen* pluma = motor->SeleccionaPlumaDibujo(dc, props);
  if (EsCirculo()) {
    CBrush* brocha = motor->SeleccionaBrochaDibujo(dc, props);
    TrazaCirculo(dc, *motor, m_centro, m_radio);
    dc->SelectObject(brocha);
  } else {
    Trazar(dc, m_centro, PuntoInicial(), PuntoFinal());
  }
  dc->SelectObject(pluma);
  return 1;
}

// Equal base and target points, no rotation and unit scale in x and y leave the curve in place,
// painted with whatever pen and brush the context holds.
int CCurva::DibujarContorno(CDC* dc) {
  return DibujarTransformado(dc, {0, 0, 0, 1}, {0, 0, 0, 1}, 0, kEscalaNeutra);
}

int CCurva::DibujarSeleccionado(CDC* dc) { return DibujarContornoPunteado(dc); }

// Selects no pen or brush, so the caller must choose them before the preview and restore them
// afterwards. The displacement is b - a.
int CCurva::DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                                const double escala[3]) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  const Figura f = Transformada({b.x - a.x, b.y - a.y, 0, 1}, a, angulo, escala);
  if (EsCirculo()) TrazaCirculo(dc, *motor, f.centro, f.radio);
  else Trazar(dc, f.centro, f.inicio, f.fin);
  return 1;
}

int CCurva::DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                             const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) {
  if (FueraDeRecorteInsertada(clip, insercion, angulo, escala)) return 1;
  return DibujarInsertadoConPluma(dc, insercion, angulo, escala, propiedadesBloque);
}

// Selects the brush for a circle but no pen: the pen must already be in the context when this is
// called.
int CCurva::TrazarInsertado(CDC* dc, const cad::PuntoMundo& insercion, double angulo, const double escala[3],
                            const tagLOGDRAWPROP& props) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  const Figura f = Transformada({0, 0, 0, 1}, insercion, angulo, escala);
  if (!EsCirculo()) return Trazar(dc, f.centro, f.inicio, f.fin);
  CBrush* brocha = motor->SeleccionaBrochaDibujo(dc, props);
  TrazaCirculo(dc, *motor, f.centro, f.radio);
  dc->SelectObject(brocha);
  return 1;
}

int CCurva::DibujarSimetrico(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  const cad::PuntoMundo c = cad::ReflejoPunto(m_centro, a, b);
  if (EsCirculo()) {
    TrazaCirculo(dc, *motor, c, m_radio);
    return 1;
  }
  // The reflection reverses the direction: paint from the reflected end.
  return Trazar(dc, c, cad::ReflejoPunto(PuntoFinal(), a, b), cad::ReflejoPunto(PuntoInicial(), a, b));
}

// Applies the grip edit to the entity itself, paints it and puts the saved geometry back. A return
// added between the edit and the restoration would leave the entity changed by a mere preview.
int CCurva::DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) {
  const cad::PuntoMundo centro = m_centro;
  const double radio = m_radio, inicial = m_anguloInicial, final = m_anguloFinal;
  AplicaAgarre(agarre, nuevo);
  const int resultado = DibujarContorno(dc);
  m_centro = centro, m_radio = radio, m_anguloInicial = inicial, m_anguloFinal = final;
  // The closed flag follows from the geometry, so it is set after the centre, radius and angles
  // are back.
  if (EsCirculo()) m_flags |= kEFlagCerrada;
  else m_flags &= ~kEFlagCerrada;
  return resultado;
}

int CCurva::DibujarPuntosControl(CDC* dc) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  // Only a circle shows a grip at its centre, which matches VerticeCercano, where an arc's centre
  // cannot be picked.
  if (EsCirculo()) {
    DibujarCuadroPunto(dc, m_centro);
    RellenaCuadroPunto(dc, m_centro, kColorAgarreCentro);
  }
  DibujarCuadroPunto(dc, PuntoInicial());
  DibujarCuadroPunto(dc, PuntoFinal());
  return 1;
}
