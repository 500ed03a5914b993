#pragma once
// A flexible hose: its run type, mount (straight or curved), the hose series and model of the
// fittings catalogue, the size forced or not, and the size homogenisation.
#include "Kelvora/Catalogues/dialogs/DlgDatosElemento.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Icon.h"

class CDlgDatosTuboFlexible : public CDlgDatosElemento {
 public:
  explicit CDlgDatosTuboFlexible(CWnd* parent = nullptr);

  int m_nTipoTramo = 0;
  int m_nMontaje = 0;  // 0 straight, 1 curved right, 2 curved left, 3 curved 180º
  CString m_strSerie;
  CString m_strModelo;
  int m_bTamanoForzado = 0;
  CString m_strTamano;
  int m_nHomogeneizacion = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnSerie();
  void OnModelo();
  void OnTamano();
  void OnTipoTramo();
  void OnTamanoForzado();
  void OnConsultar();
  DECLARE_MESSAGE_MAP()

 private:
  void RellenarModelosYTamanos();

  CComboBox m_comboSerie, m_comboModelo, m_comboTamano;
  kv::IconPtr m_icono;
};

// The hose symbol of a mount, full or half size.
CString DameSimboloTuboFlexible(int montaje, bool mitad);
