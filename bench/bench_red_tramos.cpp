// A drawn pipe polyline of 500 vertices laid out as runs (every piece made a run element through
// the drawing window), against as many bare insertions of the same pieces at the same places in the
// same run: the layout should cost at most twice the insertions (`ratio_to_floor` ≤ 2).
#include <benchmark/benchmark.h>

#include <vector>

#include "Kelvora/Network/calculo/UnionTuberias.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "bench/ProyectoRed.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kVertices = 500;
constexpr const char* kPieza = "KVRF_TUB10_01M";

struct Colocacion {
  double x, y, grados;
};

// A zigzag of 1 m steps: each diagonal segment becomes two 1 m runs, one piece each.
class Tramos : public ProyectoRed {
 public:
  Tramos() {
    proyecto->m_nFlags &= ~kFlagRejillaFina;
    std::vector<double> filas;
    for (int i = 0; i < kVertices; ++i) filas.insert(filas.end(), {double(i), double(i % 2), 0});
    polilinea = sgPolilinea(filas.data(), kVertices, 0);
    // The pieces the layout places, to insert them bare at the same places.
    ConvertirPolilineaEnTramos(*proyecto, polilinea);
    for (const CElemento* tramo : proyecto->m_arrElementos) {
      Colocacion c{};
      double x1 = 0, y1 = 0;
      sgDamePunto(tramo->DameIdEntidad(), 0, &c.x, &c.y);
      sgDamePunto(tramo->DameIdEntidad(), 1, &x1, &y1);
      c.grados = x1 > c.x + 0.5 ? 0 : x1 < c.x - 0.5 ? 180 : y1 > c.y ? 90 : -90;
      piezas.push_back(c);
    }
    Borrar();
  }
  // Deletes the pieces and their elements.
  void Borrar() {
    std::vector<DWORD> ids;
    for (const CElemento* tramo : proyecto->m_arrElementos) ids.push_back(tramo->DameIdEntidad());
    for (DWORD id : ids) sgBorrar(id);
    proyecto->m_acciones.Vaciar();
  }

  DWORD polilinea = 0;
  std::vector<Colocacion> piezas;
};

Tramos& DameTramos() {
  static Tramos* tramos = new Tramos;  // the engine outlives the benchmarks
  return *tramos;
}

// The layout is the case; the same pieces inserted bare, with no project listening, are the floor.
void BM_ConvertirPolilineaEnTramos(benchmark::State& state) {
  Tramos& tramos = DameTramos();
  std::vector<DWORD> ids;
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { benchmark::DoNotOptimize(ConvertirPolilineaEnTramos(*tramos.proyecto, tramos.polilinea)); });
    state.PauseTiming();
    state.counters["piezas"] = double(tramos.proyecto->m_arrElementos.GetSize());
    tramos.Borrar();
    sgOnInitialUpdate(tramos.marco.GetSafeHwnd());
    state.ResumeTiming();
    ratio.Floor(state, [&] {
      for (const Colocacion& c : tramos.piezas) ids.push_back(sgSimbolo(kPieza, c.x, c.y, c.grados, 1.0));
    });
    state.PauseTiming();
    for (DWORD id : ids) sgBorrar(id);
    ids.clear();
    sgOnInitialUpdate(tramos.esquema.GetSafeHwnd());
    state.ResumeTiming();
  }
  ratio.Report(state);
}

BENCHMARK(BM_ConvertirPolilineaEnTramos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
