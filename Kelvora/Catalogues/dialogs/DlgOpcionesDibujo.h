#pragma once
// The small dialogs of the drawing's options: the detail sheet, the labels, the results table, the
// grid, and the rotation and calibration of the background template. Each only exchanges its
// members; the caller sets them, runs the dialog and reads them back after OK.
#include "Kelvora/Catalogues/dialogs/ButtonImgEl.h"
#include "OstrelaBIM/UiKit/FontPreviewCombo.h"
#include "Platform/Ui/Dialog.h"

class CDlgConfiguraDetalle : public CDialogEx {
 public:
  explicit CDlgConfiguraDetalle(CWnd* parent = nullptr);

  int m_nOrientacion = 0;  // 0 horizontal, 1 vertical
  int m_nPapel = 0;        // A1 to A4
  int m_nResolucion = 0;   // low, medium, high and, for A3 and A4 only, very high
  int m_bCajetin = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnPapel();
  void OnResolucion();
  DECLARE_MESSAGE_MAP()

 private:
  void RellenarResoluciones();
};

// What the label and results table dialogs share: the font, chosen in a combo that previews each
// face with the test text.
class CDlgFuenteDibujo : public CDialogEx {
 public:
  CString m_strFuente;

 protected:
  using CDialogEx::CDialogEx;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT elemento);
  DECLARE_MESSAGE_MAP()

 private:
  CFontPreviewCombo m_fuentes;
};

class CDlgConfiguraRotulacion : public CDlgFuenteDibujo {
 public:
  explicit CDlgConfiguraRotulacion(CWnd* parent = nullptr);

  double m_dTamano = 0;  // 0 to 1000
  int m_nFondo = 0;      // 0 solid, 1 transparent
  int m_nTipo = 0;       // 0 reduced, 1 complete

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

class CDlgConfigTablaResult : public CDlgFuenteDibujo {
 public:
  explicit CDlgConfigTablaResult(CWnd* parent = nullptr);

  double m_dTamanoTexto = 0;     // 0.01 to 100
  double m_dDistanciaFilas = 0;  // 0.01 to 100

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

class CDlgConfiguraCuadricula : public CDialogEx {
 public:
  explicit CDlgConfiguraCuadricula(CWnd* parent = nullptr);

  UINT m_nTamanoX = 1;  // metres, 1 to 10000
  UINT m_nTamanoY = 1;
  int m_bCambiado = 0;
  int m_bMedioMetro = 0;  // set by the opener: the project's half-metre grid doubles the counts

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCambio();
  void OnSalida();
  DECLARE_MESSAGE_MAP()

 private:
  void MostrarCuadriculas();
};

class CDlgGiroPlantilla : public CDialogEx {
 public:
  explicit CDlgGiroPlantilla(CWnd* parent = nullptr);

  double m_dAngulo = 90;  // degrees
  double m_dCentroX = 0;
  double m_dCentroY = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};

class CDlgCalibrarPlano : public CDialog {
 public:
  explicit CDlgCalibrarPlano(CWnd* parent = nullptr);

  double m_dMedido = 0;  // the length measured on the plan
  double m_dReal = 0;    // the length it really has
  DWORD m_idEntidad = 0;  // the template's entity, shown

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CButtonImgEl m_imagen;
};
