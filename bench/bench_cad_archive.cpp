// Store and load of a drawing of 100,000 entities through the drawing archive, in memory.
#include <benchmark/benchmark.h>

#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "Platform/Core/Archive.h"
#include "bench/CargaDibujo.h"

namespace {

constexpr int kEntidades = 100000;

}  // namespace

// A line-typed entity with the base record: what the archive does per entity, without geometry.
class CEntidadBancoArchivo : public CEntidad {
  DECLARE_SERIAL(CEntidadBancoArchivo)
 public:
  int DameTipo() const override { return kTipoLinea; }
};
IMPLEMENT_SERIAL(CEntidadBancoArchivo, CEntidad, 0)

namespace {

void Llena(CDatosGraficos& motor) {
  CCapa* capas[4] = {motor.NuevaCapa("0", 0x39), motor.NuevaCapa("Tuberías", 0x8), motor.NuevaCapa("Cotas", 0),
                     motor.NuevaCapa("Textos", 0)};
  for (int i = 0; i < kEntidades; ++i) {
    auto* entidad = new CEntidadBancoArchivo;
    const double x = i % 1000, y = i / 1000;
    entidad->m_extension[0] = x;
    entidad->m_extension[1] = y + 1;
    entidad->m_extension[2] = x + 1;
    entidad->m_extension[3] = y;
    motor.AnadeEntidad(entidad, capas[i % 4]);
  }
}

void BM_GuardarDibujo(benchmark::State& state) {
  CDatosGraficos motor;
  Llena(motor);
  size_t bytes = 0;
  for (auto _ : state) bytes = GuardaDibujo(motor).size();
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_GuardarDibujo)->Unit(benchmark::kMillisecond);

void BM_CargarDibujo(benchmark::State& state) {
  std::vector<BYTE> bytes;
  {
    CDatosGraficos origen;
    Llena(origen);
    bytes = GuardaDibujo(origen);
  }
  MideCargaDibujo(state, bytes);
}
BENCHMARK(BM_CargarDibujo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
