/*
 * Shows the drawing's symbols in a sortable list with pictures and takes the user's choice of
 * symbol, scale and layer. OnInitDialog fills the combos and hands over to CreaLista, which builds
 * columns and groups, has LlenarListaSimbolos add rows and pictures, and sorts. A change of
 * category refills only the rows, while a change of view goes through CreaLista again and restores
 * the selection by name. The sort and SeleccionaNombre both rely on the item data to tell rows
 * apart. Disponer places the controls once m_iniciado is set.
 */
#include "OstrelaCAD/Tools/SymbolInsertDialog.h"

#include <algorithm>
#include <cstdlib>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/DialogoLista.h"
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/Tools/VistasLista.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

namespace {

constexpr const char* kValorVistaLista = "ListCtrlStyleSymbolInsert";
constexpr int kDecimalesEscala = 4;
constexpr LONG kFormatoEscala = 2;
// The lower bound shuts out zero and negative scales.
constexpr double kEscalaMinima = 1e-100, kEscalaMaxima = 1e+300;
constexpr double kToleranciaTamano = 1e-6;
constexpr int kAnchoMinimo = 350, kAltoMinimo = 200;
constexpr int kMargen = 8, kAnchoMinimoCapa = 40;
// Width left free for a vertical scroll bar when the columns are sized.
constexpr int kAnchoBarraVertical = 16;
constexpr int kImagenesIniciales = 10;
constexpr const char* kSubtituloGrupo = "%d elemento%s";
constexpr COLORREF kColorAncho = RGB(255, 0, 0), kColorAlto = RGB(0, 0x7F, 0);
constexpr int kAltoFuenteSinFuente = 11, kSeparacionFilas = 10;
constexpr DWORD kEstiloLista = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_SHOWSELALWAYS | LVS_SINGLESEL;
constexpr DWORD kEstilosExtendidos =
    LVS_EX_AUTOSIZECOLUMNS | LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES;

struct ColumnaSimbolos {
  UINT titulo;
  int formato, porcentaje;
};
// In the order of CQ4SymbolListCtrl::Columna, since the array index becomes the column number that
// the sort and the cell colours test. The shares add up to 100.
constexpr ColumnaSimbolos kColumnas[] = {
    {IDS_NOMBRE, LVCFMT_LEFT, 40},        {IDS_COLUMNA_CATEGORIA, LVCFMT_LEFT, 20},
    {IDS_COLUMNA_ANCHO, LVCFMT_RIGHT, 10}, {IDS_COLUMNA_ALTO, LVCFMT_RIGHT, 10},
    {IDS_COLUMNA_DATOS_ADJUNTOS, LVCFMT_LEFT, 20},
};

// The window place of the last closing in this run.
CRect g_lugar;

// What the sort callback needs besides the two items. It lives on Ordena's stack, which is enough
// because SortItems returns only when the sort is done.
struct OrdenSimbolos {
  const CQ4SymbolListCtrl* lista;
  int columna;
};

// SortItems takes a plain function, so the list and the column travel through datos and the
// comparison goes back to the list's method.
int CompararSimbolos(LPARAM a, LPARAM b, LPARAM datos) {
  const auto& orden = *reinterpret_cast<const OrdenSimbolos*>(datos);
  return orden.lista->OnCompareItems(a, b, orden.columna);
}

}  // namespace

// ---- the list ------------------------------------------------------------------------------------

int CQ4SymbolListCtrl::OnCompareItems(LPARAM item1, LPARAM item2, int columna) const {
  // Both items must be in m_textos, which Ordena fills just before sorting; at() throws for a
  // missing one.
  switch (columna) {
    case kNombre:
    case kCategoria:
    case kDatosAdjuntos:
      return m_textos.at(item1).Compare(m_textos.at(item2));
    case kAncho:
    case kAlto: {
      // The cells hold the sizes as text, so they are turned back into numbers: compared as text,
      // 10 would go before 9.
      const double a = nuConvertIntlStrToFlt(m_textos.at(item1));
      const double b = nuConvertIntlStrToFlt(m_textos.at(item2));
      return a < b - kToleranciaTamano ? -1 : 1;
    }
    default: return 0;
  }
}

