#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"

bool CGraphicsToolsSheet::Crear(HWND parent) {
  if (!parent) return false;
  return CreateEx(0, "CGraphicsToolsSheet", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr) != 0;
}

void CGraphicsToolsSheet::MarcarPaginas() {
  for (bool& marca : m_marcas) marca = true;
}

void CGraphicsToolsSheet::RefrescarHerramientas(CDatosGraficos& /*motor*/) { m_marcas[kHerramientas] = false; }

void CGraphicsToolsSheet::RefrescarPropiedades() {
  if (!m_marcas[kPropiedades]) return;
  m_marcas[kPropiedades] = false;
}

void CGraphicsToolsSheet::RefrescarCapas() { m_marcas[kCapas] = false; }
