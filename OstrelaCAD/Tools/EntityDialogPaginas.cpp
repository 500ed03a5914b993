/*
 * Decides which kind pages a set of entities gets and drives them. Entities are first split into
 * lists by a table of tests, then a second table maps each list to the operation that builds or
 * applies its page. Both passes walk that table identically, and PaginasHoja carries the pages
 * from one to the other.
 */
#include "OstrelaCAD/Tools/EntityDialogPaginas.h"

#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/DlgTabCota.h"
#include "OstrelaCAD/Tools/DlgTabHatch.h"
#include "OstrelaCAD/Tools/DlgTabImagen.h"
#include "OstrelaCAD/Tools/DlgTabTexto.h"

namespace cad {
namespace {

// The kind tests in the order an entity is tried.
struct PruebaTipo {
  bool (CEntidad::*es)() const;
  ListaTipo lista;
};
constexpr PruebaTipo kPruebasTipo[] = {
    {&CEntidad::EsEsquema, kListaEsquemas},   {&CEntidad::EsTextoMultilinea, kListaMTextos},
    {&CEntidad::EsTexto, kListaTextos},       {&CEntidad::EsCota, kListaCotas},
    {&CEntidad::EsPuntero, kListaPunteros},   {&CEntidad::EsGrafica, kListaGraficas},
    {&CEntidad::EsSombreado, kListaSombreados}, {&CEntidad::EsImagen, kListaImagenes},
    {&CEntidad::EsVinculo, kListaVinculos},
};

// The page operation of each kind, in build order; a kind without a page of its own opens none.
struct PaginaDeTipo {
  ListaTipo lista;
  PaginaPropiedades operacion;
};
// This order is independent of the test order: schemas are tested first, yet their page is built
// third, after both text kinds.
constexpr PaginaDeTipo kPaginasDeTipo[] = {
    {kListaTextos, &CDlgTabTexto::PaginaPropiedades},
    {kListaMTextos, &CDlgTabMTexto::PaginaPropiedades},
    {kListaEsquemas, &CEsquema::PaginaPropiedades},
    {kListaSombreados, &CDlgTabHatch::PaginaPropiedades},
    {kListaCotas, &CDlgTabCota::PaginaPropiedadesCotas},
    {kListaPunteros, &CDlgTabCota::PaginaPropiedadesPunteros},
    {kListaGraficas, &CGrafica::PaginaPropiedades},
    {kListaImagenes, &CDlgTabImagen::PaginaPropiedades},
    {kListaVinculos, &CEntidadVinculo::PaginaPropiedades},
};

}  // namespace

ListasPorTipo OrdenaPorTipo(const std::vector<CEntidad*>& entidades) {
  ListasPorTipo listas;
  for (CEntidad* e : entidades)
    for (const PruebaTipo& prueba : kPruebasTipo)
      if ((e->*prueba.es)()) {
        listas[prueba.lista].push_back(e);
        break;
      }
  return listas;
}

void PaginasHoja::Anade(UINT clave, std::unique_ptr<CPropertyPage> pagina) {
  // The raw pointer is taken before the move empties the unique_ptr. A repeated key redirects the
  // map to the newer page, while both pages stay owned in the vector.
  mapa[clave] = pagina.get();
  paginas.push_back(std::move(pagina));
}

void PaginasPropiedades(const ListasPorTipo& listas, PaginasHoja& paginas, int aplicar, CDatosGraficos& motor) {
  // Kinds with no entities are skipped, so operations are never called with an empty list from
  // here.
  for (const PaginaDeTipo& tipo : kPaginasDeTipo)
    if (tipo.operacion && !listas[tipo.lista].empty()) tipo.operacion(listas[tipo.lista], paginas, aplicar, motor);
}

}  // namespace cad
