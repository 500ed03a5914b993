#include "Kelvora/Network/elementos/ElmAccesorio.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"

IMPLEMENT_SERIAL(CElmAccesorio, CElemento, 0)

BOOL CElmAccesorio::Inicializar() {
  m_nTipoAccesorio = 0;
  m_dDimension1 = m_dDimension2 = 0;
  m_nTipo = kTipoAccesorio;
  return ReiniciarResultados();
}

// Fitting sizes are matched on their first diameter.
BOOL CElmAccesorio::DamePresionMaximaCatalogo(double& presion) const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CDiametroFigura* tamano =
      aplicacion ? aplicacion->m_baseAccesorios.DameDiametroPorDimension(m_strModelo, m_dDimension1, TRUE) : nullptr;
  if (!tamano) return FALSE;
  presion = tamano->DamePresionMaxima();
  return TRUE;
}
