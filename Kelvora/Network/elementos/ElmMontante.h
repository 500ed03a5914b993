#pragma once
// The riser: level changes and drop lines. What the element base and the walks read of it; its
// data, parts, sizing and outputs come with its own Parts.
#include <memory>

#include "Kelvora/Network/elementos/ElmAccesorio.h"

class CElmMontante : public CElemento {
  DECLARE_SERIAL(CElmMontante)
 public:
  CElmMontante() { CElmMontante::Inicializar(); }
  CElmMontante(const CString& nombre, DWORD idEntidad) : CElmMontante() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  BOOL Inicializar() override;
  BOOL EsMontante() const override { return TRUE; }
  BOOL EsBajante() const override { return m_nTipoMontante == 5 || m_nTipoMontante == 6; }
  BOOL EsCambioNivel() const override { return !EsBajante(); }
  BOOL EsCambioNivelConTe() const override { return m_nTipoMontante == 7 || m_nTipoMontante == 8; }
  BOOL Numerar(int* contadores) override;
  double DameDiametroInterior() const override { return m_dDi; }
  BOOL DameConsumoTomas(double& consumo) const override;
  BOOL DameConsumoDatos(double& consumo) const override;
  BOOL DamePresionRequerida(double& presion) const override;

  int m_nTipoMontante = 0;
  double m_dDesnivel = 1.0;  // level difference; a drop line's vertical run
  int m_bDatosConsumo = 1;
  double m_dCaudalConsumo = 0;
  double m_dPresionMinima = 0;
  double m_dDi = 0;
  double m_dEspesor = 0;
  std::unique_ptr<CElmAccesorio> m_pAccesorio2;  // the second elbow, tee, connector or clamp partner
};
