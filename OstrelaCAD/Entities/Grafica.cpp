/*
 * Holds a chart entity's state: its frame, five text members, series, categories and axis limits.
 * The texts are members rather than separate entities, so engine, layer and copy operations are
 * passed on to each of them. Adding a series computes its own range first, then merges it into the
 * limits of the axes that are not fixed. Changes to the data or settings mostly just set
 * m_recalcular, leaving the layout to be worked out later. Colours and styles left by layer or by
 * block are resolved through the chart and then its layer.
 */
#include "OstrelaCAD/Entities/Grafica.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/res/Strings.h"

IMPLEMENT_SERIAL(CGrafica, CEntidad, 0)

namespace {

constexpr double kPi = 3.141592653589793;
constexpr short kColorSerieFueraDeRango = 8;
// The text members draw by layer, unfilled.
constexpr tagLOGDRAWPROP kPropiedadesTexto{kPorCapa, kPorCapa, kPorCapa, 0};

// Height in drawing units and angle in radians of one text member.
struct TextoPorDefecto {
  double altura;
  double angulo;
};
// Labels, legend, chart title, X-axis title, Y-axis title.
constexpr TextoPorDefecto kTextosPorDefecto[5] = {{0.07, kPi / 2}, {0.09, 0}, {0.12, 0}, {0.1, 0}, {0.1, kPi / 2}};
// Text heights fitted to a frame, as fractions of its smaller side, in the same order.
constexpr double kAlturasAjustadas[5] = {0.02, 0.02, 0.05, 0.03, 0.03};

// Colours from 1 to kPorBloque are kept; 0, negative and larger values become the substitute
// colour.
short ColorSerie(short color) { return color >= 1 && color <= kPorBloque ? color : kColorSerieFueraDeRango; }

// By layer and by block are treated alike: both hand over to the substitute, and any other value
// stands.
short Resuelve(short valor, short sustituto) { return valor == kPorCapa || valor == kPorBloque ? sustituto : valor; }

}  // namespace

// ---- construction -------------------------------------------------------------------------------

CGrafica::CGrafica() { ValoresPorDefecto(); }

CGrafica::CGrafica(Herramienta) : CEntidad(nullptr, 0) { ValoresPorDefecto(); }

// The defaults come first, through the delegated constructor, because they also set the text
// heights that AjustarAlRectangulo then replaces with ones fitted to the frame.
CGrafica::CGrafica(const cad::PuntoMundo& a, const cad::PuntoMundo& b, int tipo) : CGrafica(Herramienta{}) {
  m_tipoGrafica = tipo;
  AjustarAlRectangulo(a, b);
  m_flags |= kEFlagFondoDegradado | kEFlagCerrada;
  ActualizarExtension();
}

CGrafica::~CGrafica() = default;

// The order must match kTextosPorDefecto and kAlturasAjustadas, which are read by the same index.
// The pointers refer to members and are valid only as long as the chart.
std::vector<CTexto*> CGrafica::Textos() {
  return {&m_textoEtiquetas, &m_textoLeyenda, &m_textoTitulo, &m_textoTituloEjeX, &m_textoTituloEjeY};
}

std::vector<const CTexto*> CGrafica::Textos() const {
  return {&m_textoEtiquetas, &m_textoLeyenda, &m_textoTitulo, &m_textoTituloEjeX, &m_textoTituloEjeY};
}

// Any value other than the two axis titles selects the chart title.
CTexto& CGrafica::TextoTitulo(int cual) {
  return cual == kTituloEjeX ? m_textoTituloEjeX : cual == kTituloEjeY ? m_textoTituloEjeY : m_textoTitulo;
}

// Casting const away is harmless here, since the other overload only picks a member and changes
// nothing.
const CTexto& CGrafica::TextoTitulo(int cual) const { return const_cast<CGrafica*>(this)->TextoTitulo(cual); }

