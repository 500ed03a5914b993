/*
 * Gathers vertices click by click and turns them into one open or closed polyline. m_vertices
 * holds the fixed vertices, point 1 the last of them, point 3 the first and point 0 the cursor;
 * undoing a vertex has to keep point 1 in step with the list. Enter and Cerrar lead to Ejecutar,
 * which empties the list, as starting and ending the tool do.
 */
#include "OstrelaCAD/Tools/HerrPolilinea.h"

#include <cfloat>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/Menu.h"

namespace {

constexpr UINT kTeclaIntro = 13, kTeclaEscape = 27;
constexpr UINT kCancelar = 40007;
constexpr double kParalelas = 0.001;       // rubber line and guide count as parallel below this
constexpr double kRadioAlineacion = 10;    // logical units of the view

}  // namespace

int CHerrPolilinea::Activar(int interactivo) {
  BorrarPuntos();
  return CHerrLinea::Activar(interactivo);
}

void CHerrPolilinea::OnLButtonDown(UINT flags, CPoint punto) {
  if (!PuntoDeClic(flags, punto, estado == 0 ? nullptr : &m_puntos[1])) return;
  if (estado == 0) {
    FijaPuntoBase();
    m_puntos[3] = m_puntos[0];
    m_puntosVista[3] = m_puntosVista[0];
  } else {
    m_puntos[1] = m_puntos[0];
    m_puntosVista[1] = m_puntosVista[0];
    // Only the area tool closes on a click at its first vertex. Returning before the push keeps
    // that vertex from being stored twice; with three vertices fixed, the fourth click can close.
    if (id == kHerrArea && NumeroVertices() > 2 && cad::PuntosIguales(&m_puntos[0].x, &m_puntos[3].x)) {
      Cerrar();
      return;
    }
  }
  m_vertices.push_back(m_puntos[0]);
}

void CHerrPolilinea::OnMouseMove(UINT flags, CPoint punto) {
  // A move that skips the alignment search (Shift held, a snap found) must not keep an old guide.
  m_alineacionActiva = false;
  CHerrLinea::OnMouseMove(flags, punto);
}

void CHerrPolilinea::OnRButtonDown(UINT flags, CPoint punto) {
  OnMouseMove(flags, punto);
  CMenu menu;
  CMenu* popup = MenuHerramienta(menu);
  if (!popup) return;
  const int n = NumeroVertices();
  // Each entry goes in just before kCancelar, so with three vertices the order is close, finish,
  // separator, cancel.
  if (n > 2)
    popup->InsertMenu(kCancelar, MF_BYCOMMAND | MF_STRING, cad::IDS_CERRAR, cad::TextoRecurso(cad::IDS_CERRAR));
  if (n > 1) {
    popup->InsertMenu(kCancelar, MF_BYCOMMAND | MF_STRING, cad::IDS_TERMINAR, cad::TextoRecurso(cad::IDS_TERMINAR));
    popup->InsertMenu(kCancelar, MF_BYCOMMAND | MF_SEPARATOR);
  }
  if (n > 0)
    popup->InsertMenu(1, MF_BYPOSITION | MF_STRING, cad::IDS_DESHACER_PUNTO,
                      cad::TextoRecurso(cad::IDS_DESHACER_PUNTO));
  cad::MuestraMenuContextual(m_motor, *popup, punto);
}

void CHerrPolilinea::OnChar(UINT caracter, UINT repeticiones, UINT flags) {
  switch (caracter) {
    case kTeclaIntro:
      if (NumeroVertices() >= 2) Ejecutar();
      return;
    case kTeclaEscape:
      // Escape takes back one vertex at a time and ends the tool once none is left.
      if (NumeroVertices() > 0) DeshacerUltimoPunto();
      else Terminar(1);
      return;
    case 'C':
    case 'c': Cerrar(); return;
    default: CHerrLinea::OnChar(caracter, repeticiones, flags);
  }
}

void CHerrPolilinea::DibujarRastro(CDC& dc) {
  if (estado == 0) return;
  CPoint desde = m_vertices.empty() ? m_puntosVista[0] : MundoAVista(m_vertices.front());
  // Runs one step past the last vertex so that the final segment reaches the cursor: with A and B
  // fixed it draws A to B, then B to the cursor.
  for (std::size_t i = 1; i <= m_vertices.size(); ++i) {
    const CPoint hasta = i < m_vertices.size() ? MundoAVista(m_vertices[i]) : m_puntosVista[0];
    DibujarSegmento(dc, desde, hasta);
    desde = hasta;
  }
  if (!m_alineacionActiva) return;
  DibujarSegmentoPunteado(dc, MundoAVista(m_referenciaAlineacion), MundoAVista(m_puntoAlineacion));
}

