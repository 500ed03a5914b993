// The chart's recalculation: the layout (origin, margins, axes, scales) and the rebuild of its
// display list from the properties and the series.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Entities/Grafica.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kFactorMargen = 0.05;     // of the frame's smaller side
constexpr double kFactorSimbolo = 0.004;   // of the frame's height, times the point size
constexpr double kFactorHueco = 0.008;     // of the frame's height
constexpr double kFactorTituloEjeX = 1.1;  // room below the plot for the X-axis title
// In drawing units, unlike the factors above, so it does not grow with the frame.
constexpr double kRetranqueoEscala = 0.1;  // the largest values are drawn this far inside the plot
constexpr int kFormatoEtiqueta = 2;        // the user's decimal separator

}  // namespace

// ---- scales -------------------------------------------------------------------------------------

double PasoDivisiones(double valor, int maximoDivisiones) {
  // A maximum below 1 counts as 1, which also avoids a division by zero.
  const double d = std::fabs(valor) / std::max(1, maximoDivisiones);
  if (!std::isfinite(d)) return 0;  // no power of ten reaches it
  // Finds the power of ten just below the raw step, then rounds up to a multiple of it. For 137
  // and 10 divisions d is 13.7, k ends at 2, g is 10 and the step is 20. As k starts at 1, g is
  // never under 1: a value of 3 with 10 divisions gives a step of 1, not 0.3.
  int k = 1;
  while (d >= std::pow(10.0, k)) ++k;
  const double g = std::pow(10.0, k - 1);
  return std::ceil(d / g) * g;
}

double ValorAPosicion(double origen, double fin, double valor, double extremo, int tipoEscala, double parametro) {
  if (std::fabs(extremo) <= cad::kTolerancia && std::fabs(valor - extremo) <= cad::kTolerancia) return origen;
  auto f = [&](double x) {
    switch (tipoEscala) {
      case kEscalaExponencial: return std::pow(x, parametro);
      case kEscalaLogaritmica: return x <= cad::kTolerancia ? 0.0 : std::log(x) / std::log(parametro);
      default: return x;
    }
  };
  const double denominador = f(extremo);
  // A scale without extent (extreme 0, log of 1) leaves every value at the origin.
  if (denominador == 0 || !std::isfinite(denominador)) return origen;
  // The value takes its share of the way from origin to end, both measured through f. With origin
  // 0, end 100 and extreme 10, a value of 5 lands at 50 on a linear scale and at 25 on an
  // exponential one with parameter 2. A negative value over a negative extreme gives a positive
  // share, so the linear scale also serves the negative side.
  return origen + (fin - origen) * f(valor) / denominador;
}

double CGrafica::CoordenadaX(double valor) const {
  // Layouts 1, 2 and 5 have no positive X. In 4, 6 and 8 X runs both ways from a centred origin,
  // and the extreme of larger size sets one scale for both signs, so a unit is equally long on
  // each side. From -20 to 10, with the origin at 50 and the left end at 0, the value 10 lands at
  // 50 + (0 - 50) * 10 / -20 = 75.
  const bool negativa = DisposicionEn(m_disposicion, {1, 2, 5}) ||
                        (DisposicionEn(m_disposicion, {4, 6, 8}) && std::fabs(m_minimo[0]) > std::fabs(m_maximo[0]));
  return negativa ? ValorAPosicion(m_origen.x, m_finEscalaXMin, valor, m_minimo[0], m_tipoEje[0], m_parametroEje[0])
                  : ValorAPosicion(m_origen.x, m_finEscalaXMax, valor, m_maximo[0], m_tipoEje[0], m_parametroEje[0]);
}

double CGrafica::CoordenadaY(double valor) const {
  // The same choice for Y: 2, 3 and 6 hang from an origin at the top, while 5, 7 and 8 have it at
  // mid height.
  const bool negativa = DisposicionEn(m_disposicion, {2, 3, 6}) ||
                        (DisposicionEn(m_disposicion, {5, 7, 8}) && std::fabs(m_minimo[1]) > std::fabs(m_maximo[1]));
  return negativa ? ValorAPosicion(m_origen.y, m_finEscalaYMin, valor, m_minimo[1], m_tipoEje[1], m_parametroEje[1])
                  : ValorAPosicion(m_origen.y, m_finEscalaYMax, valor, m_maximo[1], m_tipoEje[1], m_parametroEje[1]);
}

