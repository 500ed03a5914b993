#pragma once
// Kelvora's own "Componentes cargados" (dialog 150), opened from the About page: the modules of
// the running process sorted by path (their case kept), every column sorted as text, the maker's
// modules coloured, the list saved as text. The records and colours are OstrelaRec's.
#include <memory>
#include <vector>

#include "OstrelaRec/Modules/ModuleRecord.h"
#include "OstrelaRec/Modules/Toolhelp.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"

namespace kelvora {

class CDlgMdlCharged : public CDialogEx {
 public:
  explicit CDlgMdlCharged(CWnd* parent = nullptr);

  rec::PFN_CreateToolhelp32Snapshot m_pfnCreateToolhelp32Snapshot = nullptr;
  rec::PFN_Module32First m_pfnModule32First = nullptr;
  rec::PFN_Module32Next m_pfnModule32Next = nullptr;
  int m_nOrden = 1;  // column + 1, negative for descending

  // The paths of the modules, ascending.
  const std::vector<CString>& RutasModulos() const { return m_rutas; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnColumnClick(NMHDR* header, LRESULT* result);
  void OnGuardar();
  DECLARE_MESSAGE_MAP()

 private:
  // Snapshot paths, sorted ascending (case-sensitive; Linux paths keep their case).
  BOOL CargarModulos();
  int LlenarListaModulos();
  static int CompararFilas(LPARAM primera, LPARAM segunda, LPARAM clave);

  CListCtrl m_lista;
  std::vector<CString> m_rutas;
  std::vector<std::unique_ptr<rec::ModuleRecord>> m_registros;
};

// Kelvora's comparison: every column as text without regard to case; the key is column + 1,
// negative for descending.
int CompararModulosKelvora(const rec::ModuleRecord& primero, const rec::ModuleRecord& segundo, int clave);

}  // namespace kelvora
