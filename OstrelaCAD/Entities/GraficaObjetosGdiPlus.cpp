// The chart's display list painted through GDI+ (screen, printing, compositions, EMF).
#include <algorithm>
#include <string>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Entities/GraficaObjetosDibujo.h"
#include "Platform/Core/Encoding.h"

namespace {

// COLORREF keeps red in the lowest byte and GDI+ keeps blue there, so the channels are passed one
// by one. The alpha comes separately because pens and texts are always opaque while brushes carry
// their own.
Gdiplus::Color ColorConAlfa(DWORD color, BYTE alfa) {
  return Gdiplus::Color(alfa, GetRValue(color), GetGValue(color), GetBValue(color));
}

// GDI+ takes only UTF-16, while the strings here hold Windows-1252 bytes.
std::wstring Ancho(const CString& texto) {
  return kv::Cp1252ToWide(std::string_view(texto.GetString(), std::size_t(texto.GetLength())));
}

Gdiplus::PointF PuntoPlus(const POINT& p) { return {Gdiplus::REAL(p.x), Gdiplus::REAL(p.y)}; }

// The points pass through whole device units before becoming floats, so both painters work from
// the same rounded positions.
std::vector<Gdiplus::PointF> PuntosPlus(const std::vector<CDrawingObjectPolygon::Punto>& puntos,
                                        const cad::TransformacionVista& vista) {
  std::vector<Gdiplus::PointF> salida;
  salida.reserve(puntos.size());
  for (const auto& p : puntos) salida.push_back(PuntoPlus(vista.Punto(p.x, p.y)));
  return salida;
}

}  // namespace

void CDrawingObjectPen::CreateGdiplusPen(PasadaGdiPlus& pasada) const {
  const int ancho = std::max(1, pasada.vista.Longitud(m_ancho));
  auto pluma = std::make_unique<Gdiplus::Pen>(ColorConAlfa(m_color, 255), Gdiplus::REAL(ancho));
  // Round joins avoid the long spikes that mitred corners give where a chart line turns sharply.
  pluma->SetLineJoin(Gdiplus::LineJoinRound);
  // The GDI pen styles 0 to 4, solid to dash-dot-dot, have the same numbers as the GDI+ dash
  // styles, so a cast is enough. With any other value the pen stays solid, its default.
  if (m_estilo >= 0 && m_estilo <= 4) pluma->SetDashStyle(Gdiplus::DashStyle(m_estilo));
  pasada.pluma = std::move(pluma);
}

void CDrawingObjectBrush::CreateGdiplusBrush(PasadaGdiPlus& pasada) const {
  // The brush's alpha is the top byte of its colour: 0x800000FF is red at alpha 128.
  const Gdiplus::Color color = ColorConAlfa(m_color, BYTE(m_color >> 24));
  // An empty brush is how the pass says "no fill"; the shapes test for it before filling. Hatches
  // get a background of alpha 0, so what lies beneath shows between their lines.
  if (m_estilo == 0) pasada.brocha.reset();
  else if (m_estilo == 1) pasada.brocha = std::make_unique<Gdiplus::SolidBrush>(color);
  else
    pasada.brocha = std::make_unique<Gdiplus::HatchBrush>(cad::TramaGdiPlus(short(m_estilo)), color,
                                                          Gdiplus::Color(0, 255, 255, 255));
}

void CDrawingObjectFont::CreateGdiplusFont(PasadaGdiPlus& pasada) const {
  const std::wstring cara = Ancho(m_cara);
  const Gdiplus::FontFamily familia(cara.c_str());
  const Gdiplus::FontFamily arial(L"Arial");
  const Gdiplus::REAL tamano = Gdiplus::REAL(pasada.vista.Longitud(m_tamano));
  // A face that is not installed falls back to Arial. m_estilo goes in as GDI+ style bits, so the
  // kEstilo flags must keep the GDI+ values (bold 1, italic 2, underline 4, strikeout 8). The size
  // is already in device units, hence UnitWorld with no further scaling.
  pasada.fuente = std::make_unique<Gdiplus::Font>(familia.IsAvailable() ? &familia : &arial, tamano, m_estilo,
                                                  Gdiplus::UnitWorld);
}

