#pragma once
// A meeting of two straight pipe pieces, made by the calculation's drawing preparation when it
// joins runs: the runs it joins (not owned), their common point and the two far points.
#include "Kelvora/Network/Elemento.h"

class CConexion : public CObject {
  DECLARE_DYNAMIC(CConexion)
 public:
  struct Punto {
    double x = 0, y = 0;
  };
  // From the two ends of the first piece, then of the second, and an orientation code.
  CConexion(const Punto puntos[4], int orientacion);
  // Joins two meetings: A's orientation, both element lists (each element once), and the pair of
  // far points that lie farthest apart, the one nearer the root compressor first.
  CConexion(const CConexion& a, const CConexion& b);
  ~CConexion() override { m_arrElementos.RemoveAll(); }
  CConexion& operator=(const CConexion&) = delete;

  CListaElementos m_arrElementos;
  Punto m_comun;
  Punto m_extremo1;
  Punto m_extremo2;
  int m_nOrientacion = 0;  // 0 horizontal, 1 vertical
  int m_bUnida = 0;
};
