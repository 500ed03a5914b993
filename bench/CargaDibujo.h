#pragma once
// Loading a drawing archive held in memory into a fresh engine, timed without making and freeing
// the engine: what the drawing benchmarks compare their loads against.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Core/Archive.h"

// A drawing stored through the drawing archive into memory.
inline std::vector<BYTE> GuardaDibujo(CDatosGraficos& motor) {
  CMemFile file;
  CArchive ar(&file, CArchive::store, 8192);
  motor.Serialize(ar);
  ar.Close();
  return file.Detach();
}

inline void MideCargaDibujo(benchmark::State& state, const std::vector<BYTE>& bytes) {
  for (auto _ : state) {
    state.PauseTiming();
    auto motor = std::make_unique<CDatosGraficos>();
    state.ResumeTiming();
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load, 8192);
    motor->Serialize(ar);
    state.PauseTiming();
    motor.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