void CHerrPolilinea::Cerrar() {
  // Two vertices enclose nothing, so the request is ignored below three.
  if (NumeroVertices() <= 2) return;
  m_cerrada = true;
  Ejecutar();
}

int CHerrPolilinea::DeshacerUltimoPunto() {
  if (m_vertices.empty()) return 1;
  m_puntos[2] = m_vertices.back();
  m_puntosVista[2] = MundoAVista(m_puntos[2]);
  m_vertices.pop_back();
  if (m_vertices.empty()) {
    estado = 0;
  } else {
    // The rubber line now starts from the vertex before the one removed.
    m_puntos[1] = m_vertices.back();
    m_puntosVista[1] = MundoAVista(m_puntos[1]);
  }
  RepintarVista(this);
  return 1;
}

// Lays guides through earlier vertices, parallel to the segments already drawn, and intersects
// them with the line from point 1 through the cursor. The crossing nearest the cursor, if within
// the radius, replaces point 0.
bool CHerrPolilinea::AjustarAlineacion() {
  m_alineacionActiva = false;
  const int n = NumeroVertices();
  if (!(m_motor.m_ayudasDibujo & cad::kDrawingAidGuides) || n <= 2) return false;
  const cad::PuntoMundo& p1 = m_puntos[1];
  const cad::PuntoMundo p0 = m_puntos[0];
  const double rx = p0.x - p1.x, ry = p0.y - p1.y;
  // The radius is scaled to world units: with m_escalaInversa at 0.5, 10 becomes 5.
  const double limite = kRadioAlineacion * m_motor.m_escalaInversa;
  double mejor = DBL_MAX;
  cad::PuntoMundo punto;
  // The last segment's direction first; the first vertex found wins a tie.
  for (int k = n - 1; k >= 1; --k) {
    cad::PuntoMundo d{m_vertices[k].x - m_vertices[k - 1].x, m_vertices[k].y - m_vertices[k - 1].y, 0, 0};
    const double longitud = std::hypot(d.x, d.y);
    if (longitud <= 0) continue;
    d.x /= longitud;
    d.y /= longitud;
    // Cross product of the guide's unit direction and the rubber line; near zero they hardly meet,
    // and the division for t would blow up.
    const double e = ry * d.x - rx * d.y;
    if (std::fabs(e) <= kParalelas) continue;
    // The last vertex is left out: it is where the rubber line starts, so its guides would cross
    // only there.
    for (int i = 0; i <= n - 2; ++i) {
      const cad::PuntoMundo& v = m_vertices[i];
      // With vertices (0, 0), (10, 0), (10, 5) and the cursor at (1, 5), the vertical guide
      // through the first vertex has e = 9 and t = 5, so it crosses at (0, 5), 1 unit from the
      // cursor.
      const double t = ((v.y - p1.y) * rx - (v.x - p1.x) * ry) / e;
      const cad::PuntoMundo x{v.x + t * d.x, v.y + t * d.y, 0, 1};
      const double f = std::hypot(p0.x - x.x, p0.y - x.y);
      if (f >= limite - cad::kTolerancia || f >= mejor - cad::kTolerancia) continue;
      mejor = f;
      punto = x;
      m_referenciaAlineacion = v;
      m_alineacionActiva = true;
    }
  }
  if (!m_alineacionActiva) return false;
  m_puntoAlineacion = punto;
  m_puntos[0] = punto;
  m_puntosVista[0] = MundoAVista(punto);
  return true;
}

void CHerrPolilinea::Ejecutar() {
  RepintarVista(nullptr);
  auto* linea = new CLinea(CLinea::PuntosXYZ{nullptr, 0}, nullptr, m_cerrada ? kEFlagCerrada : 0);
  linea->AsignarVerticesDeVectores(m_vertices);
  // Cleared only after the list and m_cerrada have gone into the entity.
  BorrarPuntos();
  CompletaConEntidad(linea);
}

void CHerrPolilinea::Terminar(int volverAPuntero) {
  BorrarPuntos();
  CHerrLinea::Terminar(volverAPuntero);
  // Repainted once the list is empty, so the abandoned segments leave the view.
  RepintarVista(nullptr);
}

// The three are reset together; a leftover m_cerrada would close the next polyline.
void CHerrPolilinea::BorrarPuntos() {
  m_vertices.clear();
  m_cerrada = false;
  m_alineacionActiva = false;
}
