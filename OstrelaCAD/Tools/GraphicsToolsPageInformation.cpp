#include "OstrelaCAD/Tools/GraphicsToolsPageInformation.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"

BEGIN_MESSAGE_MAP(CGraphicsToolsPageInformation, CMFCPropertyPage)
  ON_WM_SIZE()
END_MESSAGE_MAP()

void CGraphicsToolsPageInformation::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_ARBOL, m_arbol); }

BOOL CGraphicsToolsPageInformation::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  cad::CreaListaImagenesEntidades(m_imagenes);
  m_arbol.SetImageList(&m_imagenes, TVSIL_NORMAL);
  CRect cliente;
  GetClientRect(&cliente);
  OnSize(0, cliente.Width(), cliente.Height());
  return TRUE;
}

BOOL CGraphicsToolsPageInformation::OnSetActive() {
  CMFCPropertyPage::OnSetActive();
  Actualizar();
  return TRUE;
}

void CGraphicsToolsPageInformation::OnSize(UINT, int cx, int cy) {
  if (m_arbol.m_hWnd) m_arbol.MoveWindow(0, 0, cx, cy);
}

void CGraphicsToolsPageInformation::Actualizar() {
  if (!m_pendiente || !m_arbol.m_hWnd || !IsWindowVisible()) return;
  m_pendiente = false;
  m_arbol.DeleteAllItems();
  HTREEITEM unico = nullptr;
  for (const CEntidad* entidad : m_motor.m_seleccion) unico = entidad->InformacionEnArbol(m_arbol, TVI_ROOT, 1);
  if (m_motor.m_seleccion.size() == 1 && unico) m_arbol.Expand(unico, TVE_EXPAND);
}
