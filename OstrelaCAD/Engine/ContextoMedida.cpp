#include "OstrelaCAD/Engine/ContextoMedida.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"

CContextoMedida::CContextoMedida(CDatosGraficos* motor, const LOGFONT& fuente)
    : m_dc(motor ? motor->m_hWndVista : nullptr) {
  if (motor) {
    m_anterior = motor->SeleccionaFuenteDibujo(&m_dc, fuente);
    return;
  }
  m_propia.CreateFontIndirect(&fuente);
  m_anterior = m_dc.SelectObject(&m_propia);
}

CContextoMedida::~CContextoMedida() { m_dc.SelectObject(m_anterior); }
