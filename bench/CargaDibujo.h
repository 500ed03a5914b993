#pragma once
// Loading a drawing archive held in memory into a fresh engine, timed without making and freeing
// the engine: what the drawing benchmarks compare their loads against.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Shell.h"
#include "bench/RatioToFloor.h"

// A drawing stored through the drawing archive into memory.
inline std::vector<BYTE> GuardaDibujo(CDatosGraficos& motor) {
  CMemFile file;
  CArchive ar(&file, CArchive::store, 8192);
  motor.Serialize(ar);
  ar.Close();
  return file.Detach();
}

// The floors of store and load: the archive's bytes written to a file with fwrite, and read back.
inline bool EscribeEn(const CString& ruta, const std::vector<BYTE>& bytes) {
  FILE* f = std::fopen(ruta.GetString(), "wb");
  if (!f) return false;
  const bool escrito = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && escrito;
}

inline CString EscribeCopia(const std::vector<BYTE>& bytes) {
  const CString ruta = kv::CreateTempFile("", "kvarchivo");
  EscribeEn(ruta, bytes);
  return ruta;
}

inline void LeeCopia(const CString& ruta, std::vector<BYTE>& bytes) {
  if (FILE* f = std::fopen(ruta.GetString(), "rb")) {
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  }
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
