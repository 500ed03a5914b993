// The working geometry a dimension style computes for one linear dimension or leader: extension
// lines, the two halves of the dimension line, the terminators, the text with its box; and the
// extents and hit tests of what it computed.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "OstrelaCAD/Engine/ContextoMedida.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

using cad::PuntoMundo;

constexpr double kCuartoPi = 0.7853981633974485;
constexpr double kMedioPi = 1.570796326794897;
// A tail of 1.5 terminator sizes outside the extension line when the terminators go outside.
constexpr double kColaExtremoFuera = 1.5;
// Leader text: below this pixel height it is measured at 72 units and widened by 5 %.
constexpr LONG kAlturaMedidaPantalla = 10;
constexpr double kEnsanchePuntero = 1.05;
// The leader text's baseline sits this part of the gap above B; its box grows by 10 % each side.
constexpr double kElevacionTextoPuntero = 0.2, kMargenCajaPuntero = 0.1;

// Answers asked again on every painting of every dimension and leader, kept by a key of all they
// depend on; the store is emptied when it grows past its bound.
template <class T>
class Memoria {
 public:
  // The callable runs only on a miss, and the answer is returned by value, so emptying the store
  // later cannot leave a caller with a dangling reference. The key has to hold everything the
  // callable's answer depends on, otherwise an answer computed for other inputs comes back.
  template <class Calculo>
  T Dame(const std::string& llave, Calculo calculo) {
    if (const auto guardada = m_valores.find(llave); guardada != m_valores.end()) return guardada->second;
    // The bound is tested before inserting, so at most 4096 answers are held. The whole store goes
    // at once, so no record of age or use is needed.
    if (m_valores.size() >= kGuardados) m_valores.clear();
    return m_valores.emplace(llave, calculo()).first->second;
  }

 private:
  static constexpr std::size_t kGuardados = 4096;
  std::unordered_map<std::string, T> m_valores;
};

// Appends the raw bytes of the value. Numbers have a fixed width, so successive ones need no
// separator; a type holding pointers or padding would not make a usable key.
template <class V>
void AnadeALlave(std::string& llave, const V& valor) {
  llave.append(reinterpret_cast<const char*>(&valor), sizeof(valor));
}

// Overload resolution prefers this one for a CString, so the characters go in and not the object's
// own bytes. The closing zero keeps neighbouring texts apart: without it "ab" then "c" would give
// the same key as "a" then "bc".
void AnadeALlave(std::string& llave, const CString& texto) {
  llave.append(texto.GetString(), std::size_t(texto.GetLength())).push_back('\0');
}

// A text's extents at a font, in a context whose units do not follow the zoom.
CSize MedidaTexto(CDatosGraficos* motor, const LOGFONT& fuente, const CString& texto, bool recuadro) {
  static Memoria<CSize> medidas;
  std::string llave;
  // The engine enters the key only as present or absent, so sizes are shared between engines. The
  // text angle is left out, and both callers measure at angle 0.
  for (const int valor : {int(motor != nullptr), int(recuadro), int(fuente.lfHeight), int(fuente.lfWeight),
                          int(fuente.lfItalic), int(fuente.lfUnderline), int(fuente.lfStrikeOut), int(fuente.lfCharSet)})
    AnadeALlave(llave, valor);
  AnadeALlave(llave, cad::NombreDeFuente(fuente));
  AnadeALlave(llave, texto);
  return medidas.Dame(llave, [&] {
    CContextoMedida contexto(motor, fuente);
    // GetTextExtent takes the string as a single line, while DrawText with DT_CALCRECT draws
    // nothing and grows the rectangle to fit, line breaks included.
    if (!recuadro) return contexto.dc().GetTextExtent(texto);
    CRect r(0, 0, 0, 0);
    contexto.dc().DrawText(texto, &r, DT_CALCRECT | DT_BOTTOM);
    return r.Size();
  });
}

bool Igual(double a, double b) { return std::fabs(a - b) <= cad::kTolerancia; }
// Values within the tolerance count as equal, so a dimension that fits only exactly is treated as
// not fitting.
bool Mayor(double a, double b) { return a > b && !Igual(a, b); }

PuntoMundo Mas(const PuntoMundo& p, const PuntoMundo& v, double k) { return {p.x + v.x * k, p.y + v.y * k, p.z + v.z * k, 1}; }

