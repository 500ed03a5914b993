#pragma once
// The bores of the loop groups' members, group by group, kept while the drop passes size them: a
// member's largest fellow is read from its groups instead of a search of the whole list.
#include <set>
#include <unordered_map>

#include "Kelvora/Network/calculo/AmbitoIndice.h"
#include "Kelvora/Network/Elemento.h"

class CProntuario;

class CGruposHomogeneizacion {
 public:
  explicit CGruposHomogeneizacion(const CListaElementos& elementos);
  // What a search of the list finds for a member: the largest bore of the other members sharing
  // one of its groups, at least 0.
  double Mayor(const CElemento& miembro) const;
  // The element's bore may have changed.
  void Actualizar(const CElemento& elemento);

  static bool EsMiembro(const CElemento& elemento) {
    return elemento.DameHomogeneizar() && (elemento.EsConducto() || elemento.EsCambioNivel());
  }

 private:
  static constexpr int kGrupos = 32;
  void Archivar(const CElemento& miembro, double diametro, bool anadir);

  std::multiset<double> m_grupos[kGrupos];  // bores that are numbers, of each group's members
  std::unordered_map<const CElemento*, double> m_diametros;  // each member's bore as filed
};

// Keeps the groups on the project while the drop passes run, when the project uses its indexes.
class CAmbitoGruposHomogeneizacion : public CAmbitoIndice<CGruposHomogeneizacion> {
 public:
  explicit CAmbitoGruposHomogeneizacion(CProntuario& proyecto);
};
