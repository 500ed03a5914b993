#pragma once
// The kind pages of the entity property sheet: the entities sorted into kinds, and each kind's
// page built before the sheet runs and applied after OK.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Ui/PropertySheet.h"

class CDatosGraficos;

namespace cad {

// The kind lists, in the order their pages are built and applied.
enum ListaTipo : int {
  kListaTextos, kListaMTextos, kListaEsquemas, kListaSombreados, kListaCotas, kListaPunteros, kListaGraficas,
  kListaImagenes, kListaVinculos, kNumeroListasTipo
};
using ListasPorTipo = std::array<std::vector<CEntidad*>, kNumeroListasTipo>;

// Each entity goes to the first kind it answers to (a multiline text is not a text page's, a
// schema no other page's); one that answers none gets no kind page.
ListasPorTipo OrdenaPorTipo(const std::vector<CEntidad*>& entidades);

// The kind pages of one sheet, in sheet order and by their key (the template id, or the caption's
// string for pages that share a template).
struct PaginasHoja {
  std::vector<std::unique_ptr<CPropertyPage>> paginas;
  std::map<UINT, CPropertyPage*> mapa;

  void Anade(UINT clave, std::unique_ptr<CPropertyPage> pagina);
  template <class Pagina>
  Pagina* Busca(UINT clave) const {
    auto it = mapa.find(clave);
    return it == mapa.end() ? nullptr : dynamic_cast<Pagina*>(it->second);
  }
};

// The entities of a list that are of class T.
template <class T>
std::vector<T*> ListaDe(const std::vector<CEntidad*>& lista) {
  std::vector<T*> salida;
  for (CEntidad* e : lista)
    if (auto* t = dynamic_cast<T*>(e)) salida.push_back(t);
  return salida;
}

// A kind's page operation: with aplicar 0 builds and fills its page from the list, with 1 writes
// the page's values into the list. 0 for an empty list, else 1.
using PaginaPropiedades = int (*)(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar,
                                  CDatosGraficos& motor);

// Every kind's page operation in build order.
void PaginasPropiedades(const ListasPorTipo& listas, PaginasHoja& paginas, int aplicar, CDatosGraficos& motor);

}  // namespace cad