// b - a, normalised only when its 3D length is not about 0.
PuntoMundo Direccion(const PuntoMundo& a, const PuntoMundo& b) {
  PuntoMundo d{b.x - a.x, b.y - a.y, b.z - a.z, 1};
  const double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // For points that coincide the division is skipped and a vector of about zero comes back.
  // Whatever is placed along it then stays at its start point instead of turning into NaN.
  if (!Igual(l, 0)) d.x /= l, d.y /= l, d.z /= l;
  return d;
}

PuntoMundo Medio(const PuntoMundo& a, const PuntoMundo& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 1}; }

bool Finito(double v) { return std::isfinite(v); }

// Extents of a set of points, grown point by point.
struct Caja {
  // The order is left, top, right, bottom with y growing upwards: smallest x, largest y, largest
  // x, smallest y.
  double e[4] = {0, 0, 0, 0};
  bool vacia = true;
  void Anade(const PuntoMundo& p) {
    // The first point replaces the zeros; merging it with them would pull the origin into every
    // box.
    if (vacia) {
      e[0] = e[2] = p.x, e[1] = e[3] = p.y;
      vacia = false;
      return;
    }
    e[0] = std::min(e[0], p.x), e[1] = std::max(e[1], p.y), e[2] = std::max(e[2], p.x), e[3] = std::min(e[3], p.y);
  }
};

// Each point takes four doubles in the input; the fourth is skipped and w is set to 1.
std::vector<PuntoMundo> Poligono(const double* puntos, int n) {
  std::vector<PuntoMundo> poligono;
  for (int i = 0; i < n; ++i) poligono.push_back({puntos[4 * i], puntos[4 * i + 1], puntos[4 * i + 2], 1});
  return poligono;
}

// Some edge of the closed polygon crosses the segment a-b.
bool CortaSegmento(const std::vector<PuntoMundo>& poligono, const PuntoMundo& a, const PuntoMundo& b) {
  const std::size_t n = poligono.size();
  PuntoMundo corte;
  // The modulo joins the last vertex to the first. A segment lying wholly inside the polygon
  // crosses no edge and gives false.
  for (std::size_t i = 0; i < n; ++i)
    if (cad::InterseccionSegmentos(poligono[i], poligono[(i + 1) % n], a, b, corte)) return true;
  return false;
}

}  // namespace

bool CEstiloAcotacion::EsDibujable() const {
  // Rejects NaN and infinities in all six values, but asks only the terminator size and the text
  // height to be positive; the others may be zero or negative.
  return Finito(dTamanoExtremo) && Finito(dAlturaTexto) && Finito(dExtension) && Finito(dDesfaseOrigen) &&
         Finito(dMultiplicador) && Finito(dAnguloExtremo) && dTamanoExtremo > 0 && dAlturaTexto > 0;
}

// ---- linear dimension -----------------------------------------------------------------------------

