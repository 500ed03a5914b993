// The schema in a tree control (item ids as the tree items' data, images 0 root, 1 junction,
// 2 node) and the data page's commands on it: add, modify, delete, reset, import and export.
#include <memory>

#include "OstrelaCAD/Schemas/Esquema.h"

namespace {

// Looks the item up by the id stored as the tree item's data, afresh at every call, so no item
// pointer is kept in the control. Null when nothing is selected or the id matches no item.
CEsquemaItem* Seleccionado(const CEsquema& esquema, const CTreeCtrl& arbol) {
  const HTREEITEM elegido = arbol.GetSelectedItem();
  return elegido ? esquema.BuscarItem(DWORD(arbol.GetItemData(elegido))) : nullptr;
}

}  // namespace

// Each popped item inserts its children under its own tree item in m_hijos order, so siblings keep
// their order on screen. Ids without an item are skipped.
HTREEITEM CEsquema::InsertarRamaEnArbol(const CEsquemaItem& item, CTreeCtrl& arbol, HTREEITEM padre) const {
  // Items and their tree items, pending under their parents' (an explicit stack: trees may be deep).
  const HTREEITEM rama = item.InsertarEnArbol(arbol, padre);
  std::vector<std::pair<const CEsquemaItem*, HTREEITEM>> pendientes{{&item, rama}};
  std::vector<HTREEITEM> expandir;
  while (!pendientes.empty()) {
    auto [actual, elemento] = pendientes.back();
    pendientes.pop_back();
    expandir.push_back(elemento);
    std::vector<std::pair<const CEsquemaItem*, HTREEITEM>> hijos;
    for (DWORD id : actual->m_hijos)
      if (const CEsquemaItem* hijo = BuscarItem(id)) hijos.emplace_back(hijo, hijo->InsertarEnArbol(arbol, elemento));
    // Pushed in reverse because the stack pops from the back: children A, B go in as B, A, and A
    // is handled next.
    pendientes.insert(pendientes.end(), hijos.rbegin(), hijos.rend());
  }
  // Expansion waits until the whole branch is inserted, since a tree item without children has
  // nothing to expand.
  for (HTREEITEM elemento : expandir) arbol.Expand(elemento, TVE_EXPAND);
  return rama;
}

bool CEsquema::LlenarArbol(CTreeCtrl& arbol) const {
  arbol.DeleteAllItems();
  if (const CEsquemaItem* raiz = Raiz()) InsertarRamaEnArbol(*raiz, arbol, TVI_ROOT);
  return true;
}

bool CEsquema::PuedeAnadir(const CTreeCtrl& arbol) const { return Seleccionado(*this, arbol) != nullptr; }

// A cancelled dialog returns true with nothing changed; false means that no item was selected.
bool CEsquema::AnadirElemento(CTreeCtrl& arbol) {
  CEsquemaItem* padre = Seleccionado(*this, arbol);
  if (!padre) return false;
  CEsquemaItem nuevo;
  if (!nuevo.Editar()) return true;
  const HTREEITEM elegido = arbol.GetSelectedItem();
  // The schema takes a heap copy of the edited item. This comes before InsertarEnArbol, which
  // stores the item's id as tree data.
  const CEsquemaItem* anadido = AnadirItem(std::make_unique<CEsquemaItem>(nuevo), padre);
  anadido->InsertarEnArbol(arbol, elegido);
  arbol.Expand(elegido, TVE_EXPAND);
  Numerar();
  return true;
}

bool CEsquema::ModificarElemento(CTreeCtrl& arbol) {
  CEsquemaItem* item = Seleccionado(*this, arbol);
  if (!item || !item->Editar()) return false;
  item->ActualizarEnArbol(arbol, arbol.GetSelectedItem());
  return true;
}

bool CEsquema::PuedeEliminar(const CTreeCtrl& arbol) const {
  const CEsquemaItem* item = Seleccionado(*this, arbol);
  return item && item->DameId() != m_idRaiz;
}

bool CEsquema::EliminarElemento(CTreeCtrl& arbol) {
  CEsquemaItem* item = Seleccionado(*this, arbol);
  // The question comes last, so the user is not asked about the root, which cannot be deleted.
  if (!item || item->DameId() == m_idRaiz || !item->ConfirmarEliminar()) return false;
  // The parent drops the id first, so its child list does not name an item that is gone.
  if (CEsquemaItem* padre = BuscarItem(item->DamePadre())) padre->QuitarHijo(item->DameId());
  // The whole branch is taken out first, then freed.
  std::vector<CEsquemaItem*> rama;
  ListaSubarbol(*item, rama);
  std::vector<std::unique_ptr<CEsquemaItem>> quitados;
  // quitados takes over the ownership, which keeps the pointers in rama valid until the function
  // returns.
  for (CEsquemaItem* i : rama) quitados.push_back(QuitarItem(i));
  // The control removes the descendants' tree items along with this one.
  arbol.DeleteItem(arbol.GetSelectedItem());
  return true;
}

bool CEsquema::PuedeReiniciar(const CTreeCtrl& arbol) const { return arbol.GetCount() > 1; }

bool CEsquema::Reiniciar(CTreeCtrl& arbol) {
  if (!PuedeReiniciar(arbol) || !ConfirmarReiniciar()) return false;
  BorrarItems();
  Inicializar();
  return LlenarArbol(arbol);
}

bool CEsquema::Importar(CTreeCtrl& arbol) {
  // A failed import returns before the control is touched.
  if (!ImportarXML("")) return false;
  return LlenarArbol(arbol);
}

bool CEsquema::Exportar() const { return ExportarXML(""); }
