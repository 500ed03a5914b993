#pragma once
// The main of a benchmark whose cases show windows: the toolkit started on the display before the
// cases run and stopped after them.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "Platform/Core/Locale.h"
#include "Platform/Ui/Runtime.h"

inline int RunBenchmarksOnTheToolkit(int argc, char** argv) {
  kv::InitProcessLocale();
  benchmark::Initialize(&argc, argv);
  if (!kv::StartToolkit(argc, argv)) {
    std::fprintf(stderr, "No display: run this benchmark under tests/OwnDisplay.sh\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  kv::StopToolkit();
  return 0;
}