void CEstiloAcotacion::Dibujar(const PuntoMundo& P1, const PuntoMundo& P2, const PuntoMundo& P3,
                               const PuntoMundo& P4, const CString& textoForzado, CDatosGraficos* motor) {
  using namespace cad;
  // The radius and the gap are set first because the fit test, CalcularExtremo and
  // ColocarTextoCota read them as members.
  dRadioCirculo = dTamanoExtremo * kFactorRadioCirculo;
  dHuecoTexto = dAlturaTexto * kFactorHuecoTexto;
  dMedida = std::hypot(P4.x - P3.x, P4.y - P3.y);
  // P3 and P4 are the feet on the dimension line. The direction from P1 to P3 serves both
  // extension lines, which keeps their offsets parallel. If P1 and P3 coincide it is about zero,
  // and the offset and the extension move nothing.
  const PuntoMundo u = Direccion(P3, P4), v = Direccion(P1, P3);
  aPuntos[kVectorReferencia] = v;
  aPuntos[kVectorCota] = u;
  aPuntos[kPuntoMedido1] = P1;
  aPuntos[kPuntoMedido2] = P2;
  aPuntos[kInicioReferencia1] = Mas(P1, v, dDesfaseOrigen);
  aPuntos[kInicioReferencia2] = Mas(P2, v, dDesfaseOrigen);
  aPuntos[kPie1] = P3;
  aPuntos[kPie2] = P4;
  aPuntos[kFinReferencia1] = Mas(P3, v, dExtension);
  aPuntos[kFinReferencia2] = Mas(P4, v, dExtension);
  // The loop relies on these indices being consecutive, and it overrides whatever w the caller's
  // points carried.
  for (int i = kPuntoMedido1; i <= kFinReferencia2; ++i) aPuntos[i].w = 1;

  strTexto.Empty();
  // With the text suppressed the box stays at zero, so the fit test below weighs only the
  // terminators and the gaps.
  double caja[2] = {0, 0};
  if (!bSuprimirTexto) {
    strTexto = DameTextoCota(dMedida, textoForzado);
    MedirTextoCota(strTexto, caja, motor);
  }
  dAnchoTexto = caja[0], dAltoTexto = caja[1];

  const double U = 2 * dHuecoTexto, V = 2 * dTamanoExtremo + U;
  bExtremosFuera = bTextoFuera = 0;
  // With terminators of 2, a gap of 1 and a text 10 wide, U is 2 and V is 6. A measure of 20
  // exceeds 16 and all stays inside; 14 sends only the terminators out; 8 sends only the text out;
  // 5 sends out both.
  if (!Mayor(dMedida, dAnchoTexto + V)) {
    if (Mayor(dMedida, dAnchoTexto + U)) {
      bExtremosFuera = 1;
    } else {
      bTextoFuera = 1;
      bExtremosFuera = !Mayor(dMedida, V);
    }
  }
  // Needs the measure, the text width and both flags already decided. The second call swaps the
  // feet, so each half of the line starts at its own foot and runs towards the other.
  CalcularExtremo(nExtremo1, P3, P4, kAla1Extremo1, kAla2Extremo1, kLineaCota1Exterior, kLineaCota1Interior);
  CalcularExtremo(nExtremo2, P4, P3, kAla1Extremo2, kAla2Extremo2, kLineaCota2Exterior, kLineaCota2Interior);
  if (!bSuprimirTexto) ColocarTextoCota();
}

void CEstiloAcotacion::CalcularExtremo(int tipo, const PuntoMundo& T, const PuntoMundo& O, int ala1, int ala2,
                                       int inicioLinea, int finLinea) {
  const PuntoMundo d = Direccion(T, O);
  const double s = dTamanoExtremo;
  aPuntos[inicioLinea] = T;
  const bool mitad = bTextoFuera || bSuprimirTexto;
  // With the text outside or suppressed both halves meet in the middle. Otherwise they stop short
  // of it: a measure of 20, a text of 10 and a gap of 1 give halves of 4 and an opening of 12.
  aPuntos[finLinea] = Mas(T, d, mitad ? dMedida / 2 : (dMedida - dAnchoTexto - 2 * dHuecoTexto) / 2);
  aPuntos[inicioLinea].w = aPuntos[finLinea].w = 1;
  switch (tipo) {
    case cad::kExtremoFlecha:
    case cad::kExtremoFlechaAbierta: {
      // The direction from the tip to the arrow's base. Outside terminators reverse it, so the
      // wings fall beyond the foot while the tip stays on it.
      const PuntoMundo e = bExtremosFuera ? PuntoMundo{-d.x, -d.y, -d.z, 1} : d;
      const double phi = std::atan2(e.y, e.x);
      // The limits apply before the tangent is taken. If they admit 60 degrees, a size of 3 gives
      // a half width of 3 * tan(30), about 1.73.
      const double apertura = std::clamp(dAnguloExtremo, cad::kAnguloExtremoMinimo, cad::kAnguloExtremoMaximo);
      const double mediaAnchura = std::tan(apertura / 2) * s;
      const PuntoMundo base = Mas(T, e, s), normal{-std::sin(phi), std::cos(phi), 0, 1};
      aPuntos[ala1] = {base.x + mediaAnchura * normal.x, base.y + mediaAnchura * normal.y, 0, 1};
      aPuntos[ala2] = {base.x - mediaAnchura * normal.x, base.y - mediaAnchura * normal.y, 0, 1};
      // Outside, the line begins beyond the arrow's base and runs back through the foot. Inside, a
      // filled arrow starts the line at its base so that the stroke does not cover the point,
      // while an open one keeps the line up to the tip.
      if (bExtremosFuera) aPuntos[inicioLinea] = Mas(T, e, kColaExtremoFuera * s);
      else if (tipo == cad::kExtremoFlecha) aPuntos[inicioLinea] = Mas(T, d, s);
      break;
    }
    case cad::kExtremoOblicuo: {
      // The stroke is the diagonal of a square of side s, turned 45 degrees from the dimension
      // line. For s = 2 on a horizontal line its ends lie 1 across and 1 up or down from the foot.
      // The reversed direction at the other foot only swaps the ends, so both strokes slope alike.
      const double r = s / 2 * std::sqrt(2.0), psi = std::atan2(d.y, d.x) + kCuartoPi;
      aPuntos[ala1] = {T.x + r * std::cos(psi), T.y + r * std::sin(psi), 0, 1};
      aPuntos[ala2] = {T.x - r * std::cos(psi), T.y - r * std::sin(psi), 0, 1};
      break;
    }
    case cad::kExtremoCirculo:
      // The wings are the two ends of a diameter along the dimension line, and the flag for
      // outside terminators changes nothing here.
      aPuntos[ala1] = Mas(T, d, dRadioCirculo);
      aPuntos[ala2] = Mas(T, d, -dRadioCirculo);
      break;
    // The wings keep their earlier contents, so code that reads them must check the type first.
    default: break;
  }
}

