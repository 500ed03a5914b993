// A pipe run's place in the network: which way the air flows through it, what touches its ends,
// its network type, overlapping or unjoined runs, hose chains, and the fitting at its outlet joint.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/calculo/TomasAguasArriba.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "Kelvora/Network/elementos/Uniones.h"
#include "Kelvora/Network/res/Cadenas.h"

namespace {

// How a pipe run reads the joint tables.
constexpr ReglasUnion kReglasConducto{0, true, false};

}  // namespace

BOOL CElmConducto::Orientar() {
  OrientarSegunAnterior(*this);
  return TRUE;
}

BOOL CElmConducto::BuscarConexiones(CStringArray*) {
  BuscarVecinos(*this, m_arrVecinos);
  return TRUE;
}

BOOL CElmConducto::DeterminarTipoRed(CStringArray* lista) {
  switch (m_nTipoTramo) {
    case 0:
      m_nTipoRedTramo = m_bHomogeneizar ? kRedAnillo : kRedPrincipal;
      break;
    case 1:
      m_nTipoRedTramo = kRedPrincipal;
      break;
    case 2:
      m_nTipoRedTramo = kRedAnillo;
      break;
    default:
      m_nTipoRedTramo = kRedTomas;
      break;
  }
  if (m_nTipoRedTramo != kRedTomas || !m_bHomogeneizar) return TRUE;
  AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_TOMAS_EN_BUCLE), m_idEntidad, kIncidenciaError);
  return FALSE;
}

BOOL CElmConducto::ComprobarTipoRed(CStringArray* lista) {
  if (m_nTipoRedTramo != kRedPrincipal && m_nTipoRedTramo != kRedAnillo) return TRUE;
  if (!HayTuberiaTomasArriba(*this)) return TRUE;
  CString texto;
  texto.Format(CargarCadena(IDS_ERROR_TIPO_RED_AGUAS_ARRIBA), m_strNombre.GetString(), DameNombreTipoRed().GetString(),
               CargarCadena(UINT(IDS_TIPO_RED) + kRedTomas).GetString());
  AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaError);
  return TRUE;
}

BOOL CElmConducto::AgruparTubosFlexibles(CStringArray*) {
  CProntuario* proyecto = DameProyecto();
  if (!m_bFlexible || !proyecto || proyecto->BuscarRamalTFlex(m_idEntidad)) return TRUE;
  auto* cadena = new CRamalTFlex;
  cadena->m_arrElementos.Add(this);
  AsignaCabezaFlexibles(1);
  proyecto->m_arrRamalesFlexibles.Add(cadena);
  return AgregarFlexiblesContiguos(*cadena);
}

BOOL CElmConducto::AgregarFlexiblesContiguos(CRamalTFlex& cadena) {
  // Depth first, end 0 before end 1, with a stack of our own: a long chain of hoses cannot
  // exhaust the program's stack.
  std::vector<std::pair<CElmConducto*, int>> pila{{this, 0}};
  while (!pila.empty()) {
    auto& [tramo, extremo] = pila.back();
    if (extremo > 1) {
      pila.pop_back();
      continue;
    }
    const CListaElementos& vecinos = tramo->m_arrVecinos[extremo++];
    if (vecinos.GetSize() != 1 || !vecinos[0]->EsTuboFlexible() || cadena.ContieneEntidad(vecinos[0]->DameIdEntidad()))
      continue;
    auto* siguiente = static_cast<CElmConducto*>(vecinos[0]);
    cadena.m_arrElementos.Add(siguiente);
    pila.emplace_back(siguiente, 0);
  }
  return TRUE;
}

