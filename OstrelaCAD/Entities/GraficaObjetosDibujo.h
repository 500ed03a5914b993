#pragma once
// The display list of a chart: small drawing objects in drawing units (pens, brushes, fonts and
// the shapes and texts drawn with them) that every paint, print and explode replays. State
// objects change the pass's current pen, brush or font; shapes draw with whatever is current.
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/EstilosFuente.h"
#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Gdi/Graphics.h"

class CBrush;
class CColorTable;
class CFont;
class CPen;

namespace cad {

// Placement flags of a chart font.
inline constexpr int kColocacionCentrada = 1, kColocacionDerecha = 2, kColocacionMitadAltura = 4;

// The view transform of a paint: a drawing point goes to R((x + dx) * escala), R(-(y + dy) * escala).
struct TransformacionVista {
  double dx = 0, dy = 0, escala = 1;
  static TransformacionVista DeMotor(const CDatosGraficos& motor);
  POINT Punto(double x, double y) const;
  int Longitud(double longitud) const;
};

}  // namespace cad

// The GDI objects of one pass, each replaced when a state object of its kind comes.
struct PasadaGdi {
  CDC& dc;
  cad::TransformacionVista vista;
  std::unique_ptr<CPen> pluma;
  std::unique_ptr<CBrush> brocha;
  std::unique_ptr<CFont> fuente;
  PasadaGdi(CDC& contexto, const cad::TransformacionVista& transformacion);
  ~PasadaGdi();
};

// The GDI+ objects of one pass (each may be absent).
struct PasadaGdiPlus {
  Gdiplus::Graphics& graficos;
  cad::TransformacionVista vista;
  std::unique_ptr<Gdiplus::Pen> pluma;
  std::unique_ptr<Gdiplus::Brush> brocha;
  std::unique_ptr<Gdiplus::Font> fuente;
};

class CDrawingObjectFont;

class CDrawingObject {
 public:
  virtual ~CDrawingObject() = default;
  virtual void CreateGdiplusPen(PasadaGdiPlus& /*pasada*/) const {}
  virtual void SelectGdiPen(PasadaGdi& /*pasada*/) const {}
  virtual void CreateGdiplusBrush(PasadaGdiPlus& /*pasada*/) const {}
  virtual void SelectGdiBrush(PasadaGdi& /*pasada*/) const {}
  virtual void CreateGdiplusFont(PasadaGdiPlus& /*pasada*/) const {}
  virtual void SelectGdiFont(PasadaGdi& /*pasada*/) const {}
  virtual void UpdateDrawProps(tagLOGDRAWPROP& /*props*/, const CColorTable& /*tabla*/) const {}
  virtual void DrawGdiplus(PasadaGdiPlus& /*pasada*/) const {}
  virtual void DrawGdi(PasadaGdi& /*pasada*/) const {}
  virtual void ConvertToEntities(ListaEntidades& /*entidades*/, const tagLOGDRAWPROP& /*props*/) const {}
};

class CDrawingObjectPen : public CDrawingObject {
 public:
  CDrawingObjectPen(int estilo, double ancho, COLORREF color) : m_estilo(estilo), m_ancho(ancho), m_color(color) {}
  void CreateGdiplusPen(PasadaGdiPlus& pasada) const override;
  void SelectGdiPen(PasadaGdi& pasada) const override;
  void UpdateDrawProps(tagLOGDRAWPROP& props, const CColorTable& tabla) const override;
  int m_estilo;
  double m_ancho;
  COLORREF m_color;
};

class CDrawingObjectBrush : public CDrawingObject {
 public:
  // The colour word carries the alpha in its top byte.
  CDrawingObjectBrush(int estilo, DWORD color) : m_estilo(estilo), m_color(color) {}
  void CreateGdiplusBrush(PasadaGdiPlus& pasada) const override;
  void SelectGdiBrush(PasadaGdi& pasada) const override;
  void UpdateDrawProps(tagLOGDRAWPROP& props, const CColorTable& tabla) const override;
  int m_estilo;
  DWORD m_color;
};

