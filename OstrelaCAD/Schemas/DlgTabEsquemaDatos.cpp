/*
 * Shows the page's own m_esquema in a tree and lets a tool bar act on it. OnInitDialog builds the
 * bar, fits the tree under it and fills the tree from the schema. Bar commands reach one-line
 * handlers through the message map, and these hand the tree to m_esquema, which does the work.
 * Button states are asked of the schema again at each WM_KICKIDLE, and the tree's double clicks
 * and tip requests also end in calls to m_esquema.
 */
#include "OstrelaCAD/Schemas/DlgTabEsquemaDatos.h"

#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/res/DialogsEsquema.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/Cursor.h"

using namespace cad;

namespace {

constexpr int kLadoBoton = 32, kLadoImagenArbol = 16;
constexpr COLORREF kMascara = RGB(0, 0, 0);
constexpr const char* kImagenesBarra = "res/images/29.png";    // the tool bar's buttons in order
constexpr const char* kImagenesArbol = "res/images/125.png";   // root, junction, node
constexpr int kImagenesEnArbol = 3;

// Tool bar 29 (0: a separator).
constexpr UINT kBotones[] = {ID_ESQUEMA_REINICIAR, 0, ID_ESQUEMA_ANADIR, ID_ESQUEMA_ELIMINAR, ID_ESQUEMA_MODIFICAR, 0,
                             ID_ESQUEMA_IMPORTAR, ID_ESQUEMA_EXPORTAR};
// Six pictures serve the eight entries of kBotones, because the two zeros are separators and take
// none.
constexpr int kImagenesEnBarra = 6;

void CargaImagenes(CImageList& imagenes, const char* recurso, int lado, int cuenta) {
  imagenes.Create(lado, lado, ILC_COLOR32 | ILC_MASK, cuenta, 0);
  const auto png = kv::FindEmbedded(CadModule().Name(), recurso);
  imagenes.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kMascara);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabEsquemaDatos, CMFCPropertyPage)
  ON_MESSAGE(WM_KICKIDLE, &CDlgTabEsquemaDatos::OnKickIdle)
  ON_COMMAND(ID_ESQUEMA_ANADIR, &CDlgTabEsquemaDatos::OnAnadir)
  ON_COMMAND(ID_ESQUEMA_MODIFICAR, &CDlgTabEsquemaDatos::OnModificar)
  ON_COMMAND(ID_ESQUEMA_ELIMINAR, &CDlgTabEsquemaDatos::OnEliminar)
  ON_COMMAND(ID_ESQUEMA_REINICIAR, &CDlgTabEsquemaDatos::OnReiniciar)
  ON_COMMAND(ID_ESQUEMA_IMPORTAR, &CDlgTabEsquemaDatos::OnImportar)
  ON_COMMAND(ID_ESQUEMA_EXPORTAR, &CDlgTabEsquemaDatos::OnExportar)
  ON_UPDATE_COMMAND_UI(ID_ESQUEMA_ANADIR, &CDlgTabEsquemaDatos::OnUpdateAnadir)
  ON_UPDATE_COMMAND_UI(ID_ESQUEMA_MODIFICAR, &CDlgTabEsquemaDatos::OnUpdateModificar)
  ON_UPDATE_COMMAND_UI(ID_ESQUEMA_ELIMINAR, &CDlgTabEsquemaDatos::OnUpdateEliminar)
  ON_UPDATE_COMMAND_UI(ID_ESQUEMA_REINICIAR, &CDlgTabEsquemaDatos::OnUpdateReiniciar)
  ON_UPDATE_COMMAND_UI(ID_ESQUEMA_IMPORTAR, &CDlgTabEsquemaDatos::OnUpdateImportar)
  ON_UPDATE_COMMAND_UI(ID_ESQUEMA_EXPORTAR, &CDlgTabEsquemaDatos::OnUpdateExportar)
  ON_NOTIFY(NM_DBLCLK, IDC_ESQUEMA_ARBOL, &CDlgTabEsquemaDatos::OnDobleClicArbol)
  ON_NOTIFY(TVN_GETINFOTIP, IDC_ESQUEMA_ARBOL, &CDlgTabEsquemaDatos::OnConsejoArbol)
END_MESSAGE_MAP()

CDlgTabEsquemaDatos::CDlgTabEsquemaDatos() : CMFCPropertyPage(IDD_TAB_ESQUEMA_DATOS) {}