// Copies the column's texts, keyed by item data, and sorts from the copy. Row numbers would not do
// as keys because they change during the sort, while the item data stays with its row. Two rows
// with the same item data would share one text.
void CQ4SymbolListCtrl::Ordena(int columna) {
  m_textos.clear();
  for (int i = 0; i < GetItemCount(); ++i) m_textos[LPARAM(GetItemData(i))] = GetItemText(i, columna);
  const OrdenSimbolos orden{this, columna};
  SortItems(CompararSimbolos, reinterpret_cast<DWORD_PTR>(&orden));
}

COLORREF CQ4SymbolListCtrl::OnGetCellTextColor(int /*fila*/, int columna) const {
  switch (columna) {
    case kAncho: return kColorAncho;
    case kAlto: return kColorAlto;
    default: return CLR_DEFAULT;
  }
}

// Sets a colour only where it differs from the cell's present one. New rows start without these
// colours, so LlenarListaSimbolos calls this after each filling.
void CQ4SymbolListCtrl::ColoreaCeldas() {
  for (int fila = 0; fila < GetItemCount(); ++fila)
    for (int columna = 0; columna < GetColumnCount(); ++columna)
      if (const COLORREF color = OnGetCellTextColor(fila, columna); color != GetCellTextColor(fila, columna))
        SetCellTextColor(fila, columna, color);
}

// ---- the dialog ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSymbolInsertDialog, CDialog)
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_CONTEXTMENU()
  ON_COMMAND_RANGE(kComandoIconos, kComandoDetalle, &CSymbolInsertDialog::OnVista)
  ON_CBN_SELCHANGE(IDC_CATEGORIAS, &CSymbolInsertDialog::OnCategoria)
  ON_NOTIFY(LVN_COLUMNCLICK, IDC_LISTA_SIMBOLOS, &CSymbolInsertDialog::OnColumna)
END_MESSAGE_MAP()

CSymbolInsertDialog::CSymbolInsertDialog(CDatosGraficos& motor, CWnd* parent)
    : CDialog(IDD_LIBRERIA_SIMBOLOS, parent), m_motor(motor) {}

// The base class goes first and writes the scale into its field; the combos and the list are
// attached afterwards and filled by hand. The category combo must be ready before the list,
// because the selector read from it decides the rows.
BOOL CSymbolInsertDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // An empty rectangle means that no such dialog has been closed yet in this run.
  const bool restaurado = !g_lugar.IsRectEmpty();
  ColocaDialogo(*this, g_lugar, CSize(kAnchoMinimo, kAltoMinimo));
  m_comboCategorias.SubclassDlgItem(IDC_CATEGORIAS, this);
  m_comboCapas.SubclassDlgItem(IDC_CAPA_SIMBOLO, this);
  CreaListaImagenesEntidades(m_imagenesCombos);
  m_comboCategorias.SetImageList(&m_imagenesCombos);
  if (CargaImagenesCapas(m_imagenesCapas)) m_comboCapas.SetImageList(&m_imagenesCapas);
  m_motor.LlenaComboCapas(m_comboCapas);
  if (m_motor.m_capaActual) m_comboCapas.SelectString(-1, m_motor.m_capaActual->m_nombre);
  if (!LlenarComboCategorias(m_motor, m_comboCategorias, m_selector, &m_categorias))
    m_comboCategorias.EnableWindow(FALSE);
  // Read back from the combo, so that the filter agrees with the entry really selected, or is 0
  // when there is none.
  const int elegida = m_comboCategorias.GetCurSel();
  m_selector = elegida >= 0 ? WORD(m_comboCategorias.GetItemData(elegida)) : 0;
  m_lista.SubclassDlgItem(IDC_LISTA_SIMBOLOS, this);
  // The mask keeps just the view bits of the stored number.
  const DWORD vistaGuardada = DWORD(ReadSetting(kValorVistaLista, LVS_ICON)) & LVS_TYPEMASK;
  CreaLista(vistaGuardada);
  SeleccionaNombre(m_nombre);
  const struct {
    bool ocultar;
    int etiqueta, control;
  } kGrupos[] = {{m_ocultarCategorias, IDC_ETIQUETA_CATEGORIA, IDC_CATEGORIAS},
                 {m_ocultarEscala, IDC_ETIQUETA_ESCALA_SIMBOLO, IDC_ESCALA_SIMBOLO},
                 {m_ocultarCapa, IDC_ETIQUETA_CAPA_SIMBOLO, IDC_CAPA_SIMBOLO}};
  bool oculto = false;
  for (const auto& grupo : kGrupos)
    if (grupo.ocultar) {
      GetDlgItem(grupo.etiqueta)->ShowWindow(SW_HIDE);
      GetDlgItem(grupo.control)->ShowWindow(SW_HIDE);
      oculto = true;
    }
  // Until here OnSize ignores size messages, since the controls that Disponer moves were not all
  // attached.
  m_iniciado = true;
  if (restaurado || oculto) Disponer();
  return TRUE;
}

void CSymbolInsertDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_INTL_Text(dx, IDC_ESCALA_SIMBOLO, m_escala, kDecimalesEscala, kFormatoEscala);
  DDV_MinMaxDouble(dx, m_escala, kEscalaMinima, kEscalaMaxima);
}

// The list in a view, with its columns, groups and rows; built again when the view changes.
void CSymbolInsertDialog::CreaLista(DWORD vista) {
  // A view other than the control's own needs a new list control, so everything below has to be
  // set up again on it.
  if ((m_lista.GetStyle() & LVS_TYPEMASK) != vista)
    RehaceListaEnVista(m_lista, *this, IDC_LISTA_SIMBOLOS, kEstiloLista, vista);
  m_vista = vista;
  m_lista.SetExtendedStyle(kEstilosExtendidos);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  const int ancho = cliente.Width() - kAnchoBarraVertical;
  for (int c = 0; c < int(std::size(kColumnas)); ++c) {
    CString titulo;
    titulo.LoadString(kColumnas[c].titulo);
    // With 400 of usable width the name column gets 160 and each size column 40.
    m_lista.InsertColumn(c, titulo, kColumnas[c].formato, ancho * kColumnas[c].porcentaje / 100);
  }
  for (std::size_t c = 0; c < m_motor.m_categorias.size(); ++c) {
    const int cuenta = m_motor.ContarSimbolosCategoria(WORD(c));
    CString subtitulo;
    // Gives "1 elemento", but "0 elementos" and "3 elementos".
    subtitulo.Format(kSubtituloGrupo, cuenta, cuenta == 1 ? "" : "s");
    // The group id is the index in the drawing's category list, the same number a symbol keeps in
    // m_categoria.
    m_lista.InsertGroup(-1, int(c), m_motor.m_categorias[c], subtitulo);
  }
  m_lista.EnableGroupView(TRUE);
  LlenarListaSimbolos(m_selector);
  m_lista.Ordena(CQ4SymbolListCtrl::kNombre);
  // Icons apart by the picture and twice the font's height each way, rows by 10 more.
  LOGFONT fuente{};
  const CFont* letra = m_lista.GetFont();
  // lfHeight is negative when it gives the character height, hence the absolute value. A height of
  // 12 spaces the icons 96 + 24 = 120 across and 130 down.
  const int alto = letra && letra->GetLogFont(&fuente) && fuente.lfHeight ? std::abs(int(fuente.lfHeight)) : kAltoFuenteSinFuente;
  m_lista.SetIconSpacing(kLadoGrande + 2 * alto, kLadoGrande + 2 * alto + kSeparacionFilas);
}

