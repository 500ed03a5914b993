#pragma once
// CDrawPropertiesDialog: the property bar, a child of the host frame window. Its placement is
// kept in the profile ("DPBarPos") from one run to the next.
#include <vector>

#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Window.h"

class CDatosGraficos;

class CDrawPropertiesDialog : public CWnd {
 public:
  static constexpr int IDC_COMBO_CAPAS = 1072;
  static constexpr int IDC_COMBO_HIPERVINCULOS = 1073;

  // Creates the bar's window as a hidden child of the frame; false when that fails.
  bool Crear(HWND frame);
  // Restores the stored placement and shows the bar with the command; 1 is the stored show state.
  void AjustarVentanaEnPantalla(int showCommand);
  // Stores the placement, then destroys the window.
  BOOL DestroyWindow() override;

  // The layer list again (sorted by name, item data: layer id); the layer chosen before is chosen
  // again, or none.
  void ActualizarComboCapas(const CDatosGraficos& motor);
  // The controls from the engine: the layer of the selection (none when it spans several), or the
  // current layer.
  void ActualizarControles(const CDatosGraficos& motor);
  // The hyperlink list with the given texts (kept sorted), the current one chosen when given.
  void LlenarHipervinculos(const std::vector<CString>& textos, const CString& actual);

  CComboBoxEx m_comboCapas;
  CComboBox m_comboHipervinculos;

};
