// The engine's layer operations: look-up, current layer, emptying and deleting, C-flags, order,
// moving the selection to a layer, extents, the layer commands and the layer manager's edits.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Extensiones.h"

namespace {

constexpr const char* kNombreCapaCero = "0";
// Layer "0" as a new drawing has it: current, calculation, protected, name fixed.
constexpr DWORD kFlagsCapaCero = 0x39;

}  // namespace

CCapa* CDatosGraficos::BuscarCapa(DWORD id) const {
  for (const auto& capa : m_capas)
    if (capa->m_id == id) return capa.get();
  return nullptr;
}

int CDatosGraficos::AsignaCapaActualPorNombre(const char* nombre) {
  CCapa* capa = BuscaCapaPorNombre(nombre);
  if (!capa) return 0;
  AsignaCapaActual(capa);
  return 1;
}

// Makes current the first layer that carries the current flag; without one m_capaActual stays as
// it was. The result is 1 either way, so AplicaCambiosCapas tests m_capaActual instead.
int CDatosGraficos::RecuperaCapaActual() {
  for (const auto& capa : m_capas)
    if (capa->m_flags & kCFlagActual) {
      AsignaCapaActual(capa.get());
      break;
    }
  return 1;
}

void CDatosGraficos::IndexaEntidad(CEntidad* entidad) {
  IndexaEntidad(entidad->DameTipo(), entidad->m_id, CMapaEntidades::Clave(entidad->m_id), entidad,
                entidad->TipoSegunForma());
}

void CDatosGraficos::QuitaIdEntidad(CEntidad* entidad) {
  // An entry goes only if it points to this very entity; another one indexed under the same id
  // keeps its place.
  for (CMapaEntidades& mapa : m_mapas)
    if (mapa.Lookup(entidad->m_id) == entidad) mapa.RemoveKey(entidad->m_id);
}

int CDatosGraficos::BorrarEntidadesCapa(CCapa* capa) {
  if (!capa) return 1;
  // The ids are gathered first, because deleting while walking the layer's list would spoil the
  // walk. Each id is looked up again, so an entity that went with an earlier one is skipped.
  std::vector<DWORD> ids;
  capa->DameIdsEntidades(ids);
  for (DWORD id : ids)
    if (CEntidad* entidad = BuscaEntidad(id)) EliminaEntidad(entidad, true);
  return 1;
}

// Empties the layer and, with borrarCapa, removes it unless it is layer "0". The result is 1 even
// when the layer itself stays; 0 means that no layer has the id.
int CDatosGraficos::BorraCapa(DWORD id, int borrarCapa) {
  CCapa* capa = BuscarCapa(id);
  if (!capa) return 0;
  BorrarEntidadesCapa(capa);
  if (borrarCapa && capa->m_nombre != kNombreCapaCero) {
    // The current layer hands its place to layer "0"; without one it stays, emptied.
    if (capa == m_capaActual) AsignaCapaActualPorNombre(kNombreCapaCero);
    if (capa != m_capaActual) {
      // m_capas owns the layer, so this frees it and capa must not be used afterwards.
      std::erase_if(m_capas, [capa](const auto& c) { return c.get() == capa; });
    }
  }
  NotificaDibujoModificado();
  ActualizaBarraTrasCarga();
  MarcaPanelHerramientas();
  return 1;
}

// Deletes only the entities that report themselves null or broken, again by ids gathered
// beforehand.
int CDatosGraficos::LimpiarCapa(DWORD id) {
  CCapa* capa = BuscarCapa(id);
  if (!capa) return 0;
  std::vector<DWORD> ids;
  POSITION pos = capa->m_entidades.GetHeadPosition();
  while (pos) {
    const CEntidad* entidad = capa->m_entidades.GetNext(pos);
    if (entidad && (entidad->EsNula() || entidad->EstaRoto())) ids.push_back(entidad->m_id);
  }
  for (DWORD idEntidad : ids)
    if (CEntidad* entidad = BuscaEntidad(idEntidad)) EliminaEntidad(entidad, true);
  return 1;
}

