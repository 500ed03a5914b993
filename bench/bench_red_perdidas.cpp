// One repetition of the pressure-drop loop of a calculation (the main compressor's
// ReiniciarPerdidas, then AcumularPerdidas: each pipe run sized from the pipe catalogue and its
// drop accumulated) over a generated tree of 10,000 elements, against a plain loop over the
// element array computing the same pipe formula with the sizes found: the walks, the catalogue
// search and the incidence bookkeeping should cost at most three times the loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"

namespace {

constexpr int kElementos = 10000;
constexpr double kLongitud = 10;  // m
constexpr double kEquivalente = 1.2;  // the run's length with its fittings, against its own

// Runs are made as a network is drawn: most continue the line from the one made before, some start
// a branch from a random earlier one. Flows fall along the tree, as outlets take their air.
struct Red {
  Red() {
    aplicacion.m_baseTuberia.Cargar(KV_DATA_DIR "/BDatos/Kelvora02.xml");
    AsignaAplicacion(&aplicacion);
    AsignaProyecto(&proyecto);
    proyecto.m_strSerieTuberias = aplicacion.m_baseTuberia.DameNombrePrimeraFamilia();
    proyecto.m_bHomogenizarAguasArriba = proyecto.m_bHomogenizarAnillos = 0;
    std::mt19937 azar(42);
    auto compresor = std::make_unique<CElmCompresor>();
    compresor->m_bPrincipal = 1;
    compresor->ReiniciarResultados();
    elementos.push_back(std::move(compresor));
    for (int i = 1; i < kElementos; ++i) {
      auto tubo = std::make_unique<CElmConducto>();
      const bool rama = std::uniform_int_distribution<int>(0, 4)(azar) == 0;
      CElemento* padre = elementos[rama ? std::uniform_int_distribution<int>(0, i - 1)(azar) : i - 1].get();
      tubo->m_bLongitudForzada = 1;
      tubo->m_dLongitud = kLongitud;
      tubo->m_nTipoRed = kRedPrincipal;
      tubo->m_dPresion = 7;
      tubo->m_dCaudal = 50 + 5000.0 * (kElementos - i) / kElementos;
      tubo->m_pAnterior = tubo->m_pAnteriorCalculo = padre;
      padre->m_lstSiguientes.AddTail(tubo.get());
      elementos.push_back(std::move(tubo));
    }
  }
  ~Red() {
    AsignaProyecto(nullptr);
    AsignaAplicacion(nullptr);
  }
  CElmCompresor& Compresor() { return static_cast<CElmCompresor&>(*elementos[0]); }

  CContextoAplicacion aplicacion;
  CProntuario proyecto;
  std::vector<std::unique_ptr<CElemento>> elementos;
};

Red& DameRed() {
  static Red red;
  return red;
}

void BM_RepeticionPerdidas(benchmark::State& state) {
  Red& red = DameRed();
  CStringArray lista;
  for (auto _ : state) {
    int iterar = 0;
    const BOOL bien = red.Compresor().ReiniciarPerdidas() && red.Compresor().AcumularPerdidas(&lista, &iterar);
    benchmark::DoNotOptimize(bien);
  }
  state.SetItemsProcessed(state.iterations() * kElementos);
}
BENCHMARK(BM_RepeticionPerdidas)->Unit(benchmark::kMillisecond);

// The run's sizing formula with the size it has: the least diameters by velocity and by unit drop
// at the absolute pressure left, the velocity, and the drop over its length accumulated on the
// upstream run's.
void BM_BuclePerdidas(benchmark::State& state) {
  Red& red = DameRed();
  const double temperatura = red.proyecto.m_dTemperatura + 273.15;
  const double vmax = red.proyecto.m_dVelMaxPrincipal, j = red.proyecto.m_dPerdidaUnitariaMax / 1000;
  constexpr double kConstanteAire = 29.26585531246654;
  for (auto _ : state) {
    for (auto& e : red.elementos) {
      if (!e->EsConducto()) continue;
      auto& tubo = static_cast<CElmConducto&>(*e);
      tubo.m_dPerdidaAnterior = tubo.m_pAnteriorCalculo->m_dPerdidaAcumulada;
      const double q = tubo.m_dCaudal / 60000;
      const double pabs = tubo.m_dPresion - tubo.m_dPerdidaAnterior + 1;
      const double lambda = 0.81911 * std::pow(q, -0.14807);
      tubo.m_dDiV = 1000 * std::sqrt(4 * q / (std::numbers::pi * vmax * pabs));
      tubo.m_dDJuni = 276.6712596 * std::pow(lambda, 0.2) * std::pow(q, 0.4) /
                      std::pow(j * pabs * kConstanteAire * temperatura, 0.2);
      const double d = tubo.m_dDi / 1000;
      const double v = q / (d * d * std::numbers::pi * 0.25 * pabs);
      tubo.m_dVelocidad = v;
      tubo.m_dPerdida = v * v / (d * 1000) * (lambda / (temperatura * kConstanteAire)) * (pabs * kLongitud * kEquivalente);
      tubo.m_dPerdidaAcumulada = tubo.m_dPerdidaAnterior + tubo.m_dPerdida;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kElementos);
}
BENCHMARK(BM_BuclePerdidas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
