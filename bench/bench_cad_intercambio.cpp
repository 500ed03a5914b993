// The drawing's SVG of 100,000 lines against fprintf of the same elements; copying 10,000 lines to
// the clipboard (two metafiles, the private block, the picture for other programs) against
// storing them in the drawing archive.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/MotorActual.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Ui/Clipboard.h"

namespace {

// Each benchmark prepares its drawing before its loop, so only the export, the copy or the store
// is timed. The SVG pair writes a file of its own in the temporary folder, overwrites it on every
// iteration and reports the last one's size as `bytes`, which shows whether both wrote about as
// much. The other pair shares a drawing ten times smaller.
constexpr int kLineasSVG = 100000, kLineasCopia = 10000;

std::string Temporal(const char* nombre) { return (std::filesystem::temp_directory_path() / nombre).string(); }

void Llena(CDatosGraficos& motor, int lineas) {
  CCapa* capa = motor.NuevaCapa("0", kCFlagActual);
  const tagLOGDRAWPROP props{1, 0, 1, 0};
  for (int i = 0; i < lineas; ++i) {
    // Integer division makes rows of 1000: i = 2345 gives x = 345, y = 2. The squares are half a
    // unit wide at a spacing of one, so neighbours never touch.
    const double x = i % 1000, y = i / 1000;
    auto* linea = new CLinea(CLinea::Rectangulo{x, y + 0.5, x + 0.5, y}, &props);
    linea->m_flags &= ~kEFlagCerrada;  // an open run of vertices, as a pipe is
    motor.AnadeEntidad(linea, capa);
  }
}

void BM_ExportarSVG(benchmark::State& state) {
  CDatosGraficos motor;
  Llena(motor, kLineasSVG);
  const CString ruta = Temporal("bench_intercambio.svg").c_str();
  for (auto _ : state) benchmark::DoNotOptimize(motor.ExportarSVG(ruta));
  state.counters["bytes"] = double(std::filesystem::file_size(ruta.GetString()));
}
BENCHMARK(BM_ExportarSVG)->Unit(benchmark::kMillisecond);

// The same number of elements, of the same shape, straight to a file.
void BM_FprintfSVG(benchmark::State& state) {
  const std::string ruta = Temporal("bench_fprintf.svg");
  for (auto _ : state) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    for (int i = 0; i < kLineasSVG; ++i) {
      // The same grid scaled by 0.42, with sides of 0.21: i = 2345 starts at 144.90, 0.84. Five
      // points bring the path back to its start.
      const double x = (i % 1000) * 0.42, y = (i / 1000) * 0.42;
      std::fprintf(f,
                   "\t<path d=\"M%.2f,%.2fL%.2f,%.2fL%.2f,%.2fL%.2f,%.2fL%.2f,%.2f\" style=\"stroke-width: %.2fmm; "
                   "stroke: #%.2x%.2x%.2x; fill:none; stroke-linejoin: round;\"/>\r\n",
                   x, y, x + 0.21, y, x + 0.21, y + 0.21, x, y + 0.21, x, y, 0.25, 255, 0, 0);
    }
    std::fclose(f);
  }
  state.counters["bytes"] = double(std::filesystem::file_size(ruta));
}
BENCHMARK(BM_FprintfSVG)->Unit(benchmark::kMillisecond);

void BM_CopiarPortapapeles(benchmark::State& state) {
  CDatosGraficos motor;
  const cad::MotorActualScope actual(&motor);
  Llena(motor, kLineasCopia);
  // The selection is filled once, outside the timing, and every Copiar works on it.
  for (const auto& capa : motor.m_capas)
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) motor.m_seleccion.Anade(capa->m_entidades.GetNext(pos));
  for (auto _ : state) benchmark::DoNotOptimize(motor.Copiar());
}
BENCHMARK(BM_CopiarPortapapeles)->Unit(benchmark::kMillisecond);

void BM_GuardarArchivo(benchmark::State& state) {
  CDatosGraficos motor;
  Llena(motor, kLineasCopia);
  for (auto _ : state) {
    CMemFile file;
    CArchive ar(&file, CArchive::store, 8192);
    motor.Serialize(ar);
    // Closing flushes the archive's 8192-byte buffer; before that the length could miss the last
    // bytes.
    ar.Close();
    benchmark::DoNotOptimize(file.GetLength());
  }
}
BENCHMARK(BM_GuardarArchivo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
