/*
 * Fills a list with one row per colour of m_colores, draws the rows itself and writes new print
 * widths and print colours into m_tabla. Each row carries its colour index as item data, which
 * sorting, drawing and editing read back, so rows may change places. A double click or the context
 * menu leads to AsignarEspesorYColor, which runs the small width dialog on a copy of the table and
 * touches m_tabla only after OK. m_tabla and m_colores have to be set before the dialog opens.
 */
#include "OstrelaCAD/Tools/PlumillasDialog.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaCAD/Tools/StyleButton.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Menus.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/SysColors.h"

using namespace cad;

namespace {

constexpr int kAnchoBarraDesplazamiento = 16;  // the system width of a vertical scroll bar
// Shares of the list's width once the scroll bar is set aside: a client width of 416 leaves 400,
// split into 48, 80 and 272 pixels.
constexpr double kProporcionColumnas[3] = {0.12, 0.2, 0.68};
constexpr UINT kTextosColumnas[3] = {IDS_PLUMILLA, IDS_ESPESOR_MM, IDS_COLOR_IMPRESION};
constexpr double kLongitudTrazoMaxima = 1000;
constexpr LONG kFormatoNumeroUsuario = 2;
constexpr const char* kVarios = "Varios";
constexpr double kMmPorPulgada = 25.4;

CString TextoEspesor(double mm) { return nuConvertFltToIntlStr(mm, 3, 2); }

struct Orden {
  const CColorTable* tabla;
  int columna;
  bool descendente;
};

// The list passes the rows' item data, so a and b are colour indices, not row positions. Equal
// widths or print colours give 0 in both directions.
int CompararFilas(LPARAM a, LPARAM b, LPARAM datos) {
  const Orden& orden = *reinterpret_cast<const Orden*>(datos);
  const short ia = short(a), ib = short(b);
  double va = ia, vb = ib;
  if (orden.columna == 1) {
    va = orden.tabla->GetPenWidth(ia);
    vb = orden.tabla->GetPenWidth(ib);
  } else if (orden.columna == 2) {
    va = orden.tabla->GetPenNumber(ia);
    vb = orden.tabla->GetPenNumber(ib);
  }
  const int resultado = va < vb ? -1 : va > vb ? 1 : 0;
  return orden.descendente ? -resultado : resultado;
}

}  // namespace

// ---- the width and colour of the selected pens -----------------------------------------------

BEGIN_MESSAGE_MAP(CPlumillaWidthDialog, CDialog)
  ON_WM_VSCROLL()
  ON_EN_CHANGE(IDC_ESPESOR, &CPlumillaWidthDialog::OnCambioEspesor)
END_MESSAGE_MAP()

// A flat colour button without by layer or by block, whose dialog may define colours.
CPlumillaWidthDialog::CPlumillaWidthDialog(CColorTable& tabla, CWnd* parent) : CDialog(IDD_PLUMILLA_ESPESOR, parent) {
  m_botonColor.m_pColorTable = &tabla;
  m_botonColor.m_bRelieve = 0;
  m_botonColor.m_bPermitirHeredados = 0;
  m_botonColor.m_nOpcionDialogo = 1;
}

BOOL CPlumillaWidthDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN_ESPESOR))) {
    // The spin counts steps of 0.05 mm, from 0 to 200. A width of 0.25 sets it to 5, and 0.27 is
    // cut down to 5 as well; the -1 of differing pens gives 0.
    spin->SetRange32(0, int(kMaximo / kPaso));
    spin->SetPos32(m_espesor > 0 ? int(m_espesor / kPaso) : 0);
  }
  return TRUE;
}

void CPlumillaWidthDialog::DoDataExchange(CDataExchange* dx) {
  short color = short(m_color);
  cad::IntercambiaValorBoton(dx, IDC_COLOR_IMPRESION, m_botonColor, color);
  m_color = color;
  CString texto;
  if (dx->m_bSaveAndValidate) {
    GetDlgItemText(IDC_ESPESOR, texto);
    // Returning here keeps the word away from the number exchange, and -1 away from the range
    // check, whose lowest value is 0.001.
    if (texto == kVarios) {
      m_espesor = -1;
      return;
    }
  } else if (m_espesor < DBL_EPSILON) {
    // Writing the box raises EN_CHANGE at once; the flag keeps OnCambioEspesor from reading the
    // word as a width.
    m_reaccionEdicion = 0;
    SetDlgItemText(IDC_ESPESOR, kVarios);
    m_reaccionEdicion = 1;
    return;
  }
  DDX_INTL_Text(dx, IDC_ESPESOR, m_espesor, 3, 2);
  DDV_MinMaxDouble(dx, m_espesor, kMinimo, kMaximo);
}

