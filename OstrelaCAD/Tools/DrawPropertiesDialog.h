#pragma once
// CDrawPropertiesDialog: the property bar, a child of the host frame window. Its placement is
// kept in the profile ("DPBarPos") from one run to the next.
#include "Platform/Ui/Window.h"

class CDrawPropertiesDialog : public CWnd {
 public:
  // Creates the bar's window as a hidden child of the frame; false when that fails.
  bool Crear(HWND frame);
  // Restores the stored placement and shows the bar with the command; 1 is the stored show state.
  void AjustarVentanaEnPantalla(int showCommand);
  // Stores the placement, then destroys the window.
  BOOL DestroyWindow() override;
};
