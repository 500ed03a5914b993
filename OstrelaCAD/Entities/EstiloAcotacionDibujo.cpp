// How a dimension style draws the linear dimension or leader it last computed: through the
// engine's pens and brushes on the view, printers and previews, as an outline with the context's
// own pen and brush, as SVG elements and as entities for the exchange converter.
#include <cmath>
#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/EscrituraSVG.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "Platform/Gdi/DC.h"

namespace {

using cad::PuntoMundo;

constexpr LONG kAlturaIlegible = 3;  // pixels: at most this, the text is drawn as a line
// The SVG lines' fill: colour 7, no fill.
constexpr short kColorRellenoSVG = 7;
constexpr int kTextoCentradoSVG = 6;

// Only x and y reach the device; the z of a working point plays no part in the drawing.
CPoint Dispositivo(const CDatosGraficos& motor, const PuntoMundo& p) { return motor.ConviertePuntoALogico(p.x, p.y); }

// Inside a style, by layer and by block both mean the entity's own resolved value.
short Resuelve(short valor, short entidad) { return valor == kPorCapa || valor == kPorBloque ? entidad : valor; }

// The properties of lines drawn with a style's colour and pen style.
tagLOGDRAWPROP PropiedadesLinea(short color, short estilo, const tagLOGDRAWPROP& entidad) {
  // A style colour by block with an entity colour of 3 gives 3, while a style colour of 5 stays 5.
  // The entity's own fill never reaches these lines. If the entity's value is itself by layer, the
  // result is by layer, which PartesCota relies on.
  return {Resuelve(color, entidad.colorLinea), Resuelve(estilo, entidad.estiloLinea), kColorRellenoSVG, 0};
}

// The four properties are resolved one by one, so a terminator can have the style's fill colour
// and still take the entity's line colour.
tagLOGDRAWPROP PropiedadesExtremos(const tagLOGDRAWPROP& estilo, const tagLOGDRAWPROP& entidad) {
  return {Resuelve(estilo.colorLinea, entidad.colorLinea), Resuelve(estilo.estiloLinea, entidad.estiloLinea),
          Resuelve(estilo.colorRelleno, entidad.colorRelleno), Resuelve(estilo.estiloRelleno, entidad.estiloRelleno)};
}

bool MismoPunto(const PuntoMundo& a, const PuntoMundo& b) { return cad::PuntosIguales(&a.x, &b.x); }

// The context's pen, brush and background mode, given back at the end of a painting.
class EstadoContexto {
 public:
  // The initialisers run in the order the members are declared, so the pen, brush and mode are
  // saved before any painting code selects its own. Transparent mode also leaves the gaps of
  // dashed pens unpainted.
  explicit EstadoContexto(CDC* dc)
      : m_dc(dc), m_pluma(dc->GetCurrentPen()), m_brocha(dc->GetCurrentBrush()), m_modo(dc->SetBkMode(TRANSPARENT)) {}
  // Putting the old pen and brush back also takes the engine's ones out of the context; GDI does
  // not allow an object to be deleted while it is selected.
  ~EstadoContexto() {
    m_dc->SelectObject(m_pluma);
    m_dc->SelectObject(m_brocha);
    m_dc->SetBkMode(m_modo);
  }
  // A copy would restore the context a second time, possibly in the middle of another painting.
  EstadoContexto(const EstadoContexto&) = delete;
  EstadoContexto& operator=(const EstadoContexto&) = delete;

 private:
  CDC* m_dc;
  CPen* m_pluma;
  CBrush* m_brocha;
  int m_modo;
};

}  // namespace

// Takes indices into aPuntos and uses the pen already selected. Suppression is decided by the
// callers, not here.
void CEstiloAcotacion::DibujarSegmento(CDC* dc, const CDatosGraficos& motor, int a, int b) const {
  dc->MoveTo(Dispositivo(motor, aPuntos[a]));
  // GDI's LineTo leaves out the last pixel, so the order of a and b decides which end lacks it.
  dc->LineTo(Dispositivo(motor, aPuntos[b]));
}

