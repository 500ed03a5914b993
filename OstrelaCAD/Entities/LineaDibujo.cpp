// How a line or polyline paints itself: through the engine's pens and brushes on the view and on
// printers, inside symbols, as the previews of the editing tools, as selected and with its grips.
#include <vector>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "Platform/Gdi/DC.h"

namespace {

// Only the two ends get a fill, so the running direction of a line shows in its grips.
constexpr COLORREF kColorPrimerAgarre = RGB(255, 0, 0);
constexpr COLORREF kColorUltimoAgarre = RGB(0, 0, 255);

// Device points of world points through a transform of each point.
template <class Transforma>
std::vector<POINT> PuntosDispositivo(const CDatosGraficos& motor, const CLinea::ListaVertices& vertices,
                                     Transforma&& transforma) {
  // One point for each vertex, in order and without merging, so indices still match the vertices.
  // The transform works in world coordinates on a copy, which leaves the line itself untouched.
  std::vector<POINT> puntos;
  puntos.reserve(vertices.size());
  for (const CLinea::Vertice& v : vertices) {
    cad::PuntoMundo p{v.x, v.y, v.z, 1};
    transforma(p);
    puntos.push_back(motor.ConviertePuntoALogico(p.x, p.y));
  }
  return puntos;
}

std::vector<POINT> PuntosDispositivo(const CDatosGraficos& motor, const CLinea::ListaVertices& vertices) {
  return PuntosDispositivo(motor, vertices, [](cad::PuntoMundo&) {});
}

// A polygon when closed, else a polyline, with the context's pen and brush.
void Traza(CDC* dc, const std::vector<POINT>& puntos, bool cerrada) {
  // Polygon also fills with whatever brush the context holds, while Polyline only strokes. GDI
  // wants two points at least, so a single vertex leaves no mark.
  if (cerrada) dc->Polygon(puntos.data(), int(puntos.size()));
  else dc->Polyline(puntos.data(), int(puntos.size()));
}

// The GDI path of a line: one pixel for two vertices on the same pixel, a segment for two, else a
// polygon (filled with the given properties' brush when there are any) or a polyline.
void TrazaConPixel(CDC* dc, CDatosGraficos& motor, const std::vector<POINT>& puntos, bool cerrada,
                   const tagLOGDRAWPROP& props, bool conBrocha) {
  // The count is looked at before the closed flag, so a closed line of two vertices is still one
  // segment. A segment without length would vanish under a thin pen, hence the pixel; SetPixel
  // ignores the pen, so its colour comes from the properties.
  if (puntos.size() == 2) {
    if (puntos[0].x == puntos[1].x && puntos[0].y == puntos[1].y) {
      dc->SetPixel(puntos[0].x, puntos[0].y, motor.DameColor(props.colorLinea));
      return;
    }
    dc->MoveTo(puntos[0]);
    dc->LineTo(puntos[1]);
    return;
  }
  if (!cerrada || !conBrocha) {
    Traza(dc, puntos, cerrada);
    return;
  }
  CBrush* anterior = motor.SeleccionaBrochaDibujo(dc, props);
  Traza(dc, puntos, true);
  dc->SelectObject(anterior);
}

// Goes as far beyond the foot of the perpendicular as p lies before it: across the axis from (0,0)
// to (10,0), (3,4) has its foot at (3,0) and lands on (3,-4). Height is kept, and p comes back
// unchanged when no foot is found.
cad::PuntoMundo Reflejo(const cad::PuntoMundo& p, const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  cad::PuntoMundo pie;
  if (!cad::ProyectarPuntoSobreRecta(p, a, b, pie)) return p;
  return {2 * pie.x - p.x, 2 * pie.y - p.y, p.z, 1};
}

}  // namespace

// The clip goes unused, so the whole line is handed to GDI. The pen is selected here because
// TrazaConPixel changes only the brush, and the earlier pen is put back afterwards.
int CLinea::Dibujar(CDC* dc, const double* /*clip*/) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc || m_vertices.empty()) return 1;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  CPen* anterior = motor->SeleccionaPlumaDibujo(dc, props);
  TrazaConPixel(dc, *motor, PuntosDispositivo(*motor, m_vertices), EsPolilineaCerrada(), props, true);
  dc->SelectObject(anterior);
  return 1;
}

int CLinea::DibujarInsertado(CDC* dc, const double* /*clip*/, const cad::PuntoMundo& insercion, double angulo,
                             const double escala[3], const tagLOGDRAWPROP& propsInsercion) {
  return DibujarInsertadoConPluma(dc, insercion, angulo, escala, propsInsercion);
}

// Strokes with the pen already in the context; props serves for the fill and for the colour of the
// one-pixel case.
int CLinea::TrazarInsertado(CDC* dc, const cad::PuntoMundo& insercion, double angulo, const double escala[3],
                            const tagLOGDRAWPROP& props) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc || m_vertices.empty()) return 1;
  const auto puntos = PuntosDispositivo(*motor, m_vertices,
                                        [&](cad::PuntoMundo& p) { cad::TransformarPunto(p, insercion, escala, angulo); });
  TrazaConPixel(dc, *motor, puntos, EsPolilineaCerrada(), props, true);
  return 1;
}

