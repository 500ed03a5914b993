/*
 * Keeps the state entities had before a change and exchanges it with the drawing on undo and redo.
 * CListaAcciones hands each filing to the open action while recording, and the action sorts it
 * into deleted, modified or created. Undo puts deleted entities back, exchanges the modified ones
 * and takes the created ones out; redo runs the same steps in the opposite order. Entities are
 * found again by id, not by address, because undo and redo may put a new object in the drawing for
 * the same id.
 */
#include "OstrelaCAD/Engine/Action.h"

#include <algorithm>

#include "OstrelaCAD/Engine/CoordenadasGuardadas.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Extensiones.h"

IMPLEMENT_SERIAL(CAction, CObject, 0)

namespace {

constexpr const char* kNombreCapaCero = "0";

// The caller owns the clone and must be ready for null.
CEntidad* Clona(const CEntidad& entidad) { return entidad.Clonar(); }
DWORD IdCapa(const CEntidad& entidad) { return entidad.m_capa ? entidad.m_capa->m_id : 0; }

}  // namespace

CAction::CAction() = default;
CAction::CAction(DWORD id) : m_id(id) {}
CAction::~CAction() = default;

int CAction::AnadeEntidad(CEntidad* entidad, const int& tipo) {
  if (!entidad || (tipo != kCreada && tipo != kModificada)) return 0;
  if (tipo == kCreada) {
    // Counted as filed whole: undo copies it as it takes it out, with whatever changed since.
    m_creadas.push_back({nullptr, 0, entidad->m_id});
    Guardadas().ArchivaCompleta(entidad->m_id);
    return 1;
  }
  // This must come before the copy is made: only the state ahead of the first change counts. Of
  // two changes in one action the second files nothing, and undo returns to the state before the
  // first.
  if (tipo == kModificada && YaModificada(*entidad)) return 0;
  std::unique_ptr<CEntidad> copia(Clona(*entidad));
  if (!copia) return 0;
  m_modificadas.push_back({std::move(copia), IdCapa(*entidad), entidad->m_id});
  Guardadas().ArchivaCompleta(entidad->m_id);
  return 1;
}

// The layer's id is read now, while the entity still has its layer. The index stays good because
// places are only ever appended to m_borradas.
std::size_t CAction::ReservaBorrada(const CEntidad& entidad) {
  m_borradas.push_back({nullptr, IdCapa(entidad), entidad.m_id});
  return m_borradas.size() - 1;
}

bool CAction::TomaBorrada(std::size_t reserva, CEntidad* entidad) {
  if (!entidad || reserva >= m_borradas.size()) return false;
  Copia& copia = m_borradas[reserva];
  // A place takes one entity, the one it was reserved for. On false the caller still owns the
  // entity.
  if (copia.entidad || copia.id != entidad->m_id) return false;
  copia.entidad.reset(entidad);
  return true;
}

int CAction::AnadeTransformada(CEntidad* entidad) {
  if (!entidad || !CCoordenadasGuardadas::Admite(*entidad)) return AnadeEntidad(entidad, kModificada);
  if (Guardadas().Archivada(entidad->m_id)) return 0;
  // The Guardadas() call above has already made the object, so the pointer is set here.
  m_guardadas->Guarda(*entidad);
  return 1;
}

CCoordenadasGuardadas& CAction::Guardadas() {
  if (!m_guardadas) m_guardadas = std::make_unique<CCoordenadasGuardadas>();
  return *m_guardadas;
}

// More than a question: it may file a full copy on the way. The answer is true in either case, so
// the caller adds no second one.
bool CAction::YaModificada(const CEntidad& entidad) {
  if (!m_guardadas || !m_guardadas->Archivada(entidad.m_id)) return false;
  if (std::unique_ptr<CEntidad> copia = m_guardadas->CopiaCompleta(entidad))
    m_modificadas.push_back({std::move(copia), IdCapa(entidad), entidad.m_id});
  return true;
}

// Modified entities are counted over both stores, full copies and coordinates. Deleted ones
// include places still waiting for their entity, and a kind other than the two tested counts as
// created.
int CAction::NumeroCopias(int tipo) const {
  if (tipo == kModificada) return int(m_modificadas.size() + (m_guardadas ? m_guardadas->Numero() : 0));
  return int(tipo == kBorrada ? m_borradas.size() : m_creadas.size());
}

// The first extension overwrites rect and the later ones widen it. When no copy holds an entity,
// rect keeps what it had.
void CAction::UnionCopias(const std::vector<Copia>& copias, double rect[4]) {
  bool primera = true;
  for (const Copia& copia : copias) {
    if (!copia.entidad) continue;
    const double* extension = copia.entidad->DameExtension();
    if (primera) std::copy(extension, extension + 4, rect);
    else cad::UnionExtensiones(rect, extension);
    primera = false;
  }
}

