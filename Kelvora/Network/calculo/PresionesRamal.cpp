#include "Kelvora/Network/calculo/PresionesRamal.h"

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/calculo/TablaDirecciones.h"

CPresionesRamal::CPresionesRamal(const CArray<CRamal*, CRamal*>& ramales) {
  // Past a step an earlier branch went through, the path is that branch's: its entities are in.
  CConjuntoDirecciones pasados;
  for (const CRamal* ramal : ramales)
    for (const CPasoRamal* paso = ramal->m_pPrimero; paso && pasados.Anadir(paso, {}).second; paso = paso->siguiente)
      if (paso->elemento) m_presiones.try_emplace(paso->elemento->DameIdEntidad(), ramal->m_dPresionFuente);
}

CAmbitoPresionesRamal::CAmbitoPresionesRamal(CProntuario& proyecto)
    : CAmbitoIndice(proyecto, &CProntuario::m_pPresionesRamal, proyecto.m_arrRamales) {}
