#include "Kelvora/Catalogues/catalogues/ItemBDSecador.h"

#include "Kelvora/Catalogues/CabeceraRegistro.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CItemBDSecador, CItemBDEquipo, 0)

void CItemBDSecador::Serialize(CArchive& ar) {
  SHORT version = 0;
  SerializaCabeceraRegistro(ar, 1, version);
  if (ar.IsStoring())
    ar << m_strFamilia << m_strModelo << m_strRefrigerante << m_dCaudal << m_dCaidaPresion << m_nFases << m_dTension
       << m_strFrecuencia << m_dLargo << m_dAncho << m_dAlto << m_dPeso << m_nColor << m_strCodigoPrecio;
  else
    ar >> m_strFamilia >> m_strModelo >> m_strRefrigerante >> m_dCaudal >> m_dCaidaPresion >> m_nFases >> m_dTension >>
        m_strFrecuencia >> m_dLargo >> m_dAncho >> m_dAlto >> m_dPeso >> m_nColor >> m_strCodigoPrecio;
}

void CItemBDSecador::EscribeAtributos(CXMLNode& modelo) const {
  Escribe(modelo, "refrig", m_strRefrigerante);
  Escribe(modelo, "caudal", m_dCaudal);
  Escribe(modelo, "caidaP", m_dCaidaPresion);
  Escribe(modelo, "fases", m_nFases);
  Escribe(modelo, "voltaje", m_dTension);
  Escribe(modelo, "frecuencia", m_strFrecuencia);
  Escribe(modelo, "largo", m_dLargo);
  Escribe(modelo, "ancho", m_dAncho);
  Escribe(modelo, "alto", m_dAlto);
  Escribe(modelo, "peso", m_dPeso);
  Escribe(modelo, "color", m_nColor);
  Escribe(modelo, "codpre", m_strCodigoPrecio);
}
