// How a text paints itself: through the engine's cached font on the view and on printers, inside
// symbols, as the outline the editing tools drag, as selected and with its grips; and its SVG.
#include <cmath>
#include <memory>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/EscrituraSVG.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "Platform/Gdi/DC.h"

namespace {

// Compared with the absolute value of lfHeight, because AlturaDispositivo returns negative heights
// for texts without the capital-height flag. At 3 or -3 Escribir draws the line; at 4 or -4 it
// writes the string.
constexpr LONG kAlturaIlegible = 3;  // device units: at most this, a text is drawn as a line
constexpr UINT kAlineacionBase = 24;  // TA_BASELINE
constexpr COLORREF kColorAgarreInsercion = RGB(255, 0, 0);
constexpr double kFactorSvgMayusculas = 0.9;

// What the context held before Escribir changed it, kept so that the next user of the same CDC
// finds its own settings again.
struct EstadoTexto {
  UINT alineacion;
  COLORREF color, fondo;
  int modo;
};

CPoint Dispositivo(const CDatosGraficos& motor, const cad::PuntoMundo& p) { return motor.ConviertePuntoALogico(p.x, p.y); }

// The direction is absolute and in radians. Callers pass the text's angle less kPi / 2 to go from
// the top of the text down to its base line.
cad::PuntoMundo Desplaza(cad::PuntoMundo p, double distancia, double direccion) {
  p.x += distancia * std::cos(direccion);
  p.y += distancia * std::sin(direccion);
  return p;
}

// The four corners as one polygon with the context's pen and brush.
void TrazaContorno(CDC* dc, const CDatosGraficos& motor, const cad::PuntoMundo esquinas[4]) {
  POINT puntos[4];
  for (int i = 0; i < 4; ++i) puntos[i] = Dispositivo(motor, esquinas[i]);
  dc->Polygon(puntos, 4);
}

}  // namespace

// The sign matters to GDI: a negative lfHeight is a character height, a positive one a cell
// height. With m_escala 100, factorEscala 1 and m_altura 0.2 the result is -20; with the
// capital-height flag and a FactorAltura of 1.55 it is 31. Without an engine it is 0.
LONG CTexto::AlturaDispositivo(double factorEscala) const {
  const CDatosGraficos* motor = Motor();
  const double k = motor ? motor->m_escala : 0;
  const double altura = (m_flags & cad::kEFlagAlturaMayusculas) ? k * factorEscala * m_altura * FactorAltura()
                                                                 : k * -(factorEscala * m_altura);
  return LONG(std::lround(altura));
}

int CTexto::Escribir(CDC* dc, CDatosGraficos& motor, const tagLOGDRAWPROP& props, const LOGFONT& fuente,
                     const cad::PuntoMundo& ancla, const cad::PuntoMundo& izquierda,
                     const cad::PuntoMundo& derecha) const {
  const COLORREF color = motor.DameColor(props.colorLinea);
  // The caller must have put the device height into fuente already. The line between the two side
  // midpoints still shows the length and direction of a text too small to read.
  if (std::labs(fuente.lfHeight) <= kAlturaIlegible) {
    CPen* pluma = motor.SeleccionaPlumaSimple(dc, PS_SOLID, color);
    dc->MoveTo(Dispositivo(motor, izquierda));
    dc->LineTo(Dispositivo(motor, derecha));
    dc->SelectObject(pluma);
    return 1;
  }
  CFont* anterior = motor.SeleccionaFuenteDibujo(dc, fuente);
  const bool mayusculas = m_flags & cad::kEFlagAlturaMayusculas;
  // Braced initialisers run from left to right and each Set call returns the previous value, so
  // this both changes and saves the state. The background colour is read here because SetBkColor
  // may replace it below. With the flag the anchor is a base-line point, so centred text gets 6 |
  // 24 = 30; without it the anchor is the top of the text.
  const EstadoTexto estado{dc->SetTextAlign(UINT(m_justificacion) | (mayusculas ? kAlineacionBase : 0)),
                           dc->SetTextColor(color), dc->GetBkColor(),
                           dc->SetBkMode(props.estiloRelleno <= 0 ? TRANSPARENT : OPAQUE)};
  if (props.estiloRelleno > 0) dc->SetBkColor(motor.DameColor(props.colorRelleno));
  const CPoint p = Dispositivo(motor, ancla);
  dc->TextOut(p.x, p.y, m_texto);
  dc->SetTextAlign(estado.alineacion);
  dc->SelectObject(anterior);
  dc->SetTextColor(estado.color);
  dc->SetBkMode(estado.modo);
  dc->SetBkColor(estado.fondo);
  return 1;
}