void CEstiloAcotacion::ColocarTextoCota() {
  using namespace cad;
  PuntoMundo S = aPuntos[kPie1], E = aPuntos[kPie2];
  // Orders the feet from left to right, or upwards on a vertical line, so the text never reads
  // upside down. Feet at (10,0) and (0,0) are swapped and give an angle of 0, not 180 degrees.
  if (Mayor(S.x, E.x) || (Igual(S.x, E.x) && Mayor(S.y, E.y))) std::swap(S, E);
  const double g = dHuecoTexto, W = dAnchoTexto, H = dAltoTexto;
  PuntoMundo C = Medio(S, E);
  if (bTextoFuera) {
    const bool flecha2 = nExtremo2 == kExtremoFlecha || nExtremo2 == kExtremoFlechaAbierta;
    const double hueco = bExtremosFuera && flecha2 ? g + kColaExtremoFuera * dTamanoExtremo : g;
    // Half the width is added because C is the centre of the text; its near edge ends up exactly
    // the clearance beyond E.
    C = Mas(E, Direccion(S, E), W / 2 + hueco);
  }
  const double a = std::atan2(E.y - S.y, E.x - S.x);
  dAnguloTexto = a;
  const PuntoMundo arriba{-std::sin(a), std::cos(a), 0, 1}, largo{std::cos(a), std::sin(a), 0, 1};
  // The box is centred on the dimension line and the anchor is the middle of its top edge. A 10 by
  // 2 text centred on (5,0) at angle 0 is anchored at (5,1) and runs from (0,1) to (10,-1).
  PuntoMundo ancla = Mas(C, arriba, H / 2), abajo = Mas(C, arriba, -H / 2);
  ancla.z = abajo.z = 0;
  aPuntos[kPuntoAnclaTexto] = ancla;
  aPuntos[kCajaSupIzq] = Mas(ancla, largo, -W / 2);
  aPuntos[kCajaSupDer] = Mas(ancla, largo, W / 2);
  aPuntos[kCajaInfDer] = Mas(abajo, largo, W / 2);
  aPuntos[kCajaInfIzq] = Mas(abajo, largo, -W / 2);
}

void CEstiloAcotacion::MedirTextoCota(const CString& texto, double caja[2], CDatosGraficos* motor) {
  const bool mayusculas = nFlagsEA & cad::kEAFlagAlturaMayusculas;
  // Measured at a fixed height and then scaled by proportion, so the result does not change with
  // the zoom. A width of twice the measuring height becomes twice the text height, before the
  // factor, which widens the text but leaves its height alone.
  const CSize s = MedidaTexto(motor, FuenteTexto(mayusculas ? cad::kAlturaMedida : -cad::kAlturaMedida, 0), texto, false);
  const double factor = mayusculas ? FactorAltura(motor) : 1;
  caja[0] = s.cx * dAlturaTexto / cad::kAlturaMedida * factor;
  caja[1] = s.cy * dAlturaTexto / cad::kAlturaMedida;
}

