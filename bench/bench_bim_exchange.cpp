// The model's exchange files. KML of 50,000 faces written by the document, against fprintf of the
// same lines to a file (the floor: the bytes without the model walk, the styles and the placing on
// the Earth). A 500-block symbol library imported into a model, against the bare archive load of
// the same file into a block table (the floor: what the merge into the model adds).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "bench/RatioToFloor.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFaces = 50000;
constexpr int kBlocks = 500;

fs::path TempPath(const char* name) { return fs::temp_directory_path() / (std::to_string(::getpid()) + name); }

std::vector<std::string> Lines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void BM_KmlOfFaces(benchmark::State& state) {
  CIGDoc doc;
  doc.m_layers.Reset();
  CLayer* layer = doc.m_layers.GetCurrentLayer();
  for (int i = 0; i < kFaces; ++i) {
    const double x = 10.0 * (i % 250), y = 10.0 * (i / 250);
    auto* face = new CFace3D({x, y, 0}, {x + 10, y, 0}, {x + 10, y + 10, 3}, {x, y + 10, 3}, 0);
    face->SetHandle(i + 1);
    face->SetColor(short(i % 7 + 1));
    face->SetOwner(layer);
    layer->AddEntity(face);
  }
  const fs::path kml = TempPath("_faces.kml"), copy = TempPath("_faces_fprintf.kml");
  doc.WriteKML(kml.c_str());
  const std::vector<std::string> lines = Lines(kml);
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { benchmark::DoNotOptimize(doc.WriteKML(kml.c_str())); });
    ratio.Floor(state, [&] {
      std::FILE* file = std::fopen(copy.c_str(), "wb");
      for (const std::string& line : lines) std::fprintf(file, "%s\n", line.c_str());
      std::fclose(file);
    });
  }
  ratio.Report(state);
  state.counters["lines"] = double(lines.size());
  fs::remove(kml);
  fs::remove(copy);
}
BENCHMARK(BM_KmlOfFaces)->Unit(benchmark::kMillisecond);

void BM_ImportSymbolLibrary(benchmark::State& state) {
  std::set<CString> names;
  for (int i = 0; i < kBlocks; ++i) {
    CString name;
    name.Format("Bloque %03d", i);
    names.insert(name);
  }
  const fs::path library = TempPath("_biblioteca.sb3");
  WriteSquareBlocksLibrary(library.string(), names, 1.0, 3);
  CIGDoc doc;
  CRatioToFloor ratio;
  for (auto _ : state) {
    state.PauseTiming();
    doc.m_blocks.Reset();
    state.ResumeTiming();
    ratio.Case([&] { benchmark::DoNotOptimize(doc.ImportSB3File(library.c_str(), CString())); });
    ratio.Floor(state, [&] {
      CBlockTable table;
      table.ImportBlocks(library.c_str());
      benchmark::DoNotOptimize(table.GetCount());
    });
  }
  ratio.Report(state);
  state.counters["blocks"] = double(doc.m_blocks.GetCount());
  fs::remove(library);
}
BENCHMARK(BM_ImportSymbolLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
