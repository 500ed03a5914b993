#include "Kelvora/Network/calculo/PresionesRamal.h"

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/Ramal.h"

CPresionesRamal::CPresionesRamal(const CArray<CRamal*, CRamal*>& ramales) {
  for (const CRamal* ramal : ramales)
    for (const CElemento* elemento : ramal->m_arrElementos) m_presiones.emplace(elemento->DameIdEntidad(), ramal->m_dPresionFuente);
}

CAmbitoPresionesRamal::CAmbitoPresionesRamal(CProntuario& proyecto)
    : m_proyecto(proyecto), m_presiones(proyecto.m_arrRamales) {
  if (m_proyecto.m_bIndicesCalculo) m_proyecto.m_pPresionesRamal = &m_presiones;
}

CAmbitoPresionesRamal::~CAmbitoPresionesRamal() {
  if (m_proyecto.m_pPresionesRamal == &m_presiones) m_proyecto.m_pPresionesRamal = nullptr;
}
