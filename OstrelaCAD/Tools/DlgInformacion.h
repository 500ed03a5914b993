#pragma once
// CDlgInformacion ("Información del dibujo"): a tree of facts about the drawing; a folder shows
// itself open while expanded.
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/TreeCtrl.h"

class CDatosGraficos;

class CDlgInformacion : public CDialogEx {
 public:
  CDlgInformacion(const CDatosGraficos& motor, CWnd* parent);

  CTreeCtrl& Arbol() { return m_arbol; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnItemExpanded(NMHDR* aviso, LRESULT* resultado);
  DECLARE_MESSAGE_MAP()

 private:
  const CDatosGraficos& m_motor;
  CImageList m_imagenes;
  CTreeCtrl m_arbol;
};
