// The tool base's feedback: the repaint over the cached view, the snap marker and the rubber bands.
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/MarcasVista.h"
#include "OstrelaCAD/Tools/PlumaRastro.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ListCtrl.h"

using cad::PlumaRastro;
using cad::PlumaSolida;

namespace {

constexpr int kLadoMarca = 15;       // snap marker cells, pixels
constexpr int kDesplazamientoMarca = 5;  // the marker's corner up and left of the point
constexpr int kRadioMarcaPunto = 2;
constexpr COLORREF kColorPuntoIdentificado = 0x007F00;  // dark green

}  // namespace

void CHerr::RepintarVista(CHerr* herr) { m_motor.RepintaVistaConHerramienta(herr); }

void CHerr::DibujarMarcaReferencia(CDC& dc, CPoint punto) const {
  const int tipo = Comun().refEncontrada;
  // Snap types up to kRefNinguna have no marker. For the others the image index is the distance
  // from kRefFinal, so the order of the image list must follow the order of the snap types.
  if (!m_imagenes || tipo <= kRefNinguna) return;
  // The images are drawn on the memory copy of the view, so no erase pass needs an inverting blend.
  m_imagenes->Draw(&dc, tipo - kRefFinal, CPoint(punto.x - kDesplazamientoMarca, punto.y - kDesplazamientoMarca),
                   ILD_TRANSPARENT);
}

void CHerr::DibujarSegmentoPunteado(CDC& dc, CPoint desde, CPoint hasta) {
  // The pen object is not named again, but it has to stay in scope until the line is drawn.
  PlumaRastro pluma(dc, PS_DOT, Comun().colorPunteado);
  dc.MoveTo(desde);
  dc.LineTo(hasta);
}

void CHerr::DibujarSegmento(CDC& dc, CPoint desde, CPoint hasta) {
  PlumaRastro pluma = PlumaSolida(dc);
  dc.MoveTo(desde);
  dc.LineTo(hasta);
}

void CHerr::DibujarRectangulo(CDC& dc, CPoint esquina, CPoint opuesta) {
  PlumaRastro pluma = PlumaSolida(dc);
  // Polyline does not close a figure by itself, so the first corner is repeated as the fifth
  // point.
  const POINT contorno[5] = {esquina, {opuesta.x, esquina.y}, opuesta, {esquina.x, opuesta.y}, esquina};
  dc.Polyline(contorno, 5);
}

void CHerr::DibujarArco(CDC& dc, CPoint centro, CPoint puntoRadio, CPoint puntoFinal) {
  PlumaRastro pluma = PlumaSolida(dc);
  // The radius is the pixel distance to puntoRadio, rounded: centre (100,100) and puntoRadio
  // (103,104) give 5, hence a box from (95,95) to (105,105).
  const int radio = int(std::lround(std::hypot(puntoRadio.x - centro.x, puntoRadio.y - centro.y)));
  const CRect caja(centro.x - radio, centro.y - radio, centro.x + radio, centro.y + radio);
  // Equal start and end points mean the whole circle. Otherwise the two points only give the
  // directions in which the arc starts and ends, so puntoFinal need not lie on the circle.
  if (puntoRadio == puntoFinal) dc.Ellipse(&caja);
  else dc.Arc(caja.left, caja.top, caja.right, caja.bottom, puntoRadio.x, puntoRadio.y, puntoFinal.x, puntoFinal.y);
}

void CHerr::DibujarMarcaPunto(CDC& dc, COLORREF color, CPoint punto) {
  PlumaRastro pluma(dc, PS_SOLID, color);
  dc.Ellipse(punto.x - kRadioMarcaPunto, punto.y - kRadioMarcaPunto, punto.x + kRadioMarcaPunto,
             punto.y + kRadioMarcaPunto);
}

void CHerr::MarcaPuntoIdentificado() {
  // The world coordinates are left in the engine, while the mark itself is drawn from the view
  // point.
  m_motor.m_puntoIdentificado[0] = m_puntos[0].x;
  m_motor.m_puntoIdentificado[1] = m_puntos[0].y;
  const CPoint marca = m_puntosVista[0];
  // The lambda holds its own copy of the view point, so it does not depend on m_puntosVista.
  cad::PintaSoloEnVista(m_motor, id, [marca](CDC& dc) { DibujarMarcaPunto(dc, kColorPuntoIdentificado, marca); });
}

void CHerr::DibujarSeleccionTransformada(CDC& dc, const cad::PuntoMundo& base, const cad::PuntoMundo& destino,
                                         double angulo, const double escala[3]) const {
  PlumaRastro pluma = PlumaSolida(dc);
  // One pen serves the whole loop; each entity draws itself moved, turned and scaled, without
  // being changed into that position by this method.
  for (CEntidad* entidad : m_motor.m_seleccion) entidad->DibujarTransformado(&dc, base, destino, angulo, escala);
}

void CHerr::DibujarSeleccionConVertice(CDC& dc, const cad::PuntoMundo& vertice, const cad::PuntoMundo& nuevo) const {
  PlumaRastro pluma = PlumaSolida(dc);
  for (CEntidad* entidad : m_motor.m_seleccion) entidad->DibujarArrastrePunto(&dc, vertice, nuevo);
}

void CHerr::DibujarEntidadRastro(CDC& dc, CEntidad& entidad, bool punteada) {
  // punteada selects only the colour; the pen style is the shared one in both cases.
  PlumaRastro pluma(dc, Comun().estiloPluma, punteada ? Comun().colorPunteado : Comun().colorSolido);
  static constexpr double kUnidad[3] = {1, 1, 0};
  // Base and destination are the same point, with angle 0 and plan scale 1, so the entity appears
  // where it already is.
  const cad::PuntoMundo origen;
  entidad.DibujarTransformado(&dc, origen, origen, 0, kUnidad);
}

void CHerr::DibujarSeleccionSimetrica(CDC& dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) const {
  PlumaRastro pluma = PlumaSolida(dc);
  for (CEntidad* entidad : m_motor.m_seleccion) entidad->DibujarSimetrico(&dc, a, b);
}
