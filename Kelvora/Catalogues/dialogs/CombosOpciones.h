#pragma once
// What the option dialogs fill their catalogue combos with and read back from them.
#include "Platform/Core/String.h"

class CComboBox;

// The application's riser configurations, each with its reference as text; the one whose
// reference is `referencia` (exactly) is selected, else the first, and `referencia` becomes the
// selected one's.
void LlenarComboConfiguraciones(CComboBox& combo, CString& referencia);
// The reference of the catalogue model of the selected entry; false when none is selected or the
// entry holds no model.
bool ModeloElegido(const CComboBox& combo, CString& referencia);
// The text of the selected entry; false when none is selected or the entry holds nothing.
bool TextoElegido(const CComboBox& combo, CString& texto);