int CDatosGraficos::ModificaCFlag(DWORD id, DWORD bits, int activar) {
  CCapa* capa = BuscarCapa(id);
  if (!capa) return 0;
  // The current bit is handled alone: other bits passed along with it are ignored.
  if (bits & kCFlagActual) {
    if (activar != 1) return 0;  // the current layer can be changed, never unset
    AsignaCapaActual(capa);
    return 1;
  }
  const DWORD antes = capa->m_flags;
  if (activar) capa->m_flags |= bits;
  else capa->m_flags &= ~bits;
  // The exclusive or leaves the bits that really changed, so hiding a layer that is already hidden
  // does not touch the bar.
  if ((antes ^ capa->m_flags) & kCFlagOculta) ActualizaHipervinculosBarra();  // links of visible layers only
  return 1;
}

// Up means towards the front of m_capas, hence later in the hit tests, which walk the layers from
// the last. The first layer and an unknown id give 0.
int CDatosGraficos::MueveCapaArriba(DWORD id) {
  auto it = std::find_if(m_capas.begin(), m_capas.end(), [id](const auto& c) { return c->m_id == id; });
  if (it == m_capas.end() || it == m_capas.begin()) return 0;
  std::iter_swap(it, it - 1);
  return 1;
}

int CDatosGraficos::MueveCapaAbajo(DWORD id) {
  auto it = std::find_if(m_capas.begin(), m_capas.end(), [id](const auto& c) { return c->m_id == id; });
  if (it == m_capas.end() || it + 1 == m_capas.end()) return 0;
  std::iter_swap(it, it + 1);
  return 1;
}

// With nothing selected this chooses the current layer instead of moving anything. The result is 1
// for any layer given, even if no entity moved; the closing message tells the two outcomes apart.
int CDatosGraficos::CambiaCapaSeleccion(CCapa* capa) {
  if (!capa) return 0;
  if (m_seleccion.empty()) {
    if (!(capa->m_flags & kCFlagNuncaActual)) AsignaCapaActual(capa);
    RefrescaPanelHerramientas();
    return 1;
  }
  NotificaInicioOperacion(cad::kOpMoveToLayer, LPARAM(capa->m_id));
  bool movida = false;
  // The loop runs over a copy, so a selection altered by one of the calls cannot disturb it.
  const std::vector<CEntidad*> seleccion = m_seleccion;
  for (CEntidad* entidad : seleccion) {
    if (entidad->m_capa == capa) continue;
    // Archived before the move, while the entity still belongs to its old layer.
    ArchivaEnAccion(entidad, CAction::kModificada);
    if (!entidad->CambiarCapa(*this, capa, 1)) continue;
    entidad->NotificarCambio();
    entidad->Redibujar();
    movida = true;
  }
  NotificaDibujoModificado();
  EnviaMensajeVista(movida ? cad::kMsgOperationDone : cad::kMsgOperationCancelled, cad::kOpMoveToLayer,
                    LPARAM(capa->m_id));
  RefrescaPanelHerramientas();
  return 1;
}

// Zero covers an empty selection, entities spread over several layers and entities without a
// layer.
DWORD CDatosGraficos::DameCapaSeleccion() const {
  if (m_seleccion.empty()) return 0;
  auto idDe = [](const CEntidad* e) { return e->m_capa ? e->m_capa->m_id : 0; };
  const DWORD id = idDe(m_seleccion.front());
  for (const CEntidad* e : m_seleccion)
    if (idDe(e) != id) return 0;
  return id;
}

int CDatosGraficos::CapasDeSeleccion(std::map<DWORD, CCapa*>& capas) const {
  for (const CEntidad* e : m_seleccion)
    if (e->m_capa) capas[e->m_capa->m_id] = e->m_capa;
  return int(capas.size());
}

// Layers without an extent are skipped. When none has one the result is 0 and the caller's
// extension is left untouched.
int CDatosGraficos::CalculaExtensionCapas(const std::vector<DWORD>& ids, double extension[4]) const {
  double caja[4] = {0, 0, 0, 0};
  bool alguna = false;
  for (const auto& capa : m_capas) {
    if (std::find(ids.begin(), ids.end(), capa->m_id) == ids.end()) continue;
    double deCapa[4];
    if (!capa->DameExtension(deCapa)) continue;
    // The first box is copied, not joined: joined with the initial zeros, a layer from 100 to 200
    // would come out as 0 to 200.
    if (!alguna) std::copy(deCapa, deCapa + 4, caja);
    else cad::UnionExtensiones(caja, deCapa);
    alguna = true;
  }
  if (alguna) std::copy(caja, caja + 4, extension);
  return alguna ? 1 : 0;
}