BOOL CElmConducto::ComprobarSolapes(CStringArray* lista) {
  const CProntuario* proyecto = DameProyecto();
  if (!proyecto) return TRUE;
  const Punto a0 = VerticeDe(*this, 0), a1 = VerticeDe(*this, 1);
  const double largo = Distancia(a0, a1);
  // A point whose distances to both ends add up to the length within the tolerance lies at most
  // sqrt(length × tolerance / 2) off the run: only ends inside the box grown by that can be on it.
  const double margen = std::sqrt(largo * kTolerancia) + kTolerancia;
  const auto enCaja = [&](const Punto& b) {
    return b.x >= std::min(a0.x, a1.x) - margen && b.x <= std::max(a0.x, a1.x) + margen &&
           b.y >= std::min(a0.y, a1.y) - margen && b.y <= std::max(a0.y, a1.y) + margen;
  };
  const auto enTramo = [&](const Punto& b) {
    return enCaja(b) && Iguales(Distancia(a0, b) + Distancia(a1, b), largo);
  };
  const auto lejosDeExtremos = [&](const Punto& b) {
    return Distancia(a0, b) > kTolerancia && Distancia(a1, b) > kTolerancia;
  };
  // Only runs with an end in that box: each once, in the project's order.
  std::optional<CIndiceVertices> propio;
  const CIndiceVertices& indice = CIndiceVertices::DelProyecto(*proyecto, propio);
  const CElemento* anterior = nullptr;
  for (const CIndiceVertices::Entrada* entrada : indice.EnCaja(a0, a1, margen)) {
    CElemento* elemento = indice.Elemento(*entrada);
    if (entrada->vertice > 1 || elemento == anterior || elemento == this || !elemento->EsConducto()) continue;
    anterior = elemento;
    auto* otro = static_cast<CElmConducto*>(elemento);
    const Punto* extremos = indice.Extremos(*entrada);
    const Punto b0 = extremos[0], b1 = extremos[1];
    const bool b0EnTramo = enTramo(b0), b1EnTramo = enTramo(b1);
    UINT aviso = 0;
    if (b0EnTramo && b1EnTramo) {
      aviso = IDS_AVISO_TRAMOS_SOLAPADOS;
    } else if ((b0EnTramo && lejosDeExtremos(b0)) || (b1EnTramo && lejosDeExtremos(b1))) {
      const double diferencia = std::fabs(std::fabs(DameAngulo()) - std::fabs(otro->DameAngulo()));
      if (diferencia < 89.999999 || diferencia > 90.000001) aviso = IDS_AVISO_TRAMOS_NO_CONECTADOS;
    }
    if (!aviso) continue;
    CString texto;
    texto.Format(CargarCadena(aviso), m_strNombre.GetString(), otro->DameNombre().GetString());
    AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaAviso);
  }
  return TRUE;
}

BOOL CElmConducto::ContarUnionesSalida(int& uniones) {
  return ContarTramosSalida(m_arrVecinos[m_nVerticeSalida ? 1 : 0], uniones);
}

BOOL CElmConducto::DamePuntoUnionSalida(double& x, double& y) {
  const CListaElementos& vecinos = m_arrVecinos[m_nVerticeSalida ? 1 : 0];
  // Two hoses joined end to end make one longer hose: no joint between them.
  if (vecinos.GetSize() == 1 && m_bFlexible && vecinos[0]->EsTuboFlexible()) {
    x = y = 0;
    return FALSE;
  }
  return PuntoUnionSalida(*this, vecinos, x, y);
}

BOOL CElmConducto::ElegirAccesorioUnion(int unidos, CString& simbolo, double& angulo) {
  return ElegirUnionSalida(*this, m_arrVecinos[m_nVerticeSalida ? 1 : 0], unidos, kReglasConducto, simbolo, angulo);
}

double CElmConducto::DameAngulo() const {
  Punto entrada, salida;
  VerticeElemento(*this, m_nVerticeEntrada, entrada);
  VerticeElemento(*this, m_nVerticeSalida, salida);
  return Direccion(entrada, salida);
}

BOOL CElmConducto::EsPuntoEntrada(double x, double y) const {
  return Vertice(m_idEntidad, m_nVerticeEntrada) == Punto{x, y};
}

BOOL CElmConducto::EsPuntoSalida(double x, double y) const {
  return Vertice(m_idEntidad, m_nVerticeSalida) == Punto{x, y};
}
