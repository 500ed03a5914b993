// The clean-up's duplicate search over one layer of 50,000 entities (short lines at random, one in
// ten drawn twice and one in twenty the wrong way round) against the search's first step on the
// same layer, which recomputes every entity's extents: meant to stay within twenty times it.
#include <benchmark/benchmark.h>

#include <random>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/BusquedaLimpieza.h"

namespace {

constexpr int kEntidades = 50000;
constexpr double kLado = 1000;

struct Dibujo {
  Dibujo() {
    CCapa* capa = motor.NuevaCapa("Tuberias", 0x8);
    std::mt19937 azar(11);
    std::uniform_real_distribution<double> posicion(0, kLado), paso(-5, 5);
    const tagLOGDRAWPROP props{7, 0, 7, 0};
    for (int i = 0; i < kEntidades;) {
      const double x = posicion(azar), y = posicion(azar), dx = paso(azar), dy = paso(azar);
      motor.AnadeEntidad(new CLinea(x, y, x + dx, y + dy, &props), capa);
      if (++i % 10 == 0 && i < kEntidades) {
        motor.AnadeEntidad(i % 20 == 0 ? new CLinea(x + dx, y + dy, x, y, &props) : new CLinea(x, y, x + dx, y + dy, &props), capa);
        ++i;
      }
    }
    busqueda.Inicio();
  }
  CDatosGraficos motor;
  cad::BusquedaLimpieza busqueda{motor, {}};
};

Dibujo& ElDibujo() {
  static Dibujo dibujo;
  return dibujo;
}

void BM_Inicio(benchmark::State& state) {
  Dibujo& dibujo = ElDibujo();
  for (auto _ : state) benchmark::DoNotOptimize(dibujo.busqueda.Inicio());
  state.SetItemsProcessed(int64_t(state.iterations()) * kEntidades);
}
BENCHMARK(BM_Inicio)->Unit(benchmark::kMillisecond);

void BM_Solapadas(benchmark::State& state) {
  Dibujo& dibujo = ElDibujo();
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& capa : dibujo.motor.m_capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) capa->m_entidades.GetNext(pos)->m_flags &= ~kEFlagMarcaTemporal;
    for (int fila = 0; fila < cad::kFilasLimpieza; ++fila) dibujo.busqueda.VaciaFila(fila);
    state.ResumeTiming();
    benchmark::DoNotOptimize(dibujo.busqueda.Solapadas());
  }
  state.counters["encontradas"] = double(dibujo.busqueda.Total());
  state.SetItemsProcessed(int64_t(state.iterations()) * kEntidades);
}
BENCHMARK(BM_Solapadas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
