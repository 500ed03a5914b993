// A pipe run's place in the network: which way the air flows through it, what touches its ends,
// its network type, overlapping or unjoined runs, hose chains, and the fitting at its outlet joint.
#include <cmath>
#include <utility>
#include <vector>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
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
  int tuberiasTomas = 0;
  if (!RecorrerAguasArriba(kArrTuberiasTomas, nullptr, &tuberiasTomas, nullptr) || tuberiasTomas < 1) return TRUE;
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
  const Punto a0 = Vertice(m_idEntidad, 0), a1 = Vertice(m_idEntidad, 1);
  const double largo = Distancia(a0, a1);
  const auto enTramo = [&](const Punto& b) { return Iguales(Distancia(a0, b) + Distancia(a1, b), largo); };
  const auto dentro = [&](const Punto& b) {
    return enTramo(b) && Distancia(a0, b) > kTolerancia && Distancia(a1, b) > kTolerancia;
  };
  for (CElemento* elemento : proyecto->m_arrElementos) {
    if (elemento == this || !elemento->EsConducto()) continue;
    auto* otro = static_cast<CElmConducto*>(elemento);
    const Punto b0 = Vertice(otro->DameIdEntidad(), 0), b1 = Vertice(otro->DameIdEntidad(), 1);
    UINT aviso = 0;
    if (enTramo(b0) && enTramo(b1)) {
      aviso = IDS_AVISO_TRAMOS_SOLAPADOS;
    } else if (dentro(b0) || dentro(b1)) {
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
  return PuntoUnionSalida(m_idEntidad, vecinos, x, y);
}

BOOL CElmConducto::ElegirAccesorioUnion(int unidos, CString& simbolo, double& angulo) {
  return ElegirUnionSalida(*this, m_arrVecinos[m_nVerticeSalida ? 1 : 0], unidos, kReglasConducto, simbolo, angulo);
}

double CElmConducto::DameAngulo() const {
  return Direccion(Vertice(m_idEntidad, m_nVerticeEntrada), Vertice(m_idEntidad, m_nVerticeSalida));
}

BOOL CElmConducto::EsPuntoEntrada(double x, double y) const {
  return Vertice(m_idEntidad, m_nVerticeEntrada) == Punto{x, y};
}

BOOL CElmConducto::EsPuntoSalida(double x, double y) const {
  return Vertice(m_idEntidad, m_nVerticeSalida) == Punto{x, y};
}
