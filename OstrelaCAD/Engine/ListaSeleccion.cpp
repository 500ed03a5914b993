#include "OstrelaCAD/Engine/ListaSeleccion.h"

CListaSeleccion& CListaSeleccion::operator=(const std::vector<CEntidad*>& entidades) {
  clear();
  m_lista.reserve(entidades.size());
  m_posicion.reserve(entidades.size());
  for (CEntidad* entidad : entidades) Anade(entidad);
  return *this;
}

void CListaSeleccion::Alterna(const std::vector<CEntidad*>& entidades) {
  bool quitadas = false;
  for (CEntidad* entidad : entidades) {
    if (!entidad) continue;
    if (m_posicion.erase(entidad)) {
      quitadas = true;  // its slot stays until the list is compacted
      continue;
    }
    m_posicion[entidad] = m_lista.size();
    m_lista.push_back(entidad);
  }
  if (quitadas) Compacta();
}

bool CListaSeleccion::Anade(CEntidad* entidad) {
  if (!entidad || Contiene(entidad)) return false;
  m_posicion[entidad] = m_lista.size();
  m_lista.push_back(entidad);
  return true;
}

bool CListaSeleccion::Quita(const CEntidad* entidad) {
  if (!m_posicion.erase(entidad)) return false;
  Compacta();
  return true;
}

void CListaSeleccion::Sustituye(const CEntidad* antigua, CEntidad* nueva) {
  const auto donde = m_posicion.find(antigua);
  if (donde == m_posicion.end() || antigua == nueva) return;
  if (Contiene(nueva)) {
    Quita(antigua);
    return;
  }
  const std::size_t indice = donde->second;
  m_posicion.erase(donde);
  m_posicion[nueva] = indice;
  m_lista[indice] = nueva;
}

void CListaSeleccion::clear() {
  m_lista.clear();
  m_posicion.clear();
}

CEntidad* CListaSeleccion::Siguiente(const CEntidad* entidad) const {
  const auto donde = m_posicion.find(entidad);
  if (donde == m_posicion.end() || donde->second + 1 >= m_lista.size()) return nullptr;
  return m_lista[donde->second + 1];
}

void CListaSeleccion::Compacta() {
  std::size_t destino = 0;
  for (std::size_t i = 0; i < m_lista.size(); ++i) {
    CEntidad* entidad = m_lista[i];
    const auto donde = m_posicion.find(entidad);
    if (donde == m_posicion.end() || donde->second != i) continue;
    donde->second = destino;
    m_lista[destino++] = entidad;
  }
  m_lista.resize(destino);
}
