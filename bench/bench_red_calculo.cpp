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

// One network per size, made once; the last one is kept for the life of the process, since the
// engine outlives the benchmarks. Only one drawing is open at a time.
RedPeine& DameRed(int elementos) {
  static RedPeine* red = nullptr;
  static int tamano = 0;
  if (tamano != elementos) {
    delete red;
    red = new RedPeine(elementos);
    tamano = elementos;
  }
  return *red;
}

// "Calcular" is the case; one engine tree of the same drawing, in the same run, is the floor.
void BM_Calcular(benchmark::State& state) {
  RedPeine& red = DameRed(int(state.range(0)));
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

// Size by size, so each network is made once; the growth per decade is read from the times.
BENCHMARK(BM_Calcular)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
