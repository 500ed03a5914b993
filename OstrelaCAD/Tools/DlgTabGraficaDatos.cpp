/*
 * Edits a chart's series and categories on copies: Asigna fills them before the page opens, the
 * tool bar and the list change them, and OnOK hands them back. Each list row holds a raw pointer
 * to a series owned by m_series, so a row must go before its series does. The kind of chart, the
 * value type and the number of rows decide which commands are enabled, and idle messages refresh
 * that state.
 */
#include "OstrelaCAD/Tools/DlgTabGraficaDatos.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Tools/GraficaDlgEditCategorias.h"
#include "OstrelaCAD/Tools/GraficaDlgEditSerie.h"
#include "OstrelaCAD/res/DialogsGrafica.h"
#include "OstrelaCAD/res/Strings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Messages.h"
#include "Platform/Ui/SystemMetrics.h"

using namespace cad;

namespace {

// Zeros separate the groups; the nine commands match the nine pictures the image list is created
// for.
constexpr UINT kBotones[] = {ID_GRAFICA_ANADIR_SERIE, ID_GRAFICA_ELIMINAR_SERIE, ID_GRAFICA_MODIFICAR_SERIE, 0,
                             ID_GRAFICA_LINEAS,       ID_GRAFICA_BARRAS,         0,
                             ID_GRAFICA_VALORES_XY,   ID_GRAFICA_VALORES_CATEGORIAS, ID_GRAFICA_CATEGORIAS, 0,
                             ID_GRAFICA_VER_PUNTOS};
constexpr int kLadoBoton = 32;
// Shares of the list's width, adding up to 1.
constexpr double kAnchoNombre = 0.25, kAnchoTitulo = 0.65, kAnchoColor = 0.10;
constexpr int kDecimalesTamano = 4;
constexpr LONG kFormato = 2;
constexpr UINT kSeleccionada = LVIS_SELECTED | LVIS_FOCUSED;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabGraficaDatos, CMFCPropertyPage)
  ON_COMMAND(ID_GRAFICA_ANADIR_SERIE, &CDlgTabGraficaDatos::OnAnadirSerie)
  ON_COMMAND(ID_GRAFICA_ELIMINAR_SERIE, &CDlgTabGraficaDatos::OnEliminarSerie)
  ON_COMMAND(ID_GRAFICA_MODIFICAR_SERIE, &CDlgTabGraficaDatos::OnModificarSerie)
  ON_COMMAND(ID_GRAFICA_CATEGORIAS, &CDlgTabGraficaDatos::OnCategorias)
  ON_COMMAND(ID_GRAFICA_VALORES_XY, &CDlgTabGraficaDatos::OnValoresXY)
  ON_COMMAND(ID_GRAFICA_VALORES_CATEGORIAS, &CDlgTabGraficaDatos::OnValoresCategorias)
  ON_COMMAND(ID_GRAFICA_LINEAS, &CDlgTabGraficaDatos::OnLineas)
  ON_COMMAND(ID_GRAFICA_BARRAS, &CDlgTabGraficaDatos::OnBarras)
  ON_COMMAND(ID_GRAFICA_VER_PUNTOS, &CDlgTabGraficaDatos::OnVerPuntos)
  ON_UPDATE_COMMAND_UI(ID_GRAFICA_VALORES_XY, &CDlgTabGraficaDatos::OnUpdateTipoValores)
  ON_UPDATE_COMMAND_UI(ID_GRAFICA_VALORES_CATEGORIAS, &CDlgTabGraficaDatos::OnUpdateTipoValores)
  ON_UPDATE_COMMAND_UI(ID_GRAFICA_CATEGORIAS, &CDlgTabGraficaDatos::OnUpdateCategorias)
  ON_UPDATE_COMMAND_UI(ID_GRAFICA_LINEAS, &CDlgTabGraficaDatos::OnUpdateLineas)
  ON_UPDATE_COMMAND_UI(ID_GRAFICA_BARRAS, &CDlgTabGraficaDatos::OnUpdateBarras)
  ON_UPDATE_COMMAND_UI(ID_GRAFICA_ANADIR_SERIE, &CDlgTabGraficaDatos::OnUpdateAnadirSerie)
  ON_UPDATE_COMMAND_UI(ID_GRAFICA_ELIMINAR_SERIE, &CDlgTabGraficaDatos::OnUpdateSerieElegida)
  ON_UPDATE_COMMAND_UI(ID_GRAFICA_MODIFICAR_SERIE, &CDlgTabGraficaDatos::OnUpdateSerieElegida)
  ON_UPDATE_COMMAND_UI(ID_GRAFICA_VER_PUNTOS, &CDlgTabGraficaDatos::OnUpdateVerPuntos)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRAFICA_SERIES, &CDlgTabGraficaDatos::OnCambioFila)
  ON_NOTIFY(NM_DBLCLK, IDC_GRAFICA_SERIES, &CDlgTabGraficaDatos::OnDobleClic)
  ON_MESSAGE(WM_KICKIDLE, &CDlgTabGraficaDatos::OnKickIdle)
