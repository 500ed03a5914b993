#include "Kelvora/Network/calculo/PresionesRamal.h"

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/Ramal.h"

CPresionesRamal::CPresionesRamal(const CArray<CRamal*, CRamal*>& ramales) {
  for (const CRamal* ramal : ramales)
    for (const CElemento* elemento : ramal->m_arrElementos)
      m_presiones.try_emplace(elemento->DameIdEntidad(), ramal->m_dPresionFuente);  // no node for a repeat
}

CAmbitoPresionesRamal::CAmbitoPresionesRamal(CProntuario& proyecto)
    : CAmbitoIndice(proyecto, &CProntuario::m_pPresionesRamal, proyecto.m_arrRamales) {}