cad::PuntoMundo CGrafica::PosicionPunto(const CGraficaSeriePunto& punto, int indice) const {
  cad::PuntoMundo p{CoordenadaX(punto.x), CoordenadaY(punto.y), 0, 1};
  if (m_tiposValores == kValoresXY) return p;
  // The index counts from 0. With the origin at 10 and a band of 20, index 0 lands at 20 and index
  // 2 at 60, the middles of their bands.
  auto centroBanda = [&](double origen) { return origen + (indice + 1) * m_banda - m_banda / 2; };
  // Layout 0 can have categories on either axis, so the setting decides. Bands are counted from
  // the origin, which is at the left edge in layouts 0 and 7 and at the bottom edge in 0 and 4.
  const bool categoriasEnX = (m_disposicion == 0 && m_ejeCategorias == kEjeX) || m_disposicion == 7;
  const bool categoriasEnY = (m_disposicion == 0 && m_ejeCategorias != kEjeX) || m_disposicion == 4;
  if (categoriasEnX) p.x = centroBanda(m_origen.x);
  if (categoriasEnY) p.y = centroBanda(m_origen.y);
  return p;
}

CString CGrafica::TextoValor(int eje, double valor) const { return cad::TextoNumero(valor, m_decimales[eje], kFormatoEtiqueta); }

double CGrafica::AnchoTexto(const CTexto& texto) { return texto.m_extension[2] - texto.m_extension[0]; }

// Extents run left, top, right, bottom like the frame rectangle, so top minus bottom is the
// positive height.
double CGrafica::AltoTexto(const CTexto& texto) { return texto.m_extension[1] - texto.m_extension[3]; }

// ---- the rebuild --------------------------------------------------------------------------------

int CGrafica::Recalcular() {
  m_listaDibujo.Clear();
  const bool hayPuntos = std::any_of(m_series.begin(), m_series.end(), [](const auto& s) { return !s->puntos.empty(); });
  // The order matters: the margins depend on the layout code, the origin on the margins, and the
  // axis ends on the origin.
  ElegirDisposicion(hayPuntos);
  const double alto = m_rectangulo[1] - m_rectangulo[3];
  m_tamanoSimbolo = alto * kFactorSimbolo * m_tamanoPuntos;
  m_hueco = alto * kFactorHueco;
  CalcularMargenes();
  CalcularOrigen();
  CalcularEjes();
  m_banda = m_ranura = 0;
  if (hayPuntos) {
    // Without categories or series there are no bands: nothing is placed by band.
    if (m_tiposValores == kValoresCategorias && !m_categorias.empty()) {
      const double largo = m_ejeCategorias == kEjeX ? R() - L() : T() - B();
      m_banda = largo / double(m_categorias.size());
      // Having points implies at least one series, so this cannot divide by zero. A plot 120 long
      // with 4 categories and 2 series has bands of 30 and slots of 15.
      m_ranura = m_banda / double(m_series.size());
    }
    CalcularFinesEscala();
  }
  AnadirMarco();
  // A chart without points still shows its frame and any visible titles.
  if (hayPuntos) {
    AnadirEjeX();
    AnadirEjeY();
    AnadirLineasEjes();
    AnadirLeyenda();
    AnadirSeries();
  }
  if (std::any_of(std::begin(m_mostrarTitulo), std::end(m_mostrarTitulo), [](int m) { return m != 0; }))
    AnadirTitulos();
  m_recalcular = 0;
  return 1;
}

