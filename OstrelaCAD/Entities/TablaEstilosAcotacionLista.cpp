// The dimension styles in list and combo controls: the rows of the style-table dialog and the
// style choice of the dimension pages.
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"

#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// A row's item data is the address of its style, stored by LlenarLista and NuevoEstiloEnLista. The
// row owns nothing, so it must not be read after the style is deleted.
CEstiloAcotacion* EstiloDeFila(const CListCtrl& lista, int fila) {
  return reinterpret_cast<CEstiloAcotacion*>(lista.GetItemData(fila));
}

}  // namespace

int CEstiloAcotacion::ActualizarEnLista(int fila, bool esActual, CListCtrl& lista) const {
  // A negative row asks for a search by object identity; -1 comes back when no row shows this
  // style.
  if (fila < 0) {
    for (int i = 0; i < lista.GetItemCount() && fila < 0; ++i)
      if (EstiloDeFila(lista, i) == this) fila = i;
    if (fila < 0) return -1;
  }
  lista.SetItemImage(fila, esActual ? cad::kImagenEstiloActual : cad::kImagenEstilo);
  lista.SetItemText(fila, 0, strNombre);
  return fila;
}

void CTablaEstilosAcotacion::LlenarLista(CListCtrl& lista) const {
  for (const auto& estilo : aEstilos) {
    const int fila = lista.InsertItem(lista.GetItemCount(), estilo->strNombre);
    // The data goes to the row InsertItem returned, since a sorting list may not use the position
    // asked for.
    lista.SetItemData(fila, reinterpret_cast<DWORD_PTR>(estilo.get()));
    estilo->ActualizarEnLista(fila, estilo.get() == pEstiloActual, lista);
  }
}

CEstiloAcotacion* CTablaEstilosAcotacion::EstiloSeleccionado(const CListCtrl& lista, int& fila) {
  // With no row or several selected, fila keeps the caller's value.
  if (lista.GetSelectedCount() != 1) return nullptr;
  fila = lista.GetNextItem(-1, LVNI_SELECTED);
  return fila < 0 ? nullptr : EstiloDeFila(lista, fila);
}

bool CTablaEstilosAcotacion::HacerActualSeleccionado(CListCtrl& lista) {
  int fila = -1;
  CEstiloAcotacion* estilo = EstiloSeleccionado(lista, fila);
  if (!estilo) return false;
  // The old mark is removed before the new one is set: when the selected style is already current,
  // the second call puts its image back.
  if (pEstiloActual) pEstiloActual->ActualizarEnLista(-1, false, lista);
  pEstiloActual = estilo;
  estilo->ActualizarEnLista(fila, true, lista);
  return true;
}

bool CTablaEstilosAcotacion::BorrarSeleccionado(CListCtrl& lista) {
  int fila = -1;
  CEstiloAcotacion* estilo = EstiloSeleccionado(lista, fila);
  if (!estilo) return false;
  if (estilo->strNombre == cad::kNombreEstiloEstandar) {
    AfxMessageBox(cad::IDS_BORRAR_ESTILO_ESTANDAR);
    return false;
  }
  if (estilo == pEstiloActual) {
    AfxMessageBox(cad::IDS_BORRAR_ESTILO_ACTUAL);
    return false;
  }
  if (AfxMessageBox(AfxFormatString1(cad::IDS_BORRAR_ESTILO_ACOTACION, estilo->strNombre), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  // The row goes first, while the style its item data points to still exists. BorrarEstilo then
  // checks the same refusals again on the table itself.
  lista.DeleteItem(fila);
  return BorrarEstilo(estilo->nId);
}

bool CTablaEstilosAcotacion::NuevoEstiloEnLista(CListCtrl& lista, bool copiarSeleccionado) {
  CString nombre;
  nombre.Format(cad::kFormatoNombreEstiloNuevo, nSiguienteId);
  // Name and id only borrow the counter's value. Anade advances it after the sheet is accepted, so
  // a cancelled sheet uses up no number.
  auto estilo = std::make_unique<CEstiloAcotacion>(nombre, DWORD(nSiguienteId));
  int fila = -1;
  if (const CEstiloAcotacion* modelo = copiarSeleccionado ? EstiloSeleccionado(lista, fila) : nullptr) {
    *estilo = *modelo;
    // The whole-style assignment also brought the model's id and name, and both are replaced
    // before the sheet opens.
    estilo->nId = DWORD(nSiguienteId);
    estilo->strNombre = cad::kPrefijoCopiaEstilo + modelo->strNombre;
  }
  if (!estilo->Editar(*this, lista.GetParent())) return false;
  CEstiloAcotacion* nuevo = Anade(std::move(estilo));
  fila = lista.InsertItem(lista.GetItemCount(), nuevo->strNombre);
  lista.SetItemData(fila, reinterpret_cast<DWORD_PTR>(nuevo));
  nuevo->ActualizarEnLista(fila, false, lista);
  // Earlier selections are cleared so that the new row is the only one, which EstiloSeleccionado
  // requires.
  for (int i = 0; i < lista.GetItemCount(); ++i) lista.SetItemState(i, 0, LVIS_SELECTED | LVIS_FOCUSED);
  lista.SetItemState(fila, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  lista.EnsureVisible(fila, FALSE);
  return true;
}

bool CTablaEstilosAcotacion::EditarSeleccionado(CListCtrl& lista) {
  int fila = -1;
  CEstiloAcotacion* estilo = EstiloSeleccionado(lista, fila);
  if (!estilo || !estilo->Editar(*this, lista.GetParent())) return false;
  estilo->ActualizarEnLista(fila, estilo == pEstiloActual, lista);
  return true;
}

void CTablaEstilosAcotacion::LlenarCombo(CComboBox& combo, int idSeleccion) const {
  int seleccion = -1;
  // For -1 the "Varios" item is already the selection, so the test in the loop below never
  // replaces it.
  if (idSeleccion == -1) {
    CString varios;
    varios.LoadString(cad::IDS_VARIOS);
    seleccion = combo.AddString(varios);
    combo.SetItemData(seleccion, DWORD_PTR(-1));
  }
  for (const auto& estilo : aEstilos) {
    const int item = combo.AddString(estilo->strNombre);
    combo.SetItemData(item, estilo->nId);
    if (seleccion < 0 && int(estilo->nId) == idSeleccion) seleccion = item;
  }
  // An id that matches no style falls back to the first item.
  combo.SetCurSel(seleccion < 0 ? 0 : seleccion);
}
