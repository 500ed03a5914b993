/*
 * Turns the colour numbers and style codes of drawing properties into names, packed bytes, and GDI
 * or GDI+ pens and brushes. Pens and brushes take their colour from ColorDePluma and pens their
 * width from AnchoDePluma, which is where screen, print and layout output part ways. The engine
 * methods at the end keep the colours that depend on the background in step with it and collect
 * the colours in use.
 */
#include "OstrelaCAD/Engine/Colores.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Window.h"

namespace cad {
namespace {

struct EstiloRelleno {
  UINT estilo;
  LONG_PTR trama;
};
constexpr EstiloRelleno kRellenos[8] = {{BS_NULL, 0},           {BS_SOLID, 0},           {BS_HATCHED, HS_BDIAGONAL},
                                        {BS_HATCHED, HS_CROSS}, {BS_HATCHED, HS_DIAGCROSS}, {BS_HATCHED, HS_FDIAGONAL},
                                        {BS_HATCHED, HS_HORIZONTAL}, {BS_HATCHED, HS_VERTICAL}};

// GDI+ hatch of fill styles 2 to 7.
constexpr Gdiplus::HatchStyle kTramasGdiPlus[6] = {
    Gdiplus::HatchStyleBackwardDiagonal, Gdiplus::HatchStyleCross,      Gdiplus::HatchStyleDiagonalCross,
    Gdiplus::HatchStyleForwardDiagonal,  Gdiplus::HatchStyleHorizontal, Gdiplus::HatchStyleVertical};

// Dash patterns of pen styles 1 to 4, in pen widths.
struct PatronGdiPlus {
  Gdiplus::REAL longitudes[6];
  int cuenta;
};
constexpr PatronGdiPlus kPatronesGdiPlus[4] = {
    {{30, 10}, 2}, {{10, 10}, 2}, {{60, 10, 10, 10}, 4}, {{60, 10, 10, 10, 10, 10}, 6}};

constexpr Gdiplus::REAL kUnidadesDocumentoPorPulgada = 300;

// True when the value is one of the two inherited markers, whatever LoadString returns. Otherwise
// nombre is untouched and the caller goes on with its own range.
bool NombrePorCapaOBloque(short valor, CString& nombre) {
  if (valor == kPorCapa) return nombre.LoadString(IDS_POR_CAPA), true;
  if (valor == kPorBloque) return nombre.LoadString(IDS_POR_BLOQUE), true;
  return false;
}

bool EnSalidaImpresa(const CDatosGraficos& motor) {
  return motor.m_imprimiendo || motor.m_pantallaComoImpresion || motor.m_salidaComposicion;
}

}  // namespace

// One row of hues per level, with white last. The limit of 255 counts white too: 51 hues by 5
// levels fill every place and leave it out. Counts of zero or less give white alone or nothing.
std::vector<COLORREF> CrearPaletaPastel(int hues, int levels, int white) {
  // Multiplied wide: counts from the host may be of any size or sign.
  const int total = int(std::min<long long>(255, std::max<long long>(0, (long long)(hues) * levels) + (white ? 1 : 0)));
  auto byte = [](double channel) { return BYTE(std::clamp<long>(std::lround(channel), 0, 255)); };
  std::vector<COLORREF> colores;
  for (int j = 0; j < levels && int(colores.size()) < total; ++j) {
    for (int k = 0; k < hues && int(colores.size()) < total; ++k) {
      // The divisions inside each step are integer ones, as the palette was always built.
      const double hue = k * (300 / hues);
      // With 3 levels the steps are 25 / 3 = 8 and -13 / 3 = -4, so saturation goes 12, 20, 28 per
      // cent and value 99, 95, 91.
      const double saturation = (12 + j * (25 / levels)) / 100.0;
      const double value = (99 + j * (-13 / levels)) / 100.0;
      double c[3];
      HsvToChannels(hue, saturation, value, c);
      colores.push_back(RGB(byte(c[0]), byte(c[1]), byte(c[2])));
    }
  }
  if (white && int(colores.size()) < total) colores.push_back(RGB(255, 255, 255));
  return colores;
}

bool EsColorClaro(COLORREF rgb) { return GetRValue(rgb) >= 0x80 || GetGValue(rgb) >= 0x80 || GetBValue(rgb) >= 0x80; }

void DameNombreColor(short valor, CString& nombre) {
  if (NombrePorCapaOBloque(valor, nombre)) return;
  if (valor >= 1 && valor <= 9) nombre.LoadString(IDS_PRIMER_COLOR + UINT(valor - 1));
  else nombre.Format("%d", int(valor));
}

// A value outside 0 to 4 that is not inherited leaves nombre as the caller passed it.
void DameNombreEstiloPluma(short valor, CString& nombre) {
  if (NombrePorCapaOBloque(valor, nombre)) return;
  if (valor >= 0 && valor <= 4) nombre.LoadString(IDS_PRIMER_ESTILO_PLUMA + UINT(valor));
}

void DameNombreEstiloDibujo(short valor, CString& nombre) {
  if (NombrePorCapaOBloque(valor, nombre)) return;
  if (valor < 0 || valor > 7) return;
  CString texto;
  texto.LoadString(IDS_PRIMER_ESTILO_RELLENO + UINT(valor));
  // Only the part of the resource text before a semicolon is the name.
  const int separador = texto.Find(';');
  nombre = separador < 0 ? texto : texto.Left(separador);
}

// Zero, negative values and those above kPorBloque give an empty name.
CString NombreColorExportado(short valor) {
  CString nombre;
  if (valor >= 1 && valor <= kPorBloque) DameNombreColor(valor, nombre);
  return nombre;
}

// The bytes are line colour, fill colour, line style and fill style, the order
// EmpaquetaEstiloDibujo writes.
void ConvierteEstiloDibujo(const BYTE* empaquetado, tagLOGDRAWPROP* props) {
  if (!empaquetado || !props) return;
  props->colorLinea = ColorAntiguo(empaquetado[0]);
  props->colorRelleno = ColorAntiguo(empaquetado[1]);
  props->estiloLinea = EstiloAntiguo(empaquetado[2]);
  props->estiloRelleno = EstiloAntiguo(empaquetado[3]);
}

// Indices with a row take its code and others keep their low byte: 16 becomes 10, 255 becomes 15
// and 3 stays 3.
BYTE CodigoDeColor(short indice) {
  struct Fila {
    short indice;
    BYTE codigo;
  };
  constexpr Fila kFilas[] = {{7, 0},    {16, 10},  {54, 11},  {84, 13},  {134, 12},
                             {174, 7},  {204, 14}, {255, 15}, {256, 16}, {257, 17}};
  for (const Fila& fila : kFilas)
    if (fila.indice == indice) return fila.codigo;
  return BYTE(indice & 0xFF);
}

void EmpaquetaEstiloDibujo(const tagLOGDRAWPROP& props, BYTE empaquetado[4]) {
  auto estilo = [](short s) { return BYTE(s == kPorCapa ? 16 : s == kPorBloque ? 17 : s & 0xFF); };
  empaquetado[0] = CodigoDeColor(props.colorLinea);
  empaquetado[1] = CodigoDeColor(props.colorRelleno);
  empaquetado[2] = estilo(props.estiloLinea);
  empaquetado[3] = estilo(props.estiloRelleno);
}

// Each of the 16 entries is spread over three blocks: colours of 4 bytes from 0, widths of 8 from
// 80 and pen numbers 4 apart from 240. Entry 3 has its colour at 12, its width at 104 and its pen
// number at 252.
void CargaTablaPlumasAntigua(const BYTE (&registro)[kTamanoTablaPlumasAntigua], CColorTable& tabla) {
  for (int i = 0; i < 16; ++i) {
    const short indice = ColorAntiguo(BYTE(i));
    if (indice < 0 || indice > 255) continue;  // codes 16 and 17 are not entries
    COLORREF rgb;
    double ancho;
    std::memcpy(&rgb, registro + 4 * i, sizeof rgb);
    std::memcpy(&ancho, registro + 80 + 8 * i, sizeof ancho);
    tabla.SetColor(indice, rgb);
    tabla.SetPenWidth(indice, ancho);
    tabla.SetPenNumber(indice, ColorAntiguo(registro[240 + 4 * i]));
  }
}

COLORREF ColorDePluma(const CDatosGraficos& motor, short color) {
  return motor.m_tablaColores.GetRGB(color, EnSalidaImpresa(motor));
}

int AnchoDePluma(const CDatosGraficos& motor, short color) {
  double ancho = 1.0;
  const double impreso = motor.m_tablaColores.GetPenWidth(color);
  if (motor.m_salidaComposicion) ancho = impreso * motor.m_pixelesPorMmComposicion;
  else if (motor.m_imprimiendo || motor.m_pantallaComoImpresion) ancho = impreso * motor.m_escalaImpresion;
  const int redondeado = int(std::floor(ancho + 0.5));
  return redondeado < 1 ? 1 : redondeado;
}

void DescripcionRelleno(short estilo, LOGBRUSH& brocha) {
  // A style outside 0 to 7 leaves the brush's style and hatch as the caller set them.
  if (estilo < 0 || estilo > 7) return;
  brocha.lbStyle = kRellenos[estilo].estilo;
  brocha.lbHatch = kRellenos[estilo].trama;
}

void ConstruyeLogBrush(const CDatosGraficos& motor, const tagLOGDRAWPROP& props, LOGBRUSH& brocha) {
  DescripcionRelleno(props.estiloRelleno, brocha);
  brocha.lbColor = ColorDePluma(motor, props.colorRelleno);
}

BOOL CreaPlumaGeometrica(const CDatosGraficos& motor, const tagLOGDRAWPROP& props, CPen& pluma) {
  const COLORREF color = ColorDePluma(motor, props.colorLinea);
  const int ancho = AnchoDePluma(motor, props.colorLinea);
  const short estilo = props.estiloLinea;
  // GDI draws a plain pen wider than one unit as solid; a geometric pen with its own pattern keeps
  // its dashes at any width.
  if ((motor.m_imprimiendo || motor.m_pantallaComoImpresion) && motor.m_plumasGeometricas) {
    LOGBRUSH brocha{BS_SOLID, color, 0};
    if (estilo < 1 || estilo > 4) return pluma.CreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, ancho, &brocha);
    // Device units, each length truncated on its own.
    const double escala = motor.m_escalaImpresion;
    // Because of the truncation d2 need not be twice d: a dash length of 3 at a scale of 4.5 gives
    // 13 and 27.
    const DWORD d = DWORD(motor.m_longitudTrazo * escala), d2 = DWORD(2 * motor.m_longitudTrazo * escala);
    const DWORD g = DWORD(motor.m_longitudHueco * escala);
    const DWORD s = DWORD(escala);
    const DWORD w = DWORD(ancho);
    // One row for each pen style from 1 to 4; longitudes holds how many entries of a row count,
    // and the rest are zero filler.
    const DWORD patrones[4][6] = {{d, g}, {s, s}, {d2, g, w, g}, {d2, g, w, g, w, g}};
    const int longitudes[4] = {2, 2, 4, 6};
    return pluma.CreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, ancho, &brocha, longitudes[estilo - 1],
                           patrones[estilo - 1]);
  }
  // Styles 0 to 4 are passed on unchanged, as they equal GDI's PS_SOLID to PS_DASHDOTDOT.
  return pluma.CreatePen(estilo >= 0 && estilo <= 4 ? estilo : PS_SOLID, ancho, color);
}