void CGrafica::ValoresPorDefecto() {
  const std::vector<CTexto*> textos = Textos();
  for (std::size_t i = 0; i < textos.size(); ++i) {
    CTexto& texto = *textos[i];
    texto.m_props = kPropiedadesTexto;
    texto.AsignaNombreFuente(cad::DameFuentePreferida());
    texto.m_altura = kTextosPorDefecto[i].altura;
    texto.AsignarAngulo(&kTextosPorDefecto[i].angulo);
  }
  for (int i = 0; i < 3; ++i) {
    // The three default titles must keep consecutive resource ids from IDS_TITULO_GRAFICA on, in
    // the order of the title indices. Each is stored both in m_titulos and in its text member.
    m_titulos[i].LoadString(cad::IDS_TITULO_GRAFICA + UINT(i));
    TextoTitulo(i).m_texto = m_titulos[i];
  }
}

// Accepts opposite corners in any order and stores the four corners counter-clockwise from the
// lower left.
void CGrafica::AjustarAlRectangulo(const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  const double xmin = std::min(a.x, b.x), xmax = std::max(a.x, b.x);
  const double ymin = std::min(a.y, b.y), ymax = std::max(a.y, b.y);
  m_esquinas[0] = {xmin, ymin, 0, 1};
  m_esquinas[1] = {xmax, ymin, 0, 1};
  m_esquinas[2] = {xmax, ymax, 0, 1};
  m_esquinas[3] = {xmin, ymax, 0, 1};
  CalcularRectangulo();
  // m_rectangulo is (xmin, ymax, xmax, ymin), so this is the smaller of width and height, and
  // CalcularRectangulo must have run before. A 200 by 100 frame gives m = 100: chart title 5 high,
  // axis titles 3, labels and legend 2.
  const double m = std::min(m_rectangulo[2] - m_rectangulo[0], m_rectangulo[1] - m_rectangulo[3]);
  const std::vector<CTexto*> textos = Textos();
  for (std::size_t i = 0; i < textos.size(); ++i) textos[i]->m_altura = kAlturasAjustadas[i] * m;
  m_recalcular = 1;
}

// ---- engine, layers, copies ---------------------------------------------------------------------

void CGrafica::AsignarMotor(CDatosGraficos* motor) {
  CEntidad::AsignarMotor(motor);
  for (CTexto* texto : Textos()) texto->AsignarMotor(motor);
}

void CGrafica::AsignarCapa(CCapa* capa) {
  CEntidad::AsignarCapa(capa);
  for (CTexto* texto : Textos()) texto->AsignarCapa(capa);
}

// The base class decides whether the move is allowed; if it refuses, the texts keep their layer
// too. They are then assigned directly, without a check of their own.
int CGrafica::CambiarCapa(CDatosGraficos& motor, CCapa* destino, int comprobarBloqueos) {
  if (!CEntidad::CambiarCapa(motor, destino, comprobarBloqueos)) return 0;
  for (CTexto* texto : Textos()) texto->AsignarCapa(destino);
  return 1;
}

