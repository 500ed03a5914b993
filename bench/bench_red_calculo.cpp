// "Calcular" over generated networks of about 1,000, 10,000 and 100,000 elements, each beside one
// sgConstruyeArbolEx of the same drawing in the same run: the whole calculation should grow at most
// twelvefold per tenfold network, and at 10,000 elements cost at most fifteen times the engine's tree
// (`ratio_to_floor` ≤ 15).
#include <benchmark/benchmark.h>

#include <cmath>

#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "bench/ProyectoRed.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kTramoTomas = 3;

// A comb: a main line from the compressor, 2 m between columns; from each of its joints a column of
// 1 m runs going up, and from each joint of a column a 1 m run to outlets ending in a consumer. Every
// joint meets three runs, so nothing is joined and the calculation places a tee at each. With s
// columns of s joints the network holds s (3 s + 1) elements before the tees.
class Red : public ProyectoRed {
 public:
  explicit Red(int elementos) {
    proyecto->m_strSerieTuberias = aplicacion.m_baseTuberia.DameNombrePrimeraFamilia();
    const int s = int(std::lround((std::sqrt(1.0 + 12.0 * elementos) - 1) / 6));
    auto* compresor = static_cast<CElmCompresor*>(proyecto->BuscarElemento(sgSimbolo("KVRF_COMPRESOR", 0, 0, 0, 1.0)));
    compresor->m_bValoresManuales = 1;
    compresor->m_dCaudalAportado = 100.0 * s * s;
    compresor->m_dPresionMaxima = 10;
    for (int columna = 0; columna < s; ++columna) {
      const double x = 2.0 * columna;
      DibujarTramoTuberia(*proyecto, {x, 0}, {x + 2, 0}, kToleranciaTramo);
      for (int fila = 0; fila < s; ++fila) {
        DibujarTramoTuberia(*proyecto, {x + 2, double(fila)}, {x + 2, fila + 1.0}, kToleranciaTramo);
        DibujarTramoTuberia(*proyecto, {x + 2, fila + 1.0}, {x + 3, fila + 1.0}, kToleranciaTramo);
        static_cast<CElmConducto*>(proyecto->m_arrElementos[proyecto->m_arrElementos.GetSize() - 1])->m_nTipoTramo =
            kTramoTomas;
        auto* consumo = static_cast<CElmAparato*>(proyecto->BuscarElemento(sgSimbolo("KVRF_CONECTOR", x + 3, fila + 1.0, 0, 1.0)));
        consumo->m_dConsumo = 100;
      }
    }
    idCompresor = compresor->DameIdEntidad();
    proyecto->m_acciones.Vaciar();
  }
  DWORD idCompresor = 0;
};

// One network per size, made once; the last one is kept for the life of the process, since the
// engine outlives the benchmarks. Only one drawing is open at a time.
Red& DameRed(int elementos) {
  static Red* red = nullptr;
  static int tamano = 0;
  if (tamano != elementos) {
    delete red;
    red = new Red(elementos);
    tamano = elementos;
  }
  return *red;
}

// "Calcular" is the case; one engine tree of the same drawing, in the same run, is the floor.
void BM_Calcular(benchmark::State& state) {
  Red& red = DameRed(int(state.range(0)));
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