int CLinea::DibujarTransformado(CDC* dc, const cad::PuntoMundo& base, const cad::PuntoMundo& desplazamiento,
                                double angulo, const double escala[3]) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc || m_vertices.size() < 2) return 1;
  // The shift comes first, so scale and angle act on the moved point: base (10,0) and
  // desplazamiento (15,0) take a vertex at (12,0) to (17,0) before TransformarPunto sees it.
  const auto puntos = PuntosDispositivo(*motor, m_vertices, [&](cad::PuntoMundo& p) {
    p.x += desplazamiento.x - base.x;
    p.y += desplazamiento.y - base.y;
    cad::TransformarPunto(p, base, escala, angulo);
  });
  Traza(dc, puntos, EsPolilineaCerrada());
  return 1;
}

int CLinea::DibujarSeleccionado(CDC* dc) { return DibujarContornoPunteado(dc); }

int CLinea::DibujarContorno(CDC* dc) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc || m_vertices.empty()) return 1;
  Traza(dc, PuntosDispositivo(*motor, m_vertices), EsPolilineaCerrada());
  return 1;
}

int CLinea::DibujarPuntosControl(CDC* dc) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc || m_vertices.empty()) return 1;
  const int gx = motor->m_medioAgarre.cx, gy = motor->m_medioAgarre.cy;
  const auto puntos = PuntosDispositivo(*motor, m_vertices);
  for (const POINT& p : puntos) dc->Rectangle(p.x - gx, p.y + gy, p.x + gx, p.y - gy);
  // The fill is inset by two units so that the border stays visible: with gx 5 the rectangle spans
  // x-5 to x+5 and the fill x-3 to x+3. It must follow the rectangles, whose own interior would
  // cover it.
  auto rellena = [&](const POINT& p, COLORREF color) {
    dc->FillSolidRect(p.x - gx + 2, p.y - gy + 2, 2 * gx - 4, 2 * gy - 4, color);
  };
  rellena(puntos.front(), kColorPrimerAgarre);
  if (puntos.size() >= 2) rellena(puntos.back(), kColorUltimoAgarre);
  return 1;
}

int CLinea::DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& punto, const cad::PuntoMundo& cursor) {
  CDatosGraficos* motor = Motor();
  const int a = IndiceVertice(punto);
  if (!motor || !dc || a < 0) return 1;
  const int n = DameNumeroPuntos();
  const bool cerrada = (m_flags & kEFlagCerrada) != 0;
  // Neighbours wrap round only on a closed line: of four vertices, vertex 0 has 3 and 1 when
  // closed but -1 and 1 when open, and -1 is skipped below.
  const int vecinos[2] = {a > 0 ? a - 1 : (cerrada ? n - 1 : -1), a + 1 < n ? a + 1 : (cerrada ? 0 : -1)};
  const CPoint destino = motor->ConviertePuntoALogico(cursor.x, cursor.y);
  for (const int v : vecinos) {
    if (v < 0 || v == a) continue;
    dc->MoveTo(motor->ConviertePuntoALogico(m_vertices[std::size_t(v)].x, m_vertices[std::size_t(v)].y));
    dc->LineTo(destino);
  }
  return 1;
}

int CLinea::DibujarSimetrico(CDC* dc, const cad::PuntoMundo& p1, const cad::PuntoMundo& p2) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc || m_vertices.empty()) return 1;
  const auto puntos = PuntosDispositivo(*motor, m_vertices, [&](cad::PuntoMundo& p) { p = Reflejo(p, p1, p2); });
  Traza(dc, puntos, EsPolilineaCerrada());
  return 1;
}

int CLinea::DibujarGdiPlus(cad::GraficosGdiPlus& g, std::shared_ptr<Gdiplus::Pen> pluma,
                           std::shared_ptr<Gdiplus::Brush> brocha) {
  CDatosGraficos* motor = Motor();
  if (!motor || m_vertices.empty()) return 1;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  // A missing pen or brush is made from the line's own properties; the parameters are copies, so
  // the caller's pointers stay as they were.
  if (!pluma) pluma = cad::CreaPlumaGdiPlus(*motor, props);
  std::vector<Gdiplus::PointF> puntos;
  puntos.reserve(m_vertices.size());
  for (const POINT& p : PuntosDispositivo(*motor, m_vertices)) puntos.push_back({Gdiplus::REAL(p.x), Gdiplus::REAL(p.y)});
  const int n = int(puntos.size());
  const bool cerrada = (m_flags & kEFlagCerrada) != 0, suave = (m_flags & kEFlagSuavizada) != 0;
  // A smoothed line returns before the fill, so it is stroked only.
  if (suave) {
    g.Anota(cerrada ? g.graficos.DrawClosedCurve(pluma.get(), puntos.data(), n)
                    : g.graficos.DrawCurve(pluma.get(), puntos.data(), n));
    return 1;
  }
  if (!cerrada) {
    g.Anota(g.graficos.DrawLines(pluma.get(), puntos.data(), n));
    return 1;
  }
  g.Anota(g.graficos.DrawPolygon(pluma.get(), puntos.data(), n));
  // Style 0 ends with the outline, before a brush is created for nothing.
  if (props.estiloRelleno == 0) return 1;
  if (!brocha) brocha = cad::CreaBrochaGdiPlus(*motor, props);
  g.Anota(g.graficos.FillPolygon(brocha.get(), puntos.data(), n, Gdiplus::FillModeAlternate));
  return 1;
}
