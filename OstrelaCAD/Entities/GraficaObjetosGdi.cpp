// The chart's display list painted through GDI (metafile outputs).
#include <cmath>
#include <cstring>
#include <vector>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Entities/GraficaObjetosDibujo.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

namespace {

constexpr BYTE kPrecisionSoloTrueType = 7, kRecorteGiraConTexto = 16, kCalidadBorrador = 1;

// GDI hatches of fill styles 2 to 7; any other hatched style draws the backward diagonal.
constexpr int kTramasGdi[6] = {HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS, HS_FDIAGONAL, HS_HORIZONTAL, HS_VERTICAL};

// The range test keeps the index inside the table: style 4 reads entry 2, the diagonal cross,
// while style 9 never reaches the table.
int TramaGdi(int estilo) { return estilo >= 2 && estilo <= 7 ? kTramasGdi[estilo - 2] : HS_BDIAGONAL; }

// Makes a new GDI object current and hands its ownership to the pass, which must keep it alive
// while it is selected. The order matters because GDI does not delete an object that is still
// selected into a context.
template <class Objeto>
void Selecciona(CDC& dc, std::unique_ptr<Objeto>& actual, std::unique_ptr<Objeto> nuevo) {
  dc.SelectObject(nuevo.get());
  actual = std::move(nuevo);  // the previous one goes once the new one is in the context
}

std::vector<POINT> PuntosGdi(const std::vector<CDrawingObjectPolygon::Punto>& puntos,
                             const cad::TransformacionVista& vista) {
  std::vector<POINT> salida;
  salida.reserve(puntos.size());
  for (const auto& p : puntos) salida.push_back(vista.Punto(p.x, p.y));
  return salida;
}

}  // namespace

void CDrawingObjectPen::SelectGdiPen(PasadaGdi& pasada) const {
  // Longitud gives whole device units, so a thin pen at a small scale can come out as 0; the floor
  // of 1 keeps the width valid.
  const int ancho = std::max(1, pasada.vista.Longitud(m_ancho));
  Selecciona(pasada.dc, pasada.pluma, std::make_unique<CPen>(m_estilo, ancho, m_color));
}

void CDrawingObjectBrush::SelectGdiBrush(PasadaGdi& pasada) const {
  CDC& dc = pasada.dc;
  if (m_estilo == 0) {
    // Style 0 means no fill: shapes still get their outline. The stock brush is selected before
    // the pass's own brush is released, in the same order as in Selecciona.
    dc.SelectStockObject(NULL_BRUSH);
    pasada.brocha.reset();
    dc.SetBkMode(TRANSPARENT);
    return;
  }
  // The top byte holds the alpha used by the GDI+ pass. A COLORREF needs it at zero, so 0x80FF0000
  // becomes 0x00FF0000.
  const COLORREF color = m_color & 0xFFFFFF;
  if (m_estilo == 1) {
    // The opaque background also fills the gaps of dashed pens, so they show the fill colour until
    // another brush changes the mode.
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(color);
    Selecciona(dc, pasada.brocha, std::make_unique<CBrush>(color));
    return;
  }
  // Hatch lines over what lies beneath, as the GDI+ hatch on its transparent background.
  dc.SetBkMode(TRANSPARENT);
  Selecciona(dc, pasada.brocha, std::make_unique<CBrush>(TramaGdi(m_estilo), color));
}

LOGFONT CDrawingObjectFont::FuenteLogica(LONG altura) const {
  // Clearing the structure matters for the fields not set below and for the end of the face name.
  LOGFONT fuente{};
  fuente.lfHeight = altura;
  // GDI counts tenths of a degree, anticlockwise, so 45 becomes 450. Both fields get the same
  // value, as the compatible graphics mode expects.
  fuente.lfEscapement = fuente.lfOrientation = LONG(m_angulo * 10);
  fuente.lfWeight = (m_estilo & cad::kEstiloNegrita) ? FW_BOLD : FW_DONTCARE;
  fuente.lfItalic = (m_estilo & cad::kEstiloCursiva) ? 1 : 0;
  fuente.lfUnderline = (m_estilo & cad::kEstiloSubrayado) ? 1 : 0;
  fuente.lfStrikeOut = (m_estilo & cad::kEstiloTachado) ? 1 : 0;
  fuente.lfCharSet = DEFAULT_CHARSET;
  fuente.lfOutPrecision = kPrecisionSoloTrueType;
  fuente.lfClipPrecision = kRecorteGiraConTexto;
  fuente.lfQuality = kCalidadBorrador;
  // Copies at most LF_FACESIZE - 1 characters. The last one stays zero from the initialisation, so
  // a longer name is cut but still terminated.
  std::strncpy(fuente.lfFaceName, m_cara.GetString(), LF_FACESIZE - 1);
  return fuente;
}

