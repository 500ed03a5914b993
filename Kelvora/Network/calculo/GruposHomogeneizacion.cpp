/*
 * Files each member's bore in an ordered multiset for every group it belongs to, so the largest is
 * read from the end. The bore as filed is also kept per member: an update needs it to find the old
 * entry, and a query to leave the member itself out. Each change of a member's bore has to be
 * reported through Actualizar before the next query.
 */
#include "Kelvora/Network/calculo/GruposHomogeneizacion.h"

#include <algorithm>
#include <cmath>

#include "Kelvora/Network/Prontuario.h"

CGruposHomogeneizacion::CGruposHomogeneizacion(const CListaElementos& elementos) {
  for (const CElemento* elemento : elementos)
    if (elemento && EsMiembro(*elemento) && !m_diametros.count(elemento)) {
      m_diametros.emplace(elemento, elemento->DameDiametroInterior());
      Archivar(*elemento, elemento->DameDiametroInterior(), true);
    }
}

// A member's groups are the set bits of its mask: 5 files it in groups 0 and 2. Removal reads the
// mask again, so it must still be the one used for filing.
void CGruposHomogeneizacion::Archivar(const CElemento& miembro, double diametro, bool anadir) {
  if (std::isnan(diametro)) return;  // the search never keeps one
  const unsigned grupos = unsigned(miembro.DameGruposHomogeneizacion());
  for (int grupo = 0; grupo < kGrupos; ++grupo) {
    if (!(grupos & (1u << grupo))) continue;
    // Erases through an iterator to take out one copy; erasing by value would also drop other
    // members' equal bores.
    if (anadir) m_grupos[grupo].insert(diametro);
    else m_grupos[grupo].erase(m_grupos[grupo].find(diametro));
  }
}

void CGruposHomogeneizacion::Actualizar(const CElemento& elemento) {
  const auto archivado = m_diametros.find(&elemento);
  if (archivado == m_diametros.end()) return;
  const double diametro = elemento.DameDiametroInterior();
  // NaN differs even from itself, so two of them are compared apart and count as no change.
  if (diametro == archivado->second || (std::isnan(diametro) && std::isnan(archivado->second))) return;
  Archivar(elemento, archivado->second, false);
  Archivar(elemento, diametro, true);
  archivado->second = diametro;
}

double CGruposHomogeneizacion::Mayor(const CElemento& miembro) const {
  const auto propio = m_diametros.find(&miembro);
  // NaN equals no bore, so for an element not filed nothing is left out.
  const double suyo = propio == m_diametros.end() ? NAN : propio->second;
  const unsigned grupos = unsigned(miembro.DameGruposHomogeneizacion());
  double mayor = 0;
  for (int grupo = 0; grupo < kGrupos; ++grupo) {
    const std::multiset<double>& diametros = m_grupos[grupo];
    if (!(grupos & (1u << grupo)) || diametros.empty()) continue;
    // The largest without the member's own bore (once).
    auto mayorDelGrupo = diametros.rbegin();
    // For a member of bore 12, a group {10, 12} gives 10 and {10, 12, 12} gives 12, a fellow's. A
    // group {12} holds no one else and is skipped.
    if (*mayorDelGrupo == suyo && diametros.count(suyo) == 1 && ++mayorDelGrupo == diametros.rend()) continue;
    mayor = std::max(mayor, *mayorDelGrupo);
  }
  return mayor;
}

CAmbitoGruposHomogeneizacion::CAmbitoGruposHomogeneizacion(CProntuario& proyecto)
    : CAmbitoIndice(proyecto, &CProntuario::m_pGruposHomogeneizacion, proyecto.m_arrElementos) {}
