// "Calcular" over generated networks of about 1,000, 10,000 and 100,000 elements, each beside one
// sgConstruyeArbolEx of the same drawing in the same run: the whole calculation should grow at most
// twelvefold per tenfold network, and at 10,000 elements cost at most fifteen times the engine's tree
// (`ratio_to_floor` ≤ 15). The tree is the floor because a calculation can do no less than it: it
// reads every entity of the network once and asks the connection grid once for each, to learn what
// is joined to what, which every later step walks; and it meets the same memory, so the ratio
// across the sizes tells a calculation's own growth from the machine's.
#include <benchmark/benchmark.h>

#include "OstrelaCAD/OstrelaCAD.h"
#include "bench/RatioToFloor.h"
#include "bench/RedPeine.h"

namespace {

// One network per size and flow, made once; the last one is kept for the life of the process, since
// the engine outlives the benchmarks. Only one drawing is open at a time.
RedPeine& DameRed(int elementos, RedPeine::Caudal caudal) {
  static RedPeine* red = nullptr;
  static int tamano = 0;
  static RedPeine::Caudal suyo = RedPeine::Caudal::kPorConsumo;
  if (tamano != elementos || suyo != caudal) {
    delete red;
    red = new RedPeine(elementos, ModuloRed(), caudal);
    tamano = elementos;
    suyo = caudal;
  }
  return *red;
}

// "Calcular" is the case; one engine tree of the same drawing, in the same run, is the floor.
void Calcular(benchmark::State& state, RedPeine::Caudal caudal) {
  RedPeine& red = DameRed(int(state.range(0)), caudal);
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { benchmark::DoNotOptimize(red.proyecto->Calcular()); });
    state.PauseTiming();
    red.proyecto->m_acciones.Vaciar();
    state.ResumeTiming();
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(sgConstruyeArbolEx(red.idCompresor)); });
  }
  ratio.Report(state);
  state.counters["elementos"] = double(red.proyecto->m_arrElementos.GetSize());
}

// Each consumer takes 100 l/min, so from 10,000 elements most runs find no pipe large enough and
// the calculation marks them.
void BM_Calcular(benchmark::State& state) { Calcular(state, RedPeine::Caudal::kPorConsumo); }
// One flow shared among all consumers: every run is sized, and the flows below each element are
// added in the walk's order, as their sums round.
void BM_CalcularCaudalCompartido(benchmark::State& state) { Calcular(state, RedPeine::Caudal::kCompartido); }

// Size by size, so each network is made once; the growth per decade is read from the times.
BENCHMARK(BM_Calcular)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CalcularCaudalCompartido)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
