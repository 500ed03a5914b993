/*
 * Works in two states: at estado 0 it points and selects, at estado 1 it holds a grip. A press on
 * the outline of an entity already selected takes the grip, and the next accepted press drops it
 * through Ejecutar. Lasso points are gathered by OnMouseMove and closed by the button's release,
 * also through Ejecutar, which tells the two jobs apart by estado. m_puntos[0] is the current
 * point; m_puntos[1] is the grip while one is held, and otherwise the last lasso point.
 */
#include "OstrelaCAD/Tools/HerrVertices.h"

#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/MarcasVista.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/Tools/SeleccionVentana.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/Menu.h"

namespace {

constexpr int kCursorInicial = 601;
constexpr UINT kOperacionAgarre = kHerrMover;
constexpr int kOperacionMover = 1;
constexpr UINT kSeparador = 0;

}  // namespace

CHerrVertices::CHerrVertices(CDatosGraficos& motor) : CHerr(motor, kHerrVertices) { m_cursor = kCursorInicial; }

void CHerrVertices::OnLButtonDown(UINT flags, CPoint punto) {
  if (estado == 1) {
    // The drop: a forced snap that finds nothing keeps the grip held.
    if (PuntoDeClic(flags, punto, nullptr)) Ejecutar();
    return;
  }
  // The base version is named on purpose: it brings the current point to the press without running
  // this class's lasso steps. The searches below read that point through p.
  CHerr::OnMouseMove(flags, punto);
  const double* p = &m_puntos[0].x;
  const bool mayusculas = (flags & MK_SHIFT) != 0;
  const bool habiaSeleccion = !m_motor.m_seleccion.empty();
  // Selected entities are tried first, so one lying under an unselected neighbour can still be
  // gripped.
  CEntidad* entidad = m_motor.BuscaEntidadSeleccionadaEnContorno(p);
  if (!entidad) entidad = m_motor.BuscaEntidadEnPunto(p);
  if (entidad) {
    if (mayusculas) {
      m_motor.AlternaSeleccionEntidad(entidad);
    } else if (!m_motor.EstaSeleccionada(entidad)) {
      m_motor.SeleccionaSoloEntidad(entidad);
    } else if (m_motor.BuscaEntidadEnContorno(p)) {
      // The grip starts with no displacement: its points all equal the current one. Reaching here
      // takes a selected entity, so the first press on an entity only selects it.
      m_puntos[1] = m_puntos[2] = m_puntos[0];
      m_puntosVista[1] = m_puntosVista[2] = m_puntosVista[0];
      estado = 1;
    }
    return;
  }
  if (Comun().seleccionMultiple == kSeleccionVentana &&
      cad::SeleccionaPorVentana(m_motor, punto, !habiaSeleccion || mayusculas, mayusculas))
    return;
  // A press on empty space clears the selection, but Shift keeps it so that more can be added.
  if (!mayusculas) m_motor.AnulaSeleccion();
}

void CHerrVertices::OnLButtonUp(UINT /*flags*/, CPoint /*punto*/) {
  if (estado != 0 || Comun().seleccionMultiple != kSeleccionLazo || !m_lazoIniciado) return;
  Ejecutar();
  m_lazoIniciado = false;
}

void CHerrVertices::OnMouseMove(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  // When the reference has changed the trail is repainted and the move ends here, adding no lasso
  // point.
  if (ReferenciaCambiada()) {
    RepintaRastroEnCursor();
    return;
  }
  if (estado == 1) {
    if (m_puntosVista[0] != m_puntosVista[2]) RepintaRastroEnCursor();
    return;
  }
  if (Comun().seleccionMultiple != kSeleccionLazo || flags == kFlagsPuntoCalculado) return;
  TomaCursor(punto);
  const bool boton = (flags & MK_LBUTTON) != 0;
  // The lasso begins with the first move while the button is down, not with the press. A click
  // without movement therefore leaves m_lazoIniciado false, and OnLButtonUp does nothing.
  if (!m_lazoIniciado && boton) {
    m_puntos[1] = m_puntos[2] = m_puntos[3] = m_puntos[0];
    m_puntosVista[1] = m_puntosVista[2] = m_puntosVista[3] = m_puntosVista[0];
    m_lazo.push_back(m_puntos[0]);
    m_lazoIniciado = true;
  } else if (m_lazoIniciado && !boton) {
    // A move with the button already up closes the lasso when its release did not come through
    // OnLButtonUp.
    Ejecutar();
    m_lazoIniciado = false;
  } else if (m_lazoIniciado && m_puntosVista[0] != m_puntosVista[1]) {
    // Only a change of view point adds a vertex, so moves within one pixel do not pile up
    // duplicates.
    m_lazo.push_back(m_puntos[0]);
    m_puntos[1] = m_puntos[0];
    m_puntosVista[1] = m_puntosVista[0];
    // The lasso so far over the cached view, gone with the next paint.
    cad::PintaSoloEnVista(m_motor, id, [this](CDC& dc) {
      for (std::size_t i = 1; i < m_lazo.size(); ++i)
        DibujarSegmentoPunteado(dc, MundoAVista(m_lazo[i - 1]), MundoAVista(m_lazo[i]));
    });
  }
}

void CHerrVertices::DibujarRastro(CDC& dc) {
  if (estado == 1) DibujarSeleccionConVertice(dc, m_puntos[1], m_puntos[0]);
}