// Draws with the pen and brush the caller has selected, so the painting methods must select the
// terminator's properties first. The point order for each kind has to agree with
// ExportarExtremoSVG and PartesCota.
void CEstiloAcotacion::DibujarExtremo(CDC* dc, const CDatosGraficos& motor, int tipo, int punta, int ala1,
                                      int ala2) const {
  const CPoint p = Dispositivo(motor, aPuntos[punta]), a = Dispositivo(motor, aPuntos[ala1]),
               b = Dispositivo(motor, aPuntos[ala2]);
  switch (tipo) {
    case cad::kExtremoFlecha: {
      const POINT triangulo[3] = {p, a, b};
      dc->Polygon(triangulo, 3);
      break;
    }
    case cad::kExtremoFlechaAbierta: {
      // Wing, tip, wing: the tip must be in the middle for one open stroke to draw both sides of
      // the arrow.
      const POINT trazos[3] = {a, p, b};
      dc->Polyline(trazos, 3);
      break;
    }
    // The oblique stroke joins the two wing points and does not use the tip.
    case cad::kExtremoOblicuo:
      dc->MoveTo(a);
      dc->LineTo(b);
      break;
    case cad::kExtremoCirculo: {
      const PuntoMundo& t = aPuntos[punta];
      // The radius is a quarter of the terminator size: 0.125 gives 0.03125 drawing units.
      const double r = dTamanoExtremo * cad::kFactorRadioCirculo;
      // Opposite corners of the circle's bounding square. Around (2, 1) with a radius of 0.03125
      // they are (1.96875, 1.03125) and (2.03125, 0.96875).
      const CPoint esquina1 = motor.ConviertePuntoALogico(t.x - r, t.y + r);
      const CPoint esquina2 = motor.ConviertePuntoALogico(t.x + r, t.y - r);
      // Zoomed far out, both corners can fall on the same pixel column or row; the circle then has
      // no area and is skipped.
      if (esquina1.x != esquina2.x && esquina1.y != esquina2.y) dc->Ellipse(esquina1.x, esquina1.y, esquina2.x, esquina2.y);
      break;
    }
    // Kind 0, no terminator, ends here, and so does a stored number outside the known kinds.
    default: break;
  }
}

void CEstiloAcotacion::DibujarCajaTexto(CDC* dc, const CDatosGraficos& motor) const {
  POINT caja[4];
  // The loop relies on the four box corners having consecutive indices that run around the box;
  // another order in PuntoCota would draw crossed sides.
  for (int i = 0; i < 4; ++i) caja[i] = Dispositivo(motor, aPuntos[cad::kCajaSupIzq + i]);
  // Without the null brush, Polygon would fill the box and hide what lies under it.
  auto* brocha = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
  dc->Polygon(caja, 4);
  dc->SelectObject(brocha);
}

