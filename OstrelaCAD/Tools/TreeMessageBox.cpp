/*
 * Fills a warning dialog with its text, its icon and a tree of the drawing's links, then opens the
 * tree from each top-level item down.
 */
#include "OstrelaCAD/Tools/TreeMessageBox.h"

#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

CTreeMessageBox::CTreeMessageBox(const CDatosGraficos& motor, CWnd* parent)
    : CDialogEx(IDD_AVISO_VINCULOS, parent), m_motor(motor) {}

void CTreeMessageBox::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_ARBOL_VINCULOS, m_arbol);
  DDX_Control(dx, IDC_ICONO_AVISO, m_icono);
}

BOOL CTreeMessageBox::OnInitDialog() {
  // The base call runs the data exchange that attaches the tree and the icon control, so both are
  // usable only after it.
  CDialogEx::OnInitDialog();
  CString texto;
  texto.LoadString(IDS_AVISO_VINCULOS);
  SetDlgItemText(IDC_TEXTO_AVISO, texto);
  m_iconoAviso.reset(kv::LoadSystemIcon(kv::SystemIcon::Warning));
  m_icono.SetIcon(m_iconoAviso.get());
  CreaListaImagenesEntidades(m_imagenes);
  // The tree uses the image list without owning it; as a member the list lasts as long as the
  // dialog.
  m_arbol.SetImageList(&m_imagenes, TVSIL_NORMAL);
  InsertarVinculosEnArbol(m_arbol, TVI_ROOT, m_motor);
  for (HTREEITEM raiz = m_arbol.GetRootItem(); raiz; raiz = m_arbol.GetNextSiblingItem(raiz))
    ExpandirTodo(m_arbol, raiz, TVE_EXPAND);
  return TRUE;
}

void CTreeMessageBox::ExpandirTodo(CTreeCtrl& arbol, HTREEITEM item, UINT accion) {
  if (!item) return;
  arbol.Expand(item, accion);
  // The recursion goes as deep as the tree; an item without children ends it.
  for (HTREEITEM hijo = arbol.GetChildItem(item); hijo; hijo = arbol.GetNextSiblingItem(hijo))
    ExpandirTodo(arbol, hijo, accion);
}
