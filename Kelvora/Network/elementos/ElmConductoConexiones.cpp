// A pipe run's place in the network: which way the air flows through it, what touches its ends,
// its network type, overlapping or unjoined runs, hose chains, and the fitting at its outlet joint.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

struct Punto {
  double x = 0, y = 0;
  bool operator==(const Punto& otro) const { return Iguales(x, otro.x) && Iguales(y, otro.y); }
};

Punto Vertice(DWORD entidad, int indice) {
  Punto p;
  sgDamePunto(entidad, indice, &p.x, &p.y);
  return p;
}

std::vector<Punto> Vertices(DWORD entidad) {
  std::vector<Punto> puntos(sgDameNumeroPuntos(entidad));
  for (std::size_t i = 0; i < puntos.size(); ++i) puntos[i] = Vertice(entidad, int(i));
  return puntos;
}

double Distancia(const Punto& a, const Punto& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Direction from a to b in degrees, in (-180, 180].
double Direccion(const Punto& a, const Punto& b) { return std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi; }

// A value of the joint tables: matched within 0.1°, on its absolute value for the |x| entries.
struct Valor {
  double grados;
  bool absoluto = false;
};
constexpr Valor Abs(double grados) { return {grados, true}; }
bool Coincide(double angulo, Valor valor) {
  return std::fabs((valor.absoluto ? std::fabs(angulo) : angulo) - valor.grados) <= 0.1;
}

// One run leaves the joint: (A, B) → symbol and angle; kAnguloPropio gives the fitting A itself.
constexpr double kAnguloPropio = -1;
struct UnionSimple {
  const char* simbolo;
  double angulo;
  Valor a, b;
};
constexpr const char* kManguito = "KVRF_ACCES01";
constexpr const char* kCodo90 = "KVRF_ACCES04";
constexpr const char* kCodo45 = "KVRF_ACCES05";
constexpr const char* kTe = "KVRF_ACCES03";
const UnionSimple kUnionesSimples[] = {
    {kManguito, kAnguloPropio, {180}, {0}},
    {kManguito, kAnguloPropio, {0}, {180}},
    {kManguito, kAnguloPropio, {-180}, {0}},
    {kManguito, kAnguloPropio, {0}, {-180}},
    {kManguito, kAnguloPropio, {-90}, {-90}},
    {kManguito, kAnguloPropio, {-90}, {90}},
    {kManguito, kAnguloPropio, {90}, {90}},
    {kManguito, kAnguloPropio, {90}, {-90}},
    {kCodo90, 0, Abs(180), {-90}},
    {kCodo90, 0, {-90}, Abs(180)},
    {kCodo90, 90, {0}, {-90}},
    {kCodo90, 90, {-90}, {0}},
    {kCodo90, 180, {0}, {90}},
    {kCodo90, 180, {90}, {0}},
    {kCodo90, 270, Abs(180), {90}},
    {kCodo90, 270, {90}, Abs(180)},
    {kCodo45, 0, {180}, {-45}},
    {kCodo45, 0, {-45}, {180}},
    {kCodo45, 45, {-135}, {0}},
    {kCodo45, 45, {0}, {-135}},
    {kCodo45, 90, {-90}, {45}},
    {kCodo45, 90, {45}, {-90}},
    {kCodo45, 135, {90}, {-45}},
    {kCodo45, 135, {-45}, {90}},
    {kCodo45, 180, {135}, {0}},
    {kCodo45, 180, {0}, {135}},
    {kCodo45, 225, {180}, {45}},
    {kCodo45, 225, {45}, {180}},
    {kCodo45, 270, {90}, {-135}},
    {kCodo45, 270, {-135}, {90}},
    {kCodo45, 315, {135}, {-90}},
    {kCodo45, 315, {-90}, {135}},
};

// Two runs leave the joint (a tee): (A, B1, B2) → angle, tried in order.
struct UnionTe {
  double angulo;
  Valor a, b1, b2;
};
const UnionTe kUnionesTe[] = {
    {0, Abs(180), {-90}, {0}},    {0, Abs(180), {0}, {-90}},    {0, {-90}, {0}, Abs(180)},
    {0, {-90}, Abs(180), {0}},    {0, {0}, Abs(180), {-90}},    {0, {0}, {-90}, Abs(180)},
    {90, {-90}, {0}, {90}},       {90, {-90}, {90}, {0}},       {90, {0}, {90}, {-90}},
    {90, {0}, {-90}, {90}},       {90, {90}, {0}, {-90}},       {90, {90}, {-90}, {0}},
    {180, {90}, Abs(180), {0}},   {180, {90}, {0}, Abs(180)},   {180, Abs(180), {0}, {90}},
    {180, Abs(180), {90}, {0}},   {180, {0}, {90}, Abs(180)},   {180, {0}, Abs(180), {90}},
    {270, Abs(180), {90}, {-90}}, {270, Abs(180), {-90}, {90}}, {270, {90}, Abs(180), {-90}},
    {270, {90}, {-90}, Abs(180)}, {270, {-90}, Abs(180), {90}}, {270, {-90}, {90}, Abs(180)},
};

constexpr double kGiroTuboDobladoS = 16.7;  // an S-bent tube leaves its joint this much turned

bool EsTramoDeUnion(const CElemento& elemento) { return elemento.EsConducto() || elemento.EsTuboDobladoS(); }

}  // namespace