// Text too small to read becomes a line through its box. Larger text is drawn with a leader's box
// or a dimension's anchor, and each context setting changed on the way is put back before
// returning.
void CEstiloAcotacion::DibujarTexto(CDC* dc, CDatosGraficos& motor, COLORREF colorEntidad, bool puntero) const {
  using namespace cad;
  // Here the choice is between final colours: colorEntidad is already a COLORREF, while the
  // style's own colour still has to be looked up by number.
  const COLORREF color = nColorTexto == kPorCapa || nColorTexto == kPorBloque ? colorEntidad : motor.DameColor(nColorTexto);
  const bool mayusculas = nFlagsEA & kEAFlagAlturaMayusculas;
  const LOGFONT fuenteTexto = FuenteTexto(AlturaPixeles(&motor, mayusculas ? FactorAltura(&motor) : 1), dAnguloTexto);
  // GDI uses a negative lfHeight for character height, hence the absolute value: -3 is drawn as a
  // line, -4 as text.
  if (std::labs(fuenteTexto.lfHeight) <= kAlturaIlegible) {
    CPen* pluma = motor.SeleccionaPlumaSimple(dc, PS_SOLID, color);
    // Midpoints of the box's left and right edges, so the line follows a turned text. Left corners
    // at (0, 2) and (0, 1) give (0, 1.5).
    const PuntoMundo izquierda = {(aPuntos[kCajaSupIzq].x + aPuntos[kCajaInfIzq].x) / 2,
                                  (aPuntos[kCajaSupIzq].y + aPuntos[kCajaInfIzq].y) / 2, 0, 1};
    const PuntoMundo derecha = {(aPuntos[kCajaSupDer].x + aPuntos[kCajaInfDer].x) / 2,
                                (aPuntos[kCajaSupDer].y + aPuntos[kCajaInfDer].y) / 2, 0, 1};
    dc->MoveTo(Dispositivo(motor, izquierda));
    dc->LineTo(Dispositivo(motor, derecha));
    // Only the pen has changed so far, because this branch returns before the font, colours and
    // background mode are touched.
    dc->SelectObject(pluma);
    return;
  }
  CFont* fuente = motor.SeleccionaFuenteDibujo(dc, fuenteTexto);
  const int modo = dc->SetBkMode(TRANSPARENT);
  const COLORREF colorAnterior = dc->SetTextColor(color), fondoAnterior = dc->GetBkColor();
  // Opaque mode paints the character cells in the view's colour, so lines drawn earlier do not
  // show through the text.
  if (nFlagsEA & kEAFlagFondoRelleno) {
    dc->SetBkMode(OPAQUE);
    dc->SetBkColor(motor.m_colorFondo);
  }
  if (puntero) {
    // Two opposite corners define the rectangle, which is always upright. DT_NOCLIP keeps text
    // that comes out wider than its measured box from being cut.
    const CPoint a = Dispositivo(motor, aPuntos[kCajaSupIzq]), b = Dispositivo(motor, aPuntos[kCajaInfDer]);
    CRect caja(a.x, a.y, b.x, b.y);
    dc->DrawText(strTexto, &caja, DT_NOCLIP | DT_BOTTOM);
  } else {
    PuntoMundo ancla = aPuntos[kPuntoAnclaTexto];
    if (mayusculas) {
      // The bottom edge of the box: capitals fill it and descenders hang below.
      ancla.x += dAlturaTexto * std::sin(dAnguloTexto);
      // Together these two steps move the anchor by one text height, square to the text's
      // direction. At angle 0 it goes straight down; at a quarter turn, where the sine is 1 and
      // the cosine 0, it goes towards positive x.
      ancla.y -= dAlturaTexto * std::cos(dAnguloTexto);
    }
    // The alignment must match the anchor: the baseline for the point just moved to the box's
    // bottom edge, the top for the anchor left where it was.
    const UINT alineacion = dc->SetTextAlign(TA_CENTER | (mayusculas ? TA_BASELINE : TA_TOP));
    const CPoint p = Dispositivo(motor, ancla);
    dc->TextOut(p.x, p.y, strTexto);
    dc->SetTextAlign(alineacion);
  }
  dc->SetBkColor(fondoAnterior);
  dc->SetTextColor(colorAnterior);
  dc->SelectObject(fuente);
  dc->SetBkMode(modo);
}

