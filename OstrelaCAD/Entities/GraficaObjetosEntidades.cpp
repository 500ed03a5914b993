// The chart's display list turned into plain entities, for explode, SVG and the exchange converter.
#include <cmath>
#include <vector>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/GraficaObjetosDibujo.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Font size, in drawing units, at or below which a text has no anchor and so is neither painted
// nor converted.
constexpr double kTamanoMinimo = 1e-6;
constexpr int kAlturaMinimaPintada = 3;  // device units: smaller texts are not painted

// Polylines of (x, y, 0) vertices.
std::vector<double> Vertices(const std::vector<CDrawingObjectPolygon::Punto>& puntos) {
  // Three doubles go in for each point, so the array is three times as long as the point list.
  std::vector<double> xyz;
  for (const auto& p : puntos) xyz.insert(xyz.end(), {p.x, p.y, 0});
  return xyz;
}

std::unique_ptr<CEntidad> Polilinea(const std::vector<CDrawingObjectPolygon::Punto>& puntos, bool cerrada,
                                    const tagLOGDRAWPROP& props) {
  const std::vector<double> xyz = Vertices(puntos);
  // The count is in points and not in doubles: 4 points give 12 doubles in xyz and a count of 4.
  return std::make_unique<CLinea>(CLinea::PuntosXYZ{xyz.data(), int(puntos.size())}, &props,
                                  cerrada ? kEFlagCerrada : 0);
}

}  // namespace

// ---- draw properties ----------------------------------------------------------------------------

void CDrawingObjectPen::UpdateDrawProps(tagLOGDRAWPROP& props, const CColorTable& tabla) const {
  // Only the line fields are written here and only the fill fields in the brush's version, so a
  // pen and a brush can update the same props one after the other without undoing each other.
  props.colorLinea = tabla.FindIndex(m_color);
  props.estiloLinea = short(m_estilo);
}

void CDrawingObjectBrush::UpdateDrawProps(tagLOGDRAWPROP& props, const CColorTable& tabla) const {
  props.colorRelleno = tabla.FindIndex(m_color);
  props.estiloRelleno = short(m_estilo);
}

void CDrawingObjectFont::UpdateDrawProps(tagLOGDRAWPROP& props, const CColorTable& tabla) const {
  // A text takes its colour from the line colour. The pen writes the same field, so whichever of
  // the two updated props last decides it.
  props.colorLinea = tabla.FindIndex(m_color);
}

// ---- texts --------------------------------------------------------------------------------------

bool CDrawingObjectText::Ancla(double& x, double& y) const {
  // On false x and y are left unset, so callers must test the result before using them.
  if (!m_fuente || m_fuente->m_tamano <= kTamanoMinimo) return false;
  x = m_x, y = m_y;
  if (m_fuente->m_colocacion & cad::kColocacionMitadAltura) {
    // Moves the anchor half a text height along the text's own up direction, (-sin, cos), because
    // texts are painted downwards from their anchor. With a size of 10, angle 0 moves it by (0, 5)
    // and angle 90 by (-5, 0).
    const double a = m_fuente->m_angulo * kPi / 180, h = m_fuente->m_tamano;
    x -= std::sin(a) * h / 2;
    y += std::cos(a) * h / 2;
  }
  return true;
}

bool CDrawingObjectText::AnclaPintable(const cad::TransformacionVista& vista, double& x, double& y) const {
  // Ancla must come first: it confirms that there is a font before m_fuente is read. A height of 2
  // device units is refused and 3 is painted. Conversion calls Ancla directly, so a text too small
  // to paint still becomes an entity.
  return Ancla(x, y) && vista.Longitud(m_fuente->m_tamano) >= kAlturaMinimaPintada;
}

void CDrawingObjectText::ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const {
  double x, y;
  if (!Ancla(x, y)) return;
  const CDrawingObjectFont& f = *m_fuente;
  // The right flag is tested first and wins if both are set; with neither, the text is
  // left-justified.
  const int justificacion = (f.m_colocacion & cad::kColocacionDerecha)    ? cad::kJustificacionDerecha
                            : (f.m_colocacion & cad::kColocacionCentrada) ? cad::kJustificacionCentro
                                                                           : cad::kJustificacionIzquierda;
  // The anchor already includes the half-height shift. The font keeps its angle in degrees and the
  // entity gets radians, so 90 goes in as about 1.5708.
  entidades.push_back(std::make_unique<CTexto>(
      m_texto, cad::PuntoMundo{x, y, 0, 1}, justificacion, f.m_tamano, f.m_angulo * kPi / 180, f.m_cara.GetString(),
      (f.m_estilo & cad::kEstiloNegrita) != 0, BYTE((f.m_estilo & cad::kEstiloCursiva) ? 1 : 0),
      BYTE((f.m_estilo & cad::kEstiloSubrayado) ? 1 : 0), BYTE((f.m_estilo & cad::kEstiloTachado) ? 1 : 0), &props));
}

// ---- shapes -------------------------------------------------------------------------------------

void CDrawingObjectLine::ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const {
  entidades.push_back(std::make_unique<CLinea>(m_x1, m_y1, m_x2, m_y2, &props));
}

void CDrawingObjectPolygon::ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const {
  // One point makes no segment, so no entity is added. m_suave plays no part here: a smoothed line
  // goes out as straight segments between its points.
  if (m_puntos.size() < 2) return;
  entidades.push_back(Polilinea(m_puntos, m_cerrado != 0, props));
}

void CDrawingObjectCircle::ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const {
  entidades.push_back(std::make_unique<CCurva>(cad::PuntoMundo{m_x, m_y, 0, 1}, m_radio, 0.0, 0.0, &props));
}

void CDrawingObjectRect::ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const {
  // Puts the corners in order whichever way they were stored, with the larger y first because
  // world y grows upwards. Corners (5, 1) and (2, 4) give 2, 4, 5, 1.
  const CLinea::Rectangulo rect{std::min(m_x1, m_x2), std::max(m_y1, m_y2), std::max(m_x1, m_x2), std::min(m_y1, m_y2)};
  entidades.push_back(std::make_unique<CLinea>(rect, &props));
}

void CDrawingObjectVertices::ConvertToEntities(ListaEntidades& entidades, const tagLOGDRAWPROP& props) const {
  // The outline is closed in every case, where the polygon leaves that to m_cerrado.
  entidades.push_back(Polilinea(m_vertices, true, props));
}