BOOL CElmConducto::Orientar() {
  m_nVerticeEntrada = 0;
  m_nVerticeSalida = 1;
  const Punto inicio = Vertice(m_idEntidad, 0);
  if (m_pAnterior) {
    const DWORD anterior = m_pAnterior->DameIdEntidad();
    const int vertices = int(sgDameNumeroPuntos(anterior));
    for (int i = 0; i < 2 && i < vertices; ++i)
      if (Vertice(anterior, i) == inicio) return TRUE;
  }
  m_nVerticeEntrada = 1;
  m_nVerticeSalida = 0;
  return TRUE;
}

BOOL CElmConducto::BuscarConexiones(CStringArray*) {
  const CProntuario* proyecto = DameProyecto();
  if (!proyecto) return TRUE;
  const Punto extremos[2] = {Vertice(m_idEntidad, 0), Vertice(m_idEntidad, 1)};
  for (CElemento* otro : proyecto->m_arrElementos) {
    if (otro == this) continue;
    for (const Punto& vertice : Vertices(otro->DameIdEntidad()))
      for (int extremo = 0; extremo < 2; ++extremo)
        if (vertice == extremos[extremo]) m_arrVecinos[extremo].Add(otro);
  }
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
  uniones = 0;
  for (const CElemento* vecino : m_arrVecinos[m_nVerticeSalida ? 1 : 0]) {
    if (!EsTramoDeUnion(*vecino)) {
      uniones = 0;
      return FALSE;
    }
    ++uniones;
  }
  return uniones > 0;
}

BOOL CElmConducto::DamePuntoUnionSalida(double& x, double& y) {
  x = y = 0;
  if (sgDameNumeroPuntos(m_idEntidad) > 2) return FALSE;
  const Punto extremos[2] = {Vertice(m_idEntidad, 0), Vertice(m_idEntidad, 1)};
  const CListaElementos& vecinos = m_arrVecinos[m_nVerticeSalida ? 1 : 0];
  // Two hoses joined end to end make one longer hose: no joint between them.
  if (vecinos.GetSize() == 1 && m_bFlexible && vecinos[0]->EsTuboFlexible()) return FALSE;
  for (const CElemento* vecino : vecinos)
    for (const Punto& vertice : Vertices(vecino->DameIdEntidad()))
      for (const Punto& extremo : extremos)
        if (vertice == extremo) {
          x = extremo.x;
          y = extremo.y;
          return TRUE;
        }
  return FALSE;
}

BOOL CElmConducto::ElegirAccesorioUnion(int unidos, CString& simbolo, double& angulo) {
  simbolo.Empty();
  const Punto entrada = Vertice(m_idEntidad, m_nVerticeEntrada), salida = Vertice(m_idEntidad, m_nVerticeSalida);
  const double a = Direccion(salida, entrada);
  CListaElementos accesorios;
  if (BuscarElementosEnPunto(kTipoAccesorio, salida.x, salida.y, accesorios) > 0) return FALSE;
  // The direction of a run at the joint, pointing away from it.
  const auto alejandose = [&](const CElemento& elemento) {
    const Punto suEntrada = Vertice(elemento.DameIdEntidad(), elemento.m_nVerticeEntrada);
    const Punto suSalida = Vertice(elemento.DameIdEntidad(), elemento.m_nVerticeSalida);
    return suSalida == salida ? Direccion(suSalida, suEntrada) : Direccion(suEntrada, suSalida);
  };
  const CListaElementos& vecinos = m_arrVecinos[m_nVerticeSalida ? 1 : 0];
  if (unidos == 1) {
    for (const CElemento* vecino : vecinos) {
      if (!EsTramoDeUnion(*vecino)) continue;
      const double b = alejandose(*vecino) + (vecino->EsTuboDobladoS() ? kGiroTuboDobladoS : 0);
      simbolo.Empty();
      angulo = a;
      for (const UnionSimple& fila : kUnionesSimples)
        if (Coincide(a, fila.a) && Coincide(b, fila.b)) {
          simbolo = fila.simbolo;
          angulo = fila.angulo == kAnguloPropio ? a : fila.angulo;
          break;
        }
    }
  } else if (unidos == 2) {
    std::vector<double> b;
    for (const CElemento* vecino : vecinos)
      if (EsTramoDeUnion(*vecino) && b.size() < 2) b.push_back(alejandose(*vecino));
    if (b.size() != 2) return FALSE;
    simbolo = kTe;
    for (const UnionTe& fila : kUnionesTe)
      if (Coincide(a, fila.a) && Coincide(b[0], fila.b1) && Coincide(b[1], fila.b2)) {
        angulo = fila.angulo;
        break;
      }
  }
  return !simbolo.IsEmpty();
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
