/*
 * CSimbolo::Propiedades copies the symbol's values into a modal dialog and writes them back only
 * after OK, so cancelling leaves the symbol as it was. The tree and the preview do not draw on the
 * edited object: they look up the engine's symbol with the same id, because a working copy carries
 * no geometry. OnOK checks the name before the data exchange fills the members that Propiedades
 * reads.
 */
#include "OstrelaCAD/Tools/SymbolPropertiesDialog.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/Tools/SymbolDialogs.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/SysColors.h"

using namespace cad;

namespace {

constexpr int kMargenVista = 6;

}  // namespace

BEGIN_MESSAGE_MAP(CSymbolPropertiesDialog, CDialog)
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CSymbolPropertiesDialog::CSymbolPropertiesDialog(const CDatosGraficos& motor, const CSimbolo& simbolo,
                                                 std::vector<const CSimbolo*> lista, CWnd* parent)
    : CDialog(IDD_PROPIEDADES_SIMBOLO, parent), m_motor(motor), m_simbolo(simbolo), m_lista(std::move(lista)) {
  m_nombre = simbolo.m_nombre;
  m_datosAdjuntos = simbolo.m_datosAdjuntos;
  m_categoria = simbolo.m_categoria;
}

// The combo is filled before the base call, whose data exchange selects the entry at index
// m_categoria; an empty list would have nothing to select. m_flagsCategoria is read here, so it
// must be set before DoModal.
BOOL CSymbolPropertiesDialog::OnInitDialog() {
  m_arbol.SubclassDlgItem(IDC_INFORMACION_SIMBOLO, this);
  CreaListaImagenesEntidades(m_imagenes);
  m_arbol.SetImageList(&m_imagenes, TVSIL_NORMAL);
  if (const CSimbolo* original = m_motor.BuscarSimboloPorId(m_simbolo.m_id))
    m_arbol.Expand(original->InformacionEnArbol(m_arbol, TVI_ROOT), TVE_EXPAND);
  m_combo.SubclassDlgItem(IDC_CATEGORIA_SIMBOLO, this);
  for (const CString& categoria : m_motor.m_categorias) m_combo.AddString(categoria);
  m_combo.EnableWindow(!m_motor.m_categorias.empty() && PuedeCambiarCategoria(m_flagsCategoria));
  return CDialog::OnInitDialog();
}

void CSymbolPropertiesDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_NOMBRE_SIMBOLO, m_nombre);
  DDX_Text(dx, IDC_DATOS_ADJUNTOS, m_datosAdjuntos);
  // With no categories the combo is empty and reading it would give -1; skipping the exchange
  // keeps the stored number, so category 3 stays 3.
  if (!m_motor.m_categorias.empty()) DDX_CBIndex(dx, IDC_CATEGORIA_SIMBOLO, m_categoria);
}

void CSymbolPropertiesDialog::OnOK() {
  CString nombre;
  GetDlgItemText(IDC_NOMBRE_SIMBOLO, nombre);
  CWnd* edicion = GetDlgItem(IDC_NOMBRE_SIMBOLO);
  if (nombre.IsEmpty()) {
    AvisoNombreSimbolo(*this, CadenaNombreVacio());
    edicion->SetFocus();
    return;
  }
  // The edited symbol is recognised by address, so the list must hold that same object and not a
  // copy of it, or its own unchanged name would be refused as taken.
  for (const CSimbolo* otro : m_lista)
    if (otro != &m_simbolo && otro->m_nombre == nombre) {
      AvisoNombreSimbolo(*this, AfxFormatString2(IDS_NOMBRE_SIMBOLO_REPETIDO, m_simbolo.m_nombre, nombre));
      edicion->SetFocus();
      return;
    }
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

// The drawing's symbol of the edited one's id, on the window colour inside a sunken edge.
void CSymbolPropertiesDialog::OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo) {
  if (id != IDC_VISTA_SIMBOLO || !dibujo) return;
  CDC* dc = CDC::FromHandle(dibujo->hDC);
  const CRect rect(dibujo->rcItem);
  const COLORREF ventana = ::GetSysColor(COLOR_WINDOW);
  dc->FillSolidRect(&rect, ventana);
  dc->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  if (CSimbolo* original = m_motor.BuscarSimboloPorId(m_simbolo.m_id))
    original->DibujarEnRectangulo(dc, rect, kMargenVista, ventana, 0);
}

// Works with the symbol's own engine, or the global one if it has none. Returns false, with
// nothing changed, when there is no engine or the user cancels.
bool CSimbolo::Propiedades(const std::vector<const CSimbolo*>& lista, CWnd* padre) {
  CDatosGraficos* motor = m_motor ? m_motor : cad::g_motor;
  if (!motor) return false;
  CSymbolPropertiesDialog dialogo(*motor, *this, lista, padre ? padre : AfxGetMainWnd());
  dialogo.m_flagsCategoria = motor->m_opcionCategorias;
  if (dialogo.DoModal() != IDOK) return false;
  m_nombre = dialogo.m_nombre;
  m_datosAdjuntos = dialogo.m_datosAdjuntos;
  m_categoria = WORD(dialogo.m_categoria);
  return true;
}
