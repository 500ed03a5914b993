#pragma once
// "Configurar Presupuesto": the discount, the boxes option, the user price base, the currency with
// its rate and the extra concepts of the budget, edited on copies the owner sets and takes back on
// OK.
#include <memory>
#include <vector>

#include "Platform/Core/List.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/ListCtrl.h"

class CDlgConfigPresupuesto : public CDialogEx {
 public:
  explicit CDlgConfigPresupuesto(CWnd* parent = nullptr);
  ~CDlgConfigPresupuesto() override;

  double m_dDescuento = 0.0;
  int m_nMoneda = 0;
  int m_bParidad = 1;
  double m_dCambio = 1.0;
  CStringList m_arrConceptos;  // extra concept records
  CObList m_listaBases;        // user price bases (CItemBasePreciosUser), owned copies
  int m_bBaseUsuario = 0;
  CString m_strBaseUsuario;
  int m_bCajas = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  void LlenarMonedas();
  void ActualizarEtiquetaCambio();
  void ActualizarCambio();
  void AnadirConcepto();
  void EditarConcepto();
  void EliminarConcepto();
  BOOL GuardarConceptos();

  void OnCambioMoneda();
  void OnCambioBase();
  void OnParidad();
  void OnBaseUsuario();
  void OnBases();
  void OnDobleClicDisponibles(NMHDR*, LRESULT*) { AnadirConcepto(); }
  void OnDobleClicAnadidos(NMHDR*, LRESULT*) { EditarConcepto(); }
  void OnCambioDisponible(NMHDR* nmhdr, LRESULT*);
  void OnCambioAnadido(NMHDR* nmhdr, LRESULT*);
  void OnClicAnadidos(NMHDR* nmhdr, LRESULT*);
  DECLARE_MESSAGE_MAP()

 private:
  void MostrarParidad();
  void LlenarDisponibles();
  // A row of the added concepts from a record; the price cell shows "--" for none, the record's
  // price is kept as the row's data.
  void AnadirFilaConcepto(const CString& registro);
  void HabilitarEdicion(BOOL habilitar);
  void LlenarBases();

  CListCtrl m_listaDisponibles;
  CListCtrl m_listaAnadidos;
  std::vector<std::unique_ptr<CString>> m_precios;  // the added rows' prices as their records hold them
  kv::IconPtr m_iconos[5];
};
