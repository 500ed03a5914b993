#pragma once
// CDlgEsquemaItem ("Propiedades del elemento del esquema"): name, kind, symbol and draw properties
// of a schema item; its attributes are shown, not edited.
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/ChooseColorButton.h"
#include "OstrelaCAD/Tools/StyleButton.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"

class CDatosGraficos;

class CDlgEsquemaItem : public CDialog {
 public:
  CDlgEsquemaItem(CDatosGraficos* motor, CWnd* padre);

  CString m_nombre;
  CString m_simbolo;
  int m_tipo = 1;
  std::vector<CString> m_atributos;
  tagLOGDRAWPROP m_propiedades{kPorBloque, kPorBloque, kPorBloque, kPorBloque};

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo);
  void OnSimbolo();
  DECLARE_MESSAGE_MAP()

 private:
  CDatosGraficos* m_motor;
  CPenStyleButton m_estiloLinea;
  CChooseColorButton m_colorLinea;
  CFillStyleButton m_estiloRelleno;
  CChooseColorButton m_colorRelleno;
  CListCtrl m_lista;
};