class CDrawingObjectFont : public CDrawingObject {
 public:
  CDrawingObjectFont(const CString& cara, double tamano, double angulo, int colocacion, int estilo, COLORREF color)
      : m_cara(cara), m_tamano(tamano), m_angulo(angulo), m_colocacion(colocacion), m_color(color), m_estilo(estilo) {}
  void CreateGdiplusFont(PasadaGdiPlus& pasada) const override;
  void SelectGdiFont(PasadaGdi& pasada) const override;
  void UpdateDrawProps(tagLOGDRAWPROP& props, const CColorTable& tabla) const override;
  // The logical font of GDI at a device height.
  LOGFONT FuenteLogica(LONG altura) const;
  CString m_cara;
  double m_tamano;
  double m_angulo;  // degrees, counter-clockwise
  int m_colocacion;
  COLORREF m_color;
  int m_estilo;
};

class CDrawingObjectText : public CDrawingObject {
 public:
  CDrawingObjectText(const CString& texto, double x, double y, std::shared_ptr<const CDrawingObjectFont> fuente)
      : m_texto(texto), m_x(x), m_y(y), m_fuente(std::move(fuente)) {}
  void DrawGdiplus(PasadaGdiPlus& pasada) const override;
  void DrawGdi(PasadaGdi& pasada) const override;
  void ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const override;
  // The anchor, moved to mid-height by placement flag 4; false when there is nothing to draw.
  bool Ancla(double& x, double& y) const;
  // The same, and false too when the text is under 3 device units high on the view.
  bool AnclaPintable(const cad::TransformacionVista& vista, double& x, double& y) const;
  CString m_texto;
  double m_x, m_y;
  std::shared_ptr<const CDrawingObjectFont> m_fuente;
};

class CDrawingObjectLine : public CDrawingObject {
 public:
  CDrawingObjectLine(double x1, double y1, double x2, double y2) : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}
  void DrawGdiplus(PasadaGdiPlus& pasada) const override;
  void DrawGdi(PasadaGdi& pasada) const override;
  void ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const override;
  double m_x1, m_y1, m_x2, m_y2;
};

class CDrawingObjectPolygon : public CDrawingObject {
 public:
  struct Punto {
    double x = 0, y = 0;
  };
  CDrawingObjectPolygon(std::vector<Punto> puntos, int cerrado, int suave)
      : m_puntos(std::move(puntos)), m_cerrado(cerrado), m_suave(suave) {}
  void DrawGdiplus(PasadaGdiPlus& pasada) const override;
  void DrawGdi(PasadaGdi& pasada) const override;
  void ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const override;
  // The points stroked with the pass's pen: a spline when smooth, else joined lines.
  void TrazaGdiplus(PasadaGdiPlus& pasada) const;
  std::vector<Punto> m_puntos;
  int m_cerrado;
  int m_suave;
};

// A series line with the area between it and a baseline.
class CDrawingObjectChart : public CDrawingObjectPolygon {
 public:
  CDrawingObjectChart(std::vector<Punto> puntos, int suave, Punto inicioBase, Punto finBase)
      : CDrawingObjectPolygon(std::move(puntos), 0, suave), m_inicioBase(inicioBase), m_finBase(finBase) {}
  void DrawGdiplus(PasadaGdiPlus& pasada) const override;
  Punto m_inicioBase, m_finBase;
};

class CDrawingObjectCircle : public CDrawingObject {
 public:
  CDrawingObjectCircle(double x, double y, double radio) : m_x(x), m_y(y), m_radio(radio) {}
  void DrawGdiplus(PasadaGdiPlus& pasada) const override;
  void DrawGdi(PasadaGdi& pasada) const override;
  void ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const override;
  double m_x, m_y, m_radio;
};

