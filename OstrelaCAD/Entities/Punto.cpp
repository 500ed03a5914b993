/*
 * Stores a point's x, y and z and transforms them by a 4x4 matrix; w takes part in neither.
 */
#include "OstrelaCAD/Entities/Punto.h"

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CPunto, CObject, 0)

void CPunto::Serialize(CArchive& ar) {
  if (ar.IsStoring()) ar << m_x << m_y << m_z;
  else ar >> m_x >> m_y >> m_z;
}

bool CPunto::AplicarMatriz(const CMat4x4& m) {
  // The old coordinates are held apart because every new one needs all three.
  const double x = m_x, y = m_y, z = m_z;
  m_x = x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0] + m.m[3][0];
  m_y = x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1] + m.m[3][1];
  m_z = x * m.m[0][2] + y * m.m[1][2] + z * m.m[2][2] + m.m[3][2];
  return true;
}
