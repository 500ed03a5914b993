/*
 * Looks a message's template up by its resource id, cutting it on the first request, and fills it
 * with the values given.
 */
#include "Kelvora/Network/calculo/MensajesCalculo.h"

#include "Kelvora/Network/Prontuario.h"

const CPlantillaTexto& CMensajesCalculo::Plantilla(UINT id) {
  auto encontrada = m_plantillas.find(id);
  // The reference returned stays valid as more templates are added, since an unordered_map does
  // not move its elements.
  if (encontrada == m_plantillas.end()) encontrada = m_plantillas.emplace(id, CPlantillaTexto(CargarCadena(id))).first;
  return encontrada->second;
}

CString TextoMensaje(const CProntuario* proyecto, UINT id, const CString& a, const CString& b, const CString& c) {
  if (CMensajesCalculo* mensajes = proyecto ? proyecto->m_pMensajesCalculo : nullptr)
    return mensajes->Plantilla(id).Rellenar(a, b, c);
  return CPlantillaTexto(CargarCadena(id)).Rellenar(a, b, c);
}

CAmbitoMensajesCalculo::CAmbitoMensajesCalculo(CProntuario& proyecto)
    : CAmbitoIndice(proyecto, &CProntuario::m_pMensajesCalculo) {}
