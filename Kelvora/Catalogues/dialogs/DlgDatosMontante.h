#pragma once
// The vertical pipe sections: a level change of a pipe run, and a riser down to consumers with
// its horizontal section, consumption, associated fitting and riser configuration.
#include "Kelvora/Catalogues/dialogs/DlgDatosTramo.h"
#include "Platform/Core/List.h"

class CDlgDatosCambioNivel : public CDlgDatosTramo {
 public:
  explicit CDlgDatosCambioNivel(CWnd* parent = nullptr);

  int m_nHomogeneizacion = 0;
  double m_dDiferenciaNivel = 0;  // positive ascending, negative descending
  int m_bNoComprobar = 0;
  CString m_strModeloAccesorio;  // the clamp fitting, shown nowhere
  CString m_strTamanoAccesorio;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
};

class CItemConfBajante;

class CDlgDatosBajante : public CDlgDatosTramo {
 public:
  explicit CDlgDatosBajante(CWnd* parent = nullptr);
  ~CDlgDatosBajante() override;

  double m_dLongitudVertical = 0;
  int m_bTramoHorizontal = 0;
  double m_dLongitudHorizontal = 0;
  int m_bHorizontalInicio = 0;
  CString m_strModeloAccesorio;  // the associated fitting's model
  CString m_strTamanoAccesorio;
  int m_bConsumoManual = 0;
  double m_dCaudal = 0;
  double m_dPresion = 0;
  int m_bUsarConfiguracion = 0;
  CString m_strConfiguracion;  // reference of the riser configuration

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnHorizontal();
  void OnUsarConfiguracion();
  void OnConfiguracion();
  void OnNueva();
  void OnEditar();
  void OnEliminar();
  void OnConsultarAccesorio();
  DECLARE_MESSAGE_MAP()

 private:
  void RellenarConfiguraciones();
  CItemConfBajante* Elegida() const;

  CObList m_lstConfiguraciones;  // the dialog's own copy of the base, owned
  BOOL m_bBaseModificada = FALSE;
  CComboBox m_comboConfiguracion;
  kv::IconPtr m_iconosBajante[4];
};
