#pragma once
// The configuration options of the General page: the project's default series and valve models,
// preferred pipe length, riser configuration and length, and default fixing system of pipes.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/ListCtrl.h"

class COpcionesProyecto;

class CDlgTabConfig : public CDialogEx {
 public:
  explicit CDlgTabConfig(COpcionesProyecto& proyecto, CWnd* parent = nullptr);

  // Shows the project's choices again (once the tab is initialised); each combo writes its
  // selection back, so a choice the catalogues no longer have becomes their first.
  void Actualizar();
  void RellenarConfiguracionesBajante();
  void RellenarFijaciones();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  void OnCambioSerie();
  void OnCambioCorte();
  void OnCambioReguladoras();
  void OnCambioConfiguracion();
  void OnCambioLongitudTuberia();
  void OnCambioLongitudBajante();
  void OnSalidaLongitudBajante();
  void OnBaseConfiguraciones();
  void OnEditarFijacion();
  void OnDobleClicLista(NMHDR*, LRESULT*) { OnEditarFijacion(); }
  void OnClicLista(NMHDR*, LRESULT*);
  void OnShowWindow(BOOL mostrar, UINT estado);
  DECLARE_MESSAGE_MAP()

 private:
  // The project's fixing entries, from every ticked row in row order.
  void TomarFijaciones();

  COpcionesProyecto& m_proyecto;
  CComboBox m_comboSerie;
  CComboBox m_comboCorte;
  CComboBox m_comboReguladoras;
  CComboBox m_comboConfiguraciones;
  CListCtrl m_lista;
  CButton m_botonBase;
  CButton m_botonEditar;
  kv::IconPtr m_iconos[2];
  int m_bInicializado = 0;
  bool m_bMostrando = false;  // the controls are being given the project's values: no change to mark
};
