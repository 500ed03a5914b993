#pragma once
// CSymbolPropertiesDialog ("Propiedades del símbolo"): name, category and attached data of a
// symbol (the drawing's or a working copy of it), with its picture and information tree. The name
// must be given and no other symbol of the given list may have it.
#include <memory>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/TreeCtrl.h"

class CDatosGraficos;
class CSimbolo;

class CSymbolPropertiesDialog : public CDialog {
 public:
  // lista: the symbols among which the name must be unique (the edited one may be among them).
  CSymbolPropertiesDialog(const CDatosGraficos& motor, const CSimbolo& simbolo, std::vector<const CSimbolo*> lista,
                          CWnd* parent);

  CString m_nombre, m_datosAdjuntos;
  int m_categoria = 0;
  DWORD m_flagsCategoria = 1;

  CTreeCtrl& Informacion() { return m_arbol; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo);
  DECLARE_MESSAGE_MAP()

 private:
  const CDatosGraficos& m_motor;
  const CSimbolo& m_simbolo;
  std::vector<const CSimbolo*> m_lista;
  CComboBox m_combo;
  CTreeCtrl m_arbol;
  CImageList m_imagenes;
};
