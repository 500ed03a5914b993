/*
 * Maps entity and mark ids to elements, and numbers the elements in list order so that shared ids
 * resolve to the earliest one. Additions, removals and mark changes must be reported as they
 * happen, since the index never rereads the list. The deletion scope hangs its own vector on this
 * index to collect deleted elements, and on closing takes them out of the project before freeing
 * them.
 */
#include "Kelvora/Network/calculo/IndiceElementos.h"

#include <algorithm>
#include <unordered_set>

#include "Kelvora/Network/Prontuario.h"

CIndiceElementos::CIndiceElementos(const CListaElementos& elementos)
    : m_orden(std::size_t(elementos.GetSize())) {
  m_porEntidad.reserve(std::size_t(elementos.GetSize()));
  for (CElemento* elemento : elementos)
    if (elemento) Anadir(*elemento);
}

// Taking the front is valid because a list left empty is erased from its map.
CElemento* CIndiceElementos::Primero(const Mapa& mapa, DWORD id) {
  if (!id) return nullptr;
  const auto encontrado = mapa.find(id);
  return encontrado == mapa.end() ? nullptr : encontrado->second.front();
}

CElemento* CIndiceElementos::Buscar(DWORD id) const {
  CElemento* porEntidad = Primero(m_porEntidad, id);
  CElemento* porMarca = Primero(m_porMarca, id);
  if (!porEntidad || !porMarca) return porEntidad ? porEntidad : porMarca;
  // One element's entity may be another's mark; with places 4 and 9, the one at 4 wins, as in a
  // scan of the list.
  return *Orden(*porEntidad) < *Orden(*porMarca) ? porEntidad : porMarca;
}

const std::uint64_t* CIndiceElementos::Orden(const CElemento& elemento) const {
  const std::uint64_t* orden = m_orden.Buscar(&elemento);
  return orden && *orden != kQuitado ? orden : nullptr;
}

void CIndiceElementos::Anadir(CElemento& elemento) {
  const auto [orden, nuevo] = m_orden.Anadir(&elemento, m_siguiente);
  // An element already filed keeps its first place; one that had left gets a new number, at the
  // end.
  if (!nuevo && *orden != kQuitado) return;
  *orden = m_siguiente++;
  // The place is written before filing, because Archivar reads it to sort the element in.
  Archivar(m_porEntidad, elemento.DameIdEntidad(), elemento);
  Archivar(m_porMarca, elemento.DameIdEntidad2(), elemento);
}

void CIndiceElementos::Quitar(const CElemento& elemento) {
  std::uint64_t* orden = m_orden.Buscar(&elemento);
  if (!orden || *orden == kQuitado) return;
  // Looked up by the element's present ids, so it must leave the index before either of them
  // changes, unless CambiarMarca reports the new mark.
  Retirar(m_porEntidad, elemento.DameIdEntidad(), elemento);
  Retirar(m_porMarca, elemento.DameIdEntidad2(), elemento);
  *orden = kQuitado;
}

void CIndiceElementos::CambiarMarca(const CElemento& elemento, DWORD anterior, DWORD nueva) {
  if (anterior == nueva || !Orden(elemento)) return;
  // Id 0 is ignored on both sides, so a first mark is only filed and a cleared one only taken out.
  Retirar(m_porMarca, anterior, elemento);
  Archivar(m_porMarca, nueva, const_cast<CElemento&>(elemento));
}

void CIndiceElementos::Archivar(Mapa& mapa, DWORD id, CElemento& elemento) {
  if (!id) return;
  std::pmr::vector<CElemento*>& lista = mapa[id];
  // Appended elements go last; a mark changed later goes where its element lies in the list.
  const std::uint64_t orden = *Orden(elemento);
  // Where a list holds places 2 and 7, an element of place 5 goes between them.
  const auto despues = std::upper_bound(lista.begin(), lista.end(), orden,
                                        [this](std::uint64_t o, const CElemento* otro) { return o < *Orden(*otro); });
  lista.insert(despues, &elemento);
}

void CIndiceElementos::Retirar(Mapa& mapa, DWORD id, const CElemento& elemento) {
  const auto encontrado = id ? mapa.find(id) : mapa.end();
  if (encontrado == mapa.end()) return;
  std::erase(encontrado->second, &elemento);
  if (encontrado->second.empty()) mapa.erase(encontrado);
}

CAmbitoIndiceElementos::CAmbitoIndiceElementos(CProntuario& proyecto)
    : CAmbitoIndice(proyecto, &CProntuario::m_pIndiceElementos, proyecto.m_arrElementos) {}

CAmbitoBorrados::CAmbitoBorrados(CProntuario& proyecto, bool listaAlCerrar) : m_proyecto(proyecto) {
  CIndiceElementos* indice = proyecto.m_pIndiceElementos;
  // Without an index, or inside another scope, this one stays passive and its destructor does
  // nothing.
  if (!indice || indice->m_pBorrados) return;
  indice->m_pBorrados = &m_borrados;
  indice->m_bListaAlCerrar = m_listaAlCerrar = listaAlCerrar;
  m_propio = true;
}

CAmbitoBorrados::~CAmbitoBorrados() {
  if (!m_propio) return;
  // The pointer is read again, since the index may have left the project meanwhile. Detaching
  // comes first, so nothing more is collected in a vector about to be swept.
  if (CIndiceElementos* indice = m_proyecto.m_pIndiceElementos) {
    indice->m_pBorrados = nullptr;
    indice->m_bListaAlCerrar = false;
  }
  if (m_borrados.empty()) return;
  if (m_listaAlCerrar) {
    // A set makes the single pass over the list cost one look-up per element, however many were
    // deleted.
    const std::unordered_set<const CElemento*> borrados(m_borrados.begin(), m_borrados.end());
    CListaElementos& lista = m_proyecto.m_arrElementos;
    CElemento** inicio = lista.GetData();
    CElemento** fin = std::remove_if(inicio, inicio + lista.GetSize(), [&borrados](const CElemento* e) { return borrados.count(e) > 0; });
    lista.SetSize(fin - inicio);
  }
  // The links go while the elements are still allocated; freeing them first would leave the
  // project pointing at released memory during the sweep.
  m_proyecto.QuitarReferencias({m_borrados.begin(), m_borrados.end()});
  for (CElemento* elemento : m_borrados) delete elemento;
}
