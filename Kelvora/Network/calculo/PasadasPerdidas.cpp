#include "Kelvora/Network/calculo/PasadasPerdidas.h"

#include <bit>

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

const TextosSinTamano& CPasadasPerdidas::SinTamano(double requerido) {
  const auto [textos, nuevos] = m_sinTamano.try_emplace(std::bit_cast<std::uint64_t>(requerido));
  if (nuevos) textos->second = DameTextosSinTamano(requerido);
  return textos->second;
}

TextosSinTamano TextosSinTamanoPasadas(const CProntuario& proyecto, double requerido) {
  if (CPasadasPerdidas* pasadas = proyecto.m_pPasadasPerdidas) return pasadas->SinTamano(requerido);
  return DameTextosSinTamano(requerido);
}

CString TextoPasadas(const CProntuario& proyecto, UINT id, const CString& a, const CString& b, const CString& c) {
  if (CPasadasPerdidas* pasadas = proyecto.m_pPasadasPerdidas) return pasadas->Plantilla(id).Rellenar(a, b, c);
  return CPlantillaTexto(CargarCadena(id)).Rellenar(a, b, c);
}

CAmbitoPasadasPerdidas::CAmbitoPasadasPerdidas(CProntuario& proyecto)
    : CAmbitoIndice(proyecto, &CProntuario::m_pPasadasPerdidas) {}
