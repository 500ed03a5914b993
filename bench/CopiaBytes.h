#pragma once
// The floors of file benchmarks: bytes written to a file with fwrite, and read back with fread.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "Platform/Core/Shell.h"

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