// Copies the chart's own members only; the callers copy the CEntidad part first. A member added to
// the class has to be added here as well, or copies will lose it.
int CGrafica::CopiarDatos(const CGrafica& otra) {
  if (&otra == this) return 1;
  std::copy(std::begin(otra.m_esquinas), std::end(otra.m_esquinas), m_esquinas);
  std::copy(std::begin(otra.m_rectangulo), std::end(otra.m_rectangulo), m_rectangulo);
  m_tipoGrafica = otra.m_tipoGrafica;
  m_dibujarPuntos = otra.m_dibujarPuntos;
  m_tamanoPuntos = otra.m_tamanoPuntos;
  m_tiposValores = otra.m_tiposValores;
  m_ejeCategorias = otra.m_ejeCategorias;
  m_tipoDivisiones = otra.m_tipoDivisiones;
  for (int eje = 0; eje < 2; ++eje) {
    m_nMaximoDivisiones[eje] = otra.m_nMaximoDivisiones[eje];
    m_paso[eje] = otra.m_paso[eje];
    m_tipoEje[eje] = otra.m_tipoEje[eje];
    m_parametroEje[eje] = otra.m_parametroEje[eje];
    m_prolongarDivisiones[eje] = otra.m_prolongarDivisiones[eje];
    m_propiedadesDivisiones[eje] = otra.m_propiedadesDivisiones[eje];
    m_mostrarEtiquetas[eje] = otra.m_mostrarEtiquetas[eje];
    m_decimales[eje] = otra.m_decimales[eje];
    m_minimo[eje] = otra.m_minimo[eje];
    m_maximo[eje] = otra.m_maximo[eje];
    m_minimoFijo[eje] = otra.m_minimoFijo[eje];
    m_maximoFijo[eje] = otra.m_maximoFijo[eje];
  }
  m_mostrarLeyenda = otra.m_mostrarLeyenda;
  m_posicionLeyenda = otra.m_posicionLeyenda;
  for (int i = 0; i < 3; ++i) {
    m_mostrarTitulo[i] = otra.m_mostrarTitulo[i];
    m_titulos[i] = otra.m_titulos[i];
  }
  const std::vector<CTexto*> textos = Textos();
  const std::vector<const CTexto*> otros = otra.Textos();
  for (std::size_t i = 0; i < textos.size(); ++i) textos[i]->CopiarTodo(*otros[i]);
  // The drawing list and the layout results travel with m_recalcular, so the copy is as current or
  // as stale as its source.
  m_listaDibujo = otra.m_listaDibujo;
  m_recalcular = otra.m_recalcular;
  m_disposicion = otra.m_disposicion;
  m_tamanoSimbolo = otra.m_tamanoSimbolo;
  m_hueco = otra.m_hueco;
  std::copy(std::begin(otra.m_margenes), std::end(otra.m_margenes), m_margenes);
  m_espacios = otra.m_espacios;
  m_entradasPorFila = otra.m_entradasPorFila;
  m_filasLeyenda = otra.m_filasLeyenda;
  m_altoFila = otra.m_altoFila;
  m_anchoTituloLeyenda = otra.m_anchoTituloLeyenda;
  m_origen = otra.m_origen, m_finYMas = otra.m_finYMas, m_finXMas = otra.m_finXMas;
  m_finYMenos = otra.m_finYMenos, m_finXMenos = otra.m_finXMenos;
  m_banda = otra.m_banda, m_ranura = otra.m_ranura;
  m_finEscalaXMax = otra.m_finEscalaXMax, m_finEscalaYMax = otra.m_finEscalaYMax;
  m_finEscalaXMin = otra.m_finEscalaXMin, m_finEscalaYMin = otra.m_finEscalaYMin;
  // Each chart owns its series through unique_ptr, so new objects are made and the copy shares
  // none with the source.
  m_series.clear();
  for (const auto& serie : otra.m_series) {
    auto copia = std::make_unique<CGraficaSerie>();
    *copia = *serie;
    m_series.push_back(std::move(copia));
  }
  m_categorias = otra.m_categorias;
  return 1;
}

CEntidad& CGrafica::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  CEntidad::Copiar(source);
  // A source of another class still passes on its common entity data; only the chart part is
  // skipped.
  if (const auto* otra = dynamic_cast<const CGrafica*>(&source)) CopiarDatos(*otra);
  return *this;
}

int CGrafica::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  if (!CEntidad::CopiarTodo(source)) return 0;
  if (const auto* otra = dynamic_cast<const CGrafica*>(&source)) CopiarDatos(*otra);
  // Unlike Copiar, which keeps the source's layout state, a full copy ends with Recalcular.
  Recalcular();
  return 1;
}

// ---- colours ------------------------------------------------------------------------------------

void CGrafica::ResolverPropiedades(const tagLOGDRAWPROP& entrada, tagLOGDRAWPROP& salida, int soloGrafica) const {
  // Each property is resolved on its own: a series colour by layer takes the chart's colour, and
  // if that is by layer too, the second pass below takes the layer's. An explicit series colour
  // passes through both steps unchanged.
  salida.colorLinea = Resuelve(entrada.colorLinea, m_props.colorLinea);
  salida.estiloLinea = Resuelve(entrada.estiloLinea, m_props.estiloLinea);
  salida.colorRelleno = Resuelve(entrada.colorRelleno, m_props.colorRelleno);
  salida.estiloRelleno = Resuelve(entrada.estiloRelleno, m_props.estiloRelleno);
  // With soloGrafica, or without a layer, the result may still hold by-layer or by-block values.
  if (soloGrafica || !m_capa) return;
  const tagLOGDRAWPROP& capa = m_capa->m_props;
  salida.colorLinea = Resuelve(salida.colorLinea, capa.colorLinea);
  salida.estiloLinea = Resuelve(salida.estiloLinea, capa.estiloLinea);
  salida.colorRelleno = Resuelve(salida.colorRelleno, capa.colorRelleno);
  salida.estiloRelleno = Resuelve(salida.estiloRelleno, capa.estiloRelleno);
}