// Chooses the symbols first, then empties the rows and both image lists and builds them anew, so
// that image indexes belong to the current filling. Selector 3 shows category 2 alone; selector 0
// shows the categories in m_categorias, or every symbol when that is empty. Rows are added in the
// drawing's order, and the callers here sort them afterwards.
void CSymbolInsertDialog::LlenarListaSimbolos(WORD selector) {
  CWaitCursor espera;
  std::vector<CSimbolo*> mostrados;
  for (const auto& simbolo : m_motor.m_simbolos) {
    const WORD c = simbolo->m_categoria;
    const bool entra = selector > 0   ? c == selector - 1
                       : m_categorias.empty() ? true
                                              : std::find(m_categorias.begin(), m_categorias.end(), c) != m_categorias.end();
    if (entra) mostrados.push_back(simbolo.get());
  }
  m_lista.DeleteAllItems();
  const int iniciales = std::min(int(mostrados.size()), kImagenesIniciales);
  m_imagenesGrandes.DeleteImageList();
  m_imagenesPequenas.DeleteImageList();
  m_imagenesGrandes.Create(kLadoGrande, kLadoGrande, ILC_COLOR32 | ILC_MASK, iniciales, 0);
  m_imagenesPequenas.Create(kLadoPequeno, kLadoPequeno, ILC_COLOR32 | ILC_MASK, iniciales, 0);
  CDC referencia;
  referencia.CreateCompatibleDC(nullptr);
  for (CSimbolo* simbolo : mostrados) {
    // Each symbol adds one picture to both lists in the same order, so the index from the large
    // list also serves for the small one.
    const int imagen =
        AnadirImagenSimbolo(*simbolo, CSize(kLadoGrande, kLadoGrande), &referencia, m_imagenesGrandes, true);
    AnadirImagenSimbolo(*simbolo, CSize(kLadoPequeno, kLadoPequeno), &referencia, m_imagenesPequenas, false);
    simbolo->AnadirALista(m_lista, m_lista.GetItemCount(), imagen);
  }
  m_lista.ColoreaCeldas();
  m_lista.SetImageList(&m_imagenesGrandes, LVSIL_NORMAL);
  m_lista.SetImageList(&m_imagenesPequenas, LVSIL_SMALL);
}

// Selects the named symbol's row and scrolls it into view. A name that is unknown or filtered out
// leaves fila at 0, so the first row is taken; an empty list is left alone.
void CSymbolInsertDialog::SeleccionaNombre(const CString& nombre) {
  const CSimbolo* simbolo = m_motor.BuscarSimbolo(nombre);
  int fila = 0;
  for (int i = 0; simbolo && i < m_lista.GetItemCount(); ++i)
    if (m_lista.GetItemData(i) == reinterpret_cast<DWORD_PTR>(simbolo)) fila = i;
  if (m_lista.GetItemCount() == 0) return;
  m_lista.SetItemState(fila, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_lista.EnsureVisible(fila, FALSE);
}

// The entry's item data is used directly as the selector. Refilling loses the previous order, so
// the list goes back to sorting by name.
void CSymbolInsertDialog::OnCategoria() {
  const int elegida = m_comboCategorias.GetCurSel();
  m_selector = elegida >= 0 ? WORD(m_comboCategorias.GetItemData(elegida)) : 0;
  LlenarListaSimbolos(m_selector);
  m_lista.Ordena(CQ4SymbolListCtrl::kNombre);
}

void CSymbolInsertDialog::OnColumna(NMHDR* cabecera, LRESULT* resultado) {
  m_lista.Ordena(reinterpret_cast<NMLISTVIEW*>(cabecera)->iSubItem);
  *resultado = 0;
}

void CSymbolInsertDialog::OnContextMenu(CWnd* ventana, CPoint punto) {
  if (ventana != &m_lista) return;
  if (const UINT comando = MenuVistasLista(*this, punto, m_vista)) OnVista(comando);
}

// The chosen symbol is carried over by name because CreaLista deletes all rows, and the rebuilt
// list needs its place again, hence the final Disponer. An unknown command or the present view
// changes nothing.
void CSymbolInsertDialog::OnVista(UINT comando) {
  DWORD vista = 0;
  if (!VistaDeComando(comando, vista) || vista == m_vista) return;
  const int fila = m_lista.GetNextItem(-1, LVNI_SELECTED);
  const CString elegido = fila >= 0 ? m_lista.GetItemText(fila, CQ4SymbolListCtrl::kNombre) : CString();
  CreaLista(vista);
  SeleccionaNombre(elegido);
  Disponer();
}

// Nothing chosen keeps the dialog open; the scale is checked before anything changes.
void CSymbolInsertDialog::OnOK() {
  const int fila = m_lista.GetNextItem(-1, LVNI_SELECTED);
  if (fila < 0 || !UpdateData(TRUE)) return;
  m_nombre = m_lista.GetItemText(fila, CQ4SymbolListCtrl::kNombre);
  // The layer has no member of its own for the caller: the combo's text names it, and it becomes
  // the drawing's current layer at once.
  CString capa;
  m_comboCapas.GetWindowText(capa);
  m_motor.AsignaCapaActualPorNombre(capa);
  EndDialog(IDOK);
}

// Keeps the view in the settings and the place for this run, taken while the window still exists.
void CSymbolInsertDialog::OnDestroy() {
  WriteSetting(kValorVistaLista, int(m_vista));
  GetWindowRect(&g_lugar);
  CDialog::OnDestroy();
}

void CSymbolInsertDialog::OnSize(UINT, int, int) {
  if (m_iniciado) Disponer();
}

void CSymbolInsertDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
  info->ptMinTrackSize.x = kAnchoMinimo;
  info->ptMinTrackSize.y = kAltoMinimo;
}

