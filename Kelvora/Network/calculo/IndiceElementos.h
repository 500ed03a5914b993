#pragma once
// The element of each drawing entity, found without a search of the list: kept by the calculation
// while its steps add and delete elements (every entity of a large network is looked up as it is
// made or deleted). It answers as the plain searches of the list do: the first element in list
// order whose entity (or, for Buscar, whose incidence mark) is the id.
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "Kelvora/Network/calculo/AmbitoIndice.h"
#include "Kelvora/Network/calculo/TablaDirecciones.h"
#include "Kelvora/Network/Elemento.h"

class CProntuario;

class CIndiceElementos {
 public:
  explicit CIndiceElementos(const CListaElementos& elementos);

  // Id 0 is not filed (every element without a mark has it): those searches scan the list.
  CElemento* Buscar(DWORD id) const;
  CElemento* BuscarPorEntidad(DWORD id) const { return Primero(m_porEntidad, id); }

  // The element was appended to the list.
  void Anadir(CElemento& elemento);
  // The element left the list.
  void Quitar(const CElemento& elemento);
  // The element's incidence mark changed from anterior to nueva; an element not filed is ignored.
  void CambiarMarca(const CElemento& elemento, DWORD anterior, DWORD nueva);

  // Elements deleted while a CAmbitoBorrados is open wait here, out of the list and still
  // allocated, so their links can be taken out of the project in one sweep.
  std::vector<CElemento*>* m_pBorrados = nullptr;
  // They leave the list too only when the scope ends, in one pass: the scope reads no list.
  bool m_bListaAlCerrar = false;

 private:
  using Mapa = std::pmr::unordered_map<DWORD, std::pmr::vector<CElemento*>>;  // each list in list order
  static CElemento* Primero(const Mapa& mapa, DWORD id);
  void Archivar(Mapa& mapa, DWORD id, CElemento& elemento);
  static void Retirar(Mapa& mapa, DWORD id, const CElemento& elemento);
  // The place of a listed element in m_orden, or null.
  const std::uint64_t* Orden(const CElemento& elemento) const;

  static constexpr std::uint64_t kQuitado = ~std::uint64_t(0);

  // The maps' nodes and lists come from one arena, freed with the index: a calculation files and
  // takes out tens of thousands, and a node each from the heap cost more than the look-ups.
  std::pmr::monotonic_buffer_resource m_memoria;
  CTablaDirecciones<std::uint64_t> m_orden;  // rises along the list; kQuitado once an element left
  std::uint64_t m_siguiente = 0;
  Mapa m_porEntidad{&m_memoria};
  Mapa m_porMarca{&m_memoria};
};

// Keeps the index on the project for a calculation, when the project uses its indexes.
class CAmbitoIndiceElementos : public CAmbitoIndice<CIndiceElementos> {
 public:
  explicit CAmbitoIndiceElementos(CProntuario& proyecto);
};

// Elements deleted meanwhile lose every link the project holds to them in one sweep when the scope
// ends, instead of a sweep of the project each. Nothing may follow the project's links inside it.
class CAmbitoBorrados {
 public:
  // listaAlCerrar: nothing inside reads the element list (a whole layer deleted by the engine), so
  // the deleted leave it in one pass when the scope ends instead of a search and a shift each.
  explicit CAmbitoBorrados(CProntuario& proyecto, bool listaAlCerrar = false);
  ~CAmbitoBorrados();
  CAmbitoBorrados(const CAmbitoBorrados&) = delete;
  CAmbitoBorrados& operator=(const CAmbitoBorrados&) = delete;

 private:
  CProntuario& m_proyecto;
  std::vector<CElemento*> m_borrados;
  bool m_propio = false;  // false inside another scope, which sweeps
  bool m_listaAlCerrar = false;
};
