/*
 * Shows the loaded modules in a list, sorts them by the clicked column and saves them as text.
 * OnInitDialog collects the paths through three function pointers, which the caller must set
 * before the dialog opens, and m_modules turns them into records and rows. Each item's data is a
 * raw pointer to a record owned by m_modules, and the sort callback reads it, so refilling
 * m_modules while items remain would leave them dangling. m_nOrden carries the sorted column and
 * direction from click to click.
 */
#include "OstrelaRec/Modules/DlgMdlCharged.h"

#include "OstrelaRec/res/Resource.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace {

struct ColumnSpec {
  const char* title;
  int format;
  int widthUnits;  // in sevenths of the client width
};

// The order must match RowTexts and the cases of CompararModulos, because a column's index plus
// one is its sort key. The widths add up to 12 sevenths, wider than the client area.
constexpr ColumnSpec kColumns[rec::kModuleColumns] = {
    {"Nombre", LVCFMT_LEFT, 1},          {"Localización", LVCFMT_LEFT, 3},
    {"Versión Archivo", LVCFMT_RIGHT, 1}, {"Tamaño", LVCFMT_RIGHT, 1},
    {"Fecha Modificación", LVCFMT_RIGHT, 1}, {"Descripción", LVCFMT_LEFT, 2},
    {"Nombre de producto", LVCFMT_LEFT, 2},  {"Versión Producto", LVCFMT_RIGHT, 1},
};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgMdlCharged, CDialogEx)
  ON_NOTIFY(LVN_COLUMNCLICK, rec::IDC_LISTA_MODULOS, &CDlgMdlCharged::OnColumnClick)
  ON_BN_CLICKED(rec::IDC_GUARDAR, &CDlgMdlCharged::OnGuardar)
END_MESSAGE_MAP()

CDlgMdlCharged::CDlgMdlCharged(CWnd* parent) : CDialogEx(rec::IDD_MDL_CHARGED, parent) {}

void CDlgMdlCharged::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, rec::IDC_LISTA_MODULOS, m_lista);
}

BOOL CDlgMdlCharged::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // A null function pointer or a failed module walk ends here, before the list gets columns or
  // rows.
  if (!rec::CargarModulos(m_pfnCreateToolhelp32Snapshot, m_pfnModule32First, m_pfnModule32Next, m_modulePaths)) {
    AfxMessageBox(rec::IDS_NO_LISTA_COMPONENTES);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_lista.SetExtendedStyle(m_lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (int column = 0; column < rec::kModuleColumns; ++column)
    m_lista.InsertColumn(column, kColumns[column].title, kColumns[column].format);
  LlenarListaModulos();
  CRect client;
  GetClientRect(&client);
  // Integer division drops the remainder: a client width of 705 gives a unit of 100 and a 300 wide
  // location column.
  const int unit = client.Width() / 7;
  for (int column = 0; column < rec::kModuleColumns; ++column)
    m_lista.SetColumnWidth(column, kColumns[column].widthUnits * unit);
  m_nOrden = 1;
  // The cast through LONG_PTR keeps the sign, so a descending key such as -3 reaches CompararFilas
  // as -3.
  m_lista.SortItems(CompararFilas, DWORD_PTR(LONG_PTR(m_nOrden)));
  return TRUE;
}

// One row per module, then the extra rows; the colours follow each row's company.
int CDlgMdlCharged::LlenarListaModulos() {
  const int count = m_modules.Fill(m_modulePaths, m_strInfoExtra);
  int index = 0;
  for (const rec::ModuleRow& row : m_modules.Rows()) {
    const int item = m_lista.InsertItem(index++, row.texts[0]);
    for (int column = 1; column < rec::kModuleColumns; ++column)
      if (!row.texts[std::size_t(column)].IsEmpty()) m_lista.SetItemText(item, column, row.texts[std::size_t(column)]);
    // Extra rows store a null pointer here, which CompareModuleRows uses to keep them last.
    m_lista.SetItemData(item, reinterpret_cast<DWORD_PTR>(row.record));
    const rec::RowColours colours = rec::ModuleRowColours(row.record);
    m_lista.SetItemColors(item, colours.text, colours.background);
  }
  return count;
}

int CDlgMdlCharged::CompararFilas(LPARAM first, LPARAM second, LPARAM key) {
  return rec::CompareModuleRows(reinterpret_cast<const rec::ModuleRecord*>(first),
                                reinterpret_cast<const rec::ModuleRecord*>(second), int(key));
}

void CDlgMdlCharged::OnColumnClick(NMHDR* header, LRESULT* result) {
  const auto* click = reinterpret_cast<const NMLISTVIEW*>(header);
  m_nOrden = rec::NextSortKey(m_nOrden, click->iSubItem);
  m_lista.SortItems(CompararFilas, DWORD_PTR(LONG_PTR(m_nOrden)));
  *result = 0;
}

void CDlgMdlCharged::OnGuardar() {
  CFileDialog dialog(FALSE, "txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Texto (*.txt)|*.txt||", this);
  dialog.m_ofn.lpstrTitle = "Guardar lista de componentes cargados";
  if (dialog.DoModal() != IDOK) return;
  const CString path = dialog.GetPathName();
  bool saved = false;
  {
    // The inner block ends the wait cursor before a message box can appear.
    CWaitCursor wait;
    // The file gets the records in the order they were read, not the sorted order, and no extra
    // rows.
    saved = rec::SaveModuleList(path, m_modules.Records());
  }
  if (!saved) AfxMessageBox(AfxFormatString1(rec::IDS_NO_ABRIR_ARCHIVO, path));
}
