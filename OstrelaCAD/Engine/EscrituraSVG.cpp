/*
 * Builds SVG elements as text appended to the caller's string. The shape writers put their points
 * through the optional matrix, take the style attribute from EstiloSVG, append one line and return
 * 1. The text writer composes a style of its own and escapes the font name and the content by
 * separate rules. No state is kept between calls: pen widths, colours and the font height factor
 * come from the engine passed in.
 */
#include "OstrelaCAD/Engine/EscrituraSVG.h"

#include <cmath>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Entities/Geometria2DPuntos.h"
#include "OstrelaCAD/Entities/Texto.h"

namespace cad {
namespace {

constexpr double kFactorSvgMayusculas = 0.9;
constexpr double kAnguloNulo = 1e-6;

PuntoMundo Transforma(const PuntoMundo& p, const double* m) { return m ? PorMatriz(p, m) : p; }

CString ColorSVG(COLORREF c) {
  // Two hex digits per channel in red, green, blue order: RGB(255, 128, 0) gives #ff8000.
  CString texto;
  texto.Format("#%.2x%.2x%.2x", GetRValue(c), GetGValue(c), GetBValue(c));
  return texto;
}

}  // namespace

CString EstiloSVG(const CDatosGraficos& motor, const tagLOGDRAWPROP& props) {
  CString estilo;
  // The width is in millimetres straight from the colour table, so an export matrix that scales
  // the points does not scale the pen.
  estilo.Format("style=\"stroke-width: %.2fmm; stroke: %s; fill:%s;\"", motor.m_tablaColores.GetPenWidth(props.colorLinea),
                ColorSVG(ColorDePluma(motor, props.colorLinea)).GetString(),
                props.estiloRelleno != 0 ? ColorSVG(ColorDePluma(motor, props.colorRelleno)).GetString() : "none");
  return estilo;
}

int EscribirLineaSVG(CString& salida, const CDatosGraficos& motor, const double* m, const PuntoMundo& a,
                     const PuntoMundo& b, const tagLOGDRAWPROP& props) {
  const PuntoMundo p = Transforma(a, m), q = Transforma(b, m);
  salida.AppendFormat("\t<line %s x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\"/>\r\n", EstiloSVG(motor, props).GetString(),
                      p.x, p.y, q.x, q.y);
  return 1;
}

int EscribirPoligonoSVG(CString& salida, const CDatosGraficos& motor, const double* m, const PuntoMundo& a,
                        const PuntoMundo& b, const PuntoMundo& c, bool cerrado, const tagLOGDRAWPROP& props) {
  CString estilo = EstiloSVG(motor, props);
  // Drops the closing quote so the join style lands inside the same attribute. This relies on
  // EstiloSVG ending with that quote.
  estilo.Delete(estilo.GetLength() - 1);
  estilo += " stroke-linejoin: round;\"";
  const PuntoMundo p = Transforma(a, m), q = Transforma(b, m), r = Transforma(c, m);
  salida.AppendFormat("\t<path d=\"M%.2f,%.2fL%.2f,%.2fL%.2f,%.2f%s\" %s/>\r\n", p.x, p.y, q.x, q.y, r.x, r.y,
                      cerrado ? "Z" : "", estilo.GetString());
  return 1;
}

int EscribirCirculoSVG(CString& salida, const CDatosGraficos& motor, const double* m, const PuntoMundo& centro,
                       double radio, const tagLOGDRAWPROP& props) {
  const PuntoMundo c = Transforma(centro, m);
  // The radius is measured as the distance between two transformed points, so the translation
  // cancels out. With a scale of 2 and a shift of 10 in x, radius 5 gives 20 - 10 = 10. Under
  // unequal scales the x axis decides.
  const double r = m ? Distancia2P(Transforma({radio, 0, 0, 1}, m), Transforma({0, 0, 0, 1}, m)) : radio;
  salida.AppendFormat("\t<circle %s cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\"/>\r\n", EstiloSVG(motor, props).GetString(), c.x,
                      c.y, r);
  return 1;
}

int EscribirTextoSVG(CString& salida, CDatosGraficos& motor, DWORD flags, const double* m, const CString& texto,
                     const PuntoMundo& ancla, double h, double angulo, int alineacion, const LOGFONT& fuente,
                     const tagLOGDRAWPROP& props) {
  // Only the font size takes the capital-height factor; the shift L stays half of h. With a font
  // factor of 1.4 and h = 10 the size is 12.6 and L is 5.
  const double hf = (flags & kEFlagAlturaMayusculas) ? motor.DameFactorAlturaFuente(fuente) * kFactorSvgMayusculas * h : h;
  PuntoMundo p = ancla;
  double tamano = hf, L = h / 2;
  if (m) {
    p = PorMatriz(ancla, m);
    const PuntoMundo origen = PorMatriz({0, 0, 0, 1}, m);
    // Both lengths are measured along the matrix's y axis, from the transformed origin, so the
    // translation has no effect on them.
    tamano = Distancia2P(PorMatriz({0, hf, 0, 1}, m), origen);
    L = Distancia2P(PorMatriz({0, h, 0, 1}, m), origen) / 2;
  }
  // Moves the anchor by L across the text's direction. With L = 5, angle 0 adds 5 to y and a
  // quarter turn adds 5 to x.
  const double x = p.x + std::sin(angulo) * L, y = p.y + std::cos(angulo) * L;
  CString estilo, giro;
  estilo.Format("style = \"font-family: %s; font-size: %.2f; stroke: %s; fill: %s; text-anchor: %s; "
                "dominant-baseline: %s; alignment-baseline: %s\"",
                EscaparAtributoSVG(NombreDeFuente(fuente)).GetString(), tamano, "none", ColorSVG(ColorDePluma(motor, props.colorLinea)).GetString(),
                AnclajeTextoSVG(alineacion), "middle", "central");
  // SVG rotates clockwise in degrees on a y axis that points down, hence the minus sign: pi/2
  // becomes rotate(-90.00 x,y). The pivot is the text's own position, so the turn does not move
  // it.
  if (std::fabs(angulo) > kAnguloNulo) giro.Format("transform=\"rotate(%.2f %.2f,%.2f)\"", -angulo * 180 / kPi, x, y);
  salida.AppendFormat("\t<text %s x=\"%.2f\" y=\"%.2f\" %s>%s</text>\r\n", estilo.GetString(), x, y, giro.GetString(),
                      EscaparTextoSVG(texto).GetString());
  return 1;
}

const char* AnclajeTextoSVG(int alineacion) {
  switch (alineacion) {
    case 2: return "end";
    case 6: return "middle";
    default: return "start";
  }
}

namespace {

CString Escapa(const CString& texto, bool atributo) {
  CString salida;
  // One pass over the source characters, so the ampersand of an entity just written is not escaped
  // again.
  for (const char* c = texto.GetString(); *c; ++c) {
    switch (*c) {
      case '&': salida += "&amp;"; break;
      case '<': salida += "&lt;"; break;
      case '>': salida += "&gt;"; break;
      case '"':
        if (atributo) salida += "&quot;";
        else salida += *c;
        break;
      default: salida += *c;
    }
  }
  return salida;
}

}  // namespace

CString EscaparTextoSVG(const CString& texto) { return Escapa(texto, false); }

CString EscaparAtributoSVG(const CString& texto) { return Escapa(texto, true); }

}  // namespace cad
