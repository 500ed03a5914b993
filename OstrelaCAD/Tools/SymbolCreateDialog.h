#pragma once
// CSymbolCreateDialog ("Nuevo Símbolo"): the name and category of a symbol being defined from the
// selection, or redefined through one of its insertions. The name must be given and no other
// symbol of the drawing may have it; with category flag bit 0 clear the category stays.
#include "Platform/Core/String.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"

class CDatosGraficos;

class CSymbolCreateDialog : public CDialog {
 public:
  CSymbolCreateDialog(const CDatosGraficos& motor, CWnd* parent);

  CString m_nombre;
  int m_categoria = 0;      // index in the category list
  DWORD m_idRedefinido = 0;  // the symbol being redefined; 0 for a new one
  DWORD m_flagsCategoria = 1;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  const CDatosGraficos& m_motor;
  CComboBox m_combo;
};