// The spin reports its new position as SB_THUMBPOSITION: position 5 writes 0.25 into the box. The
// flag stops that text from being sent back to the spin.
void CPlumillaWidthDialog::OnVScroll(UINT code, UINT position, CScrollBar*) {
  if (code != SB_THUMBPOSITION) return;
  m_reaccionEdicion = 0;
  SetDlgItemText(IDC_ESPESOR, TextoEspesor(int(position) * kPaso));
  m_reaccionEdicion = 1;
  if (auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_ESPESOR))) edit->SetSel(0, -1);
}

void CPlumillaWidthDialog::OnCambioEspesor() {
  if (!m_reaccionEdicion) return;
  CString texto;
  GetDlgItemText(IDC_ESPESOR, texto);
  const double valor = nuConvertIntlStrToFlt(texto);
  // Text that gives no usable width leaves the spin where it was. The bound lies one step above
  // the maximum, so 10.04 still gives position 200 and 10.1 is ignored.
  if (valor <= 0 || valor >= kMaximo + kPaso) return;
  if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN_ESPESOR))) spin->SetPos32(int(valor / kPaso));
}

// ---- the pens ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPlumillasDialog, CDialog)
  ON_NOTIFY(LVN_COLUMNCLICK, IDC_LISTA_PLUMILLAS, &CPlumillasDialog::OnColumnClick)
  ON_NOTIFY(NM_DBLCLK, IDC_LISTA_PLUMILLAS, &CPlumillasDialog::OnDblClk)
  ON_COMMAND(ID_ESPESOR_Y_COLOR, &CPlumillasDialog::AsignarEspesorYColor)
  ON_UPDATE_COMMAND_UI(ID_ESPESOR_Y_COLOR, &CPlumillasDialog::OnUpdateEspesorYColor)
  ON_WM_CONTEXTMENU()
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CPlumillasDialog::CPlumillasDialog(CWnd* parent) : CDialog(IDD_PLUMILLAS, parent) {}

void CPlumillasDialog::DoDataExchange(CDataExchange* dx) {
  // The list has to be attached here: the base OnInitDialog runs this exchange, and the code after
  // it already uses m_lista.
  DDX_Control(dx, IDC_LISTA_PLUMILLAS, m_lista);
  // The user's decimal separator, as the number library reads it back (its neutral form does not).
  DDX_INTL_Text(dx, IDC_LONGITUD_TRAZO, m_longitudTrazo, 2, kFormatoNumeroUsuario);
  DDV_MinMaxDouble(dx, m_longitudTrazo, 0, kLongitudTrazoMaxima);
  DDX_Check(dx, IDC_VISTA_IMPRESION, m_vistaImpresion);
}

BOOL CPlumillasDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_lista.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  const int ancho = cliente.Width() - kAnchoBarraDesplazamiento;
  for (int c = 0; c < 3; ++c) {
    CString titulo;
    titulo.LoadString(kTextosColumnas[c]);
    m_lista.InsertColumn(c, titulo, LVCFMT_CENTER, int(ancho * kProporcionColumnas[c]));
  }
  int fila = 0;
  for (const auto& entrada : m_colores) {
    CString texto;
    texto.Format("%d", int(entrada.first));
    m_lista.InsertItem(fila, texto);
    m_lista.SetItemData(fila, DWORD_PTR(entrada.first));
    ActualizaFila(fila++);
  }
  if (!m_opcionTrazo)
    for (int id : {IDC_LONGITUD_TRAZO, IDC_ETIQUETA_TRAZO})
      if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
  return TRUE;
}

