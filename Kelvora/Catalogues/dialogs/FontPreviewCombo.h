#pragma once
// The font combo of the drawing option dialogs: the system's faces, TrueType ones marked in their
// item data, and the exchange of the chosen face's name.
#include "Platform/Ui/Controls.h"

class CDataExchange;

class CFontPreviewCombo : public CComboBox {
 public:
  static constexpr DWORD_PTR kTrueType = 4;  // item data of a TrueType face

  // Every face; selects the one named exactly so, else the first.
  void LlenarFuentes(const CString& nombre);
  // Saving takes the selected face's name (unchanged when none is selected); loading selects the
  // face named exactly so (unchanged when none is).
  void IntercambiarNombreFuente(CDataExchange* dx, CString& nombre);
};