Gdiplus::HatchStyle TramaGdiPlus(short estiloRelleno) {
  if (estiloRelleno < 2 || estiloRelleno > 7) return Gdiplus::HatchStyleBackwardDiagonal;
  return kTramasGdiPlus[estiloRelleno - 2];
}

std::unique_ptr<Gdiplus::Pen> CreaPlumaGdiPlus(const CDatosGraficos& motor, const tagLOGDRAWPROP& props) {
  const COLORREF color = ColorDePluma(motor, props.colorLinea);
  auto pluma = std::make_unique<Gdiplus::Pen>(Gdiplus::Color::FromCOLORREF(color),
                                              Gdiplus::REAL(AnchoDePluma(motor, props.colorLinea)));
  pluma->SetLineJoin(Gdiplus::LineJoinRound);
  if (props.estiloLinea >= 1 && props.estiloLinea <= 4) {
    const PatronGdiPlus& patron = kPatronesGdiPlus[props.estiloLinea - 1];
    pluma->SetDashPattern(patron.longitudes, patron.cuenta);
  }
  return pluma;
}

// Fill style 0 gives null, which means no fill, so the caller has to test the result.
std::unique_ptr<Gdiplus::Brush> CreaBrochaGdiPlus(const CDatosGraficos& motor, const tagLOGDRAWPROP& props) {
  if (props.estiloRelleno == 0) return nullptr;
  const Gdiplus::Color color = Gdiplus::Color::FromCOLORREF(ColorDePluma(motor, props.colorRelleno));
  if (props.estiloRelleno == 1) return std::make_unique<Gdiplus::SolidBrush>(color);
  // Alpha 0 makes the gaps of the hatch transparent rather than white.
  return std::make_unique<Gdiplus::HatchBrush>(TramaGdiPlus(props.estiloRelleno), color, Gdiplus::Color(0, 255, 255, 255));
}

