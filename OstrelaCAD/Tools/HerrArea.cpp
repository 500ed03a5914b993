/*
 * Measures either the area and perimeter of a closed polygon or the length of an open chain.
 * Cerrar takes the closed path through CalcularArea and needs more than two vertices; Ejecutar
 * takes the open one through CalcularLongitud. Both store their results in the engine, paint them
 * on the view and notify the host, and then Completa ends the run.
 */
#include "OstrelaCAD/Tools/HerrArea.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/HerrDistancia.h"
#include "OstrelaCAD/Tools/MarcasVista.h"
#include "OstrelaCAD/res/Strings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr COLORREF kColorArea = RGB(225, 240, 214);
// A negative height asks GDI for the height of the characters, not of the whole text cell.
constexpr int kAlturaFuenteEtiquetas = -8;
constexpr double kAlturaEtiquetas = 0.6;  // of the polygon's height, from its lowest vertex

CString TextoMedida(UINT formato, double valor) {
  CString plantilla, texto;
  plantilla.LoadString(formato);
  texto.Format(plantilla, static_cast<const char*>(nuConvertFltToIntlStr(valor, 0, 0)));
  return texto;
}

}  // namespace

void CHerrArea::DibujarRastro(CDC& dc) {
  if (estado == 0) return;
  CPoint desde = m_vertices.empty() ? m_puntosVista[0] : MundoAVista(m_vertices.front());
  DibujarMarcaPunto(dc, kColorMarcaMedida, desde);
  // The loop runs one past the last vertex to join it to the cursor: with two vertices, i = 1
  // draws the fixed side and i = 2 the moving one.
  for (std::size_t i = 1; i <= m_vertices.size(); ++i) {
    const CPoint hasta = i < m_vertices.size() ? MundoAVista(m_vertices[i]) : m_puntosVista[0];
    DibujarSegmentoPunteado(dc, desde, hasta);
    DibujarMarcaPunto(dc, kColorMarcaMedida, hasta);
    desde = hasta;
  }
}

void CHerrArea::Cerrar() {
  if (NumeroVertices() <= 2) return;
  RepintarVista(nullptr);
  CalcularArea();
  Completa();
}

void CHerrArea::Ejecutar() {
  RepintarVista(nullptr);
  CalcularLongitud();
  Completa();
}

void CHerrArea::Completa() {
  BorrarPuntos();
  // The qualified call is needed: a plain Ejecutar would run this class's override, which calls
  // Completa again without end.
  CHerr::Ejecutar();
  Reiniciar();
}

void CHerrArea::CalcularArea() {
  double area = 0, perimetro = 0;
  const std::size_t n = m_vertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    const cad::PuntoMundo& a = m_vertices[i];
    const cad::PuntoMundo& b = m_vertices[(i + 1) % n];
    // Each side adds the signed trapezoid between it and y = 0, so the sum's sign depends on the
    // direction of drawing and fabs removes it. For (0,0), (4,0), (4,3), (0,3) only the third side
    // counts, (3 + 3) * -4 * 0.5 = -12, which gives area 12 and perimeter 14.
    area += (a.y + b.y) * (b.x - a.x) * 0.5;
    perimetro += std::hypot(b.x - a.x, b.y - a.y);
  }
  m_motor.m_areaMedida = std::fabs(area);
  m_motor.m_perimetroMedido = perimetro;
  // MostrarArea prints the values held by the engine, so they must be stored before this paint.
  cad::PintaSoloEnVista(m_motor, id, [this](CDC& dc) { MostrarArea(dc); });
  m_motor.EnviaMensajeHost(cad::kMsgAreaMeasured, 0, 0);
}

void CHerrArea::CalcularLongitud() {
  double longitud = 0;
  for (std::size_t i = 1; i < m_vertices.size(); ++i)
    longitud += std::hypot(m_vertices[i].x - m_vertices[i - 1].x, m_vertices[i].y - m_vertices[i - 1].y);
  // The area is zeroed so that no value from an earlier polygon is reported with this length.
  m_motor.m_areaMedida = 0;
  m_motor.m_perimetroMedido = longitud;
  // The chain ends at its last vertex, not at the cursor.
  if (!m_vertices.empty()) {
    m_puntos[0] = m_vertices.back();
    m_puntosVista[0] = MundoAVista(m_puntos[0]);
  }
  cad::PintaSoloEnVista(m_motor, id, [this](CDC& dc) { DibujarRastro(dc); });
  m_motor.EnviaMensajeHost(cad::kMsgAreaMeasured, 0, 0);
}

void CHerrArea::MostrarArea(CDC& dc) {
  if (m_vertices.empty()) return;
  std::vector<POINT> poligono;
  for (const cad::PuntoMundo& v : m_vertices) poligono.push_back(MundoAVista(v));
  CBrush brocha(kColorArea);
  CBrush* anterior = dc.SelectObject(&brocha);
  dc.Polygon(poligono.data(), int(poligono.size()));
  // The old brush goes back before the local one is destroyed, since GDI must not lose an object
  // still selected in the DC; the font below follows the same rule.
  dc.SelectObject(anterior);
  if (!m_motor.EstadoGFlag(cad::kGFlagAreaText)) return;

  const auto [xMin, xMax] = std::minmax_element(m_vertices.begin(), m_vertices.end(),
                                                [](const auto& a, const auto& b) { return a.x < b.x; });
  const auto [yMin, yMax] = std::minmax_element(m_vertices.begin(), m_vertices.end(),
                                                [](const auto& a, const auto& b) { return a.y < b.y; });
  // The labels are centred on the bounding box in x and placed 60% of the way up in y: vertices
  // from y = 10 to y = 20 put them at 16.
  const cad::PuntoMundo centro{(xMin->x + xMax->x) / 2, yMin->y + kAlturaEtiquetas * (yMax->y - yMin->y), 0, 1};
  const CPoint punto = MundoAVista(centro);
  LOGFONT descripcion{};
  descripcion.lfHeight = kAlturaFuenteEtiquetas;
  strcpy(descripcion.lfFaceName, "MS Sans Serif");
  CFont fuente;
  fuente.CreateFontIndirect(&descripcion);
  CFont* fuenteAnterior = dc.SelectObject(&fuente);
  const int modo = dc.SetBkMode(TRANSPARENT);
  const UINT alineacion = dc.SetTextAlign(TA_CENTER | TA_TOP);
  TEXTMETRIC metricas{};
  dc.GetTextMetrics(&metricas);
  dc.TextOut(punto.x, punto.y, TextoMedida(cad::IDS_AREA, m_motor.m_areaMedida));
  dc.TextOut(punto.x, punto.y + metricas.tmHeight, TextoMedida(cad::IDS_PERIMETRO, m_motor.m_perimetroMedido));
  dc.SetTextAlign(alineacion);
  dc.SetBkMode(modo);
  dc.SelectObject(fuenteAnterior);
}
