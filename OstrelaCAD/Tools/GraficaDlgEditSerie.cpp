/*
 * Edits one chart series in a dialog and supplies the list helpers that the category dialog
 * shares. CGraficaSerie::Editar copies the series' fields into the dialog, runs it and copies them
 * back after OK; the points go by reference instead and are replaced in OnOK. LlenaValores turns
 * the points into cell texts, the user edits those texts, and OnOK ends an open edit, validates
 * the fields and has the texts turned into new points. The marker style travels as item data of
 * its combo box, both for drawing and for reading the choice.
 */
#include "OstrelaCAD/Tools/GraficaDlgEditSerie.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/res/DialogsGrafica.h"
#include "OstrelaCAD/res/Strings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/SystemMetrics.h"

using namespace cad;

namespace {

constexpr int kDecimales = 3;
constexpr LONG kFormato = 2;
constexpr UINT kSeleccionada = LVIS_SELECTED | LVIS_FOCUSED;

CString Numero(double valor) { return nuConvertFltToIntlStr(valor, kDecimales, kFormato); }

CString Texto(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

}  // namespace

namespace cad {

void CargaMarcadoresGrafica(CImageList& imagenes) {
  imagenes.Create(16, 16, ILC_COLOR32 | ILC_MASK, kEstilosPunto, 0);
  const auto png = kv::FindEmbedded(CadModule().Name(), "res/images/128.png");
  imagenes.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
}

int AnadeFilaSeleccionada(CListCtrl& lista, const CString& texto) {
  // The index InsertItem returns is used rather than the count, as a sorted list may place the row
  // elsewhere; callers use it to fill the second column.
  const int fila = lista.InsertItem(lista.GetItemCount(), texto);
  lista.SetItemState(fila, kSeleccionada, kSeleccionada);
  return fila;
}

void EditaCeldaBajoRaton(CListCtrlEx& lista) {
  int fila = -1, columna = -1;
  if (lista.CellUnderMouse(fila, columna)) lista.EditSubLabel(fila, columna);
}

LRESULT AceptaTextoEditado(const NMHDR* header) {
  // The list sends a null text when the edit was cancelled; returning TRUE makes it store the new
  // text in the row.
  return reinterpret_cast<const NMLVDISPINFO*>(header)->item.pszText ? TRUE : FALSE;
}

bool TeclaDeEdicion(CListCtrlEx& lista, const MSG* mensaje) {
  // With no cell open the key is left alone, so Enter and Esc still reach OK and Cancel.
  if (mensaje->message != WM_KEYDOWN || !lista.IsEditing()) return false;
  if (mensaje->wParam == VK_RETURN || mensaje->wParam == VK_TAB) return lista.CancelInPlaceEdit(TRUE), true;
  if (mensaje->wParam == VK_ESCAPE) return lista.CancelInPlaceEdit(FALSE), true;
  return false;
}

void BorraFilaYSelecciona(CListCtrl& lista, int fila) {
  lista.DeleteItem(fila);
  const int quedan = lista.GetItemCount();
  if (quedan == 0) return;
  // With five rows, deleting row 1 selects the new row 1, while deleting row 4 leaves four and
  // selects row 3. Selecting a row each time lets the delete button be pressed repeatedly.
  const int nueva = fila < quedan ? fila : quedan - 1;
  lista.SetItemState(nueva, kSeleccionada, kSeleccionada);
  lista.SetFocus();
}

}  // namespace cad

BEGIN_MESSAGE_MAP(CGraficaDlgEditSerie, CDialog)
  ON_WM_DRAWITEM()
  ON_BN_CLICKED(IDC_SERIE_ANADIR, &CGraficaDlgEditSerie::OnAnadir)
  ON_BN_CLICKED(IDC_SERIE_BORRAR, &CGraficaDlgEditSerie::OnBorrar)
  ON_NOTIFY(NM_DBLCLK, IDC_SERIE_VALORES, &CGraficaDlgEditSerie::OnDobleClic)
  ON_NOTIFY(LVN_ENDLABELEDIT, IDC_SERIE_VALORES, &CGraficaDlgEditSerie::OnFinEdicion)
END_MESSAGE_MAP()

CGraficaDlgEditSerie::CGraficaDlgEditSerie(CDatosGraficos* motor, PuntosSerie& puntos,
                                           const std::vector<CString>& categorias, int tiposValores,
                                           int ejeCategorias, CWnd* padre)
    : CDialog(IDD_GRAFICA_SERIE, padre), m_motor(motor), m_puntos(puntos), m_categorias(categorias),
      m_tiposValores(tiposValores), m_ejeCategorias(ejeCategorias) {}

bool CGraficaSerie::Editar(const std::vector<CString>& categorias, int tiposValores, int ejeCategorias,
                           CWnd* padre) {
  // The dialog keeps references to puntos and categorias, so both must outlive it; the remaining
  // fields are copies, and a cancelled dialog leaves the series untouched.
  CGraficaDlgEditSerie dialogo(g_motor, puntos, categorias, tiposValores, ejeCategorias, padre);
  dialogo.m_nombre = nombre;
  dialogo.m_titulo = titulo;
  dialogo.m_propiedades = propiedades;
  dialogo.m_spline = (opciones & kSerieSuavizada) ? 1 : 0;
  dialogo.m_rellenar = (opciones & kSerieRellena) ? 1 : 0;
  dialogo.m_estiloPunto = estiloPunto;
  if (dialogo.DoModal() != IDOK) return false;
  nombre = dialogo.m_nombre;
  titulo = dialogo.m_titulo;
  propiedades = dialogo.m_propiedades;
  estiloPunto = short(dialogo.m_estiloPunto);
  // Just the two bits shown as check boxes are rebuilt; the other option bits keep their values.
  opciones = (opciones & ~(kSerieSuavizada | kSerieRellena)) | (dialogo.m_spline ? kSerieSuavizada : 0) |
             (dialogo.m_rellenar ? kSerieRellena : 0);
  // The range depends on the points, which OnOK has replaced by now.
  CalcularRango(tiposValores, ejeCategorias);
  return true;
}

BOOL CGraficaDlgEditSerie::OnInitDialog() {
  // The colour buttons are bound to the engine before the base call, whose data exchange hands
  // them their colours. Without an engine they stay unbound.
  if (m_motor) {
    m_colorLinea.Vincula(*m_motor);
    m_colorRelleno.Vincula(*m_motor);
  }
  CDialog::OnInitDialog();
  CargaMarcadoresGrafica(m_marcadores);
  for (int i = 0; i < kEstilosPunto; ++i) {
    const int entrada = m_punto.AddString("");
    // The style number is stored with the entry because OnDrawItem picks the picture by it and
    // OnOK reads it back, whatever the entry's position.
    m_punto.SetItemData(entrada, DWORD_PTR(i));
    if (i == m_estiloPunto) m_punto.SetCurSel(entrada);
  }
  LlenaValores();
  if (m_tiposValores != kValoresXY) {
    // One row per category, always.
    GetDlgItem(IDC_SERIE_ANADIR)->EnableWindow(FALSE);
    GetDlgItem(IDC_SERIE_BORRAR)->EnableWindow(FALSE);
  }
  return TRUE;
}

void CGraficaDlgEditSerie::LlenaValores() {
  m_valores.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  CRect cliente;
  m_valores.GetClientRect(&cliente);
  const int mitad = cliente.Width() / 2;
  const bool categoriasEnY = m_ejeCategorias != kEjeX;
  // The category column is -1 for X-Y pairs, 0 when the X axis carries the categories and 1 when
  // the Y axis does; the other column then holds the value.
  const int columnaCategoria = m_tiposValores == kValoresXY ? -1 : categoriasEnY ? 1 : 0;
  m_valores.InsertColumn(0, Texto(columnaCategoria == 0 ? IDS_COLUMNA_CATEGORIA : IDS_COLUMNA_X), LVCFMT_LEFT, mitad);
  m_valores.InsertColumn(1, Texto(columnaCategoria == 1 ? IDS_COLUMNA_CATEGORIA : IDS_COLUMNA_Y), LVCFMT_LEFT, mitad);
  if (columnaCategoria < 0) {
    for (const auto& punto : m_puntos) {
      const int fila = AnadeFilaSeleccionada(m_valores, Numero(punto->x));
      m_valores.SetItemText(fila, 1, Numero(punto->y));
    }
    return;
  }
  // Category names are edited in their own dialog, so here their column cannot be opened.
  m_valores.SetReadOnlyColumn(columnaCategoria);
  for (std::size_t i = 0; i < m_categorias.size(); ++i) {
    // A series with fewer points than categories shows 0 for the missing values.
    const CGraficaSeriePunto* punto = i < m_puntos.size() ? m_puntos[i].get() : nullptr;
    // The value is the coordinate the categories do not use: with categories on Y it is the
    // point's x.
    const CString valor = Numero(punto ? (categoriasEnY ? punto->x : punto->y) : 0);
    const int fila = AnadeFilaSeleccionada(m_valores, columnaCategoria == 0 ? m_categorias[i] : valor);
    m_valores.SetItemText(fila, 1, columnaCategoria == 0 ? valor : m_categorias[i]);
  }
}

void CGraficaDlgEditSerie::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_SERIE_VALORES, m_valores);
  DDX_Control(dx, IDC_SERIE_PUNTO, m_punto);
  DDX_Text(dx, IDC_SERIE_NOMBRE, m_nombre);
  // Checked on saving only, so a new series with an empty name can still open. Fail ends the
  // exchange and UpdateData returns false, which stops OnOK before the points are touched.
  if (dx->m_bSaveAndValidate && m_nombre.IsEmpty()) {
    AfxMessageBox(IDS_NOMBRE_SERIE_VACIO, MB_OK | MB_ICONSTOP);
    dx->PrepareEditCtrl(IDC_SERIE_NOMBRE);
    dx->Fail();
  }
  DDX_Text(dx, IDC_SERIE_TITULO, m_titulo);
  // Each button and its field in m_propiedades are exchanged in both directions: field to button
  // on loading, button to field on saving.
  IntercambiaValorBoton(dx, IDC_SERIE_COLOR_LINEA, m_colorLinea, m_propiedades.colorLinea);
  IntercambiaValorBoton(dx, IDC_SERIE_ESTILO_LINEA, m_estiloLinea, m_propiedades.estiloLinea);
  IntercambiaValorBoton(dx, IDC_SERIE_COLOR_RELLENO, m_colorRelleno, m_propiedades.colorRelleno);
  IntercambiaValorBoton(dx, IDC_SERIE_ESTILO_RELLENO, m_estiloRelleno, m_propiedades.estiloRelleno);
  DDX_Check(dx, IDC_SERIE_SPLINE, m_spline);
  DDX_Check(dx, IDC_SERIE_RELLENAR, m_rellenar);
}

