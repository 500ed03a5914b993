#pragma once
// The user price bases: added, edited and deleted on the dialog's own list, which the caller fills
// with copies and takes back on OK.
#include "Platform/Core/List.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/ListCtrl.h"

class CDlgBasePreciosUser : public CDialogEx {
 public:
  explicit CDlgBasePreciosUser(CWnd* parent = nullptr);
  ~CDlgBasePreciosUser() override;

  CObList m_lstBases;  // CItemBasePreciosUser, owned

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void InicializarLista();
  void RellenarLista();

  void Anadir();
  void Editar();
  void Eliminar();
  void OnDblClk(NMHDR*, LRESULT*) { Editar(); }
  DECLARE_MESSAGE_MAP()

 private:
  class CItemBasePreciosUser* Elegida() const;

  CListCtrl m_lista;
  kv::IconPtr m_iconos[3];
};