void ConfiguraGraficosGdiPlus(const CDatosGraficos& motor, CDC& dc, Gdiplus::Graphics& graficos) {
  graficos.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graficos.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  if (!motor.m_imprimiendo || !dc.GetAttribDC()) return;
  const int ppp = dc.GetAttribDC()->GetDeviceCaps(LOGPIXELSX);
  if (ppp <= 0) return;
  graficos.SetPageUnit(Gdiplus::UnitDocument);
  // A document unit is 1/300 inch. At 600 dots per inch the scale is 0.5, so one drawing unit
  // equals one printer dot.
  graficos.SetPageScale(kUnidadesDocumentoPorPulgada / Gdiplus::REAL(ppp));
}

// Drops the leading points left of the clip box and the trailing ones right of it; since only
// these end runs go, the points need not be sorted by x. For x = -20, -10, 5, 50, 110, 130 and a
// box from 0 to 100, the points from -10 to 110 are drawn.
void PolilineaRecortada(CDC& dc, const POINT* puntos, const int& n) {
  if (!puntos || n < 2) return;
  CRect caja;
  // Without an attribute DC, or with an empty clip region, there is no box to cut by, so the whole
  // line is drawn.
  if (!dc.GetAttribDC() || dc.GetClipBox(&caja) == NULLREGION) {
    dc.Polyline(puntos, n);
    return;
  }
  int primero = 0;
  while (primero < n && puntos[primero].x <= caja.left) ++primero;
  int ultimo = n - 1;
  while (ultimo >= 0 && puntos[ultimo].x >= caja.right) --ultimo;
  if (primero == n || ultimo < 0) return;
  // One neighbour is kept on each side, or the segments crossing the box's edges would vanish.
  primero = std::max(0, primero - 1);
  ultimo = std::min(n - 1, ultimo + 1);
  if (ultimo > primero) dc.Polyline(puntos + primero, ultimo - primero + 1);
}

}  // namespace cad

