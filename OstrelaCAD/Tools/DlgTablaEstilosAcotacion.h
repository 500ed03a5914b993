#pragma once
// CDlgTablaEstilosAcotacion ("Gestión de estilos de acotación"): the drawing's dimension styles as
// icons, created, duplicated, deleted, renamed in place, edited and made current on a working copy
// of the table, which the engine takes only after "Aceptar". The commands come from the tool bar,
// the keys and the list's popup alike.
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/ToolBar.h"

class CDlgTablaEstilosAcotacion : public CDialog {
 public:
  CDlgTablaEstilosAcotacion(const CTablaEstilosAcotacion& estilos, CWnd* parent);
  ~CDlgTablaEstilosAcotacion() override;

  void Nuevo() { m_tabla.NuevoEstiloEnLista(m_lista, false); }
  void Duplicar();
  void Eliminar();
  void CambiarNombre();
  void Modificar();
  void HacerActual();
  // The end of an in-place edit: the new name unless empty or another style's; silent otherwise.
  bool AplicarNombre(int fila, const CString& texto);

  CTablaEstilosAcotacion m_tabla;
  CListCtrl m_lista;
  CMFCDialogToolBar m_barra;

 protected:
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnSize(UINT tipo, int ancho, int alto);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnDestroy();
  void OnContextMenu(CWnd* ventana, CPoint punto);
  void OnBeginLabelEdit(NMHDR* cabecera, LRESULT* resultado);
  void OnEndLabelEdit(NMHDR* cabecera, LRESULT* resultado);
  void OnDblClk(NMHDR* cabecera, LRESULT* resultado);
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnUpdateUnico(CCmdUI* ui);
  void OnUpdateEliminar(CCmdUI* ui);
  void OnUpdateNombre(CCmdUI* ui);
  void OnUpdateActual(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  // The style of the one selected row; null when none or several are selected.
  CEstiloAcotacion* UnicoSeleccionado(int* fila = nullptr) const;
  CImageList m_imagenesLista, m_imagenesBarra;
  HACCEL m_aceleradores = nullptr;
  bool m_editandoNombre = false;
  bool m_iniciado = false;
};
