// The two walks of the network tree. Both keep a stack of their own instead of recursing, so a
// deep network cannot exhaust the program's stack, and both stop on a cycle.
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "Kelvora/Network/Elemento.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/GruposHomogeneizacion.h"
#include "Kelvora/Network/calculo/Subarboles.h"
#include "Kelvora/Network/calculo/TomasAguasArriba.h"

// The preorder of the tree below a root, as the downstream walk meets it. A calculation walks from
// the same root many times between edits; reading the elements from an array lets the processor
// fetch those ahead, where following the lists waits for each element in turn.
struct OrdenRecorrido {
  struct Paso {
    CElemento* elemento;
    int fin;    // the step after the element's subtree
    int padre;  // the step of the element above; -1 for the root
  };
  const CElemento* raiz;
  std::uint64_t version;  // of the lists it was read from
  bool ciclo;             // an element met twice: such a tree is walked on the stack
  std::vector<Paso> pasos;
};

namespace {

// Each walk stamps the elements it meets with its own number; meeting a stamped one is a cycle.
unsigned g_ultimoRecorrido = 0;

// The last order built; and the root and list version the last walk started from, since an order
// is built only at a second walk from one root with the lists unchanged.
std::shared_ptr<const OrdenRecorrido> g_orden;
const CElemento* g_ultimaRaiz = nullptr;
std::uint64_t g_ultimaVersion = 0;

// How many steps ahead the walk asks memory for an element.
constexpr std::size_t kAdelanto = 16;

// The frames still to walk after step i of an order, as the stack of a walk that reached it holds
// them: the next siblings of every element on the way down, the nearest on top.
template <typename Marco>
std::vector<Marco> PendientesTras(const OrdenRecorrido& orden, int i) {
  const auto& pasos = orden.pasos;
  std::vector<int> camino;
  for (int paso = i; paso >= 0; paso = pasos[std::size_t(paso)].padre) camino.push_back(paso);
  std::vector<Marco> pila;
  for (std::size_t k = camino.size() - 1; k > 0; --k) {
    const int arriba = pasos[std::size_t(camino[k])].fin;
    std::vector<int> hermanos;
    for (int paso = pasos[std::size_t(camino[k - 1])].fin; paso < arriba; paso = pasos[std::size_t(paso)].fin)
      hermanos.push_back(paso);
    for (auto h = hermanos.rbegin(); h != hermanos.rend(); ++h) pila.push_back({pasos[std::size_t(*h)].elemento, -1});
  }
  return pila;
}

// Pushes the downstream elements last first, so they are walked in list order, and asks memory
// for each of them now: a branch left for later is in cache when the walk comes back to it.
template <typename Marco, typename Crear>
void ApilarSiguientes(CElemento& elemento, std::vector<Marco>& pila, Crear crear) {
  const CListaSiguientes& siguientes = elemento.m_lstSiguientes;
  for (auto hijo = siguientes.end(); hijo != siguientes.begin();) {
    --hijo;
    __builtin_prefetch(*hijo);
    pila.push_back(crear(*hijo));
  }
}

}  // namespace

