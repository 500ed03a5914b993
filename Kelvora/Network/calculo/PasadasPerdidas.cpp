/*
 * Remembers results by run and by bore, working each out on the first request and answering later
 * ones from the tables.
 */
#include "Kelvora/Network/calculo/PasadasPerdidas.h"

#include <bit>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmConducto.h"

double CPasadasPerdidas::LongitudEquivalente(const CElmConducto& tramo) {
  const auto [longitud, nueva] = m_longitudes.Anadir(&tramo, 0.0);
  // The 0.0 filed above only holds the place until the first request fills it.
  if (nueva) *longitud = tramo.DameLongitudEquivalente();
  return *longitud;
}

const TextosSinTamano& CPasadasPerdidas::SinTamano(double requerido) {
  // Keyed by bits, bores match only when identical: 0.0 and -0.0 get separate entries.
  const auto [textos, nuevos] = m_sinTamano.try_emplace(std::bit_cast<std::uint64_t>(requerido));
  if (nuevos) textos->second = DameTextosSinTamano(requerido);
  return textos->second;
}

TextosSinTamano TextosSinTamanoPasadas(const CProntuario& proyecto, double requerido) {
  if (CPasadasPerdidas* pasadas = proyecto.m_pPasadasPerdidas) return pasadas->SinTamano(requerido);
  return DameTextosSinTamano(requerido);
}

CAmbitoPasadasPerdidas::CAmbitoPasadasPerdidas(CProntuario& proyecto)
    : CAmbitoIndice(proyecto, &CProntuario::m_pPasadasPerdidas) {}
