#pragma once
// CGraphicsToolsPageInformation: the tool panel's information page, a tree with the description of
// each selected entity; with one entity selected its item is open.
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/TreeCtrl.h"

class CDatosGraficos;

class CGraphicsToolsPageInformation : public CMFCPropertyPage {
 public:
  static constexpr UINT IDC_ARBOL = cad::IDC_PANEL_ARBOL;

  explicit CGraphicsToolsPageInformation(CDatosGraficos& motor)
      : CMFCPropertyPage(cad::IDD_PANEL_INFORMACION), m_motor(motor) {}

  void Marcar() { m_pendiente = true; }
  // The tree built again when marked and shown; a hidden page stays marked until it shows.
  void Actualizar();
  CTreeCtrl& Arbol() { return m_arbol; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Shown, the page catches up with what was marked while it was hidden.
  BOOL OnSetActive() override;
  void OnSize(UINT tipo, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  CDatosGraficos& m_motor;
  CTreeCtrl m_arbol;
  CImageList m_imagenes;
  bool m_pendiente = true;
};