void CDrawingObjectFont::SelectGdiFont(PasadaGdi& pasada) const {
  // A negative height asks GDI for the character height instead of the cell height, which includes
  // internal leading. It is the same measure as the em size given to the GDI+ font.
  const LOGFONT logica = FuenteLogica(-pasada.vista.Longitud(m_tamano));
  auto fuente = std::make_unique<CFont>();
  fuente->CreateFontIndirect(&logica);
  Selecciona(pasada.dc, pasada.fuente, std::move(fuente));
  pasada.dc.SetTextColor(m_color);
  const UINT alineacion = (m_colocacion & cad::kColocacionDerecha)    ? TA_RIGHT
                          : (m_colocacion & cad::kColocacionCentrada) ? TA_CENTER
                                                                       : TA_LEFT;
  // The anchor is the top of the text; the half-height shift in Ancla relies on this.
  pasada.dc.SetTextAlign(alineacion | TA_TOP);
}

void CDrawingObjectText::DrawGdi(PasadaGdi& pasada) const {
  double x, y;
  // A true result also means that the font exists and that x and y are set.
  if (!AnclaPintable(pasada.vista, x, y)) return;
  const POINT p = pasada.vista.Punto(x, y);
  // The brush before a text sets an opaque background of the text's own colour: a text keeps
  // the picture behind it instead of becoming a block.
  const int modo = pasada.dc.SetBkMode(TRANSPARENT);
  pasada.dc.TextOut(p.x, p.y, m_texto);
  // Puts back the brush's mode, so the shapes that follow are painted as the brush left things.
  pasada.dc.SetBkMode(modo);
}

void CDrawingObjectLine::DrawGdi(PasadaGdi& pasada) const {
  // LineTo starts at the position left by MoveTo, so the two calls go together in this order.
  pasada.dc.MoveTo(pasada.vista.Punto(m_x1, m_y1));
  pasada.dc.LineTo(pasada.vista.Punto(m_x2, m_y2));
}

void CDrawingObjectPolygon::DrawGdi(PasadaGdi& pasada) const {
  const std::vector<POINT> puntos = PuntosGdi(m_puntos, pasada.vista);
  cad::PolilineaRecortada(pasada.dc, puntos.data(), int(puntos.size()));
}

void CDrawingObjectCircle::DrawGdi(PasadaGdi& pasada) const {
  // World y grows upwards, so the upper left corner of the box is (x - r, y + r). Centre (10, 10)
  // with radius 4 gives (6, 14) and (14, 6) before the change to device units.
  const POINT a = pasada.vista.Punto(m_x - m_radio, m_y + m_radio), b = pasada.vista.Punto(m_x + m_radio, m_y - m_radio);
  pasada.dc.Ellipse(a.x, a.y, b.x, b.y);
}

void CDrawingObjectRect::DrawGdi(PasadaGdi& pasada) const {
  const POINT a = pasada.vista.Punto(m_x1, m_y1), b = pasada.vista.Punto(m_x2, m_y2);
  pasada.dc.Rectangle(a.x, a.y, b.x, b.y);
}

void CDrawingObjectVertices::DrawGdi(PasadaGdi& pasada) const {
  const std::vector<POINT> puntos = PuntosGdi(m_vertices, pasada.vista);
  // GDI joins the last vertex to the first and fills with the current brush, so the first vertex
  // need not be repeated.
  pasada.dc.Polygon(puntos.data(), int(puntos.size()));
}