std::vector<std::array<CString, 2>> CGraficaDlgEditSerie::Filas() const {
  std::vector<std::array<CString, 2>> filas;
  for (int i = 0; i < m_valores.GetItemCount(); ++i) filas.push_back({m_valores.GetItemText(i, 0), m_valores.GetItemText(i, 1)});
  return filas;
}

void CGraficaDlgEditSerie::OnOK() {
  // An open cell has to be closed first, or Filas would read the row's old text.
  if (m_valores.IsEditing()) m_valores.CancelInPlaceEdit(TRUE);
  if (!UpdateData(TRUE)) return;
  // A temporary series does the conversion from text; only its points are taken, moved into the
  // caller's list.
  CGraficaSerie rango;
  rango.PuntosDesdeFilas(Filas(), m_tiposValores, m_ejeCategorias);
  m_puntos = std::move(rango.puntos);
  // With no entry selected, as when the style given matched none, the style stays as it was.
  if (const int entrada = m_punto.GetCurSel(); entrada >= 0) m_estiloPunto = int(m_punto.GetItemData(entrada));
  EndDialog(IDOK);
}

BOOL CGraficaDlgEditSerie::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == CListCtrlEx::kEditorId && m_valores.OnEditorCommand(wParam, lParam)) return TRUE;
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CGraficaDlgEditSerie::PreTranslateMessage(MSG* mensaje) {
  return TeclaDeEdicion(m_valores, mensaje) || CDialog::PreTranslateMessage(mensaje);
}

