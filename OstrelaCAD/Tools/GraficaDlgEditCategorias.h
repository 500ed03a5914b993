#pragma once
// CGraficaDlgEditCategorias ("Categorías"): the categories of a category-value chart, named in
// place, and the axis that carries them; locked while the chart has series, so categories can only
// be renamed then.
#include <vector>

#include "OstrelaItem/ListCtrlEx.h"
#include "Platform/Ui/Dialog.h"

class CGraficaDlgEditCategorias : public CDialog {
 public:
  CGraficaDlgEditCategorias(std::vector<CString>& categorias, int ejeCategorias, int bloqueado, CWnd* padre);

  int m_ejeCategorias;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* mensaje) override;
  void OnAnadir();
  void OnBorrar();
  void OnDobleClic(NMHDR* header, LRESULT* result);
  void OnFinEdicion(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<CString>& m_categorias;
  int m_bloqueado;
  CListCtrlEx m_lista;
};
