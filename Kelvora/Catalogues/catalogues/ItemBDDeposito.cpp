/*
 * Saves and loads a tank record in a project archive, and writes its values as the attributes of a
 * catalogue model. Both branches of Serialize must list the same members in the same order, since
 * the archive does not name them. The attributes have an order of their own: the maximum pressure
 * comes before the orientation there, and after it in the archive.
 */
#include "Kelvora/Catalogues/catalogues/ItemBDDeposito.h"

#include "Kelvora/Catalogues/CabeceraRegistro.h"
#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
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
  EscribeAtributo(modelo, "capacidad", m_dCapacidad);
  EscribeAtributo(modelo, "Pmax", m_dPresionMaxima);
  EscribeAtributo(modelo, "orienta", m_nOrientacion);
  EscribeMedidas(modelo);
  EscribeAtributo(modelo, "color", m_nColor);
  EscribeAtributo(modelo, "codpre", m_strCodigoPrecio);
}

const char* CItemBDDeposito::DameArchivoCatalogo() const { return kArchivoDepositos; }
