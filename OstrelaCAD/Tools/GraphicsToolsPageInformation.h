#pragma once
// CGraphicsToolsPageInformation: the tool panel's information page, a tree with the description of
// each selected entity; with one entity selected its item is open.
#include "Platform/Ui/TreeCtrl.h"

class CDatosGraficos;

class CGraphicsToolsPageInformation : public CWnd {
 public:
  static constexpr UINT IDC_ARBOL = 1333;

  explicit CGraphicsToolsPageInformation(CDatosGraficos& motor) : m_motor(motor) {}

  bool Crear(CWnd& hoja, const CRect& area);
  void Marcar() { m_pendiente = true; }
  // The tree built again when marked and shown; a hidden page stays marked until it shows.
  void Actualizar();
  CTreeCtrl& Arbol() { return m_arbol; }

 protected:
  void OnSize(UINT tipo, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  CDatosGraficos& m_motor;
  CTreeCtrl m_arbol;
  CImageList m_imagenes;
  bool m_pendiente = true;
};