double CEstiloAcotacion::FactorAltura(CDatosGraficos* motor) const {
  return motor ? motor->DameFactorAlturaFuente(lfFuente) : cad::kFactorAlturaFuentePorDefecto;
}

LOGFONT CEstiloAcotacion::FuenteTexto(LONG altura, double angulo) const {
  LOGFONT fuente = lfFuente;
  // In GDI a positive height asks for the cell height and a negative one for the character height
  // without internal leading; callers choose by the sign. The change is made on a copy, so the
  // style's own font keeps its values.
  fuente.lfHeight = altura;
  // Tenths of a degree, truncated towards zero.
  fuente.lfEscapement = fuente.lfOrientation = LONG(angulo * 180 / std::numbers::pi * 10);
  return fuente;
}

LONG CEstiloAcotacion::AlturaPixeles(const CDatosGraficos* motor, double factor) const {
  const double escala = motor ? motor->m_escala : 0;
  const bool mayusculas = nFlagsEA & cad::kEAFlagAlturaMayusculas;
  // Without an engine the scale is 0 and so is the height, which MedirTextoPuntero then takes for
  // a small text. A scale of 4 and a text height of 2.5 give -10, the first size that is not
  // small.
  return LONG(cad::Redondea(escala * (mayusculas ? factor * dAlturaTexto : -dAlturaTexto)));
}

// ---- leader -------------------------------------------------------------------------------------

void CEstiloAcotacion::CalcularPuntero(const PuntoMundo& A, const PuntoMundo& B, const CString& textoForzado,
                                       CDatosGraficos* motor) {
  using namespace cad;
  dRadioCirculo = dTamanoExtremo * kFactorRadioCirculo;
  dHuecoTexto = dAlturaTexto * kFactorHuecoTexto;
  aPuntos[kPuntoFlecha] = A;
  // The landing starts with no length. Only ColocarTextoPuntero moves its end, so a leader with
  // suppressed text keeps it at B.
  aPuntos[kPuntoTexto] = aPuntos[kFinApoyo] = B;
  aPuntos[kPuntoFlecha].w = aPuntos[kPuntoTexto].w = aPuntos[kFinApoyo].w = 1;
  dMedida = std::hypot(B.x - A.x, B.y - A.y);
  // CalcularExtremo reads both flags, and an earlier linear dimension may have left them set. A
  // leader keeps its terminator and its text in their normal places.
  bExtremosFuera = bTextoFuera = 0;
  dAnguloTexto = 0;
  strTexto.Empty();
  double caja[2] = {0, 0};
  if (!bSuprimirTexto) {
    // A forced text replaces the whole string, suffix included.
    strTexto = textoForzado.IsEmpty() ? TextoValor(dMedida) + strSufijo : textoForzado;
    MedirTextoPuntero(strTexto, caja, motor);
  }
  dAnchoTexto = caja[0], dAltoTexto = caja[1];
  // Runs after the measuring because it reads the text width. The last index receives an inner end
  // that SegmentosVisibles does not list for a leader.
  CalcularExtremo(nExtremo1, A, B, kAla1Extremo1, kAla2Extremo1, kInicioLineaPuntero, kLineaCota1Interior);
  if (!bSuprimirTexto) ColocarTextoPuntero();
}

