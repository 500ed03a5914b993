// The shipped symbol libraries Simbolos.sbl and Detalles.sbl imported into a fresh drawing, as a
// new project does, against loading a drawing archive that holds the same entities in one layer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Shell.h"
#include "bench/CargaDibujo.h"
#include "bench/MemoriaRetenida.h"

namespace {

// The libraries' bytes, read once from beside the program as the program reads them.
const std::vector<std::vector<BYTE>>& Bibliotecas() {
  static const std::vector<std::vector<BYTE>> bytes = [] {
    std::vector<std::vector<BYTE>> leidas;
    for (const char* nombre : {"Simbolos.sbl", "Detalles.sbl"}) {
      auto archivo = kv::ReadWholeFile(kv::ProgramFolder() + nombre);
      if (!archivo) AfxThrowFileException(CFileException::fileNotFound, 0, nombre);
      leidas.push_back(std::move(*archivo));
    }
    return leidas;
  }();
  return bytes;
}

void Importar(CDatosGraficos& motor) {
  for (const std::vector<BYTE>& bytes : Bibliotecas()) motor.ImportarSBL(bytes.data(), bytes.size());
}

void BM_ImportarSimbolosYDetalles(benchmark::State& state) {
  std::int64_t tamano = 0;
  for (const std::vector<BYTE>& bytes : Bibliotecas()) tamano += std::int64_t(bytes.size());
  for (auto _ : state) {
    state.PauseTiming();
    auto motor = std::make_unique<CDatosGraficos>();
    state.ResumeTiming();
    Importar(*motor);
    state.PauseTiming();
    motor.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * tamano);
}
BENCHMARK(BM_ImportarSimbolosYDetalles)->Unit(benchmark::kMicrosecond);

// The baseline: every entity of both libraries' symbols copied into one layer of a drawing archive.
void BM_CargarDibujoMismasEntidades(benchmark::State& state) {
  std::vector<BYTE> bytes;
  {
    CDatosGraficos bibliotecas;
    Importar(bibliotecas);
    CDatosGraficos origen;
    CCapa* capa = origen.NuevaCapa("0", 0x1);
    std::int64_t entidades = 0;
    for (const auto& simbolo : bibliotecas.m_simbolos)
      for (const auto& entidad : simbolo->m_entidades) {
        origen.AnadeEntidad(entidad->Duplicar(), capa);
        ++entidades;
      }
    state.counters["entidades"] = double(entidades);
    bytes = GuardaDibujo(origen);
  }
  MideCargaDibujo(state, bytes);
}
BENCHMARK(BM_CargarDibujoMismasEntidades)->Unit(benchmark::kMicrosecond);

}  // namespace

KV_BENCHMARK_MAIN_MEMORIA_RETENIDA();
