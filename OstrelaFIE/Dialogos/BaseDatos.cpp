/*
 * Lists the concepts that the current database and the price-code database share, and lets their
 * price codes be edited in the last column. LlenaLista builds the rows and ties each to its
 * concept in the price-code database by a plain pointer, so the rows must be rebuilt whenever that
 * database is replaced. Edited codes and the chosen folder wait in the dialog until OnOK hands
 * them to the resolver and the settings. Import and export act at once, without waiting for OK.
 */
#include "OstrelaFIE/Dialogos/BaseDatos.h"

#include "OstrelaFIE/App/OstrelaFIEApp.h"
#include "OstrelaFIE/Dialogos/Recursos.h"
#include "OstrelaFIE/Dialogos/ServiciosUi.h"
#include "OstrelaFIE/res/Cadenas.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/FileDialog.h"

using namespace fie;

namespace {

constexpr const char* kNombreCodigosPrecios = "codigosprecios.srl";
constexpr const char* kFiltroCodigosPrecios = "Archivo codigosprecios.srl|codigosprecios.srl|";
constexpr const char* kFiltroBc3 = "Archivos BC3 (*.bc3) | *.bc3 | Todos (*.*) | *.* ||";
constexpr const char* kSoloCodigosPrecios = "Solo se admite importar fichero con el nombre codigosprecios.srl";

struct Columna {
  UINT cabecera;
  int ancho;
  int editable;
};
// The position in this table is the column index in the list, and LlenaLista fills the cells by
// those positions, so a reordering has to be made there and in kColumnaCodigo too.
constexpr Columna kColumnas[] = {
    {kColumnaDescripcion, 600, 0},
    {kColumnaUnidad, 60, 0},
    {kColumnaCodigoPrecio, 100, 1},
};
constexpr int kColumnaCodigo = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CBaseDatos, CDialogEx)
  ON_BN_CLICKED(IDC_LOCALIZACION, &CBaseDatos::OnLocalizacion)
  ON_BN_CLICKED(IDC_IMPORTAR, &CBaseDatos::OnImportar)
  ON_BN_CLICKED(IDC_EXPORTAR_BC3, &CBaseDatos::OnExportar)
END_MESSAGE_MAP()

CBaseDatos::CBaseDatos() : CDialogEx(IDD_BASE_DATOS) { SetTemplate(PlantillaDialogo(IDD_BASE_DATOS)); }

void CBaseDatos::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_LISTA_PARTIDAS, lista);
  DDX_Text(dx, IDC_CARPETA_CODIGOS, localizacion);
  DDX_Control(dx, IDC_LOCALIZACION, botonLocalizacion);
}