// The category row on top, the buttons' row at the bottom, the list between; hidden groups take
// no room.
void CSymbolInsertDialog::Disponer() {
  CRect cliente;
  GetClientRect(&cliente);
  // The controls' present sizes. The layout changes positions and the two stretching combos'
  // widths, but no heights outside the list, so it can be repeated at will.
  auto tamano = [this](int id) {
    CRect r;
    GetDlgItem(id)->GetWindowRect(&r);
    return r.Size();
  };
  int arriba = kMargen;
  if (!m_ocultarCategorias) {
    const CSize etiqueta = tamano(IDC_ETIQUETA_CATEGORIA), combo = tamano(IDC_CATEGORIAS);
    GetDlgItem(IDC_ETIQUETA_CATEGORIA)->MoveWindow(kMargen, arriba + (combo.cy - etiqueta.cy) / 2, etiqueta.cx, etiqueta.cy);
    const int x = 2 * kMargen + etiqueta.cx;
    // The combo takes the rest of the row, but at least 40 even in a narrow window.
    m_comboCategorias.MoveWindow(x, arriba, std::max(cliente.right - kMargen - x, kAnchoMinimoCapa), combo.cy);
    arriba += combo.cy + kMargen;
  }
  const CSize boton = tamano(IDCANCEL);
  const int y = cliente.bottom - kMargen - boton.cy;
  // The buttons are placed from the right. In a client area 350 wide with buttons 75 wide, Cancel
  // starts at 350 - 8 - 75 = 267 and OK at 267 - 8 - 75 = 184.
  int derecha = cliente.right - kMargen - boton.cx;
  GetDlgItem(IDCANCEL)->MoveWindow(derecha, y, boton.cx, boton.cy);
  derecha -= kMargen + boton.cx;
  GetDlgItem(IDOK)->MoveWindow(derecha, y, boton.cx, boton.cy);
  int x = kMargen;
  // Places controls one after another from the left, centred on the buttons' height, and moves x
  // past each. A negative width keeps the control's own.
  auto coloca = [&](int id, int ancho) {
    const CSize t = tamano(id);
    const int w = ancho < 0 ? t.cx : ancho;
    GetDlgItem(id)->MoveWindow(x, y + (boton.cy - t.cy) / 2, w, t.cy);
    x += w + kMargen;
  };
  if (!m_ocultarEscala) {
    coloca(IDC_ETIQUETA_ESCALA_SIMBOLO, -1);
    coloca(IDC_ESCALA_SIMBOLO, -1);
  }
  if (!m_ocultarCapa) {
    coloca(IDC_ETIQUETA_CAPA_SIMBOLO, -1);
    // By now derecha is the left edge of the OK button, so the layer combo fills the gap up to it.
    coloca(IDC_CAPA_SIMBOLO, std::max(derecha - kMargen - x, kAnchoMinimoCapa));
  }
  // Without the category row arriba is still the top margin, and the list starts there.
  if (IsWindow(m_lista.m_hWnd)) m_lista.MoveWindow(kMargen, arriba, cliente.Width() - 2 * kMargen, y - kMargen - arriba);
}
