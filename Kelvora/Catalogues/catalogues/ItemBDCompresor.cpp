/*
 * Saves and loads a compressor record in a project archive, and writes its values as the
 * attributes of a catalogue model. The archive holds the fields without names, so the two branches
 * of Serialize must keep the same order and types. A further field belongs at the end, under a
 * higher version, with its reading made conditional as the connection's is.
 */
#include "Kelvora/Catalogues/catalogues/ItemBDCompresor.h"

#include "Kelvora/Catalogues/CabeceraRegistro.h"
#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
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
  // A version 1 record ends at the price code: reading on would take the data of whatever follows
  // it in the archive.
  if (version >= kVersionConConexion) ar >> m_strConexion;
}

void CItemBDCompresor::EscribeAtributos(CXMLNode& modelo) const {
  EscribeAtributo(modelo, "tipo", m_nTipo);
  EscribeAtributo(modelo, "presion", m_dPresion);
  EscribeAtributo(modelo, "deposito", m_dDeposito);
  EscribeAtributo(modelo, "caudal", m_dCaudal);
  EscribeAtributo(modelo, "potencia", m_dPotencia);
  EscribeMedidas(modelo);
  EscribeAtributo(modelo, "conex", m_strConexion);
  EscribeAtributo(modelo, "color", int(m_nColor));
  EscribeAtributo(modelo, "codpre", m_strCodigoPrecio);
}

const char* CItemBDCompresor::DameArchivoCatalogo() const { return kArchivoCompresores; }
