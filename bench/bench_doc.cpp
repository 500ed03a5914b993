// Building a budget listing: an HTML template whose 2,000-row table takes ten values per row,
// about 1 MB of output, without the progress bar.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "OstrelaDoc/OstrelaDocCtrl.h"
#include "bench/ListadoPresupuesto.h"

namespace {

void BM_BuildBudgetHtml(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "kvbenchdocXXXXXX").string();
  folder = mkdtemp(folder.data());
  const std::string source = folder + "/Presupuesto.htm";
  const std::string output = folder + "/Listado.htm";
  std::ofstream(source) << listado_presupuesto::Plantilla();

  COstrelaDocCtrl control;
  listado_presupuesto::Rellenar(control);

  std::size_t bytes = 0;
  for (auto _ : state) {
    control.OpenDocuments(source.c_str(), output.c_str(), FALSE);
    if (!control.BuildDocument()) state.SkipWithError("the build failed");
    control.CloseDocuments(FALSE);
    bytes = std::filesystem::file_size(output);
  }
  state.counters["output_bytes"] = double(bytes);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BuildBudgetHtml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