void CDatosGraficos::ReiniciaColores() {
  m_tablaColores.Reset();
  // The colour is the one already set, so this rewrites the table's background entries and stops
  // before the repaint.
  AsignaColorFondo(m_colorFondo);
}

void CDatosGraficos::AsignaColorFondo(COLORREF rgb) {
  m_tablaColores.SetBackground(rgb);
  const bool claro = cad::EsColorClaro(rgb);
  // Entry 7 contrasts with the background: black on a light one, white on a dark one.
  m_tablaColores.SetColor(7, claro ? 0x000000 : 0xFFFFFF);
  m_colorRejilla = claro ? 0x000000 : 0xFFFFFF;
  m_colorAgarre = claro ? cad::kColorAgarreClaro : cad::kColorAgarreOscuro;
  m_colorSeguimiento = claro ? cad::kColorSeguimientoClaro : cad::kColorSeguimientoOscuro;
  CHerr::AsignaColoresRastro(rgb);
  m_colorContornoSeleccion = cad::kColorContornoSeleccion;
  // The colours above are written even when the background stays the same, which ReiniciaColores
  // relies on. The cursor, the charts and the view follow only a real change.
  if (rgb == m_colorFondo) return;
  m_colorFondo = rgb;
  AsignaCursorSeleccion(m_cursorSeleccion);
  ActualizaGraficas();  // their pictures hold colours resolved against the old background
  if (!m_imprimiendo) InvalidaVista(true);
}