int CTexto::Dibujar(CDC* dc, const double* /*clip*/) {
  CDatosGraficos* motor = Motor();
  // Tested before the engine: an empty text reports 0, while a missing engine or context reports 1
  // although nothing is painted.
  if (m_texto.IsEmpty()) return 0;
  if (!motor || !dc) return 1;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  // Recomputed at each paint, since it depends on the engine's scale. Escribir takes both the font
  // size and the choice between string and line from it.
  m_fuente.lfHeight = AlturaDispositivo(1);
  // The insertion point is on the top side, so base-line alignment needs an anchor one height
  // lower: at angle 0, insertion (5, 3) and height 0.2 give (5, 2.8).
  const cad::PuntoMundo ancla = (m_flags & cad::kEFlagAlturaMayusculas)
                                    ? Desplaza(m_insercion, m_altura, m_angulo - kPi / 2)
                                    : m_insercion;
  return Escribir(dc, *motor, props, m_fuente, ancla, m_puntos[cad::kMedioIzq], m_puntos[cad::kMedioDer]);
}

// Lends the string to the member for one paint and then puts the text's own back. The box is not
// measured again, so a text drawn as a line keeps the length of its own string.
int CTexto::DibujarConTexto(CDC* dc, const CString& texto) {
  const CString propio = m_texto;
  m_texto = texto;
  const int dibujado = Dibujar(dc, nullptr);
  m_texto = propio;
  return dibujado;
}

int CTexto::DibujarSeleccionado(CDC* dc) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  CPen* pluma = motor->SeleccionaPlumaSimple(dc, PS_DOT, motor->DameColor(props.colorLinea));
  // Polygon fills with the current brush; the null brush keeps the inside of the outline, and the
  // text in it, visible.
  auto* brocha = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
  // The corners are the first four entries of m_puntos, in order round the box, so the array
  // itself serves as the outline.
  TrazaContorno(dc, *motor, m_puntos);
  dc->SelectObject(brocha);
  dc->SelectObject(pluma);
  return 1;
}

int CTexto::DibujarPuntosControl(CDC* dc) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  for (const cad::PuntoMundo& p : m_puntos) DibujarCuadroPunto(dc, p);
  // Comes after the loop so that the filled square lies over the plain one drawn at the same
  // point.
  RellenaCuadroPunto(dc, m_puntos[DameIndicePuntoInsercion()], kColorAgarreInsercion);
  return 1;
}

int CTexto::DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                             const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) {
  CDatosGraficos* motor = Motor();
  if (m_texto.IsEmpty()) return 0;
  if (!motor || !dc) return 1;
  if (FueraDeRecorteInsertada(clip, insercion, angulo, escala)) return 1;
  tagLOGDRAWPROP props;
  DamePropiedadesEnBloque(props, propiedadesBloque);
  // The x factor alone sizes the text. Its sign is dropped because a negative height would change
  // how GDI reads lfHeight.
  const double sx = std::fabs(escala[0]);
  // A copy, so that the symbol's scale and angle never reach the text's own font.
  LOGFONT fuente = m_fuente;
  fuente.lfHeight = AlturaDispositivo(sx);
  // Escapement is in tenths of a degree and the cast drops the rest: 0.5 radians add 286.
  fuente.lfEscapement = fuente.lfOrientation = m_fuente.lfEscapement + LONG(angulo * 1800 / kPi);
  auto coloca = [&](cad::PuntoMundo p) {
    cad::TransformarPunto(p, insercion, escala, angulo);
    return p;
  };
  cad::PuntoMundo ancla = coloca(m_insercion);
  // Done after the placement, because the way down to the base line depends on both angles and on
  // the scaled height.
  if (m_flags & cad::kEFlagAlturaMayusculas) ancla = Desplaza(ancla, sx * m_altura, m_angulo + angulo - kPi / 2);
  return Escribir(dc, *motor, props, fuente, ancla, coloca(m_puntos[cad::kMedioIzq]), coloca(m_puntos[cad::kMedioDer]));
}

int CTexto::DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                                const double escala[3]) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  cad::PuntoMundo esquinas[4];
  // Works on copies, so the text stays put during the drag. The shift from a to b comes before the
  // scale and turn, which therefore act on the moved corner.
  for (int i = 0; i < 4; ++i) {
    esquinas[i] = m_puntos[i];
    esquinas[i].x += b.x - a.x, esquinas[i].y += b.y - a.y;
    cad::TransformarPunto(esquinas[i], a, escala, angulo);
  }
  TrazaContorno(dc, *motor, esquinas);
  return 1;
}

int CTexto::DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  const int i = AgarreEn(&agarre.x);
  cad::PuntoMundo esquinas[4];
  for (int k = 0; k < 4; ++k) {
    esquinas[k] = m_puntos[k];
    // The whole box follows the grip: each corner moves by the distance from the stored grip to
    // the new point. When no grip is under agarre, the box is drawn where it stands.
    if (i >= 0) esquinas[k].x += nuevo.x - m_puntos[i].x, esquinas[k].y += nuevo.y - m_puntos[i].y;
  }
  TrazaContorno(dc, *motor, esquinas);
  return 1;
}

