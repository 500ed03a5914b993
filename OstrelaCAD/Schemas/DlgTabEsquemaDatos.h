#pragma once
// CDlgTabEsquemaDatos ("Datos de esquema"): the schema's items in a tree under a tool bar that adds,
// modifies, deletes, resets, imports and exports them, all on the page's private copy of the schema.
#include "OstrelaCAD/Schemas/Esquema.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/TreeCtrl.h"

class CDlgTabEsquemaDatos : public CMFCPropertyPage {
 public:
  CDlgTabEsquemaDatos();

  CEsquema m_esquema;
  CTreeCtrl& Arbol() { return m_arbol; }
  CMFCDialogToolBar& Barra() { return m_barra; }

 protected:
  BOOL OnInitDialog() override;
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnAnadir() { m_esquema.AnadirElemento(m_arbol); }
  void OnModificar() { m_esquema.ModificarElemento(m_arbol); }
  void OnEliminar() { m_esquema.EliminarElemento(m_arbol); }
  void OnReiniciar() { m_esquema.Reiniciar(m_arbol); }
  void OnImportar() { m_esquema.Importar(m_arbol); }
  void OnExportar() { m_esquema.Exportar(); }
  void OnUpdateAnadir(CCmdUI* ui);
  void OnUpdateModificar(CCmdUI* ui);
  void OnUpdateEliminar(CCmdUI* ui);
  void OnUpdateReiniciar(CCmdUI* ui);
  void OnUpdateImportar(CCmdUI* ui);
  void OnUpdateExportar(CCmdUI* ui);
  void OnDobleClicArbol(NMHDR* cabecera, LRESULT* resultado);
  void OnConsejoArbol(NMHDR* cabecera, LRESULT* resultado);
  DECLARE_MESSAGE_MAP()

 private:
  CMFCDialogToolBar m_barra;
  CTreeCtrl m_arbol;
  CImageList m_imagenesBarra;
  CImageList m_imagenesArbol;
  // The tip shown: the tree points the tooltip at it, so no buffer limits the item's listing.
  CString m_consejo;
};
