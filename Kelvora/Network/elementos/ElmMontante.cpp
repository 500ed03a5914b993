#include "Kelvora/Network/elementos/ElmMontante.h"

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/Numeracion.h"

IMPLEMENT_SERIAL(CElmMontante, CElemento, 0)

BOOL CElmMontante::Inicializar() {
  m_nTipoMontante = 0;
  m_dDesnivel = 1.0;
  m_bDatosConsumo = 1;
  m_dCaudalConsumo = 0;
  m_dPresionMinima = 0;
  m_nTipo = kTipoMontante;
  return ReiniciarResultados();
}

BOOL CElmMontante::Numerar(int* contadores) {
  return EsBajante() ? NumerarCon(*this, contadores, kContadorBajantes, "BAJ%02d")
                     : NumerarCon(*this, contadores, kContadorCambiosNivel, "CNIV%02d");
}

BOOL CElmMontante::DameConsumoTomas(double& consumo) const {
  if (!EsBajante()) return FALSE;
  consumo = m_dCaudalConsumo;
  return TRUE;
}

BOOL CElmMontante::DameConsumoDatos(double& consumo) const {
  if (!m_bDatosConsumo) return FALSE;
  consumo = m_dCaudalConsumo;
  return TRUE;
}

BOOL CElmMontante::DamePresionRequerida(double& presion) const {
  if (!EsBajante()) return FALSE;
  presion = m_dPresionMinima;
  return TRUE;
}
