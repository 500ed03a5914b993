#include "OstrelaCAD/Tools/GraphicsToolsPageInformation.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"

BEGIN_MESSAGE_MAP(CGraphicsToolsPageInformation, CWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

bool CGraphicsToolsPageInformation::Crear(CWnd& hoja, const CRect& area) {
  if (!CreateEx(0, "CGraphicsToolsPageInformation", "", WS_CHILD, area, &hoja, 0)) return false;
  if (!m_arbol.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                      CRect(0, 0, area.Width(), area.Height()), this, IDC_ARBOL))
    return false;
  cad::CreaListaImagenesEntidades(m_imagenes);
  m_arbol.SetImageList(&m_imagenes, TVSIL_NORMAL);
  return true;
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
