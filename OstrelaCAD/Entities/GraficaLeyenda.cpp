// The chart's legend (its room in the margins and its entries) and its three titles.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Entities/Grafica.h"

namespace {

// Measures the legend, adds its markers and texts to the display list, and places and draws the
// three titles. AltoLeyendaHorizontal and AnchoLeyendaVertical store the row height, title width,
// entries per row and row count that AnadirLeyenda later reads, so the measure matching the
// legend's position has to run first. AnadirTitulos takes its anchors from the frame, the room in
// m_espacios and the axis ends, and hands them to ColocarTitulo before drawing.
constexpr double kPi = 3.141592653589793;
constexpr double kFilaPorAltura = 1.25;     // legend row height, in text heights
constexpr double kMarcadorPorAltura = 0.2;  // legend marker size, in text heights
constexpr double kPlumaMarcador = 0.75;     // legend marker pen, in marker sizes

}  // namespace

namespace {

// The widest of the titles set in the template, each widened by the extra.
double TituloMasAncho(CTexto& plantilla, const std::vector<std::unique_ptr<CGraficaSerie>>& series, double extra,
                      int& cuenta) {
  // The template's own text is borrowed for measuring and put back at the end.
  const CString guardado = plantilla.m_texto;
  double ancho = 0;
  cuenta = 0;
  for (const auto& serie : series) {
    if (serie->titulo.IsEmpty()) continue;
    ++cuenta;
    plantilla.m_texto = serie->titulo;
    // The width is read from m_extension, which has to be refreshed after the text changes.
    plantilla.ActualizarExtension();
    ancho = std::max(ancho, plantilla.m_extension[2] - plantilla.m_extension[0] + extra);
  }
  plantilla.m_texto = guardado;
  return ancho;
}

}  // namespace

// An entry takes two row heights plus the widest title. With text height 2, a widest title of 15
// and 100 units available, a row is 2.5 high, an entry is 20 wide and five fit; seven titles then
// need two rows, and the result is 3 × 2.5 = 7.5, one row more than the entries use.
double CGrafica::AltoLeyendaHorizontal() {
  m_altoFila = kFilaPorAltura * m_textoLeyenda.m_altura;
  const double r = m_altoFila;
  int cuenta = 0;
  m_anchoTituloLeyenda = TituloMasAncho(m_textoLeyenda, m_series, 0, cuenta);
  const double entrada = 2 * r + m_anchoTituloLeyenda, disponible = R() - L();
  // A row never holds more entries than there are; a tiny or empty entry would give no count at all.
  const double caben = disponible - entrada > cad::kTolerancia ? std::floor(disponible / entrada) : 1;
  // The limit by cuenta comes before the conversion to int, so a huge or infinite quotient is
  // never converted.
  m_entradasPorFila = caben > 1 ? int(std::min(caben, double(std::max(1, cuenta)))) : 1;
  // Division rounded up; with no titles it gives 0 rows.
  m_filasLeyenda = (cuenta + m_entradasPorFila - 1) / m_entradasPorFila;
  return (m_filasLeyenda + 1) * r;
}

double CGrafica::AnchoLeyendaVertical() {
  m_altoFila = kFilaPorAltura * m_textoLeyenda.m_altura;
  const double r = m_altoFila;
  int cuenta = 0;
  // Unlike the horizontal measure, the stored width here includes one row height, the distance
  // from marker to text. With text height 2 and a widest title of 15, it is 17.5 and the result is
  // 3.75 + 17.5 = 21.25.
  m_anchoTituloLeyenda = TituloMasAncho(m_textoLeyenda, m_series, r, cuenta);
  m_entradasPorFila = 1;
  m_filasLeyenda = cuenta;
  return 1.5 * r + m_anchoTituloLeyenda;
}

void CGrafica::AnadirLeyenda() {
  if (!m_mostrarLeyenda) return;
  const double h = m_textoLeyenda.m_altura, r = m_altoFila, w = m_anchoTituloLeyenda;
  const int d = m_disposicion;
  // In these layouts the chart title sits at the bottom, so its room is taken from that side
  // instead of the top.
  const bool tituloAbajo = DisposicionEn(d, {2, 3, 6});
  const bool horizontal = m_posicionLeyenda == kLeyendaArriba || m_posicionLeyenda == kLeyendaAbajo;
  double x0 = 0, y0 = 0;
  switch (m_posicionLeyenda) {
    case kLeyendaArriba: y0 = m_rectangulo[1] - 1.5 * r - (tituloAbajo ? 0 : m_espacios.tituloArriba); break;
    case kLeyendaAbajo: y0 = m_rectangulo[3] + 1.5 * r + (tituloAbajo ? m_espacios.tituloAbajo : 0); break;
    case kLeyendaIzquierda: x0 = m_rectangulo[0] + 1.5 * r, y0 = B(); break;
    default: x0 = m_rectangulo[2] - m_espacios.leyendaDer + 0.5 * r, y0 = B(); break;
  }
  if (horizontal) x0 = DisposicionEn(d, {0, 3, 7}) ? m_origen.x : m_finXMenos.x;

  struct Entrada {
    double x, y;
    CString titulo;
  };
  std::vector<Entrada> entradas;
  // At least 1, because ++columna would never equal 0 and the entries would never wrap to a new
  // row.
  const int porFila = horizontal ? std::max(1, m_entradasPorFila) : 1;
  int fila = 0, columna = 0;
  for (const auto& serie : m_series) {
    if (!(serie->opciones & kSerieVisible) || serie->titulo.IsEmpty()) continue;
    // y0 is the bottom row, so the first entry goes highest: with three rows, the entries fall at
    // y0 + 2r, y0 + r and y0.
    double x = x0, y = y0 + (m_filasLeyenda - fila - 1) * r;
    if (horizontal) x = x0 + columna * (2 * r + w);
    // Above the chart, y0 is the top row instead, and the rows go down from it.
    if (m_posicionLeyenda == kLeyendaArriba) y = y0 - fila * r;
    tagLOGDRAWPROP props;
    ResolverPropiedades(serie->propiedades, props, 0);
    m_listaDibujo.AddPen(0, kPlumaMarcador * kMarcadorPorAltura * h, ColorDe(props.colorLinea));
    m_listaDibujo.AddBrush(1, ColorDe(props.colorRelleno), 127);
    DibujarMarcador(m_listaDibujo, {x, y, 0, 1}, TipoMarcador(*serie), kMarcadorPorAltura * h);
    // Texts wait until the markers are done, since each marker puts its own pen and brush in the
    // list; one brush and one font then serve all the texts.
    entradas.push_back({x + r, y + 0.5 * r, serie->titulo});
    if (++columna == porFila) columna = 0, ++fila;
  }
  if (entradas.empty()) return;
  tagLOGDRAWPROP texto;
  ResolverPropiedades(m_textoLeyenda.m_props, texto, 0);
  m_listaDibujo.AddBrush(1, ColorDe(texto.colorLinea), 255);
  m_listaDibujo.AddFont(m_textoLeyenda.m_fuente.lfFaceName, h, 0, 0, EstiloFuente(m_textoLeyenda.m_fuente),
                        ColorDe(texto.colorLinea));
  for (const Entrada& e : entradas) m_listaDibujo.AddText(e.titulo, e.x, e.y);
}

