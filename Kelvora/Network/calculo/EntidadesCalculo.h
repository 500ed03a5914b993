#pragma once
// What the calculation's steps share about the drawing: the layers they read and empty, the
// entity work list filled from layers, the selection of the entities a check reports, and the
// element of an entity found through one map instead of a search of the list per entity.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/Elemento.h"
#include "Kelvora/Network/calculo/TablaDirecciones.h"

// Flags of the error and table layers when the calculation has to create them.
inline constexpr DWORD kFlagsCapaResultados = 272;

// The entity work list emptied and filled with the entities of the layers, in their order.
const CDWordArray& ListarEntidadesCapas(std::initializer_list<const char*> capas);
// The drawing selection replaced by the entities.
void SeleccionarEntidades(const CDWordArray& ids);
// A check's finding: TRUE when ids is empty; else the entities selected, the message (a format
// taking their count) added to the list when there is one, and FALSE.
BOOL SenalarEntidades(const CDWordArray& ids, UINT mensaje, CStringArray* lista);
// Empties the named layer without asking; false when the layer does not exist or was not emptied.
bool VaciarCapa(const char* capa);

// The element of each drawing entity (its own or its incidence mark's), the first of the list.
// One block open-addressed by id instead of a node per entity: the tree is linked three times a
// calculation, and each linking looks up every entity of the network layers.
class CMapaElementos {
 public:
  explicit CMapaElementos(const CListaElementos& elementos);
  CElemento* Buscar(DWORD idEntidad) const;

 private:
  struct Entrada {
    DWORD idEntidad;
    CElemento* elemento;  // null: an empty slot
  };
  // The slot of the id: its own, or the empty one where it would go.
  std::size_t Hueco(DWORD idEntidad) const;
  std::vector<Entrada> m_tabla;  // at most half full
};

// The elements a walk met, in a table open-addressed by their address: a walk over a large network
// files each element without a node of its own.
class CElementosVistos {
 public:
  // False when the element was met before.
  bool Anadir(const CElemento* elemento) { return m_tabla.Anadir(elemento, {}).second; }

 private:
  CConjuntoDirecciones m_tabla;
};

// Visits the element and then each downstream element's subtree in list order, with a stack of its
// own; an element met twice is visited once.
template <typename Visita>
void RecorrerPreorden(CElemento& raiz, Visita&& visita) {
  std::vector<CElemento*> pila{&raiz};
  CElementosVistos vistos;
  while (!pila.empty()) {
    CElemento* elemento = pila.back();
    pila.pop_back();
    if (!vistos.Anadir(elemento)) continue;
    visita(*elemento);
    const std::size_t base = pila.size();
    for (POSITION pos = elemento->m_lstSiguientes.GetHeadPosition(); pos;) pila.push_back(elemento->m_lstSiguientes.GetNext(pos));
    std::reverse(pila.begin() + std::ptrdiff_t(base), pila.end());
  }
}