void CEstiloAcotacion::ColocarTextoPuntero() {
  using namespace cad;
  const PuntoMundo& A = aPuntos[kPuntoFlecha];
  const PuntoMundo& B = aPuntos[kPuntoTexto];
  const double theta = std::atan2(B.y - A.y, B.x - A.x), g = dHuecoTexto;
  double izquierda, derecha;
  // A leader going right or vertical puts its text to the right of B, any other to the left; the
  // tolerance keeps a vertical one from flipping through rounding. With B at x = 10 heading right,
  // a gap of 1 and a width of 8, the text spans 11 to 19 and the landing ends at 19.
  if (theta >= -kMedioPi - cad::kTolerancia && theta <= kMedioPi + cad::kTolerancia) {
    izquierda = B.x + g;
    derecha = izquierda + dAnchoTexto;
    aPuntos[kFinApoyo] = {derecha, B.y, B.z, 1};
  } else {
    derecha = B.x - g;
    izquierda = derecha - dAnchoTexto;
    aPuntos[kFinApoyo] = {izquierda, B.y, B.z, 1};
  }
  const double abajo = B.y + kElevacionTextoPuntero * g, arriba = abajo + dAltoTexto;
  aPuntos[kCajaSupIzq] = {izquierda, arriba, 0, 1};
  aPuntos[kCajaSupDer] = {derecha, arriba, 0, 1};
  aPuntos[kCajaInfDer] = {derecha, abajo, 0, 1};
  aPuntos[kCajaInfIzq] = {izquierda, abajo, 0, 1};
  aPuntos[kPuntoAnclaTexto] = {(izquierda + derecha) / 2, arriba, 0, 1};
}

void CEstiloAcotacion::MedirTextoPuntero(const CString& texto, double caja[2], CDatosGraficos* motor) {
  const bool mayusculas = nFlagsEA & cad::kEAFlagAlturaMayusculas;
  const double factor = mayusculas ? FactorAltura(motor) : 1;
  LONG altura = AlturaPixeles(motor, factor);
  const bool pequena = std::labs(altura) < kAlturaMedidaPantalla;
  // Glyph widths are rounded to whole pixels, which distorts proportions at tiny sizes, so a small
  // text is measured large and scaled down below.
  if (pequena) altura = mayusculas ? LONG(factor * cad::kAlturaMedida) : -cad::kAlturaMedida;
  const CSize r = MedidaTexto(motor, FuenteTexto(altura, 0), texto + " ", true);
  if (pequena) {
    caja[0] = r.cx * dAlturaTexto / cad::kAlturaMedida * factor * kEnsanchePuntero;
    caja[1] = r.cy * dAlturaTexto / cad::kAlturaMedida;
    return;
  }
  // With no engine the height was 0 and the branch above has already returned. Here the text was
  // measured at its size on screen, and the inverse scale brings it back to drawing units.
  const double pixel = motor ? motor->m_escalaInversa : 0;
  caja[0] = r.cx * pixel;
  caja[1] = r.cy * pixel;
}

CString CEstiloAcotacion::TextoValor(double valor) const {
  // The user's separators are part of the answer.
  static Memoria<CString> textos;
  // The clamped count goes into the key and the conversion alike, so -1 and 0 decimals share one
  // entry.
  const int decimales = std::clamp(nDecimales, 0, cad::kDecimalesCotaMaximos);
  std::string llave;
  AnadeALlave(llave, valor);
  AnadeALlave(llave, decimales);
  for (const CString& separador : {nuGetSDecimal(), nuGetSThousand(), nuGetSNegativeSign()}) AnadeALlave(llave, separador);
  return textos.Dame(llave, [&] { return nuConvertFltToIntlStr(valor, decimales, cad::kFormatoTextoCota); });
}

// ---- extents ------------------------------------------------------------------------------------

bool CEstiloAcotacion::CalcularExtensionCota(double ext[4]) const {
  using namespace cad;
  Caja caja;
  for (int i : {kPuntoMedido1, kPuntoMedido2, kPie1, kPie2, kFinReferencia1, kFinReferencia2, kLineaCota1Exterior,
                kLineaCota2Interior})
    caja.Anade(aPuntos[i]);
  if (!bSuprimirLineaCota1) caja.Anade(aPuntos[kLineaCota1Interior]);
  if (!bSuprimirLineaCota2) caja.Anade(aPuntos[kLineaCota2Exterior]);
  // All four corners are needed because the text may be turned, and then no two of them give the
  // extremes.
  if (!bSuprimirTexto)
    for (int i = kCajaSupIzq; i <= kCajaInfIzq; ++i) caja.Anade(aPuntos[i]);
  if (nExtremo1 != kExtremoNinguno) caja.Anade(aPuntos[kAla1Extremo1]), caja.Anade(aPuntos[kAla2Extremo1]);
  if (nExtremo2 != kExtremoNinguno) caja.Anade(aPuntos[kAla1Extremo2]), caja.Anade(aPuntos[kAla2Extremo2]);
  std::copy(caja.e, caja.e + 4, ext);
  return true;
}

