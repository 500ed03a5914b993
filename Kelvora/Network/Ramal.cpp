#include "Kelvora/Network/Ramal.h"

IMPLEMENT_DYNAMIC(CRamal, CObject)

BOOL CRamal::ContieneEntidad(DWORD idEntidad) const {
  for (const CElemento* elemento : m_arrElementos)
    if (elemento->DameIdEntidad() == idEntidad) return TRUE;
  return FALSE;
}
