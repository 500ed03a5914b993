#pragma once
// The work items of the current database that the price-code database knows, with their price
// codes, which can be edited in place; the folder of the price-code database, importing a
// price-code file, and exporting the price-code database as a .bc3 file.
#include "OstrelaFIE/Dialogos/ListCtrlMP.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MenuButton.h"

class CBaseDatos : public CDialogEx {
 public:
  CBaseDatos();

  CListCtrlMP lista;
  CString localizacion;
  CMFCMenuButton botonLocalizacion;
  CMenu menu;
  CString formato;  // the format version the .bc3 export writes

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 protected:
  void OnLocalizacion();
  void OnImportar();
  void OnExportar();
  DECLARE_MESSAGE_MAP()

 private:
  void LlenaLista();
};
