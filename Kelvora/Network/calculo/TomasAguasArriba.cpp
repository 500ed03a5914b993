/*
 * Tells whether the way up from an element meets a pipe run of kRedTomas. The answer comes from
 * the CTomasAguasArriba on the project or, without one, from a fresh RecorrerAguasArriba. Desde
 * climbs m_pAnterior and then files an answer for each element it passed, so later walks can stop
 * early.
 */
#include "Kelvora/Network/calculo/TomasAguasArriba.h"

#include "Kelvora/Network/Prontuario.h"

bool EsTuberiaTomas(const CElemento& elemento) {
  return elemento.EsConducto() && elemento.DameTipoRedPropio() == kRedTomas;
}

bool HayTuberiaTomasArriba(CElemento& elemento) {
  const CProntuario* proyecto = DameProyecto();
  if (CTomasAguasArriba* tomas = proyecto ? proyecto->m_pTomasAguasArriba : nullptr)
    return tomas->Desde(elemento) == CTomasAguasArriba::Camino::conTomas;
  int tuberiasTomas = 0;
  return elemento.RecorrerAguasArriba(kArrTuberiasTomas, nullptr, &tuberiasTomas, nullptr) && tuberiasTomas >= 1;
}

CTomasAguasArriba::Camino CTomasAguasArriba::Desde(const CElemento& elemento) {
  // Up to the top, to an element already known, or to one of this walk's own (a cycle); then
  // down again, each element taking what lies above it.
  m_subidos.clear();
  Estado encima = Estado::sinTomas;
  for (const CElemento* e = &elemento; e; e = e->m_pAnterior) {
    const auto [conocido, nuevo] = m_conocidos.try_emplace(e, Estado::subiendo);
    if (!nuevo) {
      // A finished walk overwrites its subiendo marks on the way down, so one met here belongs to
      // this walk and closes a cycle.
      encima = conocido->second == Estado::subiendo ? Estado::ciclo : conocido->second;
      break;
    }
    m_subidos.push_back(e);
  }
  for (auto e = m_subidos.rbegin(); e != m_subidos.rend(); ++e) {
    // A cycle above wins over a run below it. With C on top, B a run and A below B, the answers
    // filed are C sinTomas, B conTomas, A conTomas.
    if (encima == Estado::sinTomas && EsTuberiaTomas(**e)) encima = Estado::conTomas;
    m_conocidos[*e] = encima;
  }
  return encima == Estado::ciclo ? Camino::ciclo : encima == Estado::conTomas ? Camino::conTomas : Camino::sinTomas;
}

CAmbitoTomasAguasArriba::CAmbitoTomasAguasArriba(CProntuario& proyecto)
    : CAmbitoIndice(proyecto, &CProntuario::m_pTomasAguasArriba) {}