// Rewrites only the columns whose bit is set in m_columnasRepintar, 2 for the width and 4 for the
// print colour.
void CPlumillasDialog::ActualizaFila(int fila) {
  if (!m_tabla) return;
  const short indice = short(m_lista.GetItemData(fila));
  if (m_columnasRepintar & 2) m_lista.SetItemText(fila, 1, TextoEspesor(m_tabla->GetPenWidth(indice)));
  if (m_columnasRepintar & 4) {
    CString texto;
    texto.Format("%d", int(m_tabla->GetPenNumber(indice)));
    m_lista.SetItemText(fila, 2, texto);
  }
}

void CPlumillasDialog::OrdenaPorColumna(int columna) {
  if (!m_tabla || columna < 0 || columna > 2) return;
  const int bit = 1 << columna;
  // The width sorts from the widest on the first click; the others from the lowest index.
  const bool primeraDescendente = columna == 1;
  // A set bit reverses the column's first direction. From 0, column 1 sorts widest first and
  // leaves 2; a second click sorts narrowest first and leaves 0.
  Orden orden{m_tabla, columna, bool(m_sentidoOrden & bit) != primeraDescendente};
  m_lista.SortItems(CompararFilas, reinterpret_cast<DWORD_PTR>(&orden));
  // A sort by width or print colour forgets the directions of the other columns, which then begin
  // anew; a sort by index keeps them.
  if (columna != 0) m_sentidoOrden &= bit;
  m_sentidoOrden ^= bit;
}