void CGrafica::ElegirDisposicion(bool hayPuntos) {
  m_disposicion = 0;
  if (!hayPuntos) return;
  // These are smallest X, smallest Y, largest X and largest Y, in that order.
  const double a = m_minimo[0], b = m_minimo[1], c = m_maximo[0], d = m_maximo[1];
  auto noNegativo = [](double v) { return v >= -cad::kTolerancia; };
  auto noPositivo = [](double v) { return v <= cad::kTolerancia; };
  auto negativo = [](double v) { return v < -cad::kTolerancia; };
  auto positivo = [](double v) { return v > cad::kTolerancia; };
  auto cero = [](double v) { return std::fabs(v) <= cad::kTolerancia; };
  // An X range that is all zero passes both the not-negative and the not-positive test. Excluding
  // it from 2 and 5 keeps the origin on the left: X 0..0 with Y -5..-1 goes to layout 3, and with
  // Y -5..5 to layout 7.
  const bool xNula = cero(a) && cero(c);
  // The first match wins, and the ranges overlap at zero, so the order of the tests is part of the
  // rule. X 0..5 with Y -3..4 fails every test up to 6 and takes layout 7.
  if (noNegativo(a) && noNegativo(b)) m_disposicion = 0;
  else if (noPositivo(c) && noNegativo(b)) m_disposicion = 1;
  else if (noPositivo(c) && noPositivo(d) && !xNula) m_disposicion = 2;
  else if (noNegativo(a) && noPositivo(d)) m_disposicion = 3;
  else if (negativo(a) && noNegativo(b) && positivo(c)) m_disposicion = 4;
  else if (noPositivo(c) && negativo(b) && positivo(d) && m_tiposValores == kValoresXY && !xNula) m_disposicion = 5;
  else if (negativo(a) && noPositivo(d) && positivo(c)) m_disposicion = 6;
  else if (noNegativo(a) && negativo(b) && positivo(d)) m_disposicion = 7;
  else m_disposicion = 8;
}

void CGrafica::CalcularMargenes() {
  const double ancho = m_rectangulo[2] - m_rectangulo[0], alto = m_rectangulo[1] - m_rectangulo[3];
  std::fill(std::begin(m_margenes), std::end(m_margenes), kFactorMargen * std::min(ancho, alto));
  // Title room is added with +=, so what the previous layout left must be cleared first.
  m_espacios = {};
  double& izquierdo = m_margenes[0];
  double& superior = m_margenes[1];
  double& derecho = m_margenes[2];
  double& inferior = m_margenes[3];
  const int d = m_disposicion;
  auto categoriaMasLarga = [&] {
    CString larga;
    // Longest means most characters, not widest when drawn; the first one wins a tie.
    for (const CString& c : m_categorias)
      if (c.GetLength() > larga.GetLength()) larga = c;
    return larga;
  };
  auto muestra = [&](double angulo, const CString& texto) {
    // The label text member itself serves as the gauge, so its angle and text are overwritten by
    // each sample.
    m_textoEtiquetas.AsignarAngulo(&angulo);
    m_textoEtiquetas.m_texto = texto;
    m_textoEtiquetas.ActualizarExtension();
  };

  const bool categoriasEnX = m_tiposValores == kValoresCategorias && m_ejeCategorias == kEjeX;
  const bool categoriasEnY = m_tiposValores == kValoresCategorias && m_ejeCategorias != kEjeX;
  const double muestraX = DisposicionEn(d, {0, 3, 4, 6}) ? m_maximo[0] : DisposicionEn(d, {1, 2}) ? m_minimo[0] : 0;
  // X labels are measured turned a quarter, so the length of the text counts as height and widens
  // the top or bottom margin.
  muestra(kPi / 2, categoriasEnX ? categoriaMasLarga() : TextoValor(0, muestraX));
  // Has to be read before the Y sample below reuses the same text member.
  const double espacioX = AltoTexto(m_textoEtiquetas) + m_hueco;
  if (DisposicionEn(d, {2, 3, 6})) {
    m_espacios.etiquetasXArriba = espacioX;
    superior += espacioX;
  } else if (d != 5) {
    m_espacios.etiquetasXAbajo = espacioX;
    inferior += espacioX;
  }

  // Where no Y is positive the smallest value is the sample, as -120 needs more room than -5.
  const double muestraY = DisposicionEn(d, {2, 3, 6}) ? m_minimo[1] : m_maximo[1];
  muestra(0, categoriasEnY ? categoriaMasLarga() : TextoValor(1, muestraY));
  const double espacioY = AnchoTexto(m_textoEtiquetas) + m_hueco;
  // In layouts 4, 6 and 8 the Y axis stands in the middle of the plot, so its labels take no side
  // margin.
  if (DisposicionEn(d, {0, 3, 7})) {
    m_espacios.etiquetasYIzq = espacioY;
    izquierdo += espacioY;
  } else if (DisposicionEn(d, {1, 2, 5})) {
    m_espacios.etiquetasYDer = espacioY;
    derecho += espacioY;
  }

  // With the X axis along the top, its title goes above the plot and the chart's title moves
  // below.
  const bool tituloAbajo = DisposicionEn(d, {2, 3, 6});
  // Measured as they will stand but at the drawing origin: a size taken where the last layout put
  // them differs in its last bits, and a reloaded chart would not lay out as it was stored.
  for (int cual = kTituloGrafica; cual <= kTituloEjeY; ++cual)
    if (m_mostrarTitulo[cual]) ColocarTitulo(cual, 0, 0);
  if (m_mostrarTitulo[kTituloGrafica])
    (tituloAbajo ? m_espacios.tituloAbajo : m_espacios.tituloArriba) += AltoTexto(m_textoTitulo);
  if (m_mostrarTitulo[kTituloEjeX]) {
    if (tituloAbajo) m_espacios.tituloArriba += AltoTexto(m_textoTituloEjeX);
    else m_espacios.tituloAbajo += kFactorTituloEjeX * AltoTexto(m_textoTituloEjeX);
  }
  superior += m_espacios.tituloArriba;
  inferior += m_espacios.tituloAbajo;
  // The Y-axis title goes right when the origin is on the right edge, and left otherwise, also for
  // a centred axis.
  if (m_mostrarTitulo[kTituloEjeY])
    (DisposicionEn(d, {1, 2, 5}) ? m_espacios.tituloEjeYDer : m_espacios.tituloEjeYIzq) = AnchoTexto(m_textoTituloEjeY);
  derecho += m_espacios.tituloEjeYDer;
  izquierdo += m_espacios.tituloEjeYIzq;

  if (!m_mostrarLeyenda) return;
  // At most one of the four spaces is filled, and a position outside the list reserves no room.
  switch (m_posicionLeyenda) {
    case kLeyendaArriba: m_espacios.leyendaArriba = AltoLeyendaHorizontal(); break;
    case kLeyendaAbajo: m_espacios.leyendaAbajo = AltoLeyendaHorizontal(); break;
    case kLeyendaIzquierda: m_espacios.leyendaIzq = AnchoLeyendaVertical(); break;
    case kLeyendaDerecha: m_espacios.leyendaDer = AnchoLeyendaVertical(); break;
    default: break;
  }
  izquierdo += m_espacios.leyendaIzq;
  superior += m_espacios.leyendaArriba;
  derecho += m_espacios.leyendaDer;
  inferior += m_espacios.leyendaAbajo;
}