// Paints extension lines, dimension lines, terminators and text in that order; the text comes last
// so that its filled background can cover the lines. It uses the points already in aPuntos, so the
// caller must have run Dibujar for this same dimension, as the style is shared by many.
void CEstiloAcotacion::PintarCota(CDC* dc, CDatosGraficos& motor, const tagLOGDRAWPROP& props) {
  using namespace cad;
  EstadoContexto estado(dc);
  const tagLOGDRAWPROP referencia = PropiedadesLinea(nColorReferencia, nEstiloReferencia, props);
  motor.SeleccionaPlumaDibujo(dc, referencia);
  // One pixel marks each measured point.
  const COLORREF colorReferencia = motor.DameColor(referencia.colorLinea);
  // Each suppression flag is paired with its measured point: hiding an extension line also hides
  // its pixel mark.
  for (const auto& [suprimida, punto] : {std::pair{bSuprimirReferencia1, kPuntoMedido1}, {bSuprimirReferencia2, kPuntoMedido2}})
    if (!suprimida) {
      const CPoint p = Dispositivo(motor, aPuntos[punto]);
      dc->SetPixel(p.x, p.y, colorReferencia);
    }
  if (!bSuprimirReferencia1) DibujarSegmento(dc, motor, kInicioReferencia1, kFinReferencia1);
  if (!bSuprimirReferencia2) DibujarSegmento(dc, motor, kInicioReferencia2, kFinReferencia2);

  motor.SeleccionaPlumaDibujo(dc, PropiedadesLinea(nColorLineaCota, nEstiloLineaCota, props));
  // The dimension line has two halves with separate flags, so either can be hidden alone.
  if (!bSuprimirLineaCota1) DibujarSegmento(dc, motor, kLineaCota1Exterior, kLineaCota1Interior);
  if (!bSuprimirLineaCota2) DibujarSegmento(dc, motor, kLineaCota2Exterior, kLineaCota2Interior);

  const tagLOGDRAWPROP extremos = PropiedadesExtremos(propExtremos, props);
  motor.SeleccionaPlumaDibujo(dc, extremos);
  motor.SeleccionaBrochaDibujo(dc, extremos);
  // The terminators do not depend on the line flags; a style with both halves hidden still draws
  // them.
  DibujarExtremo(dc, motor, nExtremo1, kPie1, kAla1Extremo1, kAla2Extremo1);
  DibujarExtremo(dc, motor, nExtremo2, kPie2, kAla1Extremo2, kAla2Extremo2);

  if (!bSuprimirTexto) DibujarTexto(dc, motor, motor.DameColor(props.colorLinea), false);
}

void CEstiloAcotacion::PintarPuntero(CDC* dc, CDatosGraficos& motor, const tagLOGDRAWPROP& props) {
  using namespace cad;
  // Checked before EstadoContexto exists, so a leader of no length leaves the context untouched.
  if (MismoPunto(aPuntos[kPuntoFlecha], aPuntos[kPuntoTexto])) return;
  EstadoContexto estado(dc);
  motor.SeleccionaPlumaDibujo(dc, PropiedadesLinea(nColorLineaCota, nEstiloLineaCota, props));
  // A leader reuses the two dimension line flags: the first hides the line up to the text point,
  // the second the stretch from there to kFinApoyo.
  if (!bSuprimirLineaCota1) DibujarSegmento(dc, motor, kInicioLineaPuntero, kPuntoTexto);
  if (!bSuprimirLineaCota2) DibujarSegmento(dc, motor, kPuntoTexto, kFinApoyo);
  const tagLOGDRAWPROP extremos = PropiedadesExtremos(propExtremos, props);
  motor.SeleccionaPlumaDibujo(dc, extremos);
  motor.SeleccionaBrochaDibujo(dc, extremos);
  // Only the first terminator is used; nExtremo2 has no effect on a leader.
  DibujarExtremo(dc, motor, nExtremo1, kPuntoFlecha, kAla1Extremo1, kAla2Extremo1);
  if (!bSuprimirTexto) DibujarTexto(dc, motor, motor.DameColor(props.colorLinea), true);
}

// Selects no pen, so the lines and terminators come out in whatever the caller has set on the
// context, and closed arrows are filled with its brush. The text is shown as its empty box.
void CEstiloAcotacion::DibujarContorno(CDC* dc, CDatosGraficos& motor, bool puntero) {
  using namespace cad;
  if (puntero) {
    if (MismoPunto(aPuntos[kPuntoFlecha], aPuntos[kPuntoTexto])) return;
  } else {
    for (const auto& [suprimida, punto] : {std::pair{bSuprimirReferencia1, kPuntoMedido1}, {bSuprimirReferencia2, kPuntoMedido2}})
      if (!suprimida) {
        const CPoint p = Dispositivo(motor, aPuntos[punto]);
        dc->SetPixel(p.x, p.y, RGB(0, 0, 0));
      }
  }
  // Each pair holds two indices into aPuntos, not coordinates.
  for (const auto& [a, b] : SegmentosVisibles(puntero)) DibujarSegmento(dc, motor, a, b);
  for (const Extremo& x : Extremos(puntero)) DibujarExtremo(dc, motor, x.tipo, x.punta, x.ala1, x.ala2);
  if (!bSuprimirTexto) DibujarCajaTexto(dc, motor);
}