bool CEstiloAcotacion::CalcularExtensionPuntero(double ext[4]) const {
  using namespace cad;
  Caja caja;
  caja.Anade(aPuntos[kPuntoFlecha]);
  caja.Anade(aPuntos[kPuntoTexto]);
  if (!bSuprimirLineaCota2) caja.Anade(aPuntos[kFinApoyo]);
  if (nExtremo1 != kExtremoNinguno) caja.Anade(aPuntos[kAla1Extremo1]), caja.Anade(aPuntos[kAla2Extremo1]);
  if (!bSuprimirTexto) {
    // Leader text is horizontal, so two opposite corners describe its box. An 8 by 2 text grows by
    // 0.8 on the left and right and by 0.2 above and below.
    const double mx = kMargenCajaPuntero * dAnchoTexto, my = kMargenCajaPuntero * dAltoTexto;
    const double texto[4] = {aPuntos[kCajaSupIzq].x - mx, aPuntos[kCajaSupIzq].y + my, aPuntos[kCajaInfDer].x + mx,
                             aPuntos[kCajaInfDer].y - my};
    // The union writes to the array directly, past the empty flag. That works because the two
    // points added above have already replaced the zeros.
    UnionExtensiones(caja.e, texto);
  }
  std::copy(caja.e, caja.e + 4, ext);
  return true;
}

// ---- hit tests ----------------------------------------------------------------------------------

std::vector<std::pair<int, int>> CEstiloAcotacion::SegmentosVisibles(bool puntero) const {
  using namespace cad;
  // Pairs of indices into aPuntos, shared by the point, crossing and containment tests so that all
  // three skip the same suppressed lines. A leader borrows the two dimension line flags, the first
  // for its line and the second for its landing.
  std::vector<std::pair<int, int>> segmentos;
  if (puntero) {
    if (!bSuprimirLineaCota1) segmentos.push_back({kInicioLineaPuntero, kPuntoTexto});
    if (!bSuprimirLineaCota2) segmentos.push_back({kPuntoTexto, kFinApoyo});
    return segmentos;
  }
  if (!bSuprimirReferencia1) segmentos.push_back({kInicioReferencia1, kFinReferencia1});
  if (!bSuprimirReferencia2) segmentos.push_back({kInicioReferencia2, kFinReferencia2});
  if (!bSuprimirLineaCota1) segmentos.push_back({kLineaCota1Exterior, kLineaCota1Interior});
  if (!bSuprimirLineaCota2) segmentos.push_back({kLineaCota2Exterior, kLineaCota2Interior});
  return segmentos;
}

std::vector<CEstiloAcotacion::Extremo> CEstiloAcotacion::Extremos(bool puntero) const {
  using namespace cad;
  // A terminator of type none is listed too, so whoever walks the list has to handle it.
  std::vector<Extremo> extremos{{nExtremo1, puntero ? kPuntoFlecha : kPie1, kAla1Extremo1, kAla2Extremo1}};
  if (!puntero) extremos.push_back({nExtremo2, kPie2, kAla1Extremo2, kAla2Extremo2});
  return extremos;
}

bool CEstiloAcotacion::PuntoSobreExtremo(const Extremo& x, const PuntoMundo& p, double t) const {
  const PuntoMundo& punta = aPuntos[x.punta];
  const PuntoMundo& ala1 = aPuntos[x.ala1];
  const PuntoMundo& ala2 = aPuntos[x.ala2];
  switch (x.tipo) {
    case cad::kExtremoFlecha: {
      const PuntoMundo triangulo[3] = {punta, ala1, ala2};
      return cad::PuntoSobrePolilinea(p, triangulo, 3, true, true, t);
    }
    case cad::kExtremoFlechaAbierta:
      // An open arrow has no base, so only its two sides count.
      return cad::PuntoEnBandaSegmento(p, t, punta, ala1) || cad::PuntoEnBandaSegmento(p, t, punta, ala2);
    case cad::kExtremoOblicuo:
    case cad::kExtremoCirculo: return cad::PuntoEnBandaSegmento(p, t, ala1, ala2);
    default: return false;
  }
}

