#pragma once
// The consumer (outlet). What the element base and the walks read of it; its dialog, sizing and
// outputs come with its own Part.
#include "Kelvora/Network/Elemento.h"

class CElmAparato : public CElemento {
  DECLARE_SERIAL(CElmAparato)
 public:
  CElmAparato() { CElmAparato::Inicializar(); }
  CElmAparato(const CString& nombre, DWORD idEntidad) : CElmAparato() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  BOOL Inicializar() override;
  BOOL EsAparato() const override { return TRUE; }
  BOOL Numerar(int* contadores) override;
  BOOL DameConsumoTomas(double& consumo) const override {
    consumo = m_dConsumo;
    return TRUE;
  }
  BOOL DameConsumoDatos(double& consumo) const override;
  BOOL DamePresionRequerida(double& presion) const override {
    presion = m_dPresionMinima;
    return TRUE;
  }

  int m_bValoresUsuario = 1;
  int m_nTipoConexion = 20;
  double m_dConsumo = 0;
  double m_dPresionMinima = 0;
};