END_MESSAGE_MAP()

CDlgTabGraficaDatos::CDlgTabGraficaDatos(CDatosGraficos& motor)
    : CMFCPropertyPage(IDD_TAB_GRAFICA_DATOS), m_motor(motor) {}

// Keeps the addresses of the chart's own vectors for OnOK, so both must outlive the page's use.
// Call it before the page is created: the rows point into m_series, and clearing it under a filled
// list would leave them dangling.
void CDlgTabGraficaDatos::Asigna(std::vector<std::unique_ptr<CGraficaSerie>>& series, std::vector<CString>& categorias) {
  m_seriesGrafica = &series;
  m_categoriasGrafica = &categorias;
  m_series.clear();
  std::vector<const CObject*> origen;
  for (const auto& serie : series) origen.push_back(serie.get());
  CopiarSeries(origen, m_series);
  m_categorias = categorias;
}

BOOL CDlgTabGraficaDatos::OnInitDialog() {
  // The base call runs the exchange that attaches m_lista, which the rest of this method uses.
  CMFCPropertyPage::OnInitDialog();
  m_imagenesBarra.Create(kLadoBoton, kLadoBoton, ILC_COLOR32 | ILC_MASK, 9, 0);
  const auto png = kv::FindEmbedded(CadModule().Name(), "res/images/30.png");
  m_imagenesBarra.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
  m_barra.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
  m_barra.LoadToolBar({kLadoBoton, kLadoBoton, kBotones}, &m_imagenesBarra);
  // The bar takes the placeholder's place and width; the list starts under it.
  CRect marco, lista, barra;
  GetDlgItem(IDC_GRAFICA_MARCO_BARRA)->GetWindowRect(&marco);
  ScreenToClient(&marco);
  GetDlgItem(IDC_GRAFICA_MARCO_BARRA)->ShowWindow(SW_HIDE);
  m_barra.GetWindowRect(&barra);
  m_barra.MoveWindow(marco.left, marco.top, marco.Width(), barra.Height());
  m_lista.GetWindowRect(&lista);
  ScreenToClient(&lista);
  // The top moves but the bottom edge stays: with the frame at 10, a bar 40 high and a list bottom
  // of 200, the list starts at 50 and is 150 high.
  m_lista.MoveWindow(lista.left, marco.top + barra.Height(), lista.Width(), lista.bottom - marco.top - barra.Height());

  m_lista.m_motor = &m_motor;
  m_lista.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
  CargaMarcadoresGrafica(m_marcadores);
  m_lista.SetImageList(&m_marcadores, LVSIL_SMALL);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  // Room is kept for a vertical scroll bar. A client width of 400 with a bar of 17 leaves 383,
  // giving columns of 95, 248 and 38.
  const int ancho = cliente.Width() - ::GetSystemMetrics(SM_CXVSCROLL);
  m_lista.InsertColumn(0, "Nombre", LVCFMT_LEFT, int(ancho * kAnchoNombre));
  m_lista.InsertColumn(1, "Título", LVCFMT_LEFT, int(ancho * kAnchoTitulo));
  m_lista.InsertColumn(2, "Color", LVCFMT_LEFT, int(ancho * kAnchoColor));
  // A series without a name gets no row but stays in m_series and returns to the chart, so row
  // numbers and vector positions can differ.
  for (const auto& serie : m_series)
    if (!serie->nombre.IsEmpty()) AnadeFila(serie.get());
  if (m_lista.GetItemCount() > 0) m_lista.SetItemState(0, kSeleccionada, kSeleccionada);
  return TRUE;
}

