#pragma once
// Loading a drawing archive held in memory into a fresh engine, timed without making and freeing
// the engine: what the drawing benchmarks compare their loads against.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Core/Archive.h"
#include "bench/CopiaBytes.h"
#include "bench/RatioToFloor.h"

// A drawing stored through the drawing archive into memory.
inline std::vector<BYTE> GuardaDibujo(CDatosGraficos& motor) {
  CMemFile file;
  CArchive ar(&file, CArchive::store, 8192);
  motor.Serialize(ar);
  ar.Close();
  return file.Detach();
}

// The load timed alone, or beside its floor when a ratio is given: fread of the same bytes from a
// file holding them.
inline void MideCargaDibujo(benchmark::State& state, const std::vector<BYTE>& bytes, CRatioToFloor* ratio = nullptr) {
  const CString copia = ratio ? EscribeCopia(bytes) : CString();
  std::vector<BYTE> leidos(bytes.size());
  for (auto _ : state) {
    state.PauseTiming();
    auto motor = std::make_unique<CDatosGraficos>();
    state.ResumeTiming();
    auto carga = [&] {
      CMemFile file(bytes.data(), UINT(bytes.size()));
      CArchive ar(&file, CArchive::load, 8192);
      motor->Serialize(ar);
    };
    if (ratio) ratio->Case(carga);
    else carga();
    state.PauseTiming();
    motor.reset();
    state.ResumeTiming();
    if (ratio) ratio->Floor(state, [&] { LeeCopia(copia, leidos); });
  }
  if (ratio) {
    ratio->Report(state);
    std::remove(copia.GetString());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
