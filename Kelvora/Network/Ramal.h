#pragma once
// The branch objects of a calculation. Their elements are not owned.
#include "Kelvora/Network/Elemento.h"

// True when an element of the list has the drawing entity.
BOOL ContieneEntidad(const CListaElementos& elementos, DWORD idEntidad);

// A branch: the elements from an end element up towards its pressure source, and the source's
// supply pressure.
class CRamal : public CObject {
  DECLARE_DYNAMIC(CRamal)
 public:
  BOOL ContieneEntidad(DWORD idEntidad) const { return ::ContieneEntidad(m_arrElementos, idEntidad); }
  // The branch from the element up to its source, added to the project's branches; FALSE (and no
  // branch) when the walk up fails or there is no project.
  static BOOL Crear(CElemento& extremo);

  CListaElementos m_arrElementos;
  double m_dPresionFuente = 0;
};

// A chain of interconnected hoses, in chain order.
class CRamalTFlex : public CObject {
  DECLARE_DYNAMIC(CRamalTFlex)
 public:
  BOOL ContieneEntidad(DWORD idEntidad) const { return ::ContieneEntidad(m_arrElementos, idEntidad); }
  // One series for the whole chain: ERROR 27 on the last hose at the first change of series.
  BOOL ComprobarSerie(CStringArray* lista);
  // Each hose takes the part number of its series and the chain's length class (1, 2, 3 or more).
  BOOL AsignarReferencias();

  CListaElementos m_arrElementos;
};

// Whether the hose model is one made for chains of three or more hoses.
bool EsModeloCadenaLarga(const CString& modelo);
