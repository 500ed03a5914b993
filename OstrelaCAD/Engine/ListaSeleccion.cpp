/*
 * Keeps an ordered list and a map from entity to position in step. Changes go through the map
 * first, and removals leave stale slots in the list that Compacta then squeezes out in one pass. A
 * list taken whole postpones its map, so code here reaches the map through Indice before relying
 * on it.
 */
#include "OstrelaCAD/Engine/ListaSeleccion.h"

CListaSeleccion& CListaSeleccion::operator=(const std::vector<CEntidad*>& entidades) {
  clear();
  m_lista.reserve(entidades.size());
  m_posicion.reserve(entidades.size());
  for (CEntidad* entidad : entidades) Anade(entidad);
  return *this;
}

void CListaSeleccion::AsignaDistintas(const std::vector<CEntidad*>& entidades) {
  clear();
  m_lista = entidades;
  m_indicePendiente = !m_lista.empty();
}

CListaSeleccion::Posiciones& CListaSeleccion::Indice() const {
  if (m_indicePendiente) {
    m_indicePendiente = false;
    m_posicion.reserve(m_lista.size());
    for (std::size_t i = 0; i < m_lista.size(); ++i) m_posicion.emplace(m_lista[i], i);
  }
  return m_posicion;
}

void CListaSeleccion::Alterna(const std::vector<CEntidad*>& entidades) {
  Posiciones& posicion = Indice();
  bool quitadas = false;
  for (CEntidad* entidad : entidades) {
    if (!entidad) continue;
    if (posicion.erase(entidad)) {
      quitadas = true;  // its slot stays until the list is compacted
      continue;
    }
    posicion[entidad] = m_lista.size();
    m_lista.push_back(entidad);
  }
  if (quitadas) Compacta();
}

bool CListaSeleccion::Anade(CEntidad* entidad) {
  // Contiene also builds a postponed index, which is why the map can be written directly below.
  if (!entidad || Contiene(entidad)) return false;
  m_posicion[entidad] = m_lista.size();
  m_lista.push_back(entidad);
  return true;
}

bool CListaSeleccion::Quita(const CEntidad* entidad) {
  if (!Indice().erase(entidad)) return false;
  Compacta();
  return true;
}

void CListaSeleccion::Sustituye(const CEntidad* antigua, CEntidad* nueva) {
  const auto donde = Indice().find(antigua);
  if (donde == m_posicion.end() || antigua == nueva) return;
  // The new entity is already selected: it keeps its own position and the old one just leaves, so
  // no entity appears twice.
  if (Contiene(nueva)) {
    Quita(antigua);
    return;
  }
  // Copied out first, because the erase invalidates the iterator.
  const std::size_t indice = donde->second;
  m_posicion.erase(donde);
  m_posicion[nueva] = indice;
  m_lista[indice] = nueva;
}

void CListaSeleccion::clear() {
  m_lista.clear();
  m_posicion.clear();
  m_indicePendiente = false;
}

CEntidad* CListaSeleccion::Siguiente(const CEntidad* entidad) const {
  const Posiciones& posicion = Indice();
  const auto donde = posicion.find(entidad);
  if (donde == posicion.end() || donde->second + 1 >= m_lista.size()) return nullptr;
  return m_lista[donde->second + 1];
}

void CListaSeleccion::Compacta() {
  std::size_t destino = 0;
  for (std::size_t i = 0; i < m_lista.size(); ++i) {
    CEntidad* entidad = m_lista[i];
    const auto donde = m_posicion.find(entidad);
    // A slot survives only if the map still points at it. Toggling A twice in [A, B] leaves [A, B,
    // A] with A at 2, which compacts to [B, A].
    if (donde == m_posicion.end() || donde->second != i) continue;
    donde->second = destino;
    m_lista[destino++] = entidad;
  }
  m_lista.resize(destino);
}