BOOL CElemento::AccionRecorrido(DWORD codigo, double* valor1, double* valor2, int* contador, CStringArray* lista,
                                BOOL& seguir) {
  switch (codigo) {
    case kRecContarTomas:
      if (contador && (EsAparato() || EsBajante())) ++*contador;
      return TRUE;
    case kRecTipoRed:
      if (EsCompresorPrincipal()) m_nTipoRed = kRedPrincipal;
      else if (EsConducto()) m_nTipoRed = DameTipoRedPropio();
      else if (EsBajante()) m_nTipoRed = kRedTomas;
      else if (m_pAnterior) m_nTipoRed = m_pAnterior->m_nTipoRed;
      return TRUE;
    case kRecCaudalTotal:
      if (!EsCompresor() && valor2) m_dCaudalTotal = *valor2;
      return TRUE;
    case kRecLimpiarPerdidas:
      m_dPerdidaAcumulada = m_dPerdidaAnterior = 0;
      if (!EsComponente()) m_dPerdida = 0;
      return TRUE;
    case kRecPerdidaAcumulada: {
      if (!lista) return FALSE;
      const int antes = contador ? *contador : 0;
      const BOOL calculada = CalcularPerdidaAcumulada(lista, contador);
      if (const CProntuario* proyecto = DameProyecto(); proyecto && proyecto->m_pGruposHomogeneizacion)
        proyecto->m_pGruposHomogeneizacion->Actualizar(*this);  // sized: its bore may be new
      if (!calculada) return FALSE;
      if (contador) *contador = std::max(antes, *contador);
      return TRUE;
    }
    case kRecDiametroMaximo:
      if (valor1 && (EsConducto() || EsMontante()) && DameDiametroInterior() > *valor1 + kTolerancia)
        *valor1 = DameDiametroInterior();
      return TRUE;
    case kRecConsumo: {
      double consumo = 0;
      if (valor1 && DameConsumoDatos(consumo)) *valor1 = consumo;
      return TRUE;
    }
    case kRecDiametroExterior:
      if (EsConducto()) {
        if (valor1) *valor1 = DameDiametroExterior();
        seguir = FALSE;
      }
      return TRUE;
    case kRecCaudalTomas: {
      double consumo = 0;
      if (!DameConsumoTomas(consumo)) return TRUE;
      if (valor1) *valor1 += consumo;
      if (valor2) *valor2 = std::max(*valor2, consumo);
      seguir = FALSE;
      return TRUE;
    }
    case kRecAccesoriosUnion:
      return (EsConducto() || EsTuboDobladoS()) ? InsertarAccesorioUnion(lista) : TRUE;
    case kRecTuberiasPrincipales:
      if (contador && EsConducto() && (DameTipoRedPropio() == kRedPrincipal || DameTipoRedPropio() == kRedAnillo))
        ++*contador;
      return TRUE;
    case kRecMontanteAguasArriba:
      if (!EsConducto()) return TRUE;
      for (POSITION pos = m_lstSiguientes.GetHeadPosition(); pos;) {
        const CElemento* siguiente = m_lstSiguientes.GetNext(pos);
        if (siguiente->EsMontante() && !siguiente->EsBajante()) MarcarMontanteAguasArriba();
      }
      return TRUE;
    case kRecCompresores:
      if (EsCompresor()) {
        if (contador) ++*contador;
        if (valor1) *valor1 += DameCaudalAportado();
      }
      return TRUE;
    case kRecCompresoresAlimentacion:
      if (m_arrCompresores.IsEmpty() && m_pAnteriorCalculo) m_arrCompresores.Copy(m_pAnteriorCalculo->m_arrCompresores);
      return TRUE;
    case kRecListadoConducto:
      return EscribirListadoConducto(contador);
    case kRecListadoBajante:
      return EscribirListadoBajante(contador);
    case kRecListadoAparato:
      return EscribirListadoAparato(contador);
    case kRecMontajeCategorias:
      for (DWORD categoria = kRecMontajePrimero; contador && categoria <= kRecMontajeUltimo; categoria <<= 1)
        if (!(DWORD(*contador) & categoria) && !AnadirAccesoriosMontaje(categoria, lista, valor1, valor2))
          *contador = int(DWORD(*contador) | categoria);
      return TRUE;
    default:
      if (codigo >= kRecMontajePrimero && codigo <= kRecMontajeUltimo && (codigo & (codigo - 1)) == 0)
        return AnadirAccesoriosMontaje(codigo, lista, valor1, valor2);
      return TRUE;
  }
}

