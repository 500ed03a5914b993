#pragma once
// How the catalogues fill combo boxes and list controls: one shape for every catalogue.
#include <initializer_list>

#include "Platform/Core/String.h"

class CComboBox;
class CListCtrl;

// Appends a row at the end of the list: empty text first, then the columns, then the item data.
void AnadirFila(CListCtrl& lista, std::initializer_list<CString> columnas, const void* datos);
// Adds an item at the end of the combo with its item data; answers its index.
int AnadirAlCombo(CComboBox& combo, const CString& texto, const void* datos);
// Selects the remembered item (-1: the first) of a combo that is not empty and writes its text back
// when asked. Answers the number of items.
int SeleccionarEnCombo(CComboBox& combo, int recordado, CString* texto);
