// Store and load of drawings of 10,000 and 100,000 entities through the drawing archive: the store
// into a file through the program's own save against fwrite of the same bytes to the same file,
// the load from memory against fread of them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Shell.h"
#include "bench/CargaDibujo.h"

// A line-typed entity with the base record: what the archive does per entity, without geometry.
class CEntidadBancoArchivo : public CEntidad {
  DECLARE_SERIAL(CEntidadBancoArchivo)
 public:
  int DameTipo() const override { return kTipoLinea; }
};
IMPLEMENT_SERIAL(CEntidadBancoArchivo, CEntidad, 0)

namespace {

void Llena(CDatosGraficos& motor, int entidades) {
  CCapa* capas[4] = {motor.NuevaCapa("0", 0x39), motor.NuevaCapa("Tuberías", 0x8), motor.NuevaCapa("Cotas", 0),
                     motor.NuevaCapa("Textos", 0)};
  for (int i = 0; i < entidades; ++i) {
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
  Llena(motor, int(state.range(0)));
  CDatosGraficos* anterior = cad::g_motor;
  cad::g_motor = &motor;
  const std::vector<BYTE> bytes = GuardaDibujo(motor);
  const CString destino = kv::CreateTempFile("", "kvarchivo");
  const auto guarda = [&] {
    CFile archivo(destino.GetString(), CFile::modeCreate | CFile::modeWrite);
    sgSerializeArchivo(archivo, 0);
  };
  // The ratio compares like work only while the save leaves in the file the bytes the floor writes.
  guarda();
  if (!sgSerializeCorrecto() || kv::ReadWholeFile(destino) != bytes)
    state.SkipWithError("the save did not write the floor's bytes");  // the loop then runs no iteration
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case(guarda);
    ratio.Floor(state, [&] { EscribeEn(destino, bytes); });
  }
  if (!sgSerializeCorrecto()) state.SkipWithError("the drawing was not stored");
  cad::g_motor = anterior;
  std::remove(destino.GetString());
  ratio.Report(state);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_GuardarDibujo)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CargarDibujo(benchmark::State& state) {
  std::vector<BYTE> bytes;
  {
    CDatosGraficos origen;
    Llena(origen, int(state.range(0)));
    bytes = GuardaDibujo(origen);
  }
  CRatioToFloor ratio;
  MideCargaDibujo(state, bytes, &ratio);
}
BENCHMARK(BM_CargarDibujo)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
