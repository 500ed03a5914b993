// The tool base's mouse input: the cursor pipeline (object snap, alignment, grid, ortho), the
// standard feedback move, the click protocol, the wheel, the double click and the 3D mouse.
#include <algorithm>

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/ImgToolTipCtrl.h"
#include "OstrelaCAD/Tools/Restaura.h"

cad::PuntoMundo CHerr::VistaAMundo(CPoint vista) const {
  cad::PuntoMundo p;
  m_motor.ConviertePuntoAMundo(vista, p.x, p.y);
  return p;
}

CPoint CHerr::MundoAVista(const cad::PuntoMundo& mundo) const { return m_motor.ConviertePuntoALogico(mundo.x, mundo.y); }

// The point is a copy, so the conversion to logical units does not reach the caller. V0 and P0
// come from the same converted position, and only x and y of P0 are written.
void CHerr::TomaCursor(CPoint dispositivo) {
  m_motor.DispositivoALogico(dispositivo);
  m_puntosVista[0] = dispositivo;
  const cad::PuntoMundo mundo = VistaAMundo(dispositivo);
  m_puntos[0].x = mundo.x;
  m_puntos[0].y = mundo.y;
}

// The world points are the lasting ones; the view points must be derived again whenever the view
// scrolls or zooms.
void CHerr::ActualizarPuntosDispositivo() {
  for (int i = 0; i < 4; ++i) m_puntosVista[i] = MundoAVista(m_puntos[i]);
}

// The directions are the grid's two axes, not the screen's, so a turned grid turns the ortho
// directions with it.
cad::PuntoMundo CHerr::PuntoOrto(const cad::PuntoMundo& cursor, const cad::PuntoMundo& base) const {
  const auto& ejes = m_motor.m_ejesRejilla;
  cad::PuntoMundo p = cursor;
  cad::PiesPerpendiculares(p, base, {ejes[0][0], ejes[0][1], 0, 1}, {ejes[1][0], ejes[1][1], 0, 1});
  return p;
}

void CHerr::OnMouseMove(UINT flags, CPoint punto) {
  // PuntoDeClic passes this value once a forced snap has set the point; taking the cursor again
  // would overwrite it.
  if (flags == kFlagsPuntoCalculado) return;
  if (Comun().referencias && m_motor.EstadoGFlag(cad::kGFlagHover) && m_motor.m_tooltip)
    m_motor.m_tooltip->Retransmite(flags, punto);
  TomaCursor(punto);
  if (Comun().referencias) AplicaAyudas(flags);
  // Comes after the aids, so the base point takes the adjusted position and not the raw cursor.
  if (PuntoBaseSigueCursor()) m_puntos[1] = m_puntos[0];
  std::copy(&m_puntos[0].x, &m_puntos[0].x + 4, m_motor.m_puntoReferenciaHerr);
}

// A snap that is found wins over the other aids. Otherwise alignment is tried, then the grid or,
// if that does not apply, ortho. A snap type forced in the engine keeps all three out unless Shift
// is held, and Shift itself leaves out alignment.
void CHerr::AplicaAyudas(UINT flags) {
  EstadoComun& comun = Comun();
  // The last result is saved before it is reset, because ReferenciaCambiada compares the two.
  comun.puntoRefAnterior = comun.puntoRef;
  comun.refAnterior = comun.refEncontrada;
  comun.refEncontrada = kRefNinguna;
  if (UsaReferencias()) comun.refEncontrada = BuscaReferenciaAutomatica();
  comun.puntoRef = m_puntosVista[0];
  const bool mayusculas = (flags & MK_SHIFT) != 0;
  const bool forzada = m_motor.m_refEntActual != kRefNinguna;
  if (comun.refEncontrada == kRefNinguna && (!forzada || mayusculas)) {
    if (!mayusculas) AjustarAlineacion();
    if (m_motor.EstadoGFlag(cad::kGFlagGridSnap) && UsaRejilla()) {
      m_motor.AjustaPuntoEntramado(&m_puntos[0].x);
      // The grid moved only the world point, so the view point has to follow it.
      m_puntosVista[0] = MundoAVista(m_puntos[0]);
    } else if (m_motor.EstadoGFlag(cad::kGFlagOrtho) && UsaOrto()) {
      m_puntos[0] = PuntoOrto(m_puntos[0], m_puntos[1]);
      m_puntosVista[0] = MundoAVista(m_puntos[0]);
    }
  }
  // The tools that show it ask the host for the information of the entity under the cursor; with
  // nothing there, or another tool, the tip goes and the entity is forgotten.
  if (MuestraInfoEntidad() && m_motor.BuscaEntidadBajoCursor(m_puntos[0])) return;
  if (m_motor.m_tooltip) m_motor.m_tooltip->Pop();
  m_motor.OlvidaEntidadBajoCursor();
}

