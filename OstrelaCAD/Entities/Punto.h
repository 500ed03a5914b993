#pragma once
// CPunto: a point object. Polyline vertices travel as lists of them (split and cut results, old
// drawing files) and tools collect them; only x, y and z are stored.
#include "Platform/Core/Object.h"

class CMat4x4;

class CPunto : public CObject {
  DECLARE_SERIAL(CPunto)
 public:
  CPunto() = default;
  CPunto(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}
  // From x, y and z of a point of four doubles.
  explicit CPunto(const double* punto) : CPunto(punto[0], punto[1], punto[2]) {}

  void Serialize(CArchive& ar) override;
  // (x, y, z, 1) times the matrix (row vector, translation in the last row); w stays.
  virtual bool AplicarMatriz(const CMat4x4& m);

  double m_x = 0, m_y = 0, m_z = 0;
  double m_w = 1;
  int m_reservado[2] = {0, 0};  // neither stored nor read by the entities
};
