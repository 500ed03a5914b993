#pragma once
// The riser-configuration base: the configurations of the program language's base file, added,
// edited and deleted on a copy that OK writes back.
#include "Platform/Core/List.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/ListCtrl.h"

// Writes the configurations to the riser-configuration base and reads the application's list again
// from it, emptied first; a base that cannot be written is reported, the application's list kept,
// and the answer is FALSE.
BOOL GuardarConfiguracionesBajante(const CObList& configuraciones);

class CDlgBaseConfiguraBajante : public CDialogEx {
 public:
  // Starts on the project's riser configuration.
  explicit CDlgBaseConfiguraBajante(CWnd* parent = nullptr);
  ~CDlgBaseConfiguraBajante() override;

  CString m_strSeleccion;  // reference of the selected configuration

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // Writes a changed base and reads the application's list again from it; a base that cannot be
  // written is reported and the dialog stays open with the application's list as it was.
  void OnOK() override;
  void InicializarListaConfiguraciones();
  void InicializarListaComponentes();
  void RellenarConfiguraciones();
  void RellenarComponentes();

  void Anadir();
  void Editar();
  void Eliminar();
  void OnCambioConfiguracion(NMHDR* cabecera, LRESULT* resultado);
  void OnDblClkConfiguraciones(NMHDR*, LRESULT*) { Editar(); }
  DECLARE_MESSAGE_MAP()

 private:
  class CItemConfBajante* Elegida() const;
  // After an added or edited configuration: it is selected and the base is to be written.
  void Modificada(const CItemConfBajante& configuracion);

  CObList m_lstConfiguraciones;  // the dialog's own copy, owned
  BOOL m_bModificado = FALSE;
  bool m_bRellenando = false;
  CListCtrl m_listaConfiguraciones;
  CListCtrl m_listaComponentes;
  kv::IconPtr m_iconos[3];
};
