#include "Kelvora/Network/calculo/Subarboles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/TablaDirecciones.h"

namespace {

// A bore the walk weighs: runs' and risers'.
bool TieneDiametro(const CElemento& elemento) { return elemento.EsConducto() || elemento.EsMontante(); }

constexpr double kPasoCaudal = 1.0 / (1 << 20);
constexpr double kCaudalSinRedondeo = 4294967296.0;  // 2^32

// The flow's size, or HUGE_VAL when sums with it could round.
double TamanoExacto(double caudal) {
  const double pasos = caudal / kPasoCaudal;
  return std::isfinite(pasos) && pasos == std::nearbyint(pasos) ? std::fabs(caudal) : HUGE_VAL;
}

}  // namespace

// Keeps the largest bore and the largest one below it.
void CSubarboles::Sumar(Datos& datos, double valor) {
  if (valor > datos.mayor) {
    datos.segundo = datos.mayor;
    datos.mayor = valor;
  } else if (valor < datos.mayor && valor > datos.segundo) {
    datos.segundo = valor;
  }
}

// The shape of the tree below a root: its elements in preorder (children in list order), the place
// of each one's upper element, and each element's place by address (open-addressed: the passes
// ask it for every element, many times). Every element's place follows
// the place above it, so walking the places backwards hands each subtree up before its top is
// handed on. The shape holds while no downstream list changes (a list that goes counts as a change),
// so the passes that gather the values again, with the bores new, walk no lists and sort nothing.
struct FormaSubarboles {
  const CElemento* raiz;
  std::uint64_t version;  // of the lists it was read from
  INT_PTR limite;
  std::vector<CElemento*> orden;
  std::vector<int> arriba;  // -1 for the root
  std::vector<int> fin;     // the place after each element's subtree
  CTablaDirecciones<int> lugares;
};

namespace {

// The last shape read, a tree's or not (null orden: no answers).
std::shared_ptr<const FormaSubarboles> g_forma;

std::shared_ptr<const FormaSubarboles> LeerForma(CElemento* raiz, INT_PTR limite) {
  auto forma = std::make_shared<FormaSubarboles>();
  forma->raiz = raiz;
  forma->version = CListaSiguientes::Version();
  forma->limite = limite;
  std::vector<std::pair<CElemento*, int>> pila{{raiz, -1}};
  while (!pila.empty()) {
    const auto [elemento, padre] = pila.back();
    pila.pop_back();
    if (INT_PTR(forma->orden.size()) > limite) {  // the walk goes round
      forma->orden.clear();
      return forma;
    }
    const int aqui = int(forma->orden.size());
    forma->orden.push_back(elemento);
    forma->arriba.push_back(padre);
    const CListaSiguientes& siguientes = elemento->m_lstSiguientes;
    for (auto hijo = siguientes.end(); hijo != siguientes.begin();) pila.emplace_back(*--hijo, aqui);
  }
  forma->fin.resize(forma->orden.size());
  for (std::size_t i = forma->orden.size(); i-- > 0;) {
    forma->fin[i] += int(i) + 1;  // the sizes below it, gathered so far, plus itself
    if (i > 0) forma->fin[std::size_t(forma->arriba[i])] += forma->fin[i] - int(i);
  }
  forma->lugares = CTablaDirecciones<int>(forma->orden.size());
  for (std::size_t i = 0; i < forma->orden.size(); ++i)
    if (!forma->lugares.Anadir(forma->orden[i], int(i)).second) {  // met twice
      forma->orden.clear();
      break;
    }
  return forma;
}

}  // namespace