int CDlgTabGraficaDatos::AnadeFila(CGraficaSerie* serie) {
  const int fila = m_lista.InsertItem(m_lista.GetItemCount(), serie->nombre);
  // The pointer stays valid when m_series grows, because the vector moves the owning pointers and
  // not the series. It is set before MuestraSerie, which receives only the row number.
  m_lista.SetItemData(fila, DWORD_PTR(serie));
  m_lista.MuestraSerie(fila);
  return fila;
}

void CDlgTabGraficaDatos::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRAFICA_SERIES, m_lista);
  // Bars need category values. The pair can still arise when bars are chosen first and the value
  // type is then switched on an empty list, so it is tested again on saving.
  if (dx->m_bSaveAndValidate && m_tipoGrafica == kGraficaBarras && m_tiposValores == kValoresXY) {
    AfxMessageBox(IDS_TIPO_GRAFICA_NO_APTO, MB_OK);
    dx->Fail();
  }
  DDX_INTL_Text(dx, IDC_GRAFICA_TAMANO_PUNTOS, m_tamanoPuntos, kDecimalesTamano, kFormato);
}

void CDlgTabGraficaDatos::OnOK() {
  // Moving the owners keeps the series at their addresses, so the rows' pointers still hold while
  // the chart owns them. The chart's former series are destroyed here.
  if (m_seriesGrafica) *m_seriesGrafica = std::move(m_series);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  m_series.clear();
  if (m_categoriasGrafica) *m_categoriasGrafica = m_categorias;
  CMFCPropertyPage::OnOK();
}

// Gives -1 when no row is selected.
int CDlgTabGraficaDatos::FilaElegida() const { return m_lista.GetNextItem(-1, LVNI_SELECTED); }

void CDlgTabGraficaDatos::OnAnadirSerie() {
  // A category series is built with the current number of categories: three on the X axis give the
  // arguments 3 and false, while another axis gives true.
  auto serie = m_tiposValores == kValoresXY
                   ? std::make_unique<CGraficaSerie>()
                   : std::make_unique<CGraficaSerie>(int(m_categorias.size()), m_ejeCategorias != kEjeX);
  // On cancel the new series is destroyed here, before any row or vector refers to it.
  if (!serie->Editar(m_categorias, m_tiposValores, m_ejeCategorias, this)) return;
  const int fila = AnadeFila(serie.get());
  m_series.push_back(std::move(serie));
  m_lista.SetItemState(fila, kSeleccionada, kSeleccionada);
}

void CDlgTabGraficaDatos::OnEliminarSerie() {
  const int fila = FilaElegida();
  CGraficaSerie* serie = m_lista.SerieDeFila(fila);
  if (!serie || !serie->ConfirmarBorrado()) return;
  // The row goes first because it points to the series that the next statement destroys. The
  // series is then found by address, as the row number need not be its position in m_series.
  BorraFilaYSelecciona(m_lista, fila);
  std::erase_if(m_series, [&](const auto& s) { return s.get() == serie; });
}

