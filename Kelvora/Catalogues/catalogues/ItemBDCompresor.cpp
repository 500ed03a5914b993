#include "Kelvora/Catalogues/catalogues/ItemBDCompresor.h"

#include "Kelvora/Catalogues/CabeceraRegistro.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CItemBDCompresor, CItemBDEquipo, 0)

namespace {
constexpr SHORT kVersion = 2;
constexpr SHORT kVersionConConexion = 2;
}  // namespace

void CItemBDCompresor::Serialize(CArchive& ar) {
  SHORT version = 0;
  SerializaCabeceraRegistro(ar, kVersion, version);
  if (ar.IsStoring()) {
    ar << m_strFamilia << m_strModelo << m_nColor << m_nTipo << m_dPresion << m_dDeposito << m_dCaudal << m_dPotencia
       << m_dLargo << m_dAncho << m_dAlto << m_dPeso << m_strCodigoPrecio << m_strConexion;
    return;
  }
  ar >> m_strFamilia >> m_strModelo >> m_nColor >> m_nTipo >> m_dPresion >> m_dDeposito >> m_dCaudal >> m_dPotencia >>
      m_dLargo >> m_dAncho >> m_dAlto >> m_dPeso >> m_strCodigoPrecio;
  if (version >= kVersionConConexion) ar >> m_strConexion;
}

void CItemBDCompresor::EscribeAtributos(CXMLNode& modelo) const {
  Escribe(modelo, "tipo", m_nTipo);
  Escribe(modelo, "presion", m_dPresion);
  Escribe(modelo, "deposito", m_dDeposito);
  Escribe(modelo, "caudal", m_dCaudal);
  Escribe(modelo, "potencia", m_dPotencia);
  Escribe(modelo, "largo", m_dLargo);
  Escribe(modelo, "ancho", m_dAncho);
  Escribe(modelo, "alto", m_dAlto);
  Escribe(modelo, "peso", m_dPeso);
  Escribe(modelo, "conex", m_strConexion);
  Escribe(modelo, "color", int(m_nColor));
  Escribe(modelo, "codpre", m_strCodigoPrecio);
}