void CEstiloAcotacion::DibujarCotaDC(CDC* dc, CDatosGraficos& motor) { DibujarContorno(dc, motor, false); }
void CEstiloAcotacion::DibujarPunteroDC(CDC* dc, CDatosGraficos& motor) { DibujarContorno(dc, motor, true); }

// ---- SVG ----------------------------------------------------------------------------------------

int CEstiloAcotacion::ExportarExtremoSVG(CString& salida, const double* m, CDatosGraficos& motor, int tipo, int punta,
                                         int ala1, int ala2, const tagLOGDRAWPROP& props) const {
  using namespace cad;
  // Same kinds and point order as DibujarExtremo, but the writers receive drawing coordinates and
  // the optional matrix, so nothing is rounded to pixels here. The boolean tells a closed arrow
  // from an open one.
  switch (tipo) {
    case kExtremoFlecha: EscribirPoligonoSVG(salida, motor, m, aPuntos[punta], aPuntos[ala1], aPuntos[ala2], true, props); break;
    case kExtremoFlechaAbierta:
      EscribirPoligonoSVG(salida, motor, m, aPuntos[ala1], aPuntos[punta], aPuntos[ala2], false, props);
      break;
    case kExtremoOblicuo: EscribirLineaSVG(salida, motor, m, aPuntos[ala1], aPuntos[ala2], props); break;
    case kExtremoCirculo: EscribirCirculoSVG(salida, motor, m, aPuntos[punta], dRadioCirculo, props); break;
    default: break;
  }
  // The result is 1 even for a kind that writes nothing, so it is not a count of elements.
  return 1;
}

int CEstiloAcotacion::ExportarCotaSVG(CString& salida, const double* m, CDatosGraficos& motor,
                                      const tagLOGDRAWPROP& props) const {
  using namespace cad;
  const tagLOGDRAWPROP referencia = PropiedadesLinea(nColorReferencia, nEstiloReferencia, props);
  // Only the lines are exported; the pixel marks PintarCota puts on the measured points have no
  // SVG element.
  if (!bSuprimirReferencia1) EscribirLineaSVG(salida, motor, m, aPuntos[kInicioReferencia1], aPuntos[kFinReferencia1], referencia);
  if (!bSuprimirReferencia2) EscribirLineaSVG(salida, motor, m, aPuntos[kInicioReferencia2], aPuntos[kFinReferencia2], referencia);
  const tagLOGDRAWPROP linea = PropiedadesLinea(nColorLineaCota, nEstiloLineaCota, props);
  if (!bSuprimirLineaCota1) EscribirLineaSVG(salida, motor, m, aPuntos[kLineaCota1Exterior], aPuntos[kLineaCota1Interior], linea);
  if (!bSuprimirLineaCota2) EscribirLineaSVG(salida, motor, m, aPuntos[kLineaCota2Exterior], aPuntos[kLineaCota2Interior], linea);
  const tagLOGDRAWPROP extremos = PropiedadesExtremos(propExtremos, props);
  ExportarExtremoSVG(salida, m, motor, nExtremo1, kPie1, kAla1Extremo1, kAla2Extremo1, extremos);
  ExportarExtremoSVG(salida, m, motor, nExtremo2, kPie2, kAla1Extremo2, kAla2Extremo2, extremos);
  if (!bSuprimirTexto) {
    // The text takes the style's own colour, as on screen.
    tagLOGDRAWPROP texto = props;
    // The colour stays a number here, resolved with Resuelve, because the writer takes drawing
    // properties and not a COLORREF.
    texto.colorLinea = Resuelve(nColorTexto, props.colorLinea);
    EscribirTextoSVG(salida, motor, nFlagsEA, m, strTexto, aPuntos[kPuntoAnclaTexto], dAlturaTexto, dAnguloTexto,
                     kTextoCentradoSVG, lfFuente, texto);
  }
  return 1;
}

