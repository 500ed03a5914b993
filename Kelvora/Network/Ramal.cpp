/*
 * Builds the network's branches as chains of steps that run from an end element up towards its
 * source, and checks and names the models of hoses joined in a row. CRamal::Crear asks the
 * project's CCaminosRamal for the path above an end, puts the end's step in front and adds the
 * branch to the project. The steps belong to CCaminosRamal and several branches can share their
 * upper part, so they must outlive every branch that is still walked.
 */
#include "Kelvora/Network/Ramal.h"

#include <algorithm>
#include <array>
#include <memory>
#include <memory_resource>
#include <unordered_set>
#include <vector>

#include "Kelvora/Catalogues/catalogues/ModelosFijos.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/res/Cadenas.h"

IMPLEMENT_DYNAMIC(CRamal, CObject)
IMPLEMENT_DYNAMIC(CRamalTFlex, CObject)

namespace {

constexpr const char* kSerieAltaPresion = "KVRairHP";
constexpr int kCadenaLarga = 3;  // the class of chains of three or more hoses

const char* ModeloFlexible(const CString& serie, int tubos) {
  const bool altaPresion = serie == kSerieAltaPresion;
  // High pressure takes the table rows that name a series, all other series the rows without one.
  // A count with no row gives an empty model.
  for (const ModeloFlexibleFijo& fijo : kModelosFlexibles)
    if ((fijo.serie != nullptr) == altaPresion && fijo.tubos == tubos) return fijo.modelo;
  return "";
}

}  // namespace

BOOL ContieneEntidad(const CListaElementos& elementos, DWORD idEntidad) {
  for (const CElemento* elemento : elementos)
    if (elemento->DameIdEntidad() == idEntidad) return TRUE;
  return FALSE;
}

bool CCaminosRamal::Arriba(const CElemento& extremo, Camino& camino) {
  // Walked up to a source, the end of the links, or an element whose path is known; then the steps
  // are made from the top down, each element's remembered.
  // Most walks end within a few steps at a known element: their lists fit on the stack.
  std::array<std::byte, 2048> espacio;
  // The memory must be declared before the containers that use it, as they are destroyed first.
  // Longer walks spill over to the heap.
  std::pmr::monotonic_buffer_resource memoria(espacio.data(), espacio.size());
  std::pmr::vector<CElemento*> subidos(&memoria);
  std::pmr::unordered_set<const CElemento*> enCamino(&memoria);
  // The end itself counts as visited, so links that lead back to it are caught as a loop too.
  enCamino.insert(&extremo);
  Camino encima;
  for (CElemento* elemento = extremo.m_pAnterior; elemento; elemento = elemento->m_pAnterior) {
    // A loop gives up before anything is remembered and leaves the caller's path untouched.
    if (!enCamino.insert(elemento).second) return false;
    if (const auto conocido = m_conocidos.find(elemento); conocido != m_conocidos.end()) {
      // A known path already includes the step of this element, so it is not added to the climbed
      // ones.
      encima = conocido->second;
      break;
    }
    if (EsFuente(*elemento)) {
      // The source gives its pressure but gets no step of its own.
      encima.presionFuente = elemento->m_dPresion;
      break;
    }
    subidos.push_back(elemento);
  }
  // With source F and links F, A, B, end E, the climb collects B, A; backwards, A's step is made
  // first and B's points to it. Crear then puts E before B.
  for (auto elemento = subidos.rbegin(); elemento != subidos.rend(); ++elemento) {
    encima.paso = Anadir(*elemento, encima.paso);
    if (m_bCompartir) m_conocidos.emplace(*elemento, encima);
  }
  camino = encima;
  return true;
}

const CPasoRamal* CCaminosRamal::Anadir(CElemento* elemento, const CPasoRamal* siguiente) {
  // Other steps and branches keep this address, so m_pasos must not move its elements as it grows.
  return &m_pasos.emplace_back(CPasoRamal{elemento, siguiente});
}

// Both go together, since the known paths point into the steps. Branches made before hold dangling
// steps afterwards.
void CCaminosRamal::Vaciar() {
  m_pasos.clear();
  m_conocidos.clear();
}

void CCaminosRamal::Compartir(bool compartir) {
  m_bCompartir = compartir;
  // Paths remembered earlier may no longer match the links; the steps stay, because branches still
  // use them.
  m_conocidos.clear();
}

BOOL CRamal::ContieneEntidad(DWORD idEntidad) const {
  BOOL contiene = FALSE;
  ParaCadaElemento([&](const CElemento& elemento) { contiene = contiene || elemento.DameIdEntidad() == idEntidad; });
  return contiene;
}

BOOL CRamal::Crear(CElemento& extremo) {
  CProntuario* proyecto = DameProyecto();
  if (!proyecto) return FALSE;
  CCaminosRamal::Camino arriba;
  if (!proyecto->m_caminosRamales.Arriba(extremo, arriba)) return FALSE;
  auto ramal = std::make_unique<CRamal>();
  ramal->m_pPrimero = proyecto->m_caminosRamales.Anadir(&extremo, arriba.paso);
  ramal->m_dPresionFuente = arriba.presionFuente;
  proyecto->m_arrRamales.Add(ramal.release());
  return TRUE;
}

BOOL CRamalTFlex::ComprobarSerie(CStringArray* lista) {
  for (INT_PTR i = 1; i < m_arrElementos.GetSize(); ++i) {
    // The cast is unchecked: a chain must hold nothing but CElmConducto.
    const auto* anterior = static_cast<const CElmConducto*>(m_arrElementos[i - 1]);
    const auto* tubo = static_cast<const CElmConducto*>(m_arrElementos[i]);
    if (anterior->DameSerie() == tubo->DameSerie()) continue;
    // The error goes to the last hose, wherever the series changes, and is reported once per
    // chain.
    CElemento* ultimo = m_arrElementos[m_arrElementos.GetSize() - 1];
    ultimo->AnadirIncidencia(lista, CargarCadena(IDS_ERROR_SERIE_FLEXIBLES), ultimo->DameIdEntidad(), kIncidenciaError);
    return FALSE;
  }
  return TRUE;
}

BOOL CRamalTFlex::AsignarReferencias() {
  // A chain of five hoses takes the models of the class of three.
  const int tubos = std::min(int(m_arrElementos.GetSize()), kCadenaLarga);
  for (CElemento* elemento : m_arrElementos) {
    auto* tubo = static_cast<CElmConducto*>(elemento);
    tubo->AsignaModeloFlexible(ModeloFlexible(tubo->DameSerie(), tubos));
  }
  return TRUE;
}

bool EsModeloCadenaLarga(const CString& modelo) {
  for (const ModeloFlexibleFijo& fijo : kModelosFlexibles)
    if (fijo.tubos == kCadenaLarga && modelo == fijo.modelo) return true;
  return false;
}
