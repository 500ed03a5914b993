#pragma once
// The calculation options of the General page: the project's sizing criteria, the display units
// and the editors of the user's equipment and of the shipped catalogues.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"

class COpcionesProyecto;

class CDlgTabOpciones : public CDialogEx {
 public:
  explicit CDlgTabOpciones(COpcionesProyecto& proyecto, CWnd* parent = nullptr);

  // Each combo lists the eleven nominal diameters and selects the project's minimum.
  void RellenarDiametrosPrincipal();
  void RellenarDiametrosTomas();
  // The unit texts of the labels back to their tags, for the tags to be filled with new units.
  void RestaurarEtiquetasUnidades();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  void OnCambio();
  void OnCambioDiametroPrincipal();
  void OnCambioDiametroTomas();
  void OnCuadroIncidencias();
  void OnUnidades();
  void OnCompresores();
  void OnSecadores();
  void OnDepositos();
  void OnConductos();
  void OnAccesorios();
  void OnValvulas();
  void OnConfiguracion();
  DECLARE_MESSAGE_MAP()

 private:
  void EditarCatalogoXML(class CBaseXML& catalogo, const char* archivo, UINT titulo);

  COpcionesProyecto& m_proyecto;
  CComboBox m_comboPrincipal;
  CComboBox m_comboTomas;
  CButton m_botones[8];
  kv::IconPtr m_iconos[2];
  int m_bInicializado = 0;
  bool m_bMostrando = false;  // the controls are being given the project's values: no change to mark
};
