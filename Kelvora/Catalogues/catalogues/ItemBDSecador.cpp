/*
 * Saves and loads a dryer record in a project archive, and writes its values as the attributes of
 * a catalogue model. The fields go into the archive by position alone, so storing and loading must
 * change together.
 */
#include "Kelvora/Catalogues/catalogues/ItemBDSecador.h"

#include "Kelvora/Catalogues/CabeceraRegistro.h"
#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CItemBDSecador, CItemBDEquipo, 0)

void CItemBDSecador::Serialize(CArchive& ar) {
  SHORT version = 0;
  SerializaCabeceraRegistro(ar, 1, version);
  // The numbers of phases and the voltage are numeric but the frequency is text, and each must be
  // read with the type it was stored with.
  if (ar.IsStoring())
    ar << m_strFamilia << m_strModelo << m_strRefrigerante << m_dCaudal << m_dCaidaPresion << m_nFases << m_dTension
       << m_strFrecuencia << m_dLargo << m_dAncho << m_dAlto << m_dPeso << m_nColor << m_strCodigoPrecio;
  else
    ar >> m_strFamilia >> m_strModelo >> m_strRefrigerante >> m_dCaudal >> m_dCaidaPresion >> m_nFases >> m_dTension >>
        m_strFrecuencia >> m_dLargo >> m_dAncho >> m_dAlto >> m_dPeso >> m_nColor >> m_strCodigoPrecio;
}

// The family and the model's reference are not written here: AnadirACatalogo has set them on the
// nodes before it calls this.
void CItemBDSecador::EscribeAtributos(CXMLNode& modelo) const {
  EscribeAtributo(modelo, "refrig", m_strRefrigerante);
  EscribeAtributo(modelo, "caudal", m_dCaudal);
  EscribeAtributo(modelo, "caidaP", m_dCaidaPresion);
  EscribeAtributo(modelo, "fases", m_nFases);
  EscribeAtributo(modelo, "voltaje", m_dTension);
  EscribeAtributo(modelo, "frecuencia", m_strFrecuencia);
  EscribeMedidas(modelo);
  EscribeAtributo(modelo, "color", m_nColor);
  EscribeAtributo(modelo, "codpre", m_strCodigoPrecio);
}

const char* CItemBDSecador::DameArchivoCatalogo() const { return kArchivoSecadores; }
