#pragma once
// CTreeMessageBox ("Advertencia"): after a load, tells the user that some linked files could not
// be found and lists the drawing's links as a tree, with every branch open.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/SystemIcon.h"
#include "Platform/Ui/TreeCtrl.h"

class CDatosGraficos;

class CTreeMessageBox : public CDialogEx {
 public:
  CTreeMessageBox(const CDatosGraficos& motor, CWnd* parent);

  // Sends the action to the item, then to every item below it.
  static void ExpandirTodo(CTreeCtrl& arbol, HTREEITEM item, UINT accion);

  CTreeCtrl& Arbol() { return m_arbol; }
  CStatic& Icono() { return m_icono; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  const CDatosGraficos& m_motor;
  CImageList m_imagenes;
  CTreeCtrl m_arbol;
  CStatic m_icono;
  kv::IconPtr m_iconoAviso;
};