// ---- exchange converter -------------------------------------------------------------------------

void CEstiloAcotacion::PartesCota(ListaEntidades& partes, const tagLOGDRAWPROP& props, bool puntero) const {
  using namespace cad;
  // The points are taken by value so that the array CLinea is given through &puntos[0].x exists
  // while the entity is built. The list must not be empty. For a closed arrow three points are
  // enough, since the flag supplies the third side.
  auto polilinea = [&](std::vector<PuntoMundo> puntos, bool cerrada, const tagLOGDRAWPROP& p) {
    partes.push_back(std::make_unique<CLinea>(CLinea::PuntosXYZW{&puntos[0].x, int(puntos.size())}, &p,
                                              cerrada ? kEFlagCerrada : 0));
  };
  // Adds nothing for a suppressed line, so the entities match what the painting shows.
  auto segmento = [&](bool suprimido, int a, int b, const tagLOGDRAWPROP& p) {
    if (!suprimido) polilinea({aPuntos[a], aPuntos[b]}, false, p);
  };
  const tagLOGDRAWPROP linea = PropiedadesLinea(nColorLineaCota, nEstiloLineaCota, props);
  if (puntero) {
    // Returns before anything is appended, so a leader of no length adds no entities, not even its
    // text.
    if (MismoPunto(aPuntos[kPuntoFlecha], aPuntos[kPuntoTexto])) return;
    segmento(bSuprimirLineaCota1, kInicioLineaPuntero, kPuntoTexto, linea);
    segmento(bSuprimirLineaCota2, kPuntoTexto, kFinApoyo, linea);
  } else {
    const tagLOGDRAWPROP referencia = PropiedadesLinea(nColorReferencia, nEstiloReferencia, props);
    segmento(bSuprimirReferencia1, kInicioReferencia1, kFinReferencia1, referencia);
    segmento(bSuprimirReferencia2, kInicioReferencia2, kFinReferencia2, referencia);
    segmento(bSuprimirLineaCota1, kLineaCota1Exterior, kLineaCota1Interior, linea);
    segmento(bSuprimirLineaCota2, kLineaCota2Exterior, kLineaCota2Interior, linea);
  }
  const tagLOGDRAWPROP extremos = PropiedadesExtremos(propExtremos, props);
  for (const Extremo& x : Extremos(puntero)) {
    // These references point into the style's working points; the entities are built from them at
    // once, before another dimension can overwrite them.
    const PuntoMundo &punta = aPuntos[x.punta], &ala1 = aPuntos[x.ala1], &ala2 = aPuntos[x.ala2];
    switch (x.tipo) {
      case kExtremoFlecha: polilinea({punta, ala1, ala2}, true, extremos); break;
      case kExtremoFlechaAbierta: polilinea({ala1, punta, ala2}, false, extremos); break;
      case kExtremoOblicuo: polilinea({ala1, ala2}, false, extremos); break;
      case kExtremoCirculo: partes.push_back(std::make_unique<CCurva>(punta, dRadioCirculo, 0, 0, &extremos, 0)); break;
      default: break;
    }
  }
  // An empty text would give an entity with nothing to show, so none is made.
  if (bSuprimirTexto || strTexto.IsEmpty()) return;
  // Left-aligned from the top of the text's box, in the style's text colour as the SVG has it.
  tagLOGDRAWPROP texto = props;
  texto.colorLinea = Resuelve(nColorTexto, props.colorLinea);
  // A leader's text goes out level, with angle 0, while a dimension's keeps its computed angle.
  // Weights of 700 and above count as bold.
  partes.push_back(std::make_unique<CTexto>(CTexto::SinMedir{}, strTexto, aPuntos[kCajaSupIzq], kJustificacionIzquierda,
                                            dAlturaTexto, puntero ? 0 : dAnguloTexto, lfFuente.lfFaceName,
                                            lfFuente.lfWeight >= kPesoNegritaCota, lfFuente.lfItalic,
                                            lfFuente.lfUnderline, lfFuente.lfStrikeOut, &texto, 0));
}
