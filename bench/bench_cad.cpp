// Entity look-up by id in a drawing of 100,000 entities: through the working-entity cache (the same
// id again) and through the id maps (a different id every time), before and after the maps are
// sized for the drawing; and a host's queries by id (type and point) on the same random ids.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kEntidades = 100000;

class CEntidadBanco : public CEntidad {
 public:
  explicit CEntidadBanco(int tipo) : m_tipo(tipo) {}
  int DameTipo() const override { return m_tipo; }
  int m_tipo;
};

struct Dibujo {
  explicit Dibujo(bool ajustado) {
    CCapa* capa = motor.NuevaCapa("0", 0x39);
    if (ajustado) {
      for (int i = 0; i < kEntidades; ++i) capa->Anadir(&motor, new CEntidadBanco(1 + i % 2));
      motor.AjustaTablasEntidades();
      // Entities already in the layer were not filed; file them as a load does.
      std::vector<CEntidad*> todas;
      motor.ObtieneEntidadesDibujo(todas);
      for (CEntidad* entidad : todas) entidad->m_capa->m_entidades.RemoveAt(entidad->m_capa->m_entidades.Find(entidad));
      for (CEntidad* entidad : todas) motor.AnadeEntidad(entidad, capa);
    } else {
      for (int i = 0; i < kEntidades; ++i) motor.AnadeEntidad(new CEntidadBanco(1 + i % 2), capa);
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<DWORD> pick(1, kEntidades);
    for (int i = 0; i < 4096; ++i) ids.push_back(pick(random));
  }
  CDatosGraficos motor;
  std::vector<DWORD> ids;
};

void CacheHit(benchmark::State& state) {
  Dibujo dibujo(true);
  const DWORD id = dibujo.ids[0];
  for (auto _ : state) benchmark::DoNotOptimize(dibujo.motor.BuscaEntidadTrabajo(id));
  state.SetItemsProcessed(state.iterations());
}

void LookupInMaps(benchmark::State& state) {
  Dibujo dibujo(state.range(0) != 0);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dibujo.motor.BuscaEntidadTrabajo(dibujo.ids[next]));
    next = (next + 1) & 4095;
  }
  state.SetItemsProcessed(state.iterations());
}

// sgDameTipo and sgDamePunto of 100,000 random ids, one after the other as a host reads an entity
// (the first finds it in the maps, the second in the working entity), against the map look-up of
// the same ids (within three times it). The ids are drawn from a pool: 4,096 stay in the caches as
// LookupInMaps' do; 100,000 make every entity a trip to memory, which the look-up alone never makes.
void TipoYPuntoPorId(benchmark::State& state) {
  Dibujo dibujo(true);
  std::mt19937 random(11);
  std::uniform_int_distribution<DWORD> pick(1, kEntidades);
  std::vector<DWORD> reserva(std::size_t(state.range(0)));
  for (DWORD& id : reserva) id = pick(random);
  std::vector<DWORD> ids(kEntidades);
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = reserva[i % reserva.size()];
  CDatosGraficos* anterior = cad::g_motor;
  cad::g_motor = &dibujo.motor;
  CRatioToFloor ratio;
  unsigned tipo = 0;
  double x = 0, y = 0;
  for (auto _ : state) {
    ratio.Case([&] {
      for (const DWORD id : ids) benchmark::DoNotOptimize(sgDameTipo(id, &tipo) + sgDamePunto(id, 0, &x, &y));
    });
    ratio.Floor(state, [&] {
      for (const DWORD id : ids) benchmark::DoNotOptimize(dibujo.motor.BuscaEntidadTrabajo(id));
    });
  }
  cad::g_motor = anterior;
  ratio.Report(state);
  state.SetItemsProcessed(state.iterations() * kEntidades);
}

}  // namespace

BENCHMARK(CacheHit);
BENCHMARK(LookupInMaps)->Arg(0)->Arg(1)->ArgNames({"sized"});
BENCHMARK(TipoYPuntoPorId)->Arg(4096)->Arg(kEntidades)->ArgNames({"distintos"})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
