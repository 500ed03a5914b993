// The chart's display list: the objects it adds and the passes that replay them.
#include "OstrelaCAD/Entities/GraficaObjetosDibujo.h"

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/SysColors.h"

namespace cad {

namespace {
// Builds the chart's display list and replays it to GDI, to GDI+ or into entities. The Add methods
// append objects in drawing units, and the passes walk them in that order, so a pen, brush or font
// affects the shapes that follow it. What is current lives in a pass object or in a property
// record local to the pass, which lets the same list be replayed with different views.
constexpr int kColorTextoMenu = 7;  // the system's menu-text colour
}  // namespace

TransformacionVista TransformacionVista::DeMotor(const CDatosGraficos& motor) {
  return {motor.m_desplazamiento[0], motor.m_desplazamiento[1], motor.m_escala};
}

// Device y grows downward, hence the sign change. With dx = 5, dy = -2 and escala = 10, the point
// (1,4) goes to (60,-20).
POINT TransformacionVista::Punto(double x, double y) const {
  return {Redondea((x + dx) * escala), Redondea(-(y + dy) * escala)};
}

int TransformacionVista::Longitud(double longitud) const { return Redondea(escala * longitud); }

}  // namespace cad

PasadaGdi::PasadaGdi(CDC& contexto, const cad::TransformacionVista& transformacion)
    : dc(contexto), vista(transformacion) {}

// Defined here because the header only declares CPen, CBrush and CFont, and unique_ptr needs the
// complete types to delete them.
PasadaGdi::~PasadaGdi() = default;

// ---- adding objects -----------------------------------------------------------------------------

void CDrawingObjectList::AddPen(int estilo, double ancho, COLORREF color) {
  Anade(std::make_shared<CDrawingObjectPen>(estilo, ancho, color));
}

void CDrawingObjectList::AddBrush(int estilo, COLORREF color, BYTE alfa) {
  // The mask clears the top byte so that stray bits cannot mix with the alpha: 0x112233 with alfa
  // 127 gives 0x7F112233.
  AddBrushColor(estilo, (color & 0xFFFFFF) | DWORD(alfa) << 24);
}

void CDrawingObjectList::AddBrushColor(int estilo, DWORD color) {
  Anade(std::make_shared<CDrawingObjectBrush>(estilo, color));
}

void CDrawingObjectList::AddFont(const CString& cara, double tamano, double angulo, int colocacion, int estilo,
                                 COLORREF color) {
  // Kept as well as listed: each later text shares this object, so it keeps its own font when
  // another one becomes current or the list is cleared.
  m_fuenteActual = std::make_shared<CDrawingObjectFont>(cara, tamano, angulo, colocacion, estilo, color);
  Anade(m_fuenteActual);
}

void CDrawingObjectList::AddText(const CString& texto, double x, double y) {
  Anade(std::make_shared<CDrawingObjectText>(texto, x, y, m_fuenteActual));
}

void CDrawingObjectList::AddLine(double x1, double y1, double x2, double y2) {
  Anade(std::make_shared<CDrawingObjectLine>(x1, y1, x2, y2));
}

void CDrawingObjectList::AddSegment(const cad::PuntoMundo& a, const cad::PuntoMundo& b) { AddLine(a.x, a.y, b.x, b.y); }

void CDrawingObjectList::AddCornerPolyline(const cad::PuntoMundo& esquina, const cad::PuntoMundo& e1,
                                           const cad::PuntoMundo& e2) {
  // A single open, unsmoothed polyline through the corner, not two separate segments.
  AddPolygon({{e2.x, e2.y}, {esquina.x, esquina.y}, {e1.x, e1.y}}, 0, 0);
}

void CDrawingObjectList::AddPolygon(std::vector<Punto> puntos, int cerrado, int suave) {
  Anade(std::make_shared<CDrawingObjectPolygon>(std::move(puntos), cerrado, suave));
}

void CDrawingObjectList::AddChartArea(std::vector<Punto> puntos, int suave, Punto inicioBase, Punto finBase) {
  Anade(std::make_shared<CDrawingObjectChart>(std::move(puntos), suave, inicioBase, finBase));
}

void CDrawingObjectList::AddBar(double x1, double y1, double x2, double y2) {
  Anade(std::make_shared<CDrawingObjectBar>(x1, y1, x2, y2));
}

