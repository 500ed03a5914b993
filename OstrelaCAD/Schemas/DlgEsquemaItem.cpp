/*
 * Edits one schema item through a modal dialog that works on copies of the item's fields. Editar
 * fills the dialog, runs it and copies the fields back only on IDOK, so cancelling leaves the item
 * as it was. Inside the dialog, data exchange carries the name, type and line and fill properties,
 * while the symbol name is kept outside it: OnSimbolo changes it and OnDrawItem looks it up at
 * each paint.
 */
#include "OstrelaCAD/Schemas/DlgEsquemaItem.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Schemas/EsquemaItem.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/Tools/SymbolInsertDialog.h"
#include "OstrelaCAD/res/DialogsEsquema.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/SystemMetrics.h"

using namespace cad;

namespace {
constexpr double kAnchoColumnaNombre = 0.2, kAnchoColumnaValor = 0.8;
// Highest subitem index, inclusive: the loop in OnInitDialog starts at 0, so a row takes at most
// 99 fields and the rest of the text is dropped.
constexpr int kSubitemsMaximos = 98;
constexpr int kMargenVista = 4;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgEsquemaItem, CDialog)
  ON_WM_DRAWITEM()
  ON_BN_CLICKED(IDC_ITEM_SIMBOLO, &CDlgEsquemaItem::OnSimbolo)
END_MESSAGE_MAP()

CDlgEsquemaItem::CDlgEsquemaItem(CDatosGraficos* motor, CWnd* padre)
    : CDialog(IDD_ESQUEMA_ITEM, padre), m_motor(motor) {}

bool CEsquemaItem::Editar() {
  CDlgEsquemaItem dialogo(g_motor, nullptr);
  dialogo.m_nombre = m_nombre;
  dialogo.m_simbolo = m_simbolo;
  dialogo.m_tipo = m_tipo;
  dialogo.m_atributos = m_atributos;
  dialogo.m_propiedades = m_propiedades;
  if (dialogo.DoModal() != IDOK) return false;
  m_nombre = dialogo.m_nombre;
  m_simbolo = dialogo.m_simbolo;
  m_tipo = short(dialogo.m_tipo);
  m_atributos = dialogo.m_atributos;
  m_propiedades = dialogo.m_propiedades;
  return true;
}

BOOL CDlgEsquemaItem::OnInitDialog() {
  // Must precede the base call, which runs DoDataExchange and so loads the colours into these
  // buttons.
  if (m_motor) {
    m_colorLinea.Vincula(*m_motor);
    m_colorRelleno.Vincula(*m_motor);
  }
  CDialog::OnInitDialog();
  // m_lista has a window only from here on, since DDX_Control attaches it during the base call.
  m_lista.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  // Leaves room for a vertical scroll bar, so that its appearance doesn't force a horizontal one.
  // With 417 pixels and a 17-pixel bar, the columns get 80 and 320.
  const int ancho = cliente.Width() - ::GetSystemMetrics(SM_CXVSCROLL);
  CString nombre, valor;
  nombre.LoadString(IDS_NOMBRE);
  valor.LoadString(IDS_COLUMNA_VALOR);
  m_lista.InsertColumn(0, nombre, LVCFMT_RIGHT, int(ancho * kAnchoColumnaNombre));
  m_lista.InsertColumn(1, valor, LVCFMT_RIGHT, int(ancho * kAnchoColumnaValor));
  for (const CString& atributo : m_atributos) {
    const int fila = m_lista.InsertItem(m_lista.GetItemCount(), "");
    int campo = 0, desde = 0;
    // Splits the attribute at newlines, one subitem per piece. For "A\nB", the first pass finds 1,
    // stores "A" and moves desde to 2; the second finds nothing, stores "B" and stops. An empty
    // attribute still gets a row.
    for (; campo <= kSubitemsMaximos; ++campo) {
      const int salto = atributo.Find('\n', desde);
      const CString texto = salto < 0 ? atributo.Mid(desde) : atributo.Mid(desde, salto - desde);
      m_lista.SetItemText(fila, campo, texto);
      if (salto < 0) break;
      desde = salto + 1;
    }
  }
  return TRUE;
}

void CDlgEsquemaItem::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_ITEM_ATRIBUTOS, m_lista);
  DDX_Text(dx, IDC_ITEM_NOMBRE, m_nombre);
  // m_tipo is the zero-based position in the radio group that starts at this control.
  DDX_Radio(dx, IDC_ITEM_UNION, m_tipo);
  IntercambiaValorBoton(dx, IDC_ITEM_COLOR_LINEA, m_colorLinea, m_propiedades.colorLinea);
  IntercambiaValorBoton(dx, IDC_ITEM_COLOR_RELLENO, m_colorRelleno, m_propiedades.colorRelleno);
  IntercambiaValorBoton(dx, IDC_ITEM_ESTILO_LINEA, m_estiloLinea, m_propiedades.estiloLinea);
  IntercambiaValorBoton(dx, IDC_ITEM_ESTILO_RELLENO, m_estiloRelleno, m_propiedades.estiloRelleno);
}

// The symbol of the dialog's name on the window colour inside a sunken edge.
void CDlgEsquemaItem::OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo) {
  if (!dibujo) return;
  if (id != IDC_ITEM_SIMBOLO) {
    // The colour and style buttons draw themselves.
    if (auto* boton = dynamic_cast<CButton*>(CWnd::FromHandle(dibujo->hwndItem))) boton->DrawItem(dibujo);
    return;
  }
  CDC* dc = CDC::FromHandle(dibujo->hDC);
  const CRect rect(dibujo->rcItem);
  const COLORREF ventana = ::GetSysColor(COLOR_WINDOW);
  if (dibujo->itemAction & ODA_DRAWENTIRE) {
    dc->FillSolidRect(&rect, ventana);
    dc->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  }
  // Without an engine or a matching symbol, just the empty frame remains.
  if (CSimbolo* simbolo = m_motor ? m_motor->BuscarSimbolo(m_simbolo) : nullptr)
    simbolo->DibujarEnRectangulo(dc, rect, kMargenVista, ventana, 0);
}

void CDlgEsquemaItem::OnSimbolo() {
  if (!m_motor) return;
  CSymbolInsertDialog dialogo(*m_motor, this);
  dialogo.m_nombre = m_simbolo;
  const CSimbolo* actual = m_motor->BuscarSimbolo(m_simbolo);
  // Selector 0 means no current symbol was found, so categories are shifted by one: category 2
  // gives 3.
  dialogo.m_selector = actual ? WORD(actual->m_categoria + 1) : 0;
  dialogo.m_escala = 1.0;
  if (dialogo.DoModal() != IDOK) return;
  m_simbolo = dialogo.m_nombre;
  // The repaint brings OnDrawItem back with the new name.
  if (CWnd* boton = GetDlgItem(IDC_ITEM_SIMBOLO)) boton->Invalidate();
}