// Rectangles given by two opposite corners: the square symbol and, with an inset outline, the bar.
class CDrawingObjectRect : public CDrawingObject {
 public:
  CDrawingObjectRect(double x1, double y1, double x2, double y2) : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}
  void DrawGdiplus(PasadaGdiPlus& pasada) const override;
  void DrawGdi(PasadaGdi& pasada) const override;
  void ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const override;
  // The device rectangle at the smaller x and y, with the absolute differences as its size.
  Gdiplus::RectF RectanguloDispositivo(const cad::TransformacionVista& vista) const;
  double m_x1, m_y1, m_x2, m_y2;
};

class CDrawingObjectBar : public CDrawingObjectRect {
 public:
  using CDrawingObjectRect::CDrawingObjectRect;
  void DrawGdiplus(PasadaGdiPlus& pasada) const override;
};

// Closed symbols drawn through their vertices: the diamond and the triangle.
class CDrawingObjectVertices : public CDrawingObject {
 public:
  explicit CDrawingObjectVertices(std::vector<CDrawingObjectPolygon::Punto> vertices)
      : m_vertices(std::move(vertices)) {}
  void DrawGdiplus(PasadaGdiPlus& pasada) const override;
  void DrawGdi(PasadaGdi& pasada) const override;
  void ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const override;
  std::vector<CDrawingObjectPolygon::Punto> m_vertices;
};

class CDrawingObjectDiamond : public CDrawingObjectVertices {
 public:
  // Through the mid-points of the box's sides.
  CDrawingObjectDiamond(double x1, double y1, double x2, double y2);
};

class CDrawingObjectTriangle : public CDrawingObjectVertices {
 public:
  CDrawingObjectTriangle(double x1, double y1, double x2, double y2, double x3, double y3)
      : CDrawingObjectVertices({{x1, y1}, {x2, y2}, {x3, y3}}) {}
};

class CDrawingObjectList {
 public:
  using Punto = CDrawingObjectPolygon::Punto;

  void AddPen(int estilo, double ancho, COLORREF color);
  // The colour's red, green and blue with the alpha in the top byte.
  void AddBrush(int estilo, COLORREF color, BYTE alfa);
  void AddBrushColor(int estilo, DWORD color);
  void AddFont(const CString& cara, double tamano, double angulo, int colocacion, int estilo, COLORREF color);
  // A text with the current font (none before the first font).
  void AddText(const CString& texto, double x, double y);
  void AddLine(double x1, double y1, double x2, double y2);
  void AddSegment(const cad::PuntoMundo& a, const cad::PuntoMundo& b);
  // The two legs e2 to the corner and the corner to e1.
  void AddCornerPolyline(const cad::PuntoMundo& esquina, const cad::PuntoMundo& e1, const cad::PuntoMundo& e2);
  void AddPolygon(std::vector<Punto> puntos, int cerrado, int suave);
  void AddChartArea(std::vector<Punto> puntos, int suave, Punto inicioBase, Punto finBase);
  void AddBar(double x1, double y1, double x2, double y2);
  void AddRect(double cx, double cy, double h);
  void AddDiamond(double cx, double cy, double h);
  void AddTriangle(double cx, double cy, double h);
  void AddCircle(double cx, double cy, double radio);

  // Releases every object; the current font stays until the next AddFont.
  void Clear() { m_objetos.clear(); }
  bool Vacia() const { return m_objetos.empty(); }
  const std::vector<std::shared_ptr<const CDrawingObject>>& Objetos() const { return m_objetos; }

  void DrawGdi(CDC& dc, const cad::TransformacionVista& vista) const;
  // On a graphics object the caller prepared with the engine's GDI+ settings.
  void DrawGdiplus(Gdiplus::Graphics& graficos, const cad::TransformacionVista& vista) const;
  void ConvertToEntities(ListaEntidades& entidades, const CColorTable& tabla) const;

 private:
  void Anade(std::shared_ptr<const CDrawingObject> objeto) { m_objetos.push_back(std::move(objeto)); }
  std::shared_ptr<const CDrawingObjectFont> m_fuenteActual;
  std::vector<std::shared_ptr<const CDrawingObject>> m_objetos;
};