// The layer a copy belongs to: its own by id, else layer "0"; none when neither exists.
CCapa* CAction::CapaDeCopia(CDatosGraficos& motor, const Copia& copia) {
  if (CCapa* capa = motor.BuscarCapa(copia.idCapa)) return capa;
  return motor.BuscaCapaPorNombre(kNombreCapaCero);
}

void CAction::ReinsertaCopias(CDatosGraficos& motor, std::vector<Copia>& copias) {
  motor.CambiaDibujo();
  for (Copia& copia : copias) {
    // An id that is alive already stays with its entity: two live entities never share an id.
    if (!copia.entidad || motor.BuscaEntidad(copia.id)) continue;
    CCapa* capa = CapaDeCopia(motor, copia);
    if (!capa) continue;
    // The drawing gets a clone and the action keeps its copy, so the action can be applied again.
    CEntidad* clon = Clona(*copia.entidad);
    if (!clon) continue;
    clon->AsignarCapa(capa);
    capa->m_entidades.AddTail(clon);
    motor.IndexaEntidad(clon);
  }
}

// A true exchange: each copy ends up with what the drawing showed, so the same function serves
// undo and redo. Every case that skips an entity comes before either side has changed, so no
// entity is left half exchanged.
void CAction::IntercambiaEstados(CDatosGraficos& motor, std::vector<Copia>& copias) {
  motor.CambiaDibujo();
  for (Copia& c : copias) {
    CEntidad* live = motor.BuscaEntidad(c.id);
    if (!live) continue;
    CCapa* capaGuardada = CapaDeCopia(motor, c);
    if (!capaGuardada) continue;
    // The stored state needs a second copy, because c.entidad is overwritten with the live state
    // before the drawing receives the stored one.
    std::unique_ptr<CEntidad> old(Clona(*c.entidad));
    if (!old) continue;
    CCapa* capaViva = live->m_capa;

    // The copy takes the drawing's state.
    if (live->GetRuntimeClass() == c.entidad->GetRuntimeClass()) {
      c.entidad->CopiarTodo(*live);
    } else if (CEntidad* nueva = Clona(*live)) {
      c.entidad.reset(nueva);
    } else {
      continue;
    }
    // An entity moved from layer 3 to layer 5 has 3 in its copy. Undo puts it back on 3 and leaves
    // 5 here, which is where redo will send it.
    c.idCapa = capaViva ? capaViva->m_id : 0;

    // The drawing takes the stored state.
    if (live->GetRuntimeClass() == old->GetRuntimeClass()) {
      live->CopiarTodo(*old);
    } else {
      CEntidad* nueva = old.release();
      // An object cannot change its class in place, so another one takes over the id. The
      // replacement must be complete before the delete, or m_bufferEntidades would keep a freed
      // address.
      motor.SustituyeEntidad(live, nueva);
      std::replace(motor.m_bufferEntidades.begin(), motor.m_bufferEntidades.end(), live, nueva);
      delete live;
      live = nueva;
    }
    live->AsignarCapa(capaGuardada);

    // A layer move comes back: the entity leaves the list it was in for its own layer's.
    if (capaViva && capaViva != capaGuardada) {
      if (POSITION pos = capaViva->m_entidades.Find(live)) {
        capaViva->m_entidades.RemoveAt(pos);
        capaGuardada->m_entidades.AddTail(live);
      }
    }
  }
}

void CAction::RetiraEntidades(CDatosGraficos& motor, std::vector<Copia>& copias, bool guardar) {
  motor.CambiaDibujo();
  for (Copia& copia : copias) {
    CEntidad* live = motor.BuscaEntidad(copia.id);
    if (!live) continue;
    if (guardar) {
      // Only undoing a creation gets here. If the clone fails, the copy from an earlier undo
      // stays.
      if (std::unique_ptr<CEntidad> tomada{Clona(*live)}) {
        copia.entidad = std::move(tomada);
        copia.idCapa = IdCapa(*live);
      }
    }
    // The selection, the buffer and the working entity hold plain pointers, so they must let go
    // before the entity is deleted.
    motor.m_seleccion.Quita(live);
    std::erase(motor.m_bufferEntidades, live);
    if (motor.m_entidadTrabajo == live) {
      motor.m_entidadTrabajo = nullptr;
      motor.m_idTrabajo = 0;
    }
    CCapa* capa = live->m_capa;
    if (!capa) continue;
    motor.QuitaIdEntidad(live);
    if (POSITION pos = capa->m_entidades.Find(live)) {
      capa->m_entidades.RemoveAt(pos);
      delete live;
    }
  }
}

