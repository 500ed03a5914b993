/*
 * Fills a tree with the engine's facts about the drawing and keeps the folder pictures in step
 * with the branches. The engine builds the content once, when the dialog opens; after that only
 * expanding and collapsing is handled.
 */
#include "OstrelaCAD/Tools/DlgInformacion.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"
#include "OstrelaCAD/res/DialogsEdicion.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

namespace {

// Positions in the image list that CreaListaImagenesEntidades fills; they must follow its order.
constexpr int kCarpetaAbierta = 1, kCarpetaCerrada = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgInformacion, CDialogEx)
  ON_NOTIFY(TVN_ITEMEXPANDED, IDC_ARBOL_INFORMACION, &CDlgInformacion::OnItemExpanded)
END_MESSAGE_MAP()

CDlgInformacion::CDlgInformacion(const CDatosGraficos& motor, CWnd* parent)
    : CDialogEx(IDD_INFORMACION, parent), m_motor(motor) {}

void CDlgInformacion::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_ARBOL_INFORMACION, m_arbol);
}

BOOL CDlgInformacion::OnInitDialog() {
  // The base call runs the data exchange that attaches m_arbol, so the tree can be used only after
  // it.
  CDialogEx::OnInitDialog();
  CreaListaImagenesEntidades(m_imagenes);
  m_arbol.SetImageList(&m_imagenes, TVSIL_NORMAL);
  m_motor.RellenaArbolInformacion(m_arbol);
  return TRUE;
}

void CDlgInformacion::OnItemExpanded(NMHDR* aviso, LRESULT* resultado) {
  *resultado = 0;
  const auto* cambio = reinterpret_cast<const NMTREEVIEW*>(aviso);
  const HTREEITEM item = cambio->itemNew.hItem;
  int imagen = -1, seleccionada = -1;
  if (!m_arbol.GetItemImage(item, imagen, seleccionada)) return;
  // Items with any other picture keep it when they expand.
  if (imagen != kCarpetaAbierta && imagen != kCarpetaCerrada) return;
  // The notice arrives after the change, so the state in itemNew is already the new one.
  const int carpeta = (cambio->itemNew.state & TVIS_EXPANDED) ? kCarpetaAbierta : kCarpetaCerrada;
  m_arbol.SetItemImage(item, carpeta, carpeta);
}