BOOL CBaseDatos::OnInitDialog() {
  // The base class runs DoDataExchange, which ties lista and botonLocalizacion to their controls.
  // The column and menu calls below need that done.
  CDialogEx::OnInitDialog();
  RegistraMenus();
  // The button gets just the handle of the first submenu; the menu member keeps the menu itself
  // alive as long as the dialog.
  if (menu.LoadMenu(IDM_LOCALIZACION)) botonLocalizacion.m_hMenu = menu.GetSubMenu(0)->GetSafeHmenu();
  for (int c = 0; c < int(std::size(kColumnas)); ++c) {
    lista.InsertColumn(c, DameCadena(kColumnas[c].cabecera), LVCFMT_LEFT, kColumnas[c].ancho);
    lista.SetColumnaEditable(c, kColumnas[c].editable);
  }
  lista.SetExtendedStyle(lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  LlenaLista();
  UpdateData(FALSE);
  return TRUE;
}

void CBaseDatos::LlenaLista() {
  // Emptied before the test, so a missing database leaves an empty list and no rows from an
  // earlier fill.
  lista.DeleteAllItems();
  COstrelaFIEApp& app = COstrelaFIEApp::Get();
  if (!app.base || !app.codigosPrecios) return;
  for (const auto& [code, concepto] : app.base->conceptos.Registros()) {
    // Text and unit come from the price-code database, not from the current one. A code found in
    // the current database alone gets no row.
    CConcepto* known = app.codigosPrecios->conceptos.Busca(code);
    if (!known) continue;
    int row = lista.InsertItem(lista.GetItemCount(), known->resumen.GetString());
    lista.SetItemText(row, 1, known->unidad.GetString());
    lista.SetItemText(row, kColumnaCodigo, code.GetString());
    // The row does not own the concept. The pointer holds as long as codigosPrecios keeps that
    // concept.
    lista.SetItemData(row, reinterpret_cast<DWORD_PTR>(known));
  }
}

void CBaseDatos::OnLocalizacion() {
  // The result is the menu command last picked; a value that is neither of the two commands
  // changes nothing.
  switch (botonLocalizacion.m_nMenuResult) {
    case ID_LOCALIZACION_DEFECTO:
      localizacion = COstrelaFIEApp::DameCarpetaComponentesComunes();
      break;
    case ID_LOCALIZACION_UNICA: {
      CString start = COstrelaFIEApp::DameCarpetaComponentesComunes();
      if (start.IsEmpty()) start = CarpetaDocumentos();
      CWnd* owner = GetParent();
      // The parent is disabled while the folder chooser is open, so it takes no input, and is
      // enabled again whatever was chosen.
      if (owner) owner->EnableWindow(FALSE);
      CString chosen;
      SeleccionaCarpeta(DameCadena(kTituloCarpetaCodigos), start, chosen);
      if (owner) owner->EnableWindow(TRUE);
      localizacion = chosen;
      break;
    }
    default:
      return;
  }
  // Shows the folder without saving it: the setting is written in OnOK, so cancelling the dialog
  // leaves it as it was.
  SetDlgItemText(IDC_CARPETA_CODIGOS, localizacion);
}

void CBaseDatos::OnImportar() {
  CFileDialog dialog(TRUE, nullptr, kNombreCodigosPrecios, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                     kFiltroCodigosPrecios);
  if (dialog.DoModal() != IDOK) return;
  CString path = dialog.GetPathName();
  // The dialog's filter does not stop another name from being typed, so the name is compared here:
  // "codigos.srl" is refused before anything is loaded.
  if (kv::PathFileName(path) != kNombreCodigosPrecios) {
    Avisos().Muestra(kSoloCodigosPrecios);
    return;
  }
  // The file comes from anywhere: it replaces the price-code database only once it loaded whole.
  auto loaded = std::make_unique<CFiebdc>();
  try {
    CargaImagen(*loaded, path);
  } catch (const CException&) {
    Avisos().Muestra(DameCadena(kNoSePuedeAbrir, path));
    return;
  }
  // Ownership moves to the application object. The rows still hold pointers into the former
  // database, so the list is refilled straight after, before a row's concept is used again.
  COstrelaFIEApp::Get().ReemplazaCodigosPrecios(std::move(loaded));
  LlenaLista();
}

void CBaseDatos::OnExportar() {
  CFiebdc* codes = COstrelaFIEApp::Get().codigosPrecios.get();
  if (!codes) return;
  CFileDialog dialog(FALSE, nullptr, "*.bc3", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR, kFiltroBc3);
  if (dialog.DoModal() != IDOK) return;
  // The path and format are set on the live database itself, not on a copy, so they stay there
  // after the export. Cancelling the file dialog returns before either is touched.
  codes->fichero = dialog.GetPathName();
  codes->version.formato = formato;
  codes->Exportar();
}

void CBaseDatos::OnOK() {
  if (!UpdateData(TRUE)) return;
  COstrelaFIEApp& app = COstrelaFIEApp::Get();
  // Without a price-code database there is no resolver: the code edits are skipped, but the folder
  // below is still saved.
  if (CResolutorPrecios* resolutor = app.Resolutor()) {
    for (int row = 0; row < lista.GetItemCount(); ++row) {
      auto* concepto = reinterpret_cast<CConcepto*>(lista.GetItemData(row));
      CString wished = lista.GetItemText(row, kColumnaCodigo);
      wished.Trim();
      // Rows whose code was not edited, or whose concept went with an import, stay as they are.
      CString held = concepto ? CString(concepto->codigo) : CString();
      // The look-up by the held code must lead back to this very concept before its code is
      // changed. held is a string of its own, so the old code stays at hand for the call whatever
      // happens to the concept.
      if (!held.IsEmpty() && app.codigosPrecios->conceptos.Busca(held) == concepto) resolutor->CambiaCodigo(held, wished);
    }
  }
  // An empty folder means none was chosen and leaves the present setting alone.
  if (!localizacion.IsEmpty()) COstrelaFIEApp::AsignaCarpetaCodigosPrecios(localizacion);
  CDialogEx::OnOK();
}
