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

CSubarboles::CSubarboles(CElemento* raiz) {
  if (!raiz) return;
  // Preorder with a stack of its own, each element filed as it is met (one node per element); the
  // elements in reverse are each after their subtree.
  std::vector<CElemento*> orden, pila{raiz};
  while (!pila.empty()) {
    CElemento* elemento = pila.back();
    pila.pop_back();
    if (!m_datos.try_emplace(elemento).second) {  // not a tree: no answers
      m_datos.clear();
      return;
    }
    orden.push_back(elemento);
    for (CElemento* siguiente : elemento->m_lstSiguientes) pila.push_back(siguiente);
  }
  for (auto elemento = orden.rbegin(); elemento != orden.rend(); ++elemento) {
    const CElemento& e = **elemento;
    Datos datos;
    datos.tomas = (e.EsAparato() || e.EsBajante()) ? 1 : 0;
    auto sumar = [&datos](double valor) {
      if (valor > datos.mayor) {
        datos.segundo = datos.mayor;
        datos.mayor = valor;
      } else if (valor < datos.mayor && valor > datos.segundo) {
        datos.segundo = valor;
      }
    };
    if (TieneDiametro(e)) sumar(e.DameDiametroInterior());
    // A consumer ends its branch's walk for flows: what lies below it does not count.
    double consumo = 0;
    const bool consumidor = e.DameConsumoTomas(consumo);
    if (consumidor) {
      datos.caudal = 0 + consumo;
      datos.caudalMayor = std::max(0.0, consumo);
      datos.caudalAbsoluto = TamanoExacto(consumo);
    }
    for (const CElemento* siguiente : e.m_lstSiguientes) {
      const Datos& abajo = m_datos.at(siguiente);
      datos.tomas += abajo.tomas;
      sumar(abajo.mayor);
      sumar(abajo.segundo);
      if (consumidor) continue;
      datos.caudal += abajo.caudal;
      datos.caudalMayor = std::max(datos.caudalMayor, abajo.caudalMayor);
      datos.caudalAbsoluto += abajo.caudalAbsoluto;
    }
    m_datos.find(&e)->second = datos;
  }
}

bool CSubarboles::Tomas(const CElemento& elemento, int& tomas) const {
  const auto datos = m_datos.find(&elemento);
  if (datos == m_datos.end()) return false;
  tomas = datos->second.tomas;
  return true;
}

bool CSubarboles::DiametroMaximo(const CElemento& elemento, double& diametro) const {
  const auto encontrados = m_datos.find(&elemento);
  if (encontrados == m_datos.end()) return false;
  const Datos& datos = encontrados->second;
  // The walk keeps a bore larger than the kept one by more than the tolerance, from 0: it ends on
  // 0 when none passes the tolerance, else on one within the tolerance below the largest.
  if (!(datos.mayor > kTolerancia)) {
    diametro = 0;
    return true;
  }
  if (datos.segundo >= datos.mayor - kTolerancia) return false;
  diametro = datos.mayor;
  return true;
}

bool CSubarboles::CaudalTomas(const CElemento& elemento, double& suma, double& mayor) const {
  const auto datos = m_datos.find(&elemento);
  if (datos == m_datos.end() || !(datos->second.caudalAbsoluto < kCaudalSinRedondeo)) return false;
  suma = datos->second.caudal;
  mayor = datos->second.caudalMayor;
  return true;
}

const CSubarboles* DameSubarboles() {
  const CProntuario* proyecto = DameProyecto();
  return proyecto ? proyecto->m_pSubarboles : nullptr;
}

CAmbitoSubarboles::CAmbitoSubarboles(CProntuario& proyecto, CElemento* raiz)
    : CAmbitoIndice(proyecto, &CProntuario::m_pSubarboles, proyecto.m_bIndicesCalculo ? raiz : nullptr) {}