BOOL CDlgTabEsquemaDatos::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  m_arbol.SubclassDlgItem(IDC_ESQUEMA_ARBOL, this);
  CRect zona;
  GetClientRect(&zona);
  // The marker control, when the dialog has one, gives the area; otherwise the whole client area
  // is used.
  if (CWnd* marca = GetDlgItem(IDC_ESQUEMA_AREA)) {
    marca->GetWindowRect(&zona);
    ScreenToClient(&zona);
  }
  CargaImagenes(m_imagenesBarra, kImagenesBarra, kLadoBoton, kImagenesEnBarra);
  m_barra.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, CRect(),
                   IDR_BARRA_ESQUEMA);
  m_barra.LoadToolBar({kLadoBoton, kLadoBoton, kBotones}, &m_imagenesBarra);
  m_barra.SetOwner(this);
  // The buttons must be loaded by now, since the bar's height is computed from its contents.
  const int altoBarra = m_barra.CalcFixedLayout(FALSE, TRUE).cy;
  m_barra.MoveWindow(zona.left, zona.top, zona.Width(), altoBarra);
  CRect arbol;
  m_arbol.GetWindowRect(&arbol);
  ScreenToClient(&arbol);
  // The tree starts below the bar but keeps its bottom edge: with the area's top at 10, a bar 40
  // high and the tree's bottom at 300, it gets top 50 and height 250.
  m_arbol.MoveWindow(zona.left, zona.top + altoBarra, zona.Width(), arbol.bottom - zona.top - altoBarra);
  CargaImagenes(m_imagenesArbol, kImagenesArbol, kLadoImagenArbol, kImagenesEnArbol);
  m_arbol.SetImageList(&m_imagenesArbol, TVSIL_NORMAL);
  m_esquema.LlenarArbol(m_arbol);
  return TRUE;
}

LRESULT CDlgTabEsquemaDatos::OnKickIdle(WPARAM, LPARAM) {
  // Dialogs get no frame-driven button refresh, so idle time does it here. The window test covers
  // a message that comes before OnInitDialog has made the bar.
  if (IsWindowVisible() && IsWindow(m_barra.m_hWnd)) m_barra.OnUpdateCmdUI(this, TRUE);
  return 0;
}

void CDlgTabEsquemaDatos::OnUpdateAnadir(CCmdUI* ui) { ui->Enable(m_esquema.PuedeAnadir(m_arbol)); }
void CDlgTabEsquemaDatos::OnUpdateModificar(CCmdUI* ui) { ui->Enable(m_esquema.PuedeModificar(m_arbol)); }
void CDlgTabEsquemaDatos::OnUpdateEliminar(CCmdUI* ui) { ui->Enable(m_esquema.PuedeEliminar(m_arbol)); }
void CDlgTabEsquemaDatos::OnUpdateReiniciar(CCmdUI* ui) { ui->Enable(m_esquema.PuedeReiniciar(m_arbol)); }
void CDlgTabEsquemaDatos::OnUpdateImportar(CCmdUI* ui) { ui->Enable(m_esquema.PuedeImportar()); }
void CDlgTabEsquemaDatos::OnUpdateExportar(CCmdUI* ui) { ui->Enable(m_esquema.PuedeExportar()); }

// Only a double click on an item's picture or name edits it.
void CDlgTabEsquemaDatos::OnDobleClicArbol(NMHDR*, LRESULT* resultado) {
  *resultado = 1;
  // The double click notification carries no position, so the cursor's is read and turned into
  // tree coordinates for the hit test.
  CPoint punto;
  GetCursorPos(&punto);
  m_arbol.ScreenToClient(&punto);
  UINT donde = 0;
  const HTREEITEM item = m_arbol.HitTest(punto, &donde);
  if (!item || !(donde & (TVHT_ONITEMICON | TVHT_ONITEMLABEL))) return;
  // ModificarElemento receives the tree but no item, so the clicked one becomes the selection
  // first.
  m_arbol.SelectItem(item);
  m_esquema.ModificarElemento(m_arbol);
}

void CDlgTabEsquemaDatos::OnConsejoArbol(NMHDR* cabecera, LRESULT* resultado) {
  *resultado = 0;
  auto* consejo = reinterpret_cast<NMTVGETINFOTIP*>(cabecera);
  // The tree item's data is used as the schema item's id. An unknown id gives an empty listing,
  // and pszText is then left as it came.
  m_consejo = m_esquema.DameListadoItem(DWORD(consejo->lParam));
  if (!m_consejo.IsEmpty()) consejo->pszText = m_consejo.GetBuffer();
}