COLORREF CDatosGraficos::ColorPlumaActual() const {
  short color = m_propiedadesActuales.colorLinea;
  if ((color == kPorCapa || color == kPorBloque) && m_capaActual) color = m_capaActual->m_props.colorLinea;
  if (color >= 1 && color <= 255) return m_tablaColores.GetRGB(color);
  // Reached by an inherited colour without a current layer and by numbers outside 1 to 255.
  // Inverting the background gives black on white.
  return m_colorFondo ^ 0xFFFFFF;
}

int CDatosGraficos::AnchoPlumaActual() const {
  if (!m_pantallaComoImpresion) return 1;
  short color = m_propiedadesActuales.colorLinea;
  if ((color == kPorCapa || color == kPorBloque) && m_capaActual) color = m_capaActual->m_props.colorLinea;
  return cad::AnchoDePluma(*this, color);
}

// Paints the background over the clip box, only while printing; the result is 1 whether or not
// anything was painted.
int CDatosGraficos::BorraFondoImpresion(HDC dc) const {
  CDC* cdc = CDC::FromHandle(dc);
  if (!m_imprimiendo || !cdc) return 1;
  CRect caja;
  cdc->GetClipBox(&caja);
  CBrush brocha(m_colorFondo);
  cdc->FillRect(&caja, &brocha);
  return 1;
}

// Adds to the map without clearing it, so the caller may gather several sources.
void CDatosGraficos::DameColoresUsados(std::map<short, unsigned long>& colores, int conActuales) const {
  for (const auto& capa : m_capas) {
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos) capa->m_entidades.GetNext(pos)->AnadirColoresUsados(colores);
  }
  if (!conActuales) return;
  const short actuales[2] = {m_propiedadesActuales.colorLinea, m_propiedadesActuales.colorRelleno};
  // The zeros are passed on only beside a colour set directly, because inherited ones are skipped
  // below when there is no current layer.
  const short deCapa[2] = {m_capaActual ? m_capaActual->m_props.colorLinea : short(0),
                           m_capaActual ? m_capaActual->m_props.colorRelleno : short(0)};
  for (int i = 0; i < 2; ++i) {
    const bool porCapa = actuales[i] == kPorCapa || actuales[i] == kPorBloque;
    if (porCapa && !m_capaActual) continue;  // nothing to resolve it by
    cad::AnadirColorUsado(deCapa[i], actuales[i], colores, this);
  }
}
