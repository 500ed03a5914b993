#pragma once
// One riser configuration: its reference, description and the fittings and valves mounted on the
// riser in order, each with its size, chosen from the fittings and valve catalogues.
#include "Platform/Core/List.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/ListCtrl.h"

class CItemConfBajante;
class CMontanteBajante;

class CDlgConfiguraBajante : public CDialogEx {
 public:
  explicit CDlgConfiguraBajante(CWnd* parent = nullptr);

  CMontanteBajante* m_pMontante = nullptr;      // the riser it is edited for; null from the base editor
  CItemConfBajante* m_pConfiguracion = nullptr;  // edited in place on OK
  CObList* m_pConfiguraciones = nullptr;        // every configuration of its base, for the duplicate test
  BOOL m_bSoloLectura = FALSE;                   // OK disabled

  // The rows of the configuration list: two fixed rows, then one per component.
  static constexpr int kFilasFijas = 2;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void RellenarSeleccionados();

  void AnadirAccesorio();
  void AnadirValvula();
  void Quitar();
  void Subir();
  void Bajar();
  void EditarTamano();
  void ConsultarAccesorio();
  void ConsultarValvula();
  void OnDblClkAccesorios(NMHDR*, LRESULT*) { AnadirAccesorio(); }
  void OnDblClkValvulas(NMHDR*, LRESULT*) { AnadirValvula(); }
  void OnDblClkSeleccionados(NMHDR*, LRESULT*) { EditarTamano(); }
  DECLARE_MESSAGE_MAP()

 private:
  void AnadirFila(const CString& tipo, const CString& texto, const CString& dim, const CString& cp, void* dato);
  void AnadirDesde(CListCtrl& disponibles, const char* tipo);
  void Intercambiar(int fila, int otra);
  // The query of a model's sizes: consult mode, or pick mode whose choice goes to the row.
  void Consultar(int catalogo, const CString& modelo, int icono1, int icono2, int fila);
  void ConsultarDisponible(CListCtrl& disponibles, int catalogo);
  // TRUE when the configuration may take the dialog's data; else says why.
  BOOL Comprobar();

  CString m_strReferencia;
  CString m_strDescripcion;
  CListCtrl m_lista;
  CListCtrl m_listaAccesorios;
  CListCtrl m_listaValvulas;
  kv::IconPtr m_iconos[8];
};