// Numbers the layers by position and duplicates them for editing. AplicaCambiosCapas pairs copies
// and layers by m_orden, so it must keep its value between the two calls.
int CDatosGraficos::CopiaCapas(std::vector<std::unique_ptr<CCapa>>& copias) {
  int orden = 0;
  for (const auto& capa : m_capas) {
    capa->m_orden = orden++;
    copias.emplace_back(capa->Duplicar(0));
  }
  return 1;
}

// Brings the layers into line with the edited copies: a layer without a copy is deleted, one that
// differs is updated, and a copy without a layer becomes a new layer. With layers 0, 1, 2 and
// copies 0, 2, 3, layer 1 goes and 3 is added at the end. The result says whether to repaint, not
// whether something changed.
int CDatosGraficos::AplicaCambiosCapas(std::vector<std::unique_ptr<CCapa>>& copias) {
  bool repintar = false, cambiado = false;
  auto copiaDe = [&](int orden) -> CCapa* {
    for (const auto& c : copias)
      if (c && c->m_orden == orden) return c.get();
    return nullptr;
  };
  std::vector<int> ordenesVistos;
  for (auto it = m_capas.begin(); it != m_capas.end();) {
    CCapa* capa = it->get();
    CCapa* copia = copiaDe(capa->m_orden);
    if (!copia) {
      // Set aside because the message goes out after the layer has been destroyed.
      const DWORD flags = capa->m_flags, id = capa->m_id;
      if (!capa->m_entidades.IsEmpty()) repintar = true;
      BorrarEntidadesCapa(capa);
      // Cleared before the erase, so that it never points to a freed layer; a replacement is
      // chosen at the end.
      if (m_capaActual == capa) m_capaActual = nullptr;
      it = m_capas.erase(it);
      EnviaMensajeVista(cad::kMsgLayerDeleted, WPARAM(LOWORD(flags)), LPARAM(id));
      cambiado = true;
      continue;
    }
    ordenesVistos.push_back(capa->m_orden);
    if (copia->m_nombre != capa->m_nombre || copia->m_flags != capa->m_flags || !(copia->m_props == capa->m_props)) {
      const DWORD antes = capa->m_flags;
      // A new name or lock does not alter the picture; new properties or a change of visibility
      // do.
      if (!(copia->m_props == capa->m_props) || ((antes ^ copia->m_flags) & kCFlagOculta)) repintar = true;
      capa->m_nombre = copia->m_nombre;
      capa->m_flags = copia->m_flags;
      capa->m_props = copia->m_props;
      EnviaMensajeVista(cad::kMsgLayerChanged, WPARAM(LOWORD(antes)), LPARAM(copia->m_id));
      if ((antes ^ capa->m_flags) & kCFlagCalculo) ModificaGFlag(cad::kGFlagCalculationChanged, 1);
      cambiado = true;
    }
    ++it;
  }
  for (auto& copia : copias) {
    if (!copia || std::find(ordenesVistos.begin(), ordenesVistos.end(), copia->m_orden) != ordenesVistos.end()) continue;
    // A copy joins the drawing under a fresh id, not the one it carried while being edited.
    copia->m_id = m_siguienteIdCapa++;
    copia->m_motor = this;
    m_capas.push_back(std::move(copia));
    EnviaMensajeVista(cad::kMsgLayerCreated, WPARAM(LOWORD(m_capas.back()->m_flags)), LPARAM(m_capas.back()->m_id));
    cambiado = true;
  }
  // Copies taken over as new layers have left null pointers behind.
  std::erase(copias, nullptr);
  // The engine must end with a current layer: the one in use if it survived, else one flagged as
  // current, else a new layer "0".
  if (!m_capaActual || !BuscarCapa(m_capaActual->m_id)) {
    m_capaActual = nullptr;
    RecuperaCapaActual();
    if (!m_capaActual) AsignaCapaActual(NuevaCapa(kNombreCapaCero, kFlagsCapaCero));
  }
  if (cambiado) NotificaDibujoModificado();
  return repintar ? 1 : 0;
}

// Entities on hidden layers leave the selection as well as those on locked ones. They are gathered
// first because the toggle works on the selection being walked.
void CDatosGraficos::DeseleccionaEntidadesBloqueadas() {
  std::vector<CEntidad*> bloqueadas;
  for (CEntidad* e : m_seleccion)
    if (e->m_capa && (e->m_capa->m_flags & (kCFlagOculta | kCFlagBloqueada))) bloqueadas.push_back(e);
  if (!bloqueadas.empty()) AlternaSeleccionEntidades(bloqueadas, 1);
}

