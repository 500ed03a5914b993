// Undo and redo of one action that modified 10,000 polylines: every copy is exchanged with the
// live entity in both directions.
#include <benchmark/benchmark.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"

namespace {

constexpr int kEntidades = 10000;
constexpr DWORD kAccion = 1;

void DeshacerYRehacer(benchmark::State& state) {
  CDatosGraficos motor;
  CCapa* capa = motor.NuevaCapa("0", 0x39);
  motor.AjustaTablasEntidades();  // as a new document sizes the id maps
  const double puntos[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 2, 1, 0, 2, 2, 0};
  for (int i = 0; i < kEntidades; ++i) motor.AnadeEntidad(new CLinea(CLinea::PuntosXYZ{puntos, 5}), capa);
  motor.m_acciones.CreaAccion(kAccion);
  std::vector<CEntidad*> todas;
  motor.ObtieneEntidadesDibujo(todas);
  const double delta[3] = {1, 1, 0};
  for (CEntidad* entidad : todas) {
    motor.ArchivaEnAccion(entidad, CAction::kModificada);
    entidad->Mover(delta);
  }
  motor.m_acciones.m_grabando = 0;
  for (auto _ : state) {
    motor.DeshaceAccion(kAccion);
    motor.RehaceAccion(kAccion);
  }
  state.SetItemsProcessed(state.iterations() * kEntidades * 2);
}
BENCHMARK(DeshacerYRehacer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