void CDrawingObjectText::DrawGdiplus(PasadaGdiPlus& pasada) const {
  double x, y;
  if (!pasada.fuente || !AnclaPintable(pasada.vista, x, y)) return;
  Gdiplus::StringFormat formato;
  const int colocacion = m_fuente->m_colocacion;
  formato.SetAlignment((colocacion & cad::kColocacionCentrada)  ? Gdiplus::StringAlignmentCenter
                       : (colocacion & cad::kColocacionDerecha) ? Gdiplus::StringAlignmentFar
                                                                : Gdiplus::StringAlignmentNear);
  // Texts are painted in the font's own colour, whatever pen or brush the pass holds.
  const Gdiplus::SolidBrush brocha(ColorConAlfa(m_fuente->m_color, 255));
  const POINT ancla = pasada.vista.Punto(x, y);
  Gdiplus::Graphics& g = pasada.graficos;
  // Turns the text about the origin first; the appended translation then carries it to the anchor.
  // Without the append order the offset itself would be rotated. The sign changes because GDI+
  // turns clockwise for positive angles with y pointing down: a font angle of 90 becomes -90 and
  // the text reads upwards.
  g.RotateTransform(Gdiplus::REAL(-m_fuente->m_angulo));
  g.TranslateTransform(Gdiplus::REAL(ancla.x), Gdiplus::REAL(ancla.y), Gdiplus::MatrixOrderAppend);
  const std::wstring texto = Ancho(m_texto);
  // The empty rectangle at the origin sets no width to wrap in or clip to, so the alignment works
  // around the anchor point itself.
  g.DrawString(texto.c_str(), int(texto.size()), pasada.fuente.get(), Gdiplus::RectF(0, 0, 0, 0), &formato, &brocha);
  // This goes back to the identity and not to an earlier transform, so the pass cannot keep one of
  // its own across a text.
  g.ResetTransform();
}

void CDrawingObjectLine::DrawGdiplus(PasadaGdiPlus& pasada) const {
  if (!pasada.pluma) return;
  const POINT a = pasada.vista.Punto(m_x1, m_y1), b = pasada.vista.Punto(m_x2, m_y2);
  pasada.graficos.DrawLine(pasada.pluma.get(), Gdiplus::REAL(a.x), Gdiplus::REAL(a.y), Gdiplus::REAL(b.x),
                           Gdiplus::REAL(b.y));
}

void CDrawingObjectPolygon::TrazaGdiplus(PasadaGdiPlus& pasada) const {
  // Shared by the plain polygon and the chart area. Neither a line nor a curve can be drawn from
  // fewer than two points.
  if (!pasada.pluma || m_puntos.size() < 2) return;
  const std::vector<Gdiplus::PointF> puntos = PuntosPlus(m_puntos, pasada.vista);
  if (m_suave) pasada.graficos.DrawCurve(pasada.pluma.get(), puntos.data(), int(puntos.size()));
  else pasada.graficos.DrawLines(pasada.pluma.get(), puntos.data(), int(puntos.size()));
}

void CDrawingObjectPolygon::DrawGdiplus(PasadaGdiPlus& pasada) const { TrazaGdiplus(pasada); }

void CDrawingObjectChart::DrawGdiplus(PasadaGdiPlus& pasada) const {
  // front() and back() below need at least one point.
  if (m_puntos.empty()) return;
  if (pasada.brocha) {
    const std::vector<Gdiplus::PointF> puntos = PuntosPlus(m_puntos, pasada.vista);
    const Gdiplus::PointF inicio = PuntoPlus(pasada.vista.Punto(m_inicioBase.x, m_inicioBase.y));
    const Gdiplus::PointF fin = PuntoPlus(pasada.vista.Punto(m_finBase.x, m_finBase.y));
    Gdiplus::GraphicsPath area;
    // Builds the area as a loop: along the data, down to the end of the base, back along the base
    // and up to the first point. Points (0, 5), (10, 8) over base (0, 0) to (10, 0) run (0, 5),
    // (10, 8), (10, 0), (0, 0), (0, 5). The same curve as in TrazaGdiplus keeps the fill edge
    // under the outline; a single point cannot make a curve.
    if (m_suave && puntos.size() > 1) area.AddCurve(puntos.data(), int(puntos.size()));
    else area.AddLines(puntos.data(), int(puntos.size()));
    area.AddLine(puntos.back().X, puntos.back().Y, fin.X, fin.Y);
    area.AddLine(fin.X, fin.Y, inicio.X, inicio.Y);
    area.AddLine(inicio.X, inicio.Y, puntos.front().X, puntos.front().Y);
    pasada.graficos.FillPath(pasada.brocha.get(), &area);
  }
  // Comes after the fill so that the area does not cover the line. Only the data line is stroked,
  // not the sides or the base, and it is drawn even without a brush.
  TrazaGdiplus(pasada);
}

