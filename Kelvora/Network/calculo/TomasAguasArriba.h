#pragma once
// What a walk up from each element to its source meets, remembered for the elements it passes: the
// check of the main runs asks it of every one, and their walks share most of their way up.
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "Kelvora/Network/calculo/AmbitoIndice.h"
#include "Kelvora/Network/Elemento.h"

class CProntuario;

// Whether the element is a pipe run of the outlets' network, as the walks up count them.
bool EsTuberiaTomas(const CElemento& elemento);
// Whether the walk up from the element, the element included, meets such a run and ends without a
// cycle: from the walks the project keeps while a calculation's checks run, else walking.
bool HayTuberiaTomasArriba(CElemento& elemento);

class CTomasAguasArriba {
 public:
  enum class Camino { ciclo, sinTomas, conTomas };
  // The walk up from the element, the element included: it meets an element twice (a cycle), or it
  // reaches the top with or without a run to outlets on the way. The links must not change meanwhile.
  Camino Desde(const CElemento& elemento);

 private:
  enum class Estado { subiendo, ciclo, sinTomas, conTomas };
  std::pmr::monotonic_buffer_resource m_memoria;
  std::pmr::unordered_map<const CElemento*, Estado> m_conocidos{&m_memoria};
  std::vector<const CElemento*> m_subidos;
};

// Keeps the walks on the project while a calculation's checks of the network types run, when the
// project uses its indexes.
class CAmbitoTomasAguasArriba : public CAmbitoIndice<CTomasAguasArriba> {
 public:
  explicit CAmbitoTomasAguasArriba(CProntuario& proyecto);
};
