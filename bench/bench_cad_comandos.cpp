// Every command of the engine's table asked whether it can run and whether it is checked, with
// 100,000 lines selected, against one walk of the selection per command asking each entity a
// capability (the most any test should cost).
#include <benchmark/benchmark.h>

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr int kLineas = 100000;

struct Dibujo {
  Dibujo() {
    motor.AsignaCapaActual(motor.NuevaCapa("0", 0x39));
    for (int i = 0; i < kLineas; ++i) {
      auto* linea = new CLinea(double(i % 1000), double(i / 1000), double(i % 1000) + 1, double(i / 1000) + 1);
      motor.AnadeEntidad(linea);
      motor.m_seleccion.Anade(linea);
    }
    cad::g_motor = &motor;
  }
  ~Dibujo() {
    motor.m_seleccion.clear();
    cad::g_motor = nullptr;
  }
  CDatosGraficos motor;
};

Dibujo& ElDibujo() {
  static Dibujo dibujo;
  return dibujo;
}

void TablaConSeleccion(benchmark::State& state) {
  CCommandsTable& tabla = *ElDibujo().motor.m_tablaComandos;
  for (auto _ : state)
    for (int i = 0; i < tabla.GetCount(); ++i) {
      const unsigned id = tabla.GetAt(i)->id;
      benchmark::DoNotOptimize(sgCanExecuteCommand(id));
      benchmark::DoNotOptimize(sgIsCommandChecked(id));
    }
  state.SetItemsProcessed(state.iterations() * tabla.GetCount());
}

void UnRecorridoPorComando(benchmark::State& state) {
  CDatosGraficos& motor = ElDibujo().motor;
  const int comandos = motor.m_tablaComandos->GetCount();
  for (auto _ : state)
    for (int i = 0; i < comandos; ++i) {
      int si = 0;
      for (const CEntidad* e : motor.m_seleccion) si += e->PuedeDividirse() ? 0 : 1;
      benchmark::DoNotOptimize(si);
    }
  state.SetItemsProcessed(state.iterations() * comandos);
}

}  // namespace

BENCHMARK(TablaConSeleccion)->Unit(benchmark::kMillisecond);
BENCHMARK(UnRecorridoPorComando)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
