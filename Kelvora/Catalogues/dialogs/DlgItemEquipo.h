#pragma once
// What the compressor, dryer and tank model dialogs of the catalogue editor share: the colour
// edit with its swatch of the CAD palette and the CAD library's colour table, checked 0 to 255.
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"

class CDlgItemEquipo : public CDialogEx {
 public:
  int m_nColor = 0;  // colour index of the CAD library

 protected:
  CDlgItemEquipo(UINT plantilla, UINT idColor, CWnd* parent);

  BOOL OnInitDialog() override;
  // The colour edit's changes and loss of focus, whatever its id.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The colour and its range check; the dialogs exchange it in its place among their values.
  void IntercambiaColor(CDataExchange* dx);
  virtual BOOL SoloConsulta() const { return FALSE; }

  void OnColorCambiado() { m_bColorEditado = TRUE; }
  void OnColorPierdeFoco();
  void OnTablaColores();
  DECLARE_MESSAGE_MAP()

 private:
  // The swatch of the colour: its palette picture, colour 0 shows picture 0 when the dialog opens
  // and picture 1 after an edit.
  void MuestraColor(bool alAbrir);

  UINT m_idColor;
  BOOL m_bColorEditado = FALSE;
  kv::IconPtr m_icono;
};
