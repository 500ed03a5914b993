#pragma once
// "Componentes cargados" (dialog 510): every module loaded in the running process with its
// location, versions, size, date, description and product, sortable by any column and saved as
// a text file; the maker's own modules coloured by their company.
#include "OstrelaRec/Modules/ModuleList.h"
#include "OstrelaRec/Modules/Toolhelp.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"

class CDlgMdlCharged : public CDialogEx {
 public:
  explicit CDlgMdlCharged(CWnd* parent = nullptr);

  rec::PFN_CreateToolhelp32Snapshot m_pfnCreateToolhelp32Snapshot = nullptr;
  rec::PFN_Module32First m_pfnModule32First = nullptr;
  rec::PFN_Module32Next m_pfnModule32Next = nullptr;
  CString m_strInfoExtra;
  int m_nOrden = 1;  // column + 1, negative for descending

  const rec::ModuleList& Modules() const { return m_modules; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnColumnClick(NMHDR* header, LRESULT* result);
  void OnGuardar();
  DECLARE_MESSAGE_MAP()

 private:
  int LlenarListaModulos();
  static int CompararFilas(LPARAM first, LPARAM second, LPARAM key);

  CListCtrl m_lista;
  std::vector<CString> m_modulePaths;
  rec::ModuleList m_modules;
};