std::shared_ptr<const OrdenRecorrido> CElemento::OrdenDesdeAqui() {
  const std::uint64_t version = CListaSiguientes::Version();
  if (g_orden && g_orden->raiz == this && g_orden->version == version) return g_orden->ciclo ? nullptr : g_orden;
  if (g_ultimaRaiz != this || g_ultimaVersion != version) {
    g_ultimaRaiz = this;
    g_ultimaVersion = version;
    return nullptr;
  }
  auto orden = std::make_shared<OrdenRecorrido>(OrdenRecorrido{this, version, false, {}});
  const unsigned marca = ++g_ultimoRecorrido;
  std::vector<std::pair<CElemento*, int>> pila{{this, -1}};  // an element and the step above it
  std::vector<int> abiertos;  // steps whose subtree is still being read
  while (!pila.empty() && !orden->ciclo) {
    const auto [elemento, padre] = pila.back();
    pila.pop_back();
    while (!abiertos.empty() && abiertos.back() != padre) {
      orden->pasos[std::size_t(abiertos.back())].fin = int(orden->pasos.size());
      abiertos.pop_back();
    }
    orden->ciclo = elemento->m_nMarcaRecorrido == marca;
    elemento->m_nMarcaRecorrido = marca;
    const int paso = int(orden->pasos.size());
    orden->pasos.push_back({elemento, 0, padre});
    abiertos.push_back(paso);
    const CListaSiguientes& siguientes = elemento->m_lstSiguientes;
    for (auto hijo = siguientes.end(); hijo != siguientes.begin();) pila.push_back({*--hijo, paso});
  }
  for (const int paso : abiertos) orden->pasos[std::size_t(paso)].fin = int(orden->pasos.size());
  if (orden->ciclo) orden->pasos = {};
  g_orden = orden;
  return orden->ciclo ? nullptr : orden;
}

BOOL CElemento::Recorrer(DWORD codigo, double* valor1, double* valor2, int* contador, int, CStringArray* lista, int) {
  // One frame per element still to walk, with the arguments it gets: the walks of supply pressure
  // below a regulating valve carry their own (a group each), the others the walk's.
  struct Argumentos {
    double valor1 = 0, valor2 = 0;
    int contador = 0;
  };
  struct Marco {
    CElemento* elemento;
    int grupo;  // -1: the walk's own arguments
  };
  const unsigned marca = ++g_ultimoRecorrido;
  std::deque<Argumentos> grupos;  // keeps its elements in place as it grows
  std::vector<Marco> pila;
  // The walks of supply pressure carry groups of their own, so they always go on the stack.
  if (const auto orden = codigo == kRecPresion ? nullptr : OrdenDesdeAqui()) {
    const std::vector<OrdenRecorrido::Paso>& pasos = orden->pasos;
    std::size_t i = 0;
    while (i < pasos.size()) {
      if (i + kAdelanto < pasos.size()) __builtin_prefetch(pasos[i + kAdelanto].elemento);
      CElemento& elemento = *pasos[i].elemento;
      elemento.m_nMarcaRecorrido = marca;
      BOOL seguir = TRUE;
      if (!elemento.AccionRecorrido(codigo, valor1, valor2, contador, lista, seguir)) return FALSE;
      if (CListaSiguientes::Version() != orden->version) {
        // The action changed a list: the stack goes on from here with the lists as they are now.
        pila = PendientesTras<Marco>(*orden, int(i));
        if (seguir) ApilarSiguientes(elemento, pila, [](CElemento* siguiente) { return Marco{siguiente, -1}; });
        break;
      }
      i = seguir ? i + 1 : std::size_t(pasos[i].fin);
    }
    if (i == pasos.size()) return TRUE;
  } else {
    pila.push_back({this, -1});
  }
  while (!pila.empty()) {
    const Marco marco = pila.back();
    pila.pop_back();
    CElemento& elemento = *marco.elemento;
    if (elemento.m_nMarcaRecorrido == marca) return FALSE;
    elemento.m_nMarcaRecorrido = marca;
    Argumentos* propios = marco.grupo < 0 ? nullptr : &grupos[std::size_t(marco.grupo)];

    BOOL seguir = TRUE;
    bool bien = true;
    if (codigo == kRecPresion) {
      const double* suministro = propios ? &propios->valor2 : valor2;
      if (suministro) elemento.m_dPresion = *suministro;
      double regulada = 0;
      if (elemento.DamePresionReguladora(regulada)) {
        // Everything below the element takes the valve's pressure, each on a walk of its own.
        seguir = FALSE;
        ApilarSiguientes(elemento, pila, [&](CElemento* siguiente) {
          grupos.push_back({0, regulada, 0});
          return Marco{siguiente, int(grupos.size()) - 1};
        });
      }
    } else if (propios) {
      bien = elemento.AccionRecorrido(codigo, &propios->valor1, &propios->valor2, &propios->contador, nullptr, seguir);
    } else {
      bien = elemento.AccionRecorrido(codigo, valor1, valor2, contador, lista, seguir);
    }
    if (!bien) {
      if (marco.grupo < 0) return FALSE;
      // A walk below a valve ends alone: drop the rest of its frames.
      while (!pila.empty() && pila.back().grupo == marco.grupo) pila.pop_back();
      continue;
    }
    if (seguir) ApilarSiguientes(elemento, pila, [&](CElemento* siguiente) { return Marco{siguiente, marco.grupo}; });
  }
  return TRUE;
}