CSubarboles::CSubarboles(CElemento* raiz, INT_PTR limite) {
  if (!raiz) return;
  if (!g_forma || g_forma->raiz != raiz || g_forma->version != CListaSiguientes::Version() || g_forma->limite != limite)
    g_forma = LeerForma(raiz, limite);
  if (g_forma->orden.empty()) return;  // not a tree: no answers
  m_forma = g_forma;
  const std::vector<CElemento*>& orden = m_forma->orden;
  m_datos.resize(orden.size());
  for (std::size_t i = 0; i < orden.size(); ++i) {
    const CElemento& e = *orden[i];
    Datos& datos = m_datos[i];
    datos.tomas = (e.EsAparato() || e.EsBajante()) ? 1 : 0;
    if (TieneDiametro(e)) Sumar(datos, e.DameDiametroInterior());
    // A consumer ends its branch's walk for flows: what lies below it does not count.
    double consumo = 0;
    datos.consumidor = e.DameConsumoTomas(consumo);
    if (datos.consumidor) {
      datos.consumo = consumo;
      datos.caudal = 0 + consumo;
      datos.caudalMayor = std::max(0.0, consumo);
      datos.caudalAbsoluto = TamanoExacto(consumo);
    }
  }
  // Nothing in a subtree's values depends on the order its children are added in (flows only count
  // when their sum is exact).
  for (std::size_t i = m_datos.size(); i-- > 1;) {
    const Datos& abajo = m_datos[i];
    const std::size_t padre = std::size_t(m_forma->arriba[i]);
    Datos& datos = m_datos[padre];
    datos.tomas += abajo.tomas;
    Sumar(datos, abajo.mayor);
    Sumar(datos, abajo.segundo);
    if (datos.consumidor) continue;
    datos.caudal += abajo.caudal;
    datos.caudalMayor = std::max(datos.caudalMayor, abajo.caudalMayor);
    datos.caudalAbsoluto += abajo.caudalAbsoluto;
  }
}

const CSubarboles::Datos* CSubarboles::Buscar(const CElemento& elemento) const {
  if (!m_forma) return nullptr;
  const int* posicion = m_forma->lugares.Buscar(&elemento);
  return posicion ? &m_datos[std::size_t(*posicion)] : nullptr;
}

bool CSubarboles::Tomas(const CElemento& elemento, int& tomas) const {
  const Datos* datos = Buscar(elemento);
  if (!datos) return false;
  tomas = datos->tomas;
  return true;
}

bool CSubarboles::DiametroMaximo(const CElemento& elemento, double& diametro) const {
  const Datos* datos = Buscar(elemento);
  if (!datos) return false;
  // The walk keeps a bore larger than the kept one by more than the tolerance, from 0: it ends on
  // 0 when none passes the tolerance, else on one within the tolerance below the largest.
  if (!(datos->mayor > kTolerancia)) {
    diametro = 0;
    return true;
  }
  if (datos->segundo >= datos->mayor - kTolerancia) return false;
  diametro = datos->mayor;
  return true;
}

bool CSubarboles::CaudalTomas(const CElemento& elemento, double& suma, double& mayor) const {
  const Datos* datos = Buscar(elemento);
  if (!datos) return false;
  if (datos->caudalAbsoluto < kCaudalSinRedondeo) {
    suma = datos->caudal;
    mayor = datos->caudalMayor;
    return true;
  }
  // Flows a sum could round are added as the walk adds them: the first consumer down each branch,
  // in the walk's order, from 0. The subtree is the places up to its end, each consumer's own
  // subtree skipped, so the elements are read from the values in order and not walked again.
  const std::vector<int>& fin = m_forma->fin;
  const std::size_t desde = std::size_t(datos - m_datos.data());
  suma = 0;
  mayor = 0;
  for (std::size_t i = desde; i < std::size_t(fin[desde]);) {
    const Datos& abajo = m_datos[i];
    if (!abajo.consumidor) {
      ++i;
      continue;
    }
    suma += abajo.consumo;
    mayor = std::max(mayor, abajo.consumo);
    i = std::size_t(fin[i]);
  }
  return true;
}

const CSubarboles* DameSubarboles() {
  const CProntuario* proyecto = DameProyecto();
  return proyecto ? proyecto->m_pSubarboles : nullptr;
}

CAmbitoSubarboles::CAmbitoSubarboles(CProntuario& proyecto, CElemento* raiz)
    : CAmbitoIndice(proyecto, &CProntuario::m_pSubarboles, proyecto.m_bIndicesCalculo ? raiz : nullptr,
                    proyecto.m_arrElementos.GetSize()) {}
