#pragma once
// The branch objects of a calculation. Their elements are not owned.
#include <deque>
#include <unordered_map>

#include "Kelvora/Network/Elemento.h"

// True when an element of the list has the drawing entity.
BOOL ContieneEntidad(const CListaElementos& elementos, DWORD idEntidad);

// Where a branch going up ends: the main compressor or a regulating valve.
bool EsFuente(const CElemento& elemento);

// One element of a branch's path; the path goes on at the next step up, towards the source.
struct CPasoRamal {
  CElemento* elemento;  // null once deleted
  const CPasoRamal* siguiente;
};

// The steps of a project's branches. Branches made while sharing is on share the path above every
// element an earlier one walked, so the branches of a network hold each element about once
// instead of once per branch below it.
class CCaminosRamal {
 public:
  struct Camino {
    const CPasoRamal* paso = nullptr;  // the first step, null for none
    double presionFuente = 0;          // of the source it reaches; 0 for none
  };
  // The path above the element, from the element up to its source (out); false on a cycle.
  bool Arriba(const CElemento& extremo, Camino& camino);
  const CPasoRamal* Anadir(CElemento* elemento, const CPasoRamal* siguiente);
  // Takes the elements out of every path.
  template <typename Quitado>
  void Quitar(Quitado&& quitado) {
    for (CPasoRamal& paso : m_pasos)
      if (paso.elemento && quitado(paso.elemento)) paso.elemento = nullptr;
  }
  void Vaciar();
  // While on, the paths above the elements walked are remembered; the links must not change.
  void Compartir(bool compartir);

 private:
  std::deque<CPasoRamal> m_pasos;
  bool m_bCompartir = false;
  std::unordered_map<const CElemento*, Camino> m_conocidos;  // the path from each element walked
};

// A branch: the elements from an end element up towards its pressure source, and the source's
// supply pressure.
class CRamal : public CObject {
  DECLARE_DYNAMIC(CRamal)
 public:
  BOOL ContieneEntidad(DWORD idEntidad) const;
  // The branch from the element up to its source, added to the project's branches; FALSE (and no
  // branch) when the walk up fails or there is no project.
  static BOOL Crear(CElemento& extremo);
  // Calls the function on the elements from the end element up, nearest first.
  template <typename Funcion>
  void ParaCadaElemento(Funcion&& funcion) const {
    for (const CPasoRamal* paso = m_pPrimero; paso; paso = paso->siguiente)
      if (paso->elemento) funcion(*paso->elemento);
  }

  const CPasoRamal* m_pPrimero = nullptr;  // the end element's, in the project's paths
  double m_dPresionFuente = 0;
};

// A chain of interconnected hoses, in chain order.
class CRamalTFlex : public CObject {
  DECLARE_DYNAMIC(CRamalTFlex)
 public:
  BOOL ContieneEntidad(DWORD idEntidad) const { return ::ContieneEntidad(m_arrElementos, idEntidad); }
  // One series for the whole chain: ERROR 27 on the last hose at the first change of series.
  BOOL ComprobarSerie(CStringArray* lista);
  // Each hose takes the part number of its series and the chain's length class (1, 2, 3 or more).
  BOOL AsignarReferencias();

  CListaElementos m_arrElementos;
};

// Whether the hose model is one made for chains of three or more hoses.
bool EsModeloCadenaLarga(const CString& modelo);
