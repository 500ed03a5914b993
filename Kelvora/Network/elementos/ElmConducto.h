#pragma once
// The pipe run (rigid pipe or hose). What the element base and the walks read of it; its data,
// sizing, joints and outputs come with its own Parts.
#include "Kelvora/Network/Elemento.h"

class CElmConducto : public CElemento {
  DECLARE_SERIAL(CElmConducto)
 public:
  CElmConducto() { CElmConducto::Inicializar(); }
  CElmConducto(const CString& nombre, DWORD idEntidad) : CElmConducto() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  BOOL Inicializar() override;
  BOOL ReiniciarResultados() override;
  BOOL EsConducto() const override { return TRUE; }
  BOOL EsTuberia() const override { return !m_bFlexible; }
  BOOL EsTuboFlexible() const override { return m_bFlexible; }
  BOOL Numerar(int* contadores) override;
  double DameDiametroInterior() const override { return m_dDi; }
  double DameDiametroExterior() const override { return m_dDi + 2 * m_dEspesor; }
  int DameTipoRedPropio() const override { return m_nTipoRedTramo; }
  BOOL DamePresionMaximaCatalogo(double& presion) const override;
  void MarcarMontanteAguasArriba() override { m_bMontanteAguasArriba = 1; }

  int m_bFlexible = 0;
  double m_dDi = 0;
  double m_dEspesor = 0.8;
  int m_nTipoRedTramo = kRedIndeterminada;
  int m_bMontanteAguasArriba = 0;
};