bool EsFuente(const CElemento& elemento) { return elemento.EsCompresorPrincipal() || elemento.EsValvulaReguladora(); }

BOOL CElemento::RecorrerAguasArriba(DWORD codigo, double* valor, int* contador, CListaElementos* elementos) {
  const unsigned marca = ++g_ultimoRecorrido;
  for (CElemento* elemento = this; elemento; elemento = elemento->m_pAnterior) {
    if (elemento->m_nMarcaRecorrido == marca) return FALSE;
    elemento->m_nMarcaRecorrido = marca;
    switch (codigo) {
      case kRecDiametroExterior:
        if (elemento->EsConducto()) {
          if (valor) *valor = elemento->DameDiametroExterior();
          return TRUE;
        }
        break;
      case kArrRamal:
        if (!elementos) return FALSE;
        if (EsFuente(*elemento) && !elementos->IsEmpty()) {
          if (valor) *valor = elemento->m_dPresion;
          return TRUE;
        }
        elementos->Add(elemento);
        break;
      case kArrTuberiasTomas:
        if (contador && EsTuberiaTomas(*elemento)) ++*contador;
        break;
      case kRecCompresores:
        if (elemento->EsCompresor()) {
          if (contador) ++*contador;
          if (valor) *valor += elemento->DameCaudalAportado();
        }
        break;
      default:
        break;
    }
  }
  return TRUE;
}

BOOL CElemento::DamePresionReguladora(double& presion) const {
  for (POSITION pos = m_lstSiguientes.GetHeadPosition(); pos;) {
    const CElemento* siguiente = m_lstSiguientes.GetNext(pos);
    if (siguiente->EsValvulaReguladora()) {
      presion = siguiente->m_dPresion;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CElemento::SumarCaudalCompresores(int& compresores, double& caudal) {
  compresores = 0;
  caudal = 0;
  return Recorrer(kRecCompresores, &caudal, nullptr, &compresores, 0, nullptr, 0) && compresores > 0;
}

int CElemento::ContarTomas() {
  int tomas = 0;
  if (const CSubarboles* subarboles = DameSubarboles(); subarboles && subarboles->Tomas(*this, tomas)) return tomas;
  return Recorrer(kRecContarTomas, nullptr, nullptr, &tomas, 0, nullptr, 0) ? tomas : 0;
}

BOOL CElemento::ActualizarNumeroTomas() {
  int tomas = 0;
  const CSubarboles* subarboles = DameSubarboles();
  if (!(subarboles && subarboles->Tomas(*this, tomas)) && !Recorrer(kRecContarTomas, nullptr, nullptr, &tomas, 0, nullptr, 0))
    return FALSE;
  m_nNumeroTomas = tomas;
  return TRUE;
}

double CElemento::DameDiametroMaximo() {
  if (!EsConducto() && !EsCambioNivel()) return 0;
  double diametro = 0;
  if (const CSubarboles* subarboles = DameSubarboles(); subarboles && subarboles->DiametroMaximo(*this, diametro))
    return diametro;
  Recorrer(kRecDiametroMaximo, &diametro, nullptr, nullptr, 0, nullptr, 0);
  return diametro;
}