void CHerr::MoverConRastro(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  // At step 0 no point is fixed yet, so movement alone asks for no repaint.
  const bool cursorMovido = estado > 0 && m_puntosVista[0] != m_puntosVista[2];
  if (ReferenciaCambiada() || cursorMovido) RepintaRastroEnCursor();
}

bool CHerr::ReferenciaCambiada() {
  const EstadoComun& comun = Comun();
  // Two snaps of the same kind at different points also count as a change.
  return comun.refEncontrada != comun.refAnterior ||
         (comun.refEncontrada > kRefNinguna && comun.puntoRef != comun.puntoRefAnterior);
}

void CHerr::RepintaRastroEnCursor() {
  RepintarVista(this);
  // P2 and V2 remember where the trail was last drawn, which later moves compare with the cursor.
  m_puntos[2] = m_puntos[0];
  m_puntosVista[2] = m_puntosVista[0];
}

// True means that P0 holds a point the tool can use. A forced search result of 2 drops the click,
// and so does a point equal to the last fixed one, if given.
bool CHerr::PuntoDeClic(UINT flags, CPoint punto, const cad::PuntoMundo* ultimoFijado) {
  OnMouseMove(flags, punto);
  const int forzada = BuscaReferenciaForzada();
  if (forzada == 2) return false;
  // This virtual call lets the tool's own move update what it derives from P0, while the base
  // leaves the computed point alone.
  if (forzada == 1) OnMouseMove(kFlagsPuntoCalculado, punto);
  return !ultimoFijado || !cad::PuntosIguales(&m_puntos[0].x, &ultimoFijado->x);
}

int CHerr::OnMouseWheel(UINT flags, short delta, CPoint pantalla) {
  if (flags & MK_MBUTTON) return 0;
  m_motor.RuedaRaton(flags, delta, pantalla);
  // The wheel may have changed the view under world points that did not move.
  ActualizarPuntosDispositivo();
  return 1;
}

void CHerr::OnLButtonDblClk(UINT flags, CPoint punto) {
  OnMouseMove(flags, punto);
  const bool puntero = id == kHerrSeleccion || (id == kHerrVertices && estado == 0);
  // The move above runs tool code, and this tool may also be handling events while another is
  // current, so identity is checked before editing opens.
  if (!puntero || m_motor.HerramientaActual() != this) return;
  CRect marco;
  if (!m_motor.RectanguloMarcoSeleccion(marco)) return;
  CDCEx dc(m_motor.m_hWndVista);
  dc.DPtoLP(&punto);
  if (marco.PtInRect(punto)) m_motor.SolicitaEdicionSeleccion();
}

void CHerr::Evento3DMouse(UINT flags, CPoint punto) {
  ActualizarPuntosDispositivo();
  // With references off, the move below skips snap, grid and ortho and follows the plain cursor.
  Restaura<bool> sinReferencias(Comun().referencias, false);
  OnMouseMove(flags, punto);
}