namespace {

// Sets or clears a bit on the layers of the selection that do not have the fixed bit.
int CambiaBitCapasSeleccion(CDatosGraficos& motor, DWORD bit, DWORD fijo) {
  if (motor.m_seleccion.empty()) return 0;
  std::map<DWORD, CCapa*> capas;
  motor.CapasDeSeleccion(capas);
  for (auto& [id, capa] : capas)
    if (!(capa->m_flags & fijo)) capa->m_flags |= bit;
  return 1;
}

}  // namespace

int CDatosGraficos::OcultaCapasSeleccion() {
  if (!CambiaBitCapasSeleccion(*this, kCFlagOculta, kCFlagVisibilidadFija)) return 0;
  // Must follow the flag change, since the test reads the layers' new flags.
  DeseleccionaEntidadesBloqueadas();
  InvalidaVista(true);
  NotificaDibujoModificado();
  return 1;
}

int CDatosGraficos::BloqueaCapasSeleccion() {
  if (!CambiaBitCapasSeleccion(*this, kCFlagBloqueada, kCFlagBloqueoFijo)) return 0;
  DeseleccionaEntidadesBloqueadas();
  InvalidaVista(true);
  NotificaDibujoModificado();
  return 1;
}

namespace {

int LimpiaBitTodasCapas(std::vector<std::unique_ptr<CCapa>>& capas, DWORD bit, DWORD fijo) {
  int cambiadas = 0;
  for (const auto& capa : capas)
    if (!(capa->m_flags & fijo) && (capa->m_flags & bit)) {
      capa->m_flags &= ~bit;
      ++cambiadas;
    }
  return cambiadas ? 1 : 0;
}

}  // namespace

// The view is repainted and the drawing marked as modified even if no layer was hidden; the result
// tells whether one was.
int CDatosGraficos::MuestraTodasCapas() {
  const int hecho = LimpiaBitTodasCapas(m_capas, kCFlagOculta, kCFlagVisibilidadFija);
  InvalidaVista(true);
  NotificaDibujoModificado();
  return hecho;
}

int CDatosGraficos::DesbloqueaTodasCapas() {
  const int hecho = LimpiaBitTodasCapas(m_capas, kCFlagBloqueada, kCFlagBloqueoFijo);
  InvalidaVista(true);
  NotificaDibujoModificado();
  return hecho;
}

// Hides the visible layers that hold nothing selected and notes the flags each had before. Layers
// already hidden or of fixed visibility are neither noted nor touched, so RestauraCapasAisladas
// leaves them as they are.
int CDatosGraficos::AislaCapasSeleccion() {
  if (m_seleccion.empty()) return 0;
  std::map<DWORD, CCapa*> deSeleccion;
  CapasDeSeleccion(deSeleccion);
  m_estadoCapas.clear();
  for (const auto& capa : m_capas) {
    if (capa->m_flags & (kCFlagOculta | kCFlagVisibilidadFija)) continue;
    m_estadoCapas[capa->m_id] = capa->m_flags;
    if (!deSeleccion.contains(capa->m_id)) capa->m_flags |= kCFlagOculta;
  }
  InvalidaVista(true);
  NotificaDibujoModificado();
  return 1;
}

int CDatosGraficos::RestauraCapasAisladas() {
  if (m_estadoCapas.empty()) return 0;
  for (const auto& [id, flags] : m_estadoCapas)
    if (CCapa* capa = BuscarCapa(id)) capa->m_flags = (capa->m_flags & ~kCFlagOculta) | (flags & kCFlagOculta);
  DeseleccionaEntidadesBloqueadas();
  InvalidaVista(true);
  NotificaDibujoModificado();
  return 1;
}

// The first selected entity decides. The result is 0 when its layer may not be current or already
// is.
int CDatosGraficos::CapaDeSeleccionActual() {
  if (m_seleccion.empty()) return 0;
  CCapa* capa = m_seleccion.front()->m_capa;
  if (!capa || (capa->m_flags & kCFlagNuncaActual) || capa == m_capaActual) return 0;
  AsignaCapaActual(capa);
  return 1;
}