void CPlumillasDialog::OnColumnClick(NMHDR* header, LRESULT* result) {
  OrdenaPorColumna(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
  *result = 0;
}

void CPlumillasDialog::OnDblClk(NMHDR* header, LRESULT* result) {
  const int fila = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
  if (fila >= 0 && (m_lista.GetItemState(fila, LVIS_SELECTED) & LVIS_SELECTED)) AsignarEspesorYColor();
  *result = 0;
}

void CPlumillasDialog::OnContextMenu(CWnd* window, CPoint point) {
  if (!window || window->GetSafeHwnd() != m_lista.GetSafeHwnd()) return;
  CMenu barra;
  if (!barra.LoadMenuIndirect(MenuPlumillas())) return;
  CMenu* menu = barra.GetSubMenu(0);
  // Runs OnUpdateEspesorYColor before the menu shows, so the command is grey while no row is
  // selected.
  UpdateMenuCommandStates(*menu, *this, FALSE);
  menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CPlumillasDialog::OnUpdateEspesorYColor(CCmdUI* cmdUI) { cmdUI->Enable(m_lista.GetSelectedCount() > 0); }

void CPlumillasDialog::AsignarEspesorYColor() {
  if (!m_tabla || m_lista.GetSelectedCount() == 0) return;
  std::vector<int> filas;
  POSITION pos = m_lista.GetFirstSelectedItemPosition();
  while (pos) filas.push_back(m_lista.GetNextSelectedItem(pos));
  // Sorted so that front and back bound the range of rows refreshed at the end.
  std::sort(filas.begin(), filas.end());

  double espesor = m_tabla->GetPenWidth(short(m_lista.GetItemData(filas.front())));
  int color = m_tabla->GetPenNumber(short(m_lista.GetItemData(filas.front())));
  // The first difference turns a value to -1, and it stays there because the later rows differ
  // from -1 too. Widths 0.2, 0.3 and 0.2 with the one print colour 7 open the dialog with -1 and
  // 7.
  for (int fila : filas) {
    const short indice = short(m_lista.GetItemData(fila));
    if (std::fabs(m_tabla->GetPenWidth(indice) - espesor) > DBL_EPSILON) espesor = -1;
    if (m_tabla->GetPenNumber(indice) != color) color = -1;
  }
  // The dialog works on a copy, so a cancel also drops the colours defined while it was open.
  CColorTable copia(*m_tabla);
  CPlumillaWidthDialog dialogo(copia, this);
  dialogo.m_espesor = espesor;
  dialogo.m_color = color;
  if (dialogo.DoModal() != IDOK) return;

  // The copy carries colours defined in the colour chooser meanwhile.
  *m_tabla = copia;
  for (int fila : filas) {
    const short indice = short(m_lista.GetItemData(fila));
    // A value still at -1 is not written, so each pen keeps its own.
    if (dialogo.m_espesor > DBL_EPSILON) m_tabla->SetPenWidth(indice, dialogo.m_espesor);
    if (dialogo.m_color != -1) m_tabla->SetPenNumber(indice, short(dialogo.m_color));
  }
  // 6 is the bits of columns 1 and 2: whatever is painted during the loop skips the unchanged
  // first column. The mask has to be back at -1 before the invalidated list is painted, or that
  // column would be left out.
  m_columnasRepintar = 6;
  for (int fila = filas.front(); fila <= filas.back(); ++fila) ActualizaFila(fila);
  m_columnasRepintar = -1;
  m_lista.Invalidate(FALSE);
}

void CPlumillasDialog::OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo) {
  if (id != IDC_LISTA_PLUMILLAS || !dibujo || !m_tabla || !(dibujo->itemAction & ODA_DRAWENTIRE)) return;
  CDC* dc = CDC::FromHandle(dibujo->hDC);
  CFont* fuente = m_lista.GetFont();
  CFont* anterior = fuente ? dc->SelectObject(fuente) : nullptr;
  const short indice = short(dibujo->itemData);
  const bool seleccionada = (dibujo->itemState & ODS_SELECTED) != 0;
  int x = dibujo->rcItem.left;
  for (int columna = 0; columna < 3; ++columna) {
    const int ancho = m_lista.GetColumnWidth(columna);
    const CRect celda(x, dibujo->rcItem.top, x + ancho, dibujo->rcItem.bottom);
    x += ancho;
    if (m_columnasRepintar & (1 << columna)) DibujaCelda(*dc, columna, celda, indice, seleccionada);
  }
  if (anterior) dc->SelectObject(anterior);
}

void CPlumillasDialog::DibujaCelda(CDC& dc, int columna, const CRect& celda, short indice, bool seleccionada) const {
  const COLORREF ventana = ::GetSysColor(COLOR_WINDOW);
  const int alto = celda.Height();
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
  switch (columna) {
    case 0: {
      // Only this column shows the selection; the other two keep the window background.
      dc.FillSolidRect(&celda, seleccionada ? ::GetSysColor(COLOR_HIGHLIGHT) : ventana);
      if (seleccionada) dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
      if (alto >= 3) {
        const CRect muestra(celda.left + 2, celda.top, celda.left + alto, celda.bottom);
        dc.FillSolidRect(&muestra, m_tabla->GetRGB(indice));
      }
      CString texto;
      texto.Format("%d ", int(indice));
      CRect caja(celda.left + alto + 2, celda.top, celda.right, celda.bottom);
      dc.DrawText(texto, &caja, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
      break;
    }
    case 1: {
      dc.FillSolidRect(&celda, ventana);
      CRect caja = celda;
      dc.DrawText(TextoEspesor(m_tabla->GetPenWidth(indice)), &caja, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      break;
    }
    default: {
      dc.FillSolidRect(&celda, ventana);
      // The stroke stays 3 pixels off either side, so 7 is the least width that leaves it a
      // length.
      if (celda.Width() < 7) break;
      // The stroke as it will print: the print width at the device's resolution.
      const double pixeles = dc.GetDeviceCaps(LOGPIXELSY) / kMmPorPulgada * m_tabla->GetPenWidth(indice) + 0.5;
      // Adding 0.5 rounds to whole pixels: at 96 dpi, 0.5 mm is 1.89 and gives 2. A width of 0.05
      // mm rounds to 0 and is raised to 1, and the row's height caps the widest pens.
      const int grosor = std::max(1, std::min(alto, int(pixeles)));
      const LOGBRUSH brocha{BS_SOLID, m_tabla->GetRGB(indice, true), 0};
      // Flat ends stop the stroke at its two end points; round ones would run past them by half
      // the thickness.
      CPen pluma(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, grosor, &brocha);
      CPen* anterior = dc.SelectObject(&pluma);
      const int y = celda.top + alto / 2;
      dc.MoveTo(celda.left + 3, y);
      dc.LineTo(celda.right - 3, y);
      dc.SelectObject(anterior);
      break;
    }
  }
}