void CDrawingObjectCircle::DrawGdiplus(PasadaGdiPlus& pasada) const {
  const POINT a = pasada.vista.Punto(m_x - m_radio, m_y + m_radio), b = pasada.vista.Punto(m_x + m_radio, m_y - m_radio);
  // GDI+ takes a width and a height where GDI takes a second corner.
  const Gdiplus::RectF caja(Gdiplus::REAL(a.x), Gdiplus::REAL(a.y), Gdiplus::REAL(b.x - a.x), Gdiplus::REAL(b.y - a.y));
  if (pasada.brocha) pasada.graficos.FillEllipse(pasada.brocha.get(), caja);
  if (pasada.pluma) pasada.graficos.DrawEllipse(pasada.pluma.get(), caja);
}

Gdiplus::RectF CDrawingObjectRect::RectanguloDispositivo(const cad::TransformacionVista& vista) const {
  // The corners may be stored in any order, and GDI+ does not draw rectangles of negative size.
  // Device corners (30, 80) and (10, 20) give X 10, Y 20, width 20, height 60.
  const POINT a = vista.Punto(m_x1, m_y1), b = vista.Punto(m_x2, m_y2);
  return Gdiplus::RectF(Gdiplus::REAL(std::min(a.x, b.x)), Gdiplus::REAL(std::min(a.y, b.y)),
                        Gdiplus::REAL(std::abs(b.x - a.x)), Gdiplus::REAL(std::abs(b.y - a.y)));
}

void CDrawingObjectRect::DrawGdiplus(PasadaGdiPlus& pasada) const {
  const Gdiplus::RectF caja = RectanguloDispositivo(pasada.vista);
  if (pasada.brocha) pasada.graficos.FillRectangle(pasada.brocha.get(), caja);
  if (pasada.pluma) pasada.graficos.DrawRectangle(pasada.pluma.get(), caja);
}

// The outline stays inside the bar: its centre line runs half a pen width in from the edges.
void CDrawingObjectBar::DrawGdiplus(PasadaGdiPlus& pasada) const {
  const Gdiplus::RectF caja = RectanguloDispositivo(pasada.vista);
  if (pasada.brocha) pasada.graficos.FillRectangle(pasada.brocha.get(), caja);
  if (!pasada.pluma) return;
  // Limiting the inset to half the bar keeps the size from going negative. A 10 by 40 bar with a
  // pen of 4 is inset by 2 and outlined at 6 by 36; a bar 3 wide is inset by 1.5, which leaves
  // width 0.
  const Gdiplus::REAL medio = std::min({pasada.pluma->GetWidth() / 2, caja.Width / 2, caja.Height / 2});
  pasada.graficos.DrawRectangle(pasada.pluma.get(), Gdiplus::RectF(caja.X + medio, caja.Y + medio,
                                                                   caja.Width - 2 * medio, caja.Height - 2 * medio));
}

void CDrawingObjectVertices::DrawGdiplus(PasadaGdiPlus& pasada) const {
  const std::vector<Gdiplus::PointF> puntos = PuntosPlus(m_vertices, pasada.vista);
  // The alternate mode leaves areas enclosed twice by a self-crossing outline unfilled.
  if (pasada.brocha)
    pasada.graficos.FillPolygon(pasada.brocha.get(), puntos.data(), int(puntos.size()), Gdiplus::FillModeAlternate);
  if (pasada.pluma) pasada.graficos.DrawPolygon(pasada.pluma.get(), puntos.data(), int(puntos.size()));
}
