#include "Kelvora/Network/calculo/Subarboles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Kelvora/Network/Prontuario.h"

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

CSubarboles::CSubarboles(CElemento* raiz, INT_PTR limite) {
  if (!raiz) return;
  // Preorder with a stack of its own, each element with its own values and the place of the one
  // above it; every element's place follows the place above it, so walking the places backwards
  // hands each element's subtree up before the element itself is handed on. Nothing in a subtree's
  // values depends on the order its children are added in (flows only count when their sum is exact).
  std::vector<int> arriba;
  std::vector<bool> consumidores;
  std::vector<std::pair<CElemento*, int>> pila{{raiz, -1}};
  while (!pila.empty()) {
    const auto [elemento, padre] = pila.back();
    pila.pop_back();
    if (INT_PTR(m_datos.size()) > limite) {  // the walk goes round: no answers
      m_datos.clear();
      m_posiciones.clear();
      return;
    }
    const CElemento& e = *elemento;
    Datos datos;
    datos.tomas = (e.EsAparato() || e.EsBajante()) ? 1 : 0;
    if (TieneDiametro(e)) Sumar(datos, e.DameDiametroInterior());
    // A consumer ends its branch's walk for flows: what lies below it does not count.
    double consumo = 0;
    const bool consumidor = e.DameConsumoTomas(consumo);
    if (consumidor) {
      datos.caudal = 0 + consumo;
      datos.caudalMayor = std::max(0.0, consumo);
      datos.caudalAbsoluto = TamanoExacto(consumo);
    }
    const int aqui = int(m_datos.size());
    m_posiciones.emplace_back(elemento, aqui);
    m_datos.push_back(datos);
    arriba.push_back(padre);
    consumidores.push_back(consumidor);
    for (CElemento* siguiente : e.m_lstSiguientes) pila.emplace_back(siguiente, aqui);
  }
  std::sort(m_posiciones.begin(), m_posiciones.end());
  for (std::size_t i = 1; i < m_posiciones.size(); ++i)
    if (m_posiciones[i - 1].first == m_posiciones[i].first) {  // not a tree: no answers
      m_datos.clear();
      m_posiciones.clear();
      return;
    }
  for (std::size_t i = m_datos.size(); i-- > 1;) {
    const Datos& abajo = m_datos[i];
    const std::size_t padre = std::size_t(arriba[i]);
    Datos& datos = m_datos[padre];
    datos.tomas += abajo.tomas;
    Sumar(datos, abajo.mayor);
    Sumar(datos, abajo.segundo);
    if (consumidores[padre]) continue;
    datos.caudal += abajo.caudal;
    datos.caudalMayor = std::max(datos.caudalMayor, abajo.caudalMayor);
    datos.caudalAbsoluto += abajo.caudalAbsoluto;
  }
}

const CSubarboles::Datos* CSubarboles::Buscar(const CElemento& elemento) const {
  const auto encontrado = std::lower_bound(m_posiciones.begin(), m_posiciones.end(),
                                           std::pair<const CElemento*, int>(&elemento, 0));
  if (encontrado == m_posiciones.end() || encontrado->first != &elemento) return nullptr;
  return &m_datos[std::size_t(encontrado->second)];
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
  if (!datos || !(datos->caudalAbsoluto < kCaudalSinRedondeo)) return false;
  suma = datos->caudal;
  mayor = datos->caudalMayor;
  return true;
}

const CSubarboles* DameSubarboles() {
  const CProntuario* proyecto = DameProyecto();
  return proyecto ? proyecto->m_pSubarboles : nullptr;
}

CAmbitoSubarboles::CAmbitoSubarboles(CProntuario& proyecto, CElemento* raiz)
    : CAmbitoIndice(proyecto, &CProntuario::m_pSubarboles, proyecto.m_bIndicesCalculo ? raiz : nullptr,
                    proyecto.m_arrElementos.GetSize()) {}
