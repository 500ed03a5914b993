#include "Kelvora/Network/elementos/ElmConducto.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/Numeracion.h"

IMPLEMENT_SERIAL(CElmConducto, CElemento, 0)

BOOL CElmConducto::Inicializar() {
  m_bFlexible = 0;
  m_nTipo = kTipoConducto;
  return ReiniciarResultados();
}

BOOL CElmConducto::ReiniciarResultados() {
  CElemento::ReiniciarResultados();
  m_dDi = 0;
  m_dEspesor = 0.8;
  m_nTipoRedTramo = kRedIndeterminada;
  return TRUE;
}

BOOL CElmConducto::Numerar(int* contadores) {
  return m_bFlexible ? NumerarCon(*this, contadores, kContadorFlexibles, "TFX%02d")
                     : NumerarCon(*this, contadores, kContadorTuberias, "TUB%02d");
}

BOOL CElmConducto::DamePresionMaximaCatalogo(double& presion) const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CBaseTuberiaDiametro* tamano = aplicacion ? aplicacion->m_baseTuberia.BuscarDiametro(m_strModelo, m_strReferencia) : nullptr;
  if (!tamano) return FALSE;
  presion = tamano->DamePresionMaxima();
  return TRUE;
}
