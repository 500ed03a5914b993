#pragma once
// The main of benchmarks that free large structures between runs: freed memory stays in the
// process, as in the running program; otherwise its pages go back to the system and fault in
// again during the next run, which measures the allocator, not the code.
#include <benchmark/benchmark.h>
#include <malloc.h>

#define KV_BENCHMARK_MAIN_MEMORIA_RETENIDA()    \
  int main(int argc, char** argv) {             \
    mallopt(M_TRIM_THRESHOLD, 256 << 20);       \
    mallopt(M_MMAP_THRESHOLD, 256 << 20);       \
    benchmark::Initialize(&argc, argv);         \
    benchmark::RunSpecifiedBenchmarks();        \
    benchmark::Shutdown();                      \
    return 0;                                   \
  }
