// Selections on a drawing of 100,000 short lines in two layers: select all without the dialog
// against a loop that appends the same entities to a plain vector (meant to stay within three
// times it), and one automatic snap search at a point against a plain pass that collects the
// entities whose extents meet the same square (meant to stay within twice it). Freed memory stays
// in the process: the vectors of 100,000 pointers would otherwise fault their pages in anew on
// every run, which made the plain loop swing from 0.7 to 13 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "bench/DibujoLineas.h"
#include "bench/MemoriaRetenida.h"

namespace {

constexpr int kEntidades = 100000;
constexpr double kLado = 1000;  // the drawing covers 1000 x 1000 units

struct Dibujo {
  Dibujo() {
    LlenaConLineas(motor, kEntidades, kLado);
    // 10 pixels of the automatic radius are 2 units.
    motor.m_escalaInversa = 0.2;
    motor.m_escala = 5;
    motor.m_tiposRefEntAutomatica = 0x1 | 0x2 | 0x40;  // end, middle, nearest
  }
  CDatosGraficos motor;
};

void BM_SeleccionaTodo(benchmark::State& state) {
  Dibujo dibujo;
  for (auto _ : state) {
    dibujo.motor.SeleccionaTodoEx(0);
    benchmark::DoNotOptimize(dibujo.motor.m_seleccion.size());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kEntidades);
}
BENCHMARK(BM_SeleccionaTodo)->Unit(benchmark::kMillisecond);

void BM_AnadeEntidadesAVector(benchmark::State& state) {
  Dibujo dibujo;
  for (auto _ : state) {
    std::vector<CEntidad*> lista;
    for (const auto& capa : dibujo.motor.m_capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) lista.push_back(capa->m_entidades.GetNext(pos));
    benchmark::DoNotOptimize(lista.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kEntidades);
}
BENCHMARK(BM_AnadeEntidadesAVector)->Unit(benchmark::kMillisecond);

const cad::PuntoMundo kCursor{500.3, 499.7, 0, 1};

void BM_ReferenciaAutomatica(benchmark::State& state) {
  Dibujo dibujo;
  for (auto _ : state) {
    cad::PuntoMundo mundo = kCursor;
    CPoint vista;
    benchmark::DoNotOptimize(dibujo.motor.BuscaPuntoRefEntAutomatico(vista, {}, mundo, false));
  }
}
BENCHMARK(BM_ReferenciaAutomatica)->Unit(benchmark::kMicrosecond);

void BM_FiltroCuadrado(benchmark::State& state) {
  Dibujo dibujo;
  const double r = 10 * dibujo.motor.m_escalaInversa;
  const double cuadrado[4] = {kCursor.x - r, kCursor.y + r, kCursor.x + r, kCursor.y - r};
  for (auto _ : state) {
    std::vector<CEntidad*> dentro;
    for (const auto& capa : dibujo.motor.m_capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;)
        if (CEntidad* e = capa->m_entidades.GetNext(pos); cad::ExtensionesSolapadas(e->m_extension, cuadrado))
          dentro.push_back(e);
    benchmark::DoNotOptimize(dentro.data());
  }
}
BENCHMARK(BM_FiltroCuadrado)->Unit(benchmark::kMicrosecond);

}  // namespace

KV_BENCHMARK_MAIN_MEMORIA_RETENIDA()
