#pragma once
// A layer's entities in draw order, with where each one lies: taking an entity out of a large
// layer (deleting it, moving it to another layer) does not walk the list to find it. The list's
// nodes come from blocks the layer keeps and the places live in one open-addressed table, so
// filing an entity allocates nothing of its own once the layer has room (a layer being loaded
// makes room for all of its entities at once, and files their places when one is first asked for).
#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Core/List.h"

class CEntidad;

class CEntidadesCapa {
 public:
  CEntidadesCapa() = default;
  CEntidadesCapa(const CEntidadesCapa&) = delete;
  CEntidadesCapa& operator=(const CEntidadesCapa&) = delete;

  INT_PTR GetCount() const { return m_cuenta; }
  INT_PTR GetSize() const { return m_cuenta; }
  bool IsEmpty() const { return m_cuenta == 0; }
  CEntidad* GetHead() const { return m_cabeza->entidad; }
  CEntidad* GetTail() const { return m_cola->entidad; }
  POSITION GetHeadPosition() const { return P(m_cabeza); }
  POSITION GetTailPosition() const { return P(m_cola); }
  CEntidad* GetNext(POSITION& pos) const {
    const Nodo* n = N(pos);
    pos = P(n->siguiente);
    return n->entidad;
  }
  CEntidad* GetPrev(POSITION& pos) const {
    const Nodo* n = N(pos);
    pos = P(n->anterior);
    return n->entidad;
  }
  CEntidad* GetAt(POSITION pos) const { return N(pos)->entidad; }
  POSITION FindIndex(INT_PTR index) const;
  // The first place of the entity, or null.
  POSITION Find(const CEntidad* entidad) const;

  POSITION AddHead(CEntidad* entidad);
  // Inline, with the node it takes: a layer being loaded adds every entity it reads here.
  POSITION AddTail(CEntidad* entidad) {
    Nodo* n = NuevoNodo(entidad, m_cola, nullptr);
    if (m_diferido) {
      if (!m_sinIndice) m_sinIndice = n;
    } else {
      Anota(entidad, n);
    }
    return P(n);
  }
  void AddTail(const CList<CEntidad*>* otra);
  void RemoveAt(POSITION pos);
  CEntidad* RemoveHead();
  void RemoveAll();
  void SetAt(POSITION pos, CEntidad* entidad);
  // Room for n more entities without allocating. A list filled from empty at its tail after this
  // files the places when a look-up or another change first needs them.
  void Reserva(std::size_t n);

 private:
  struct Nodo {
    Nodo* siguiente;
    Nodo* anterior;
    CEntidad* entidad;
  };
  // Where an entity is filed: its first place and how many places it has (an entity filed twice
  // keeps its first place). A slot without an entity is free.
  struct Sitio {
    const CEntidad* entidad;
    Nodo* primera;
    int veces;
  };
  static Nodo* N(POSITION p) { return reinterpret_cast<Nodo*>(p); }
  static POSITION P(Nodo* n) { return reinterpret_cast<POSITION>(n); }

  Nodo* NuevoNodo(CEntidad* entidad, Nodo* anterior, Nodo* siguiente) {
    Nodo* n;
    if (m_libres) {
      n = m_libres;
      m_libres = n->siguiente;
      --m_cuantosLibres;
    } else {
      if (!m_quedan) NuevoBloque();
      n = m_nuevos++;
      --m_quedan;
    }
    *n = Nodo{siguiente, anterior, entidad};
    (anterior ? anterior->siguiente : m_cabeza) = n;
    (siguiente ? siguiente->anterior : m_cola) = n;
    ++m_cuenta;
    return n;
  }
  // A block as large as the list's capacity, within bounds.
  void NuevoBloque();
  void NuevoBloque(std::size_t nodos);
  Nodo* Primera(const CEntidad* entidad) const;
  // Files the places of the nodes added while filing was put off.
  void Indexa();

  std::size_t Casilla(const CEntidad* entidad) const;
  Sitio* Busca(const CEntidad* entidad);
  // The entity took one more place, n; its record, whose first place is n when it had none.
  Sitio& Anota(const CEntidad* entidad, Nodo* n);
  // The entity left the place n.
  void Olvida(const CEntidad* entidad, const Nodo* n);
  void Borra(Sitio* sitio);
  void Rehace(std::size_t casillas);

  Nodo* m_cabeza = nullptr;
  Nodo* m_cola = nullptr;
  INT_PTR m_cuenta = 0;
  std::vector<std::unique_ptr<Nodo[]>> m_bloques;
  Nodo* m_libres = nullptr;  // freed nodes, chained through siguiente
  std::size_t m_cuantosLibres = 0;
  Nodo* m_nuevos = nullptr;  // the untouched rest of the last block
  std::size_t m_quedan = 0;
  std::size_t m_capacidad = 0;  // nodes in all the blocks
  // Linear probing over a power-of-two table kept at most half full.
  std::vector<Sitio> m_sitios;
  std::size_t m_ocupados = 0;
  int m_desplazamiento = 64;
  bool m_diferido = false;       // tail additions are filed later
  Nodo* m_sinIndice = nullptr;   // the first of the nodes not filed yet, which run to the tail
};
