#pragma once
// The source pressure of the first branch that holds each drawing entity, read once from the
// branches while the pressure checks ask for it element by element.
#include <memory_resource>
#include <unordered_map>

#include "Kelvora/Network/calculo/AmbitoIndice.h"
#include "Platform/Core/Array.h"

class CProntuario;
class CRamal;

class CPresionesRamal {
 public:
  explicit CPresionesRamal(const CArray<CRamal*, CRamal*>& ramales);
  // 0 when no branch holds the entity.
  double Presion(DWORD idEntidad) const {
    const auto encontrada = m_presiones.find(idEntidad);
    return encontrada == m_presiones.end() ? 0 : encontrada->second;
  }

 private:
  std::pmr::monotonic_buffer_resource m_memoria;  // the nodes, freed with the pressures
  std::pmr::unordered_map<DWORD, double> m_presiones{&m_memoria};
};

// Keeps the pressures on the project while the pressure checks run; the branches must not change
// meanwhile.
class CAmbitoPresionesRamal : public CAmbitoIndice<CPresionesRamal, const CPresionesRamal*> {
 public:
  explicit CAmbitoPresionesRamal(CProntuario& proyecto);
};
