#pragma once
// A branch of the last calculation: the elements from an end element up towards its pressure
// source, and the source's supply pressure. The elements are not owned.
#include "Kelvora/Network/Elemento.h"

class CRamal : public CObject {
  DECLARE_DYNAMIC(CRamal)
 public:
  // True when an element of the branch has the drawing entity.
  BOOL ContieneEntidad(DWORD idEntidad) const;

  CListaElementos m_arrElementos;
  double m_dPresionFuente = 0;
};
