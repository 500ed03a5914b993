#include "Kelvora/Catalogues/catalogues/ItemBDDeposito.h"

#include "Kelvora/Catalogues/CabeceraRegistro.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CItemBDDeposito, CItemBDEquipo, 0)

void CItemBDDeposito::Serialize(CArchive& ar) {
  SHORT version = 0;
  SerializaCabeceraRegistro(ar, 1, version);
  if (ar.IsStoring())
    ar << m_strFamilia << m_strModelo << m_dCapacidad << m_nOrientacion << m_dPresionMaxima << m_dLargo << m_dAncho
       << m_dAlto << m_dPeso << m_nColor << m_strCodigoPrecio;
  else
    ar >> m_strFamilia >> m_strModelo >> m_dCapacidad >> m_nOrientacion >> m_dPresionMaxima >> m_dLargo >> m_dAncho >>
        m_dAlto >> m_dPeso >> m_nColor >> m_strCodigoPrecio;
}

void CItemBDDeposito::EscribeAtributos(CXMLNode& modelo) const {
  Escribe(modelo, "capacidad", m_dCapacidad);
  Escribe(modelo, "Pmax", m_dPresionMaxima);
  Escribe(modelo, "orienta", m_nOrientacion);
  Escribe(modelo, "largo", m_dLargo);
  Escribe(modelo, "ancho", m_dAncho);
  Escribe(modelo, "alto", m_dAlto);
  Escribe(modelo, "peso", m_dPeso);
  Escribe(modelo, "color", m_nColor);
  Escribe(modelo, "codpre", m_strCodigoPrecio);
}