void CHerrVertices::Ejecutar() {
  if (estado == 1) SoltarAgarre();
  else if (Comun().seleccionMultiple == kSeleccionLazo) SeleccionarLazo();
}

void CHerrVertices::SoltarAgarre() {
  RepintarVista(nullptr);
  m_motor.EnviaMensajeVista(cad::kMsgOperationStarts, WPARAM(kOperacionAgarre), 1);
  const cad::PuntoMundo agarre = m_puntos[1], destino = m_puntos[0];
  // The engine is marked as moving only while the points move; the mark is cleared before the
  // selection is redrawn.
  m_motor.m_transformando = kOperacionMover;
  m_motor.m_ultimoDesplazamiento[0] = destino.x - agarre.x;
  m_motor.m_ultimoDesplazamiento[1] = destino.y - agarre.y;
  // Connectors after the entities they join, so that they follow ends already moved.
  std::vector<CEntidad*> orden, enlaces;
  for (CEntidad* e : m_motor.m_seleccion) (e->EsDeClase(kClaseEnlace) ? enlaces : orden).push_back(e);
  orden.insert(orden.end(), enlaces.begin(), enlaces.end());
  for (CEntidad* e : orden) {
    // Each entity is filed before MoverPunto changes it; the other order would file it already
    // moved.
    m_motor.ArchivaEnAccion(e, CAction::kModificada);
    e->MoverPunto(&agarre.x, &destino.x);
  }
  m_motor.m_transformando = 0;
  m_motor.RedibujaSeleccion(1);
  m_motor.NotificaDibujoModificado();
  // The start message above is closed by exactly one of these two; with nothing selected the
  // operation counts as cancelled.
  const UINT fin = orden.empty() ? cad::kMsgOperationCancelled : cad::kMsgOperationDone;
  m_motor.EnviaMensajeVista(fin, WPARAM(kOperacionAgarre), LPARAM(kOperacionAgarre));
  // The base version is called directly because this class's Terminar would repaint for a held
  // grip, which was done at the top.
  CHerr::Terminar(1);
}

void CHerrVertices::SeleccionarLazo() {
  RepintarVista(nullptr);
  // Fewer than three points enclose no area.
  if (m_lazo.size() > 2) {
    std::vector<double> xy;
    for (const cad::PuntoMundo& p : m_lazo) xy.insert(xy.end(), {p.x, p.y});
    std::vector<CEntidad*> encontradas;
    if (m_motor.BuscaEntidadesEnPoligono(xy.data(), int(m_lazo.size()), encontradas)) {
      // An existing selection is replaced unless Shift is down, which toggles the entities found.
      // With nothing selected, toggling simply selects them.
      if (!m_motor.m_seleccion.empty() && !(Comun().teclasRaton & MK_SHIFT)) m_motor.SeleccionaSoloEntidades(encontradas);
      else m_motor.AlternaSeleccionEntidades(encontradas);
    }
  }
  // Runs whatever was found, so the next lasso does not continue from these points.
  Vaciar();
}

void CHerrVertices::Terminar(int volverAPuntero) {
  if (estado == 1) RepintarVista(nullptr);
  CHerr::Terminar(volverAPuntero);
}

void CHerrVertices::OnRButtonDown(UINT flags, CPoint punto) {
  if (estado == 1) CHerr::OnRButtonDown(flags, punto);
  else MenuDibujo(punto);
}

int CHerrVertices::AnadirOpcionesMenu(CMenu* /*menu*/, CMenu* popup) {
  // Each item goes in at position 1 and pushes the earlier ones down, so the calls are in reverse:
  // the menu reads insert vertex, delete vertex, separator.
  popup->InsertMenu(1, MF_BYPOSITION | MF_SEPARATOR, kSeparador);
  popup->InsertMenu(1, MF_BYPOSITION | MF_STRING, cad::IDS_ELIMINAR_VERTICE, cad::TextoRecurso(cad::IDS_ELIMINAR_VERTICE));
  popup->InsertMenu(1, MF_BYPOSITION | MF_STRING, cad::IDS_INSERTAR_VERTICE, cad::TextoRecurso(cad::IDS_INSERTAR_VERTICE));
  return 1;
}

int CHerrVertices::InsertaBorraVertice(UINT comando) {
  if (estado != 1) return 0;
  // The grip is released only if the engine made the change; otherwise it stays held for another
  // try.
  if (m_motor.InsertaBorraVertice(&m_puntos[1].x, &m_puntos[0].x, comando)) {
    estado = 0;
    RepintarVista(nullptr);
  }
  return 0;
}

int CHerrVertices::InsertarVertice() { return InsertaBorraVertice(cad::IDS_INSERTAR_VERTICE); }
int CHerrVertices::EliminarVertice() { return InsertaBorraVertice(cad::IDS_ELIMINAR_VERTICE); }

int CHerrVertices::PuedeInsertarVertice() {
  // The step is tested first because m_puntos[1] is a grip only at step 1.
  return estado == 1 && m_motor.SeleccionPermiteInsertarVertice(&m_puntos[1].x) ? 1 : 0;
}

int CHerrVertices::PuedeEliminarVertice() {
  return estado == 1 && m_motor.SeleccionPermiteBorrarVertice(&m_puntos[1].x) ? 1 : 0;
}
