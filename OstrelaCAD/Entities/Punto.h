#pragma once
// CPunto: a stored point record (x, y, z). Old drawings keep polyline vertices as lists of them.
#include "Platform/Core/Object.h"

class CPunto : public CObject {
  DECLARE_SERIAL(CPunto)
 public:
  CPunto() = default;
  CPunto(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}

  void Serialize(CArchive& ar) override;

  double m_x = 0, m_y = 0, m_z = 0;
};