COLORREF CGrafica::ColorDe(short indice) const {
  const CDatosGraficos* motor = Motor();
  // Without an engine there is no palette to look the index up in, so the result is 0, black.
  return motor ? cad::ColorDePluma(*motor, indice) : 0;
}

int CGrafica::AnadirColoresUsados(MapaColores& colores) const {
  CEntidad::AnadirColoresUsados(colores);
  for (const CTexto* texto : Textos()) texto->AnadirColoresUsados(colores);
  const short capaLinea = m_capa ? m_capa->m_props.colorLinea : short(7);
  const short capaRelleno = m_capa ? m_capa->m_props.colorRelleno : short(7);
  for (const auto& serie : m_series) {
    tagLOGDRAWPROP props;
    // Resolved down to the layer, so that inherited colours are registered as the series really
    // uses them.
    ResolverPropiedades(serie->propiedades, props, 0);
    cad::AnadirColorUsado(capaLinea, props.colorLinea, colores, Motor());
    cad::AnadirColorUsado(capaRelleno, props.colorRelleno, colores, Motor());
  }
  return 1;
}

// The text passed in is ignored in favour of the chart's title.
void CGrafica::DameTooltip(CString& out, const CString& /*texto*/) const {
  CEntidad::DameTooltip(out, m_titulos[kTituloGrafica]);
}

void CGrafica::DameDescripcion(CString& out) const { DameTooltip(out, CString()); }

// ---- series and properties ----------------------------------------------------------------------

std::unique_ptr<CGraficaSerie> CGrafica::CrearSerie(const CString& nombre, const CString& titulo, short estiloPunto,
                                                    short colorLinea, short estiloLinea, short colorRelleno,
                                                    short estiloRelleno, int opciones) const {
  // Only these two kinds of values can take a series. The result is not yet part of the chart:
  // AnadeSerie fills it with points and appends it.
  if (m_tiposValores != kValoresXY && m_tiposValores != kValoresCategorias) return nullptr;
  auto serie = std::make_unique<CGraficaSerie>();
  serie->nombre = nombre;
  serie->titulo = titulo;
  serie->estiloPunto = estiloPunto;
  serie->propiedades = {ColorSerie(colorLinea), estiloLinea, ColorSerie(colorRelleno), estiloRelleno};
  serie->opciones = opciones;
  return serie;
}

namespace {

// Shared body for double and float input, with pares holding x, y alternately; both are stored as
// float. A null pares still adds a series, without points, and returns 1.
template <class Real>
int AnadeSerie(CGrafica& grafica, const CString& nombre, const CString& titulo, const Real* pares, int n,
               short estiloPunto, short colorLinea, short estiloLinea, short colorRelleno, short estiloRelleno,
               int opciones) {
  auto serie = grafica.CrearSerie(nombre, titulo, estiloPunto, colorLinea, estiloLinea, colorRelleno, estiloRelleno,
                                  opciones);
  if (!serie) return 0;
  for (int i = 0; pares && i < n; ++i)
    serie->puntos.push_back(std::make_unique<CGraficaSeriePunto>(float(pares[2 * i]), float(pares[2 * i + 1])));
  // The series' own range must be known, and the series be in m_series, before ActualizarRangos
  // merges the ranges.
  serie->CalcularRango(grafica.m_tiposValores, grafica.m_ejeCategorias);
  grafica.m_series.push_back(std::move(serie));
  grafica.ActualizarRangos();
  grafica.m_recalcular = 1;
  return 1;
}

}  // namespace

int CGrafica::AnadirSerie(const CString& nombre, const CString& titulo, const double* pares, int n, short estiloPunto,
                          short colorLinea, short estiloLinea, short colorRelleno, short estiloRelleno, int opciones) {
  return AnadeSerie(*this, nombre, titulo, pares, n, estiloPunto, colorLinea, estiloLinea, colorRelleno,
                    estiloRelleno, opciones);
}

