#include "Kelvora/Network/elementos/ElmValvula.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/Numeracion.h"

IMPLEMENT_SERIAL(CElmValvula, CElemento, 0)

BOOL CElmValvula::Inicializar() {
  m_nTipoValvula = kValvulaCorte;
  m_dPresionRegulacion = 0;
  m_dDiametro1 = m_dDiametro2 = 18.0;
  m_nTipo = kTipoValvula;
  return ReiniciarResultados();
}

BOOL CElmValvula::Numerar(int* contadores) {
  return EsValvulaReguladora() ? NumerarCon(*this, contadores, kContadorValvulasReguladoras, "VRG%02d")
                               : NumerarCon(*this, contadores, kContadorValvulasCorte, "VCT%02d");
}

// Valve sizes are matched on their second diameter.
BOOL CElmValvula::DamePresionMaximaCatalogo(double& presion) const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CDiametroFigura* tamano =
      aplicacion ? aplicacion->m_baseValvulas.DameDiametroPorDimension(m_strModelo, m_dDiametro1, FALSE) : nullptr;
  if (!tamano) return FALSE;
  presion = tamano->DamePresionMaxima();
  return TRUE;
}
