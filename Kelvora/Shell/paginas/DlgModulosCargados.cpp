/*
 * Fills a list with the modules of the running process and lets the user sort and save it. Opening
 * the dialog reads and sorts the paths, builds one record per path where possible, and adds a row
 * that points to its record. Sorting works on those pointers, so the records have to live as long
 * as the rows.
 */
#include "Kelvora/Shell/paginas/DlgModulosCargados.h"

#include <algorithm>

#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Shell/paginas/RecursosPaginas.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace kelvora {
namespace {

constexpr int kFormatos[rec::kModuleColumns] = {LVCFMT_LEFT,  LVCFMT_LEFT,  LVCFMT_RIGHT, LVCFMT_RIGHT,
                                                LVCFMT_RIGHT, LVCFMT_LEFT, LVCFMT_LEFT,  LVCFMT_RIGHT};
// The shares add up to 12 sevenths, so the columns are wider than the window: at a width of 700
// the second takes 300 and all eight take 1200.
constexpr int kSeptimos[rec::kModuleColumns] = {1, 3, 1, 1, 1, 2, 2, 1};  // of the client width

}  // namespace

// A key of -3 compares the third column in descending order; 0 or a key past the last column makes
// all rows equal. Numbers are compared as text too, so "10" comes before "9".
int CompararModulosKelvora(const rec::ModuleRecord& primero, const rec::ModuleRecord& segundo, int clave) {
  const int columna = (clave < 0 ? -clave : clave) - 1;
  if (columna < 0 || columna >= rec::kModuleColumns) return 0;
  const std::size_t i = std::size_t(columna);
  const int orden = rec::RowTexts(primero)[i].CompareNoCase(rec::RowTexts(segundo)[i]);
  return clave < 0 ? -orden : orden;
}

BEGIN_MESSAGE_MAP(CDlgMdlCharged, CDialogEx)
  ON_NOTIFY(LVN_COLUMNCLICK, IDC_MODULOS_LISTA, &CDlgMdlCharged::OnColumnClick)
  ON_BN_CLICKED(IDC_MODULOS_GUARDAR, &CDlgMdlCharged::OnGuardar)
END_MESSAGE_MAP()

CDlgMdlCharged::CDlgMdlCharged(CWnd* parent) : CDialogEx(IDD_MODULOS_CARGADOS, parent) {}

void CDlgMdlCharged::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_MODULOS_LISTA, m_lista);
}

BOOL CDlgMdlCharged::CargarModulos() {
  std::vector<CString> rutas;
  // The paths are gathered in a local list, so a failure leaves m_rutas as it was.
  if (!rec::CargarModulos(m_pfnCreateToolhelp32Snapshot, m_pfnModule32First, m_pfnModule32Next, rutas)) return FALSE;
  std::stable_sort(rutas.begin(), rutas.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
  m_rutas = std::move(rutas);
  return TRUE;
}

BOOL CDlgMdlCharged::OnInitDialog() {
  // The base class runs DoDataExchange, which ties m_lista to its control; the list cannot be used
  // before this call.
  CDialogEx::OnInitDialog();
  if (!CargarModulos()) {
    AfxMessageBox(IDS_NO_LISTA_MODULOS);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_lista.SetExtendedStyle(m_lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (int columna = 0; columna < rec::kModuleColumns; ++columna)
    m_lista.InsertColumn(columna, kv::LoadModuleString(IDS_COLUMNA_MODULOS + UINT(columna)), kFormatos[columna]);
  LlenarListaModulos();
  CRect cliente;
  GetClientRect(&cliente);
  const int septimo = cliente.Width() / 7;
  for (int columna = 0; columna < rec::kModuleColumns; ++columna)
    m_lista.SetColumnWidth(columna, kSeptimos[columna] * septimo);
  m_nOrden = 1;
  // The key goes through LONG_PTR so that a negative, descending one keeps its sign until
  // CompararFilas turns it back into an int.
  m_lista.SortItems(CompararFilas, DWORD_PTR(LONG_PTR(m_nOrden)));
  nuAjustarEtiquetas(this);
  return TRUE;
}

int CDlgMdlCharged::LlenarListaModulos() {
  for (const CString& ruta : m_rutas) {
    std::unique_ptr<rec::ModuleRecord> registro = rec::MakeModuleRecord(ruta);
    // A path without a record gets no row, so the list can be shorter than m_rutas.
    if (!registro) continue;
    const auto textos = rec::RowTexts(*registro);
    const int fila = m_lista.InsertItem(m_lista.GetItemCount(), textos[0]);
    for (int columna = 1; columna < rec::kModuleColumns; ++columna)
      m_lista.SetItemText(fila, columna, textos[std::size_t(columna)]);
    // The row holds a plain pointer while m_registros owns the record. Moving the unique_ptr
    // below, or growing the vector, does not move the record itself.
    m_lista.SetItemData(fila, reinterpret_cast<DWORD_PTR>(registro.get()));
    const rec::RowColours colores = rec::ModuleRowColours(registro.get());
    m_lista.SetItemColors(fila, colores.text, colores.background);
    m_registros.push_back(std::move(registro));
  }
  return int(m_registros.size());
}

int CDlgMdlCharged::CompararFilas(LPARAM primera, LPARAM segunda, LPARAM clave) {
  return CompararModulosKelvora(*reinterpret_cast<const rec::ModuleRecord*>(primera),
                                *reinterpret_cast<const rec::ModuleRecord*>(segunda), int(clave));
}

void CDlgMdlCharged::OnColumnClick(NMHDR* header, LRESULT* result) {
  const auto* clic = reinterpret_cast<const NMLISTVIEW*>(header);
  m_nOrden = rec::NextSortKey(m_nOrden, clic->iSubItem);
  m_lista.SortItems(CompararFilas, DWORD_PTR(LONG_PTR(m_nOrden)));
  *result = 0;
}

void CDlgMdlCharged::OnGuardar() {
  CFileDialog dialogo(FALSE, "txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      kv::LoadModuleString(IDS_FILTRO_MODULOS), this);
  const CString titulo = kv::LoadModuleString(IDS_TITULO_GUARDAR_MODULOS);
  // The dialog structure stores only a pointer to the title, so titulo has to outlive DoModal.
  dialogo.m_ofn.lpstrTitle = titulo;
  if (dialogo.DoModal() != IDOK) return;
  const CString ruta = dialogo.GetPathName();
  std::vector<const rec::ModuleRecord*> registros;
  // Records are saved in the order they were loaded, by path, whatever column the list on screen
  // is sorted by.
  for (const auto& registro : m_registros) registros.push_back(registro.get());
  bool guardado = false;
  {
    // The inner block ends the wait cursor before an error message can appear.
    CWaitCursor espera;
    guardado = rec::SaveModuleList(ruta, registros);
  }
  if (!guardado) AfxMessageBox(AfxFormatString1(IDS_NO_ABRE_ARCHIVO, ruta));
}

}  // namespace kelvora