void CGrafica::ColocarTitulo(int cual, double x, double y) {
  CTexto& titulo = TextoTitulo(cual);
  titulo.AsignarCapa(m_capa);
  titulo.m_texto = m_titulos[cual];
  titulo.m_justificacion = cad::kJustificacionCentro;
  if (cual == kTituloEjeY) {
    // Layouts 1, 2 and 5 have the Y title at the right, where it is turned the opposite way.
    const double angulo = DisposicionEn(m_disposicion, {1, 2, 5}) ? -kPi / 2 : kPi / 2;
    titulo.AsignarAngulo(&angulo);
  }
  titulo.m_insercion = {x, y, 0, 1};
  // Comes last because the extension depends on the text, angle and insertion point set above.
  titulo.ActualizarExtension();
}

void CGrafica::AnadirTitulos() {
  const int d = m_disposicion;
  const double xmin = m_rectangulo[0], ymax = m_rectangulo[1], xmax = m_rectangulo[2], ymin = m_rectangulo[3];
  const double cx = (xmin + xmax) / 2;
  const double yb = ymin + m_espacios.tituloAbajo + m_espacios.leyendaAbajo, yt = ymax - m_espacios.leyendaArriba;
  const double xl = xmin + m_espacios.leyendaIzq, xr = xmax - m_espacios.leyendaDer;
  const double ox = m_origen.x, oy = m_origen.y;
  const double medioXMas = (ox + m_finXMas.x) / 2, medioXMenos = (m_finXMenos.x + ox) / 2;
  const double medioYMas = (oy + m_finYMas.y) / 2, medioYMenos = (m_finYMenos.y + oy) / 2;
  const double abajo = ymin + m_espacios.tituloAbajo;
  struct Anclas {
    double grafica[2], ejeX[2], ejeY[2];
  };
  // One row per layout, so m_disposicion must be 0 to 8. Axis titles are centred on the part of
  // the axis the layout draws: in layout 0, with the origin at x = 20 and the X end at 100, the X
  // title goes to x = 60.
  const Anclas anclas[9] = {
      {{cx, ymax}, {medioXMas, yb}, {xl, medioYMas}},
      {{cx, ymax}, {medioXMenos, yb}, {xr, medioYMas}},
      {{cx, abajo}, {medioXMenos, yt}, {xr, medioYMenos}},
      {{cx, abajo}, {medioXMas, yt}, {xl, medioYMenos}},
      {{cx, ymax}, {ox, yb}, {xl, medioYMas}},
      {{cx, ymax}, {medioXMenos, yb}, {xr, oy}},
      {{ox, abajo}, {ox, yt}, {xl, medioYMenos}},
      {{cx, ymax}, {medioXMas, yb}, {xl, oy}},
      {{cx, ymax}, {ox, yb}, {xl + m_espacios.tituloEjeYIzq, oy}},
  };
  const double* posiciones[3] = {anclas[d].grafica, anclas[d].ejeX, anclas[d].ejeY};
  // Hidden titles are placed too; m_mostrarTitulo only decides what is drawn.
  for (int cual = kTituloGrafica; cual <= kTituloEjeY; ++cual) ColocarTitulo(cual, posiciones[cual][0], posiciones[cual][1]);
  for (int cual = kTituloGrafica; cual <= kTituloEjeY; ++cual) {
    if (!m_mostrarTitulo[cual]) continue;
    const CTexto& titulo = TextoTitulo(cual);
    tagLOGDRAWPROP props;
    ResolverPropiedades(titulo.m_props, props, 0);
    m_listaDibujo.AddBrush(1, ColorDe(props.colorLinea), 255);
    // m_angulo is in radians and the display list's fonts take degrees, so pi / 2 becomes 90.
    const double grados = cual == kTituloGrafica ? 0 : titulo.m_angulo * 180 / kPi;
    m_listaDibujo.AddFont(titulo.m_fuente.lfFaceName, titulo.m_altura, grados, cad::kColocacionCentrada,
                          EstiloFuente(titulo.m_fuente), ColorDe(props.colorLinea));
    m_listaDibujo.AddText(titulo.m_texto, titulo.m_insercion.x, titulo.m_insercion.y);
  }
}
