#include "Kelvora/Network/calculo/PasadasPerdidas.h"

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmConducto.h"

const CPlantillaTexto& CPasadasPerdidas::Plantilla(UINT id) {
  auto encontrada = m_plantillas.find(id);
  if (encontrada == m_plantillas.end()) encontrada = m_plantillas.emplace(id, CPlantillaTexto(CargarCadena(id))).first;
  return encontrada->second;
}

double CPasadasPerdidas::LongitudEquivalente(const CElmConducto& tramo) {
  const auto [longitud, nueva] = m_longitudes.try_emplace(&tramo, 0.0);
  if (nueva) longitud->second = tramo.DameLongitudEquivalente();
  return longitud->second;
}

CString TextoPasadas(const CProntuario& proyecto, UINT id, const CString& a, const CString& b, const CString& c) {
  if (CPasadasPerdidas* pasadas = proyecto.m_pPasadasPerdidas) return pasadas->Plantilla(id).Rellenar(a, b, c);
  return CPlantillaTexto(CargarCadena(id)).Rellenar(a, b, c);
}

CAmbitoPasadasPerdidas::CAmbitoPasadasPerdidas(CProntuario& proyecto)
    : CAmbitoIndice(proyecto, &CProntuario::m_pPasadasPerdidas) {}