int CGrafica::AnadirSerieFloat(const CString& nombre, const CString& titulo, const float* pares, int n,
                               short estiloPunto, short colorLinea, short estiloLinea, short colorRelleno,
                               short estiloRelleno, int opciones) {
  return AnadeSerie(*this, nombre, titulo, pares, n, estiloPunto, colorLinea, estiloLinea, colorRelleno,
                    estiloRelleno, opciones);
}

void CGrafica::AnadirCategoria(const CString& categoria) {
  m_categorias.push_back(categoria);
  m_recalcular = 1;
}

// Rebuilds the limits that are not fixed from all series: the first sets them when it has points,
// later ones widen them. Series with y from 2 to 5 and from 1 to 4 give 1 to 5. With no points at
// all, free limits stay at 0.
void CGrafica::ActualizarRangos() {
  for (int eje = 0; eje < 2; ++eje) {
    if (!m_minimoFijo[eje]) m_minimo[eje] = 0;
    if (!m_maximoFijo[eje]) m_maximo[eje] = 0;
  }
  for (std::size_t i = 0; i < m_series.size(); ++i) {
    const CGraficaSerie& serie = *m_series[i];
    if (serie.puntos.empty()) continue;
    const double minimos[2] = {serie.minX, serie.minY}, maximos[2] = {serie.maxX, serie.maxY};
    for (int eje = 0; eje < 2; ++eje) {
      if (i == 0) {
        if (!m_minimoFijo[eje]) m_minimo[eje] = minimos[eje];
        if (!m_maximoFijo[eje]) m_maximo[eje] = maximos[eje];
        continue;
      }
      // A maximum must be exceeded by more than 1e-6 to change, whereas a minimum is also replaced
      // by a value equal to it or within 1e-6 above.
      if (!m_maximoFijo[eje] && maximos[eje] - m_maximo[eje] > cad::kTolerancia) m_maximo[eje] = maximos[eje];
      if (!m_minimoFijo[eje] && minimos[eje] - m_minimo[eje] <= cad::kTolerancia) m_minimo[eje] = minimos[eje];
    }
  }
}

// Replaces the text's flags as a whole instead of adding to them. A weight of 0 leaves the choice
// of weight to the font mapper.
void CGrafica::AsignarTextoPropiedades(CTexto& texto, double altura, const char* fuente, DWORD flags, int negrita,
                                       BYTE cursiva, BYTE subrayado, BYTE tachado, short color) {
  texto.m_altura = altura;
  texto.AsignaNombreFuente(fuente);
  texto.m_flags = flags;
  texto.m_fuente.lfWeight = negrita ? FW_BOLD : 0;
  texto.m_fuente.lfItalic = cursiva, texto.m_fuente.lfUnderline = subrayado, texto.m_fuente.lfStrikeOut = tachado;
  texto.m_props.colorLinea = color;
}

// Updates both copies of the title, the string that the tooltip shows and the text member. cual
// indexes three-entry arrays unchecked, so it must be 0 to 2.
void CGrafica::AsignarTitulo(int cual, int mostrar, const CString& texto) {
  m_mostrarTitulo[cual] = mostrar;
  m_titulos[cual] = texto;
  TextoTitulo(cual).AsignarTexto(texto);
  m_recalcular = 1;
}

void CGrafica::AsignarPropiedadesDivisiones(int eje, short color, short estilo) {
  tagLOGDRAWPROP& props = m_propiedadesDivisiones[Eje(eje)];
  // The colour goes to line and fill alike; the fill style is left as it was.
  props.colorLinea = props.colorRelleno = color;
  props.estiloLinea = estilo;
  m_recalcular = 1;
}

// Setting a limit also fixes it, so ActualizarRangos no longer touches it: with the maximum set to
// 100, adding a series that reaches 250 leaves it at 100.
void CGrafica::AsignarExtremo(int eje, bool maximo, double valor) {
  const int i = Eje(eje);
  (maximo ? m_maximo : m_minimo)[i] = valor;
  (maximo ? m_maximoFijo : m_minimoFijo)[i] = 1;
  m_recalcular = 1;
}
