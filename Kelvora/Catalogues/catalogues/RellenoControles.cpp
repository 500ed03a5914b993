/*
 * Appends rows and entries that carry a pointer as item data, and restores a remembered combo
 * selection.
 */
#include "Kelvora/Catalogues/catalogues/RellenoControles.h"

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"

void AnadirFila(CListCtrl& lista, std::initializer_list<CString> columnas, const void* datos) {
  const int fila = lista.InsertItem(lista.GetItemCount(), "");
  int columna = 0;
  for (const CString& texto : columnas) lista.SetItemText(fila, columna++, texto);
  lista.SetItemData(fila, DWORD_PTR(datos));
}

int AnadirAlCombo(CComboBox& combo, const CString& texto, const void* datos) {
  // Index -1 appends even in a sorted combo, where AddString would place the text by order.
  const int indice = combo.InsertString(-1, texto);
  combo.SetItemData(indice, DWORD_PTR(datos));
  return indice;
}

int SeleccionarEnCombo(CComboBox& combo, int recordado, CString* texto) {
  const int cuenta = combo.GetCount();
  // An empty combo leaves both the selection and the caller's text as they were.
  if (cuenta <= 0) return 0;
  const int seleccion = recordado >= 0 ? recordado : 0;
  combo.SetCurSel(seleccion);
  if (texto) combo.GetLBText(seleccion, *texto);
  return cuenta;
}