void CAction::UnionModificadas(double rect[4]) const {
  // Each modified copy holds an entity, so an empty list means that rect has not been written yet
  // and the coordinates' extensions must start it.
  bool primera = m_modificadas.empty();
  UnionCopias(m_modificadas, rect);
  if (m_guardadas) m_guardadas->UneExtensiones(rect, primera);
}

void CAction::AplicaModificadas(CDatosGraficos& motor) {
  if (m_modificadas.empty() && !(m_guardadas && m_guardadas->Numero())) return;
  // Before the exchange the copies cover the place the entities are going to, after it the place
  // they left. Undoing a move from x 0..1 to 5..6 measures 0..1 here and 5..6 below, and both are
  // redrawn.
  UnionModificadas(m_extensionAntes);
  IntercambiaEstados(motor, m_modificadas);
  if (m_guardadas) m_guardadas->Intercambia(motor);
  UnionModificadas(m_extensionDespues);
  motor.RedibujaRectangulo(m_extensionAntes, 1);
  motor.RedibujaRectangulo(m_extensionDespues, 1);
}

int CAction::Deshacer(CDatosGraficos& motor) {
  if (m_deshecha) return 1;
  // Deleted entities come back first: one that was modified and then deleted in this action must
  // be live again before AplicaModificadas can find it by id.
  if (!m_borradas.empty()) {
    ReinsertaCopias(motor, m_borradas);
    UnionCopias(m_borradas, m_extensionAntes);
    motor.RedibujaRectangulo(m_extensionAntes, 1);
  }
  AplicaModificadas(motor);
  if (!m_creadas.empty()) {
    // The first undo fills the copies here, so their extensions can only be joined afterwards.
    RetiraEntidades(motor, m_creadas, true);
    UnionCopias(m_creadas, m_extensionAntes);
    motor.RedibujaRectangulo(m_extensionAntes, 1);
  }
  m_deshecha = true;
  return 1;
}

int CAction::Rehacer(CDatosGraficos& motor) {
  if (!m_deshecha) return 1;
  if (!m_creadas.empty()) {
    ReinsertaCopias(motor, m_creadas);
    UnionCopias(m_creadas, m_extensionAntes);
    motor.RedibujaRectangulo(m_extensionAntes, 1);
  }
  AplicaModificadas(motor);
  // Deletions go last, so that an entity both modified and deleted is still live for the exchange
  // above. The copies already hold the deleted entities, hence false.
  if (!m_borradas.empty()) {
    RetiraEntidades(motor, m_borradas, false);
    UnionCopias(m_borradas, m_extensionAntes);
    motor.RedibujaRectangulo(m_extensionAntes, 1);
  }
  m_deshecha = false;
  return 1;
}

int CListaAcciones::CreaAccion(const DWORD& id) {
  m_grabando = 1;
  m_acciones.push_back(std::make_unique<CAction>(id));
  // The plain pointer stays good while other actions come and go, since the deque moves the owning
  // pointers and not the actions.
  m_abierta = m_acciones.back().get();
  return 1;
}

// When an id was used twice, the oldest action answers.
CAction* CListaAcciones::BuscaAccion(const DWORD& id) const {
  for (const auto& accion : m_acciones)
    if (accion->m_id == id) return accion.get();
  return nullptr;
}

bool CListaAcciones::BorraAccion(DWORD id) {
  auto it = std::find_if(m_acciones.begin(), m_acciones.end(), [id](const auto& a) { return a->m_id == id; });
  if (it == m_acciones.end()) return false;
  // Compared before the erase, which frees the action. With no open action, filings answer 0 until
  // CreaAccion opens another.
  if (it->get() == m_abierta) m_abierta = nullptr;
  m_acciones.erase(it);
  return true;
}

void CListaAcciones::BorraAcciones() {
  m_acciones.clear();
  m_abierta = nullptr;
}

int CListaAcciones::Archiva(CEntidad* entidad, int tipo) {
  CAction* accion = Receptora();
  return accion ? accion->AnadeEntidad(entidad, tipo) : 0;
}

std::size_t CListaAcciones::ArchivaBorrada(const CEntidad& entidad) {
  CAction* accion = Receptora();
  // One more than the place, so that 0 can mean nothing filed: the first deletion gets 1, and
  // Entrega takes the one off again.
  return accion ? accion->ReservaBorrada(entidad) + 1 : 0;
}

// The caller gives the entity up in every case: afterwards it belongs to the action or has been
// deleted.
void CListaAcciones::Entrega(std::size_t archivo, CEntidad* entidad) {
  // Filed under the action open then: one the host ended meanwhile still takes it.
  if (archivo && m_abierta && m_abierta->TomaBorrada(archivo - 1, entidad)) return;
  delete entidad;
}

int CListaAcciones::ArchivaTransformada(CEntidad* entidad) {
  CAction* accion = Receptora();
  return accion ? accion->AnadeTransformada(entidad) : 0;
}
