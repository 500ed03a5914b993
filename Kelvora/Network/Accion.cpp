/*
 * Takes the project back and forward in step with the drawing engine. An action collects element
 * copies while it is open, and closing it files it in the history right after the current one.
 * Undo and redo first ask the engine and then run the same exchange with the created and deleted
 * lists swapped. Neither moves the current position: the caller does that through AsignaActual.
 */
#include "Kelvora/Network/Accion.h"

#include "Kelvora/Network/Prontuario.h"
#include "OstrelaCAD/OstrelaCAD.h"

IMPLEMENT_DYNCREATE(CAction, CObject)

namespace {

void Borra(CListaElementos& copias) {
  for (CElemento* copia : copias) delete copia;
  copias.RemoveAll();
}

}  // namespace

CAction::~CAction() {
  sgRemoveAction(m_nId);
  Borra(m_arrBorrados);
  Borra(m_arrModificados);
  Borra(m_arrCreados);
}

CAction::Archivadas& CAction::DameArchivadas(const CListaElementos& copias) {
  // The slot is picked by the list's address, so the argument must be one of the action's own
  // three lists.
  Archivadas& archivadas = m_archivadas[&copias == &m_arrBorrados ? 0 : &copias == &m_arrModificados ? 1 : 2];
  if (copias.GetSize() < archivadas.leidas) archivadas = {};  // emptied meanwhile: read again
  // Only copies added since the last call are read: with 3 read and 5 filed, positions 3 and 4 go
  // in.
  for (; archivadas.leidas < copias.GetSize(); ++archivadas.leidas)
    archivadas.entidades.insert(copias[archivadas.leidas]->DameIdEntidad());
  return archivadas;
}

void CAction::Archivar(CListaElementos& copias, const CElemento& elemento) {
  // The first copy of an entity wins, so the list keeps its state from the first filing however
  // often it is filed again.
  if (DameArchivadas(copias).entidades.count(elemento.DameIdEntidad())) return;
  if (CElemento* copia = elemento.Clonar()) copias.Add(copia);
}

void CAction::Aplicar(CProntuario& proyecto, int& flags, const CListaElementos& vuelven, const CListaElementos& seVan) {
  // Clones go to the project, so the action keeps its own copies for the next undo or redo.
  for (const CElemento* copia : vuelven)
    if (CElemento* nuevo = copia->Clonar()) proyecto.AnadirElemento(nuevo);
  for (CElemento* copia : m_arrModificados) {
    CElemento* vivo = proyecto.BuscarElemento(copia->DameIdEntidad());
    if (!vivo) continue;  // its element went with a later action that was not undone
    CElemento* anterior = copia->Clonar();
    if (!anterior) continue;
    // The copy and the live element exchange states, which lets the same list serve the opposite
    // direction next time.
    copia->Copiar(*vivo);
    vivo->Copiar(*anterior);
    delete anterior;
  }
  for (const CElemento* copia : seVan) proyecto.BorrarElemento(copia->DameIdEntidad());
  if (m_nMascaraFlags) {
    const int antes = flags;
    // Only bits in the mask change, and the old flags are kept for the way back: mask 6, flags 3
    // and saved 4 give flags 5 and saved 3; the next pass gives 3 again.
    flags = (flags & ~m_nMascaraFlags) | (m_nFlags & m_nMascaraFlags);
    m_nFlags = antes;
  }
}

int CAction::Deshacer(CProntuario& proyecto, int& flags) {
  if (!sgUndoAction(m_nId)) return 0;
  Aplicar(proyecto, flags, m_arrBorrados, m_arrCreados);
  if (m_rotulosAntes.Tomado()) m_rotulosAntes.Devolver(proyecto, m_rotulosDespues);
  return 1;
}

int CAction::Rehacer(CProntuario& proyecto, int& flags) {
  if (!sgRedoAction(m_nId)) return 0;
  Aplicar(proyecto, flags, m_arrCreados, m_arrBorrados);
  if (m_rotulosDespues.Tomado()) m_rotulosDespues.Devolver(proyecto, m_rotulosAntes);
  return 1;
}

DWORD CListaAcciones::Crear(const CString& nombre) {
  if (m_bAbierta) return 0;
  m_bAbierta = 1;
  m_pAbierta = new CAction(m_nSiguienteId++, nombre);
  return m_pAbierta->m_nId;
}

void CListaAcciones::Cerrar() {
  if (!m_pAbierta) return;
  // No current action means that everything filed has been undone, so the whole list is the redo
  // part.
  if (!m_pActual) {
    while (!m_lista.IsEmpty()) delete m_lista.RemoveHead();
  } else {
    while (!m_lista.IsEmpty() && m_lista.GetTail() != m_pActual) delete m_lista.RemoveTail();
  }
  // Added before trimming, so the limit counts the new action too.
  m_lista.AddTail(m_pAbierta);
  while (m_lista.GetCount() > m_nLimite) delete m_lista.RemoveHead();
  m_pActual = m_pAbierta;
  m_pAbierta = nullptr;
  m_bAbierta = 0;
}

void CListaAcciones::Anular(DWORD id) {
  if (!m_pAbierta || m_pAbierta->m_nId != id) return;
  delete m_pAbierta;
  m_pAbierta = nullptr;
  m_bAbierta = 0;
}

void CListaAcciones::Vaciar() {
  while (!m_lista.IsEmpty()) delete m_lista.RemoveHead();
  m_pActual = nullptr;
  m_nLimite = kLimiteAcciones;
  // An operation running inside an open action keeps it; numbering starts again only after it,
  // so no two actions of the engine share a number.
  if (!m_pAbierta) m_nSiguienteId = kPrimeraAccion;
}

CAction* CListaAcciones::DameAnterior() const {
  CAction* anterior = nullptr;
  for (POSITION pos = m_lista.GetHeadPosition(); pos;) {
    CAction* accion = m_lista.GetNext(pos);
    if (accion == m_pActual) return anterior;
    anterior = accion;
  }
  return nullptr;
}

CAction* CListaAcciones::DameSiguiente() const {
  if (m_lista.IsEmpty()) return nullptr;
  // With everything undone, redo starts at the oldest action.
  if (!m_pActual) return m_lista.GetHead();
  // GetNext has already advanced pos when the match is found, so pos is the following action, or
  // null at the tail.
  for (POSITION pos = m_lista.GetHeadPosition(); pos;)
    if (m_lista.GetNext(pos) == m_pActual) return pos ? m_lista.GetAt(pos) : nullptr;
  return nullptr;
}