int CTexto::DibujarSimetrico(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  cad::PuntoMundo esquinas[4];
  for (int i = 0; i < 4; ++i) esquinas[i] = cad::ReflejoPunto(m_puntos[i], a, b);
  TrazaContorno(dc, *motor, esquinas);
  return 1;
}

int CTexto::ExportarConTexto(CConversorDibujo& conversor, const CString& texto) const {
  // A copy carries the caption: the drawing's own text is never touched.
  const std::unique_ptr<CEntidad> copia(Duplicar());
  if (!copia) return 0;
  // The box needs no update here: ExportarConversor measures the string itself when the alignment
  // calls for it.
  static_cast<CTexto&>(*copia).m_texto = texto;
  return copia->ExportarConversor(conversor);
}

int CTexto::ExportarSVG(CString& salida, const CString& /*estilo*/, const double* m) const {
  const CDatosGraficos* motor = Motor();
  double tamano = (m_flags & cad::kEFlagAlturaMayusculas) ? m_altura * FactorAltura() * kFactorSvgMayusculas : m_altura;
  cad::PuntoMundo p = m_insercion;
  double L = m_altura;
  if (m) {
    auto transforma = [m](double x, double y) {
      return cad::PuntoMundo{x * m[0] + y * m[4] + m[12], x * m[1] + y * m[5] + m[13], 0, 1};
    };
    // Both lengths scale with the page: the cap-height size keeps its factor.
    const cad::PuntoMundo origen = transforma(0, 0);
    // Lengths are taken from the transformed origin, so the matrix's translation drops out. L
    // stays apart from the font size because the base line lies one m_altura below the insertion
    // point, whatever the capital-height factor.
    tamano = cad::Distancia2P(origen, transforma(0, tamano));
    L = cad::Distancia2P(origen, transforma(0, m_altura));
    p = transforma(m_insercion.x, m_insercion.y);
  }
  // SVG places text by its base line and its y axis points down, so the step is (sin, cos). With L
  // = 10 and an angle of 30 degrees, (100, 200) becomes (105, 208.66).
  const double x = p.x + L * std::sin(m_angulo), y = p.y + L * std::cos(m_angulo);
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  const COLORREF color = motor ? motor->DameColor(props.colorLinea) : 0;
  CString estilo, colorTexto, giro;
  colorTexto.Format("#%.2x%.2x%.2x", GetRValue(color), GetGValue(color), GetBValue(color));
  estilo.Format("style = \"font-family: %s; font-size: %.2f; stroke: %s; fill: %s; text-anchor: %s;\"",
                cad::EscaparAtributoSVG(m_fuente.lfFaceName).GetString(), tamano, "none", colorTexto.GetString(), cad::AnclajeTextoSVG(m_justificacion));
  // SVG turns clockwise for positive angles, hence the minus sign. Turning about (x, y) keeps the
  // start of the base line in place.
  if (std::fabs(m_angulo) > cad::kTolerancia) giro.Format("transform=\"rotate(%.2f %.2f,%.2f)\"", -m_angulo * 180 / kPi, x, y);
  salida.AppendFormat("\t<text %s x=\"%.2f\" y=\"%.2f\" %s>%s</text>\r\n", estilo.GetString(), x, y, giro.GetString(),
                      cad::EscaparTextoSVG(m_texto).GetString());
  return 1;
}

int CTexto::ExportarConversor(CConversorDibujo& conversor) const {
  const double paso = m_altura * (1 + cad::kFactorInterlineado) + cad::kDesplazamientoInterlineado;
  // Unit vector from the top of the text towards its base line: (0, -1) at angle 0.
  const double bajaX = std::sin(m_angulo), bajaY = -std::cos(m_angulo);
  // The format's texts are left-aligned: a centred or right-aligned one starts at its box's left side.
  cad::PuntoMundo izquierda = m_insercion;
  if (m_justificacion != cad::kJustificacionIzquierda) {
    Tamano t;
    MedirTexto(t);
    cad::PuntoMundo esquinas[4];
    EsquinasCaja(t, {}, esquinas);
    izquierda = esquinas[0];
  }
  int linea = 0;
  // The <= lets an empty last line through, and fin + 1 ends the loop once the end of the string
  // is reached. Blank lines write nothing but still count, so "A\n\nB" puts B on the third line.
  for (int inicio = 0; inicio <= m_texto.GetLength(); ++linea) {
    int fin = m_texto.Find('\n', inicio);
    if (fin < 0) fin = m_texto.GetLength();
    CString texto = m_texto.Mid(inicio, fin - inicio);
    texto.Remove('\r');
    // The first base line is one height below the top and the others follow at paso: for height 10
    // they lie at 10, 22 and 34.
    const double baja = m_altura + linea * paso;
    if (!texto.IsEmpty())
      conversor.Texto(*this, texto, {izquierda.x + baja * bajaX, izquierda.y + baja * bajaY, izquierda.z, 1},
                      m_altura, m_angulo);
    inicio = fin + 1;
  }
  return 1;
}
