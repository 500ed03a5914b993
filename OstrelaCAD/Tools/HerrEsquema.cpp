#include "OstrelaCAD/Tools/HerrEsquema.h"

#include "OstrelaCAD/Schemas/Esquema.h"

CHerrEsquema::CHerrEsquema(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrEsquema, comando) {}

CHerrEsquema::~CHerrEsquema() = default;

bool CHerrEsquema::CargarEsquema(const CString& ruta, DWORD opciones, const tagLOGFORMDIBU* formato) {
  if (!m_esquema) m_esquema = std::make_unique<CEsquema>(CEsquema::Herramienta{});
  return m_esquema->Preparar(m_motor, ruta, opciones, formato);
}
