#include "OstrelaCAD/Entities/Punto.h"

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CPunto, CObject, 0)

void CPunto::Serialize(CArchive& ar) {
  if (ar.IsStoring()) ar << m_x << m_y << m_z;
  else ar >> m_x >> m_y >> m_z;
}