void CDrawingObjectList::AddRect(double cx, double cy, double h) {
  // h is half the side: centre (10,5) with h = 2 gives the corners (8,7) and (12,3).
  Anade(std::make_shared<CDrawingObjectRect>(cx - h, cy + h, cx + h, cy - h));
}

void CDrawingObjectList::AddDiamond(double cx, double cy, double h) {
  Anade(std::make_shared<CDrawingObjectDiamond>(cx - h, cy + h, cx + h, cy - h));
}

void CDrawingObjectList::AddTriangle(double cx, double cy, double h) {
  Anade(std::make_shared<CDrawingObjectTriangle>(cx, cy + h, cx - h, cy - h, cx + h, cy - h));
}

void CDrawingObjectList::AddCircle(double cx, double cy, double radio) {
  Anade(std::make_shared<CDrawingObjectCircle>(cx, cy, radio));
}

CDrawingObjectDiamond::CDrawingObjectDiamond(double x1, double y1, double x2, double y2)
    : CDrawingObjectVertices({{x1, (y1 + y2) / 2}, {(x1 + x2) / 2, y2}, {x2, (y1 + y2) / 2}, {(x1 + x2) / 2, y1}}) {}

// ---- passes -------------------------------------------------------------------------------------

void CDrawingObjectList::DrawGdi(CDC& dc, const cad::TransformacionVista& vista) const {
  // Owns the GDI objects created during the pass. They must outlive their selection in dc, so the
  // previous objects are selected back before this goes out of scope.
  PasadaGdi pasada(dc, vista);
  // With the null pen and brush selected, shapes that precede the first state object leave no
  // outline or fill.
  CGdiObject* plumaPrevia = dc.SelectStockObject(NULL_PEN);
  CGdiObject* brochaPrevia = dc.SelectStockObject(NULL_BRUSH);
  CGdiObject* fuentePrevia = dc.SelectStockObject(SYSTEM_FONT);
  const COLORREF textoPrevio = dc.SetTextColor(GetSysColor(cad::kColorTextoMenu));
  // Only read here, so that it can be restored after the pass.
  const COLORREF fondoPrevio = dc.GetBkColor();
  const int modoPrevio = dc.SetBkMode(TRANSPARENT);
  for (const auto& objeto : m_objetos) {
    // Each object gets all four calls, and those its class does not override do nothing. State
    // objects act in the first three, shapes and texts in the last.
    objeto->SelectGdiPen(pasada);
    objeto->SelectGdiBrush(pasada);
    objeto->SelectGdiFont(pasada);
    objeto->DrawGdi(pasada);
  }
  dc.SetBkMode(modoPrevio);
  dc.SetBkColor(fondoPrevio);
  dc.SetTextColor(textoPrevio);
  // The casts choose the SelectObject overload for each kind of object.
  dc.SelectObject(static_cast<CFont*>(fuentePrevia));
  dc.SelectObject(static_cast<CBrush*>(brochaPrevia));
  dc.SelectObject(static_cast<CPen*>(plumaPrevia));
}

void CDrawingObjectList::DrawGdiplus(Gdiplus::Graphics& graficos, const cad::TransformacionVista& vista) const {
  // Pen, brush and font start as null, so an object's DrawGdiplus may run before any of them
  // exists.
  PasadaGdiPlus pasada{graficos, vista, nullptr, nullptr, nullptr};
  for (const auto& objeto : m_objetos) {
    objeto->CreateGdiplusPen(pasada);
    objeto->CreateGdiplusBrush(pasada);
    objeto->CreateGdiplusFont(pasada);
    objeto->DrawGdiplus(pasada);
  }
}

void CDrawingObjectList::ConvertToEntities(ListaEntidades& entidades, const CColorTable& tabla) const {
  // Everything starts as by-layer. Pens, brushes and fonts change this record through
  // UpdateDrawProps, and later shapes receive it read-only for their entities.
  tagLOGDRAWPROP props{kPorCapa, kPorCapa, kPorCapa, kPorCapa};
  for (const auto& objeto : m_objetos) {
    objeto->UpdateDrawProps(props, tabla);
    objeto->ConvertToEntities(entidades, props);
  }
}
