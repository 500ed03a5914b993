// Building a budget listing: an HTML template whose 2,000-row table takes ten values per row,
// about 1 MB of output, without the progress bar.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "OstrelaDoc/OstrelaDocCtrl.h"

namespace {

constexpr int kRows = 2000;
constexpr int kColumns = 10;

std::string BudgetTemplate() {
  std::string text = "<html><head><title>~R~10~</title></head><body><h1>~R~10~</h1>\n<table>\n~FOR~500~<tr>";
  for (int column = 0; column < kColumns; ++column) {
    text += "<td class=\"c" + std::to_string(column) + "\">~R~" + std::to_string(501 + column) + "~</td>";
  }
  text += "</tr>\n~ENDFOR~500~</table></body></html>\n";
  return text;
}

void BM_BuildBudgetHtml(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "kvbenchdocXXXXXX").string();
  folder = mkdtemp(folder.data());
  const std::string source = folder + "/Presupuesto.htm";
  const std::string output = folder + "/Listado.htm";
  std::ofstream(source) << BudgetTemplate();

  COstrelaDocCtrl control;
  control.SetString(10, "Presupuesto de la instalación de aire comprimido");
  control.SetLong(500, kRows);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      control.SetString(501 + column, ("Partida " + std::to_string(row) + " de la columna " + std::to_string(column) + ", unidad").c_str());
    }
  }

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