void CDlgTabGraficaDatos::OnModificarSerie() {
  const int fila = FilaElegida();
  // A double click arrives here without passing the tool bar's enabling, so a missing selection
  // has to be handled.
  if (CGraficaSerie* serie = m_lista.SerieDeFila(fila);
      serie && serie->Editar(m_categorias, m_tiposValores, m_ejeCategorias, this))
    m_lista.MuestraSerie(fila);
}

void CDlgTabGraficaDatos::OnCategorias() {
  // The third argument tells the dialog whether any series is listed; the axis is taken over only
  // on OK.
  CGraficaDlgEditCategorias dialogo(m_categorias, m_ejeCategorias, m_lista.GetItemCount() > 0 ? 1 : 0, this);
  if (dialogo.DoModal() == IDOK) m_ejeCategorias = dialogo.m_ejeCategorias;
}

// Serves both value type buttons. The type is fixed once a row exists, since each series is
// created for one of the two types.
void CDlgTabGraficaDatos::OnUpdateTipoValores(CCmdUI* estado) {
  const int tipo = estado->m_nID == ID_GRAFICA_VALORES_XY ? kValoresXY : kValoresCategorias;
  estado->SetRadio(m_tiposValores == tipo);
  estado->Enable(m_lista.GetItemCount() == 0);
}

void CDlgTabGraficaDatos::OnUpdateCategorias(CCmdUI* estado) { estado->Enable(m_tiposValores == kValoresCategorias); }

void CDlgTabGraficaDatos::OnUpdateLineas(CCmdUI* estado) { estado->SetRadio(m_tipoGrafica == kGraficaLineas); }

void CDlgTabGraficaDatos::OnUpdateBarras(CCmdUI* estado) {
  estado->SetRadio(m_tipoGrafica == kGraficaBarras);
  estado->Enable(m_tiposValores == kValoresCategorias);
}

void CDlgTabGraficaDatos::OnUpdateAnadirSerie(CCmdUI* estado) {
  // A category series takes its size from the categories, so at least one must exist; XY series
  // can always be added.
  estado->Enable(m_tiposValores != kValoresCategorias || !m_categorias.empty());
}

void CDlgTabGraficaDatos::OnUpdateSerieElegida(CCmdUI* estado) {
  estado->Enable(m_lista.GetItemCount() > 0 && FilaElegida() >= 0);
}

// Points apply to line charts only; with bars the button is disabled but the flag keeps its value.
void CDlgTabGraficaDatos::OnUpdateVerPuntos(CCmdUI* estado) {
  estado->SetCheck(m_dibujarPuntos ? 1 : 0);
  estado->Enable(m_tipoGrafica == kGraficaLineas);
}

void CDlgTabGraficaDatos::OnCambioFila(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* cambio = reinterpret_cast<const NMLISTVIEW*>(header);
  // The check box lives in the state image bits, 0x1000 for clear and 0x2000 for ticked. Ticking
  // gives an XOR of 0x3000 and goes on; a change of selection or focus leaves those bits at zero
  // and is ignored.
  if (((cambio->uNewState ^ cambio->uOldState) & LVIS_STATEIMAGEMASK) == 0) return;
  // The tick goes straight into the working series, so the chart sees it only after OnOK.
  if (CGraficaSerie* serie = m_lista.SerieDeFila(cambio->iItem)) {
    if (m_lista.GetCheck(cambio->iItem)) serie->opciones |= kSerieVisible;
    else serie->opciones &= ~kSerieVisible;
  }
}

void CDlgTabGraficaDatos::OnDobleClic(NMHDR* /*header*/, LRESULT* result) {
  *result = 0;
  OnModificarSerie();
}

LRESULT CDlgTabGraficaDatos::OnKickIdle(WPARAM, LPARAM) {
  // Idle messages from the sheet drive the update handlers above. A hidden page or a bar not yet
  // created is skipped.
  if (IsWindowVisible() && ::IsWindow(m_barra.m_hWnd)) m_barra.OnUpdateCmdUI(this, FALSE);
  return 0;
}