// The marker entries show their pictures; the colour and style buttons draw themselves.
void CGraficaDlgEditSerie::OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo) {
  if (!dibujo) return;
  if (id != IDC_SERIE_PUNTO) {
    // Owner-drawn controls other than the marker box draw themselves if they are buttons; other
    // windows are skipped.
    if (auto* boton = dynamic_cast<CButton*>(CWnd::FromHandle(dibujo->hwndItem))) boton->DrawItem(dibujo);
    return;
  }
  CDC* dc = CDC::FromHandle(dibujo->hDC);
  const CRect rect(dibujo->rcItem);
  dc->FillSolidRect(&rect, ::GetSysColor((dibujo->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const int imagen = int(dibujo->itemData);
  // An index without a picture leaves just the background. The 16-pixel picture is centred in
  // height: an entry 20 high leaves 2 above it.
  if (imagen >= 0 && imagen < m_marcadores.GetImageCount())
    m_marcadores.Draw(dc, imagen, CPoint(rect.left + 4, rect.top + (rect.Height() - 16) / 2), ILD_TRANSPARENT);
}

void CGraficaDlgEditSerie::OnAnadir() {
  // Reached for X-Y values only, since OnInitDialog disables the button otherwise; the new point
  // starts at 0, 0.
  const int fila = AnadeFilaSeleccionada(m_valores, Numero(0));
  m_valores.SetItemText(fila, 1, Numero(0));
  m_valores.SetFocus();
}

void CGraficaDlgEditSerie::OnBorrar() {
  const int fila = m_valores.GetNextItem(-1, LVNI_SELECTED);
  if (fila >= 0) BorraFilaYSelecciona(m_valores, fila);
}

void CGraficaDlgEditSerie::OnDobleClic(NMHDR* /*header*/, LRESULT* result) {
  *result = 0;
  EditaCeldaBajoRaton(m_valores);
}

void CGraficaDlgEditSerie::OnFinEdicion(NMHDR* header, LRESULT* result) { *result = AceptaTextoEditado(header); }
