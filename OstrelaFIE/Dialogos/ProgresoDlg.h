#pragma once
// The modeless progress dialog of a read or a write: a bar, its percentage, the file and a
// Cancel button that asks for confirmation. With the show-progress switch off it does nothing.
#include "Platform/Ui/Dialog.h"

class CProgresoDlg : public CDialog {
 public:
  CProgresoDlg() = default;
  ~CProgresoDlg() override;

  // Disables the owner (the parent's top-level window) while the dialog lives.
  BOOL Create(CWnd* parent = nullptr);
  BOOL DestroyWindow() override;
  int SetPos(int position);
  int PumpMessages();
  void UpdatePercent(int position);
  void SetFichero(const CString& path);

  BOOL OnInitDialog() override;
  void OnCancel() override;

  int idTitulo = 103;
  int cancelado = 0;
  int minimo = 0;
  int maximo = 100;
  int paso = 10;
  int padreDeshabilitado = 0;

 private:
  CWnd* m_owner = nullptr;
};
