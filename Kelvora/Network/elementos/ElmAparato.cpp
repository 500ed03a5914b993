#include "Kelvora/Network/elementos/ElmAparato.h"

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/Numeracion.h"

IMPLEMENT_SERIAL(CElmAparato, CElemento, 0)

BOOL CElmAparato::Inicializar() {
  m_bValoresUsuario = 1;
  m_nTipoConexion = 20;
  m_dConsumo = 0;
  m_dPresionMinima = 0;
  m_nTipo = kTipoAparato;
  return ReiniciarResultados();
}

BOOL CElmAparato::Numerar(int* contadores) { return NumerarCon(*this, contadores, kContadorAparatos, "AP%02d"); }

BOOL CElmAparato::DameConsumoDatos(double& consumo) const {
  if (!m_bValoresUsuario) return FALSE;
  consumo = m_dConsumo;
  return TRUE;
}