bool CEstiloAcotacion::ContienePunto(const PuntoMundo& p, double t, bool puntero) const {
  for (const auto& [a, b] : SegmentosVisibles(puntero))
    if (cad::PuntoEnBandaSegmento(p, t, aPuntos[a], aPuntos[b])) return true;
  for (const Extremo& x : Extremos(puntero))
    if (PuntoSobreExtremo(x, p, t)) return true;
  // Passes the address of the first corner, so the four corner indices must stay consecutive and
  // in order around the box.
  return !bSuprimirTexto && cad::PuntoSobrePolilinea(p, &aPuntos[cad::kCajaSupIzq], 4, true, true, t);
}

bool CEstiloAcotacion::ContienePuntoCota(const PuntoMundo& p, double t) const { return ContienePunto(p, t, false); }
bool CEstiloAcotacion::ContienePuntoPuntero(const PuntoMundo& p, double t) const { return ContienePunto(p, t, true); }

bool CEstiloAcotacion::CortaPoligono(const double* puntos, int n, bool puntero) const {
  // Fewer than two points make no edge. Geometry lying wholly inside the polygon also gives false,
  // a case DentroDePoligono settles.
  if (n < 2) return false;
  const std::vector<PuntoMundo> poligono = Poligono(puntos, n);
  for (const auto& [a, b] : SegmentosVisibles(puntero))
    if (CortaSegmento(poligono, aPuntos[a], aPuntos[b])) return true;
  for (const Extremo& x : Extremos(puntero)) {
    const PuntoMundo& punta = aPuntos[x.punta];
    const PuntoMundo& ala1 = aPuntos[x.ala1];
    const PuntoMundo& ala2 = aPuntos[x.ala2];
    switch (x.tipo) {
      case cad::kExtremoFlecha:
        if (CortaSegmento(poligono, punta, ala1) || CortaSegmento(poligono, ala1, ala2) ||
            CortaSegmento(poligono, ala2, punta))
          return true;
        break;
      case cad::kExtremoFlechaAbierta:
        if (CortaSegmento(poligono, punta, ala1) || CortaSegmento(poligono, punta, ala2)) return true;
        break;
      case cad::kExtremoOblicuo:
      case cad::kExtremoCirculo:
        if (CortaSegmento(poligono, ala1, ala2)) return true;
        break;
      default: break;
    }
  }
  if (bSuprimirTexto) return false;
  for (int i = 0; i < 4; ++i)
    if (CortaSegmento(poligono, aPuntos[cad::kCajaSupIzq + i], aPuntos[cad::kCajaSupIzq + (i + 1) % 4])) return true;
  return false;
}

bool CEstiloAcotacion::CortaPoligonoCota(const double* poligono, int n) const { return CortaPoligono(poligono, n, false); }
bool CEstiloAcotacion::CortaPoligonoPuntero(const double* poligono, int n) const { return CortaPoligono(poligono, n, true); }

bool CEstiloAcotacion::DentroDePoligono(const double* puntos, int n, bool puntero) const {
  // Crossings are ruled out first because in a concave polygon a segment can have both ends inside
  // and still leave it in between. Once nothing crosses, testing the ends is enough.
  if (n < 3 || CortaPoligono(puntos, n, puntero)) return false;
  const std::vector<PuntoMundo> poligono = Poligono(puntos, n);
  auto dentro = [&](int i) { return cad::PuntoEnPoligono(aPuntos[i], poligono.data(), n); };
  for (const auto& [a, b] : SegmentosVisibles(puntero))
    if (!dentro(a) || !dentro(b)) return false;
  // The tip needs no test of its own: the strokes joining it to the wings were already found not
  // to cross the polygon. Type none is skipped because its wings were not computed.
  for (const Extremo& x : Extremos(puntero))
    if (x.tipo != cad::kExtremoNinguno && (!dentro(x.ala1) || !dentro(x.ala2))) return false;
  if (!bSuprimirTexto)
    for (int i = cad::kCajaSupIzq; i <= cad::kCajaInfIzq; ++i)
      if (!dentro(i)) return false;
  return true;
}

bool CEstiloAcotacion::DentroDePoligonoCota(const double* poligono, int n) const {
  return DentroDePoligono(poligono, n, false);
}
bool CEstiloAcotacion::DentroDePoligonoPuntero(const double* poligono, int n) const {
  return DentroDePoligono(poligono, n, true);
}