void CGrafica::CalcularOrigen() {
  const double centroX = (L() + R()) / 2, centroY = (B() + T()) / 2;
  struct Origen {
    double x, y;
  };
  // Indexed by the layout code, so the order of the entries must match the codes. With L 20, T 90,
  // R 190 and B 15, layout 0 starts at (20, 15), layout 4 at (105, 15) and layout 7 at (20, 52.5).
  const Origen origenes[9] = {{L(), B()}, {R(), B()},       {R(), T()},       {L(), T()},      {centroX, B()},
                              {R(), centroY}, {centroX, T()}, {L(), centroY}, {centroX, centroY}};
  m_origen = {origenes[m_disposicion].x, origenes[m_disposicion].y, 0, 1};
}

void CGrafica::CalcularEjes() {
  // The four arms meet at the origin. An arm towards an edge the origin already lies on has no
  // length, as the X- and Y- arms in layout 0.
  m_finXMas = {R(), m_origen.y, 0, 1};
  m_finXMenos = {L(), m_origen.y, 0, 1};
  m_finYMas = {m_origen.x, T(), 0, 1};
  m_finYMenos = {m_origen.x, B(), 0, 1};
}

void CGrafica::CalcularFinesEscala() {
  // CoordenadaX and CoordenadaY stretch to these ends, so they must be set before a point is
  // placed. They are refreshed only when the chart has points.
  m_finEscalaXMax = R() - kRetranqueoEscala;
  m_finEscalaXMin = L() + kRetranqueoEscala;
  m_finEscalaYMax = T() - kRetranqueoEscala;
  m_finEscalaYMin = B() + kRetranqueoEscala;
}

void CGrafica::AnadirMarco() {
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  // ColorDe is asked at the rebuild, not at each paint, so a changed colour needs a new
  // recalculation to reach the list. The pen and brush are added ahead of the bar that uses them.
  m_listaDibujo.AddPen(props.estiloLinea, -1, ColorDe(props.colorLinea));
  m_listaDibujo.AddBrush(props.estiloRelleno, ColorDe(props.colorRelleno), 127);
  m_listaDibujo.AddBar(m_rectangulo[0], m_rectangulo[1], m_rectangulo[2], m_rectangulo[3]);
}
