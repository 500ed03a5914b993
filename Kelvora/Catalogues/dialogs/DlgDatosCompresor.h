#pragma once
// The compressor station: catalogue models with a quantity and a main or backup character each,
// whose flow, power and pressure are added up, or values typed by hand; and the reference
// elevation this compressor may force.
#include "Kelvora/Catalogues/dialogs/DlgDatosElemento.h"
#include "Platform/Core/Array.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/ListCtrl.h"

class CDlgDatosCompresor : public CDlgDatosElemento {
 public:
  explicit CDlgDatosCompresor(CWnd* parent = nullptr);

  double m_dCaudal = 0;
  double m_dPresion = 0;
  double m_dPotencia = 0;
  int m_bManual = 0;
  int m_bContarApoyo = 0;
  double m_dElevacion = 0;
  int m_bElevacionForzada = 0;
  CStringArray m_astrModelos;  // "family#model"
  CDWordArray m_anCantidades;
  CDWordArray m_anCaracteres;  // 0 main, 1 backup

  // The totals of the model rows, as the manual switch off shows them.
  void CalcularTotales();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnManual();
  void OnElevacion();
  void OnAnadir();
  void OnEditar();
  void OnEliminar();
  void OnDblClkModelos(NMHDR*, LRESULT* resultado);
  DECLARE_MESSAGE_MAP()

 private:
  void AplicarManual();
  void AplicarBotones();
  void RellenarLista();
  void EscribirFila(int fila);
  void MostrarTotales();

  int m_bElevacionInicial = 0;
  CListCtrl m_lista;
  kv::IconPtr m_iconos[3];
};

// One model row of the compressor: the model chosen in the catalogue, its quantity and character.
class CDlgDatosModeloCompresor : public CDialogEx {
 public:
  explicit CDlgDatosModeloCompresor(CWnd* parent = nullptr);

  CString m_strModelo;  // "family#model"
  int m_nCantidad = 1;  // 1 to 100
  int m_nCaracter = 0;  // 0 main, 1 backup
  int m_bNuevo = 0;     // set by the opener: a row being added

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnElegirModelo();
  DECLARE_MESSAGE_MAP()

 private:
  kv::IconPtr m_icono;
};
