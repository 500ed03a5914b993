#pragma once
// CListaSeleccion: the engine's selection, an ordered list of entities it does not own (the
// earliest added first, each at most once) with a position index, so that membership, the next
// entity and a toggle of many entities stay cheap on large selections. A list taken whole from a
// walk of the drawing builds its index only when something first asks, so selecting everything
// costs little more than the walk.
#include <cstddef>
#include <unordered_map>
#include <vector>

class CEntidad;

class CListaSeleccion {
 public:
  CListaSeleccion() = default;
  CListaSeleccion(const CListaSeleccion&) = delete;
  CListaSeleccion& operator=(const CListaSeleccion&) = delete;

  // The list replaced (repeats after the first are dropped).
  CListaSeleccion& operator=(const std::vector<CEntidad*>& entidades);
  // The list replaced by entities that are all different (each layer holds an entity once).
  void AsignaDistintas(const std::vector<CEntidad*>& entidades);

  // Each entity toggled in list order: out when present, else appended at the end.
  void Alterna(const std::vector<CEntidad*>& entidades);
  // Appends an entity that is not in the list; false when it was.
  bool Anade(CEntidad* entidad);
  // Takes the entity out; false when it was not in the list.
  bool Quita(const CEntidad* entidad);
  template <class Predicado>
  std::size_t QuitaSi(Predicado predicado) {
    std::size_t quitadas = 0;
    Indice();
    for (CEntidad* e : m_lista)
      if (predicado(static_cast<const CEntidad*>(e))) quitadas += m_posicion.erase(e);
    if (quitadas) Compacta();
    return quitadas;
  }
  // The entity put in place of another, at its position.
  void Sustituye(const CEntidad* antigua, CEntidad* nueva);
  void clear();

  bool Contiene(const CEntidad* entidad) const { return Indice().contains(entidad); }
  // The entity after the given one; null at the end or when it is not in the list.
  CEntidad* Siguiente(const CEntidad* entidad) const;

  const std::vector<CEntidad*>& Lista() const { return m_lista; }
  operator const std::vector<CEntidad*>&() const { return m_lista; }
  std::size_t size() const { return m_lista.size(); }
  bool empty() const { return m_lista.empty(); }
  CEntidad* front() const { return m_lista.front(); }
  CEntidad* back() const { return m_lista.back(); }
  CEntidad* operator[](std::size_t i) const { return m_lista[i]; }
  CEntidad* at(std::size_t i) const { return m_lista.at(i); }
  auto begin() const { return m_lista.begin(); }
  auto end() const { return m_lista.end(); }

  friend bool operator==(const CListaSeleccion& a, const std::vector<CEntidad*>& b) { return a.m_lista == b; }

 private:
  using Posiciones = std::unordered_map<const CEntidad*, std::size_t>;

  // The index, built first when the list was taken whole.
  Posiciones& Indice() const;
  // Drops the entries whose entity left the index or was appended again later, and renumbers.
  void Compacta();

  std::vector<CEntidad*> m_lista;
  mutable Posiciones m_posicion;  // entity -> its index in the list
  mutable bool m_indicePendiente = false;
};
