// OstrelaFIE: reading a generated 50 MB price database (100,000 concepts) whole, against read and
// memchr over the same file (and at 10,000 and 1,000,000 concepts, to show it linear), and the host's load loop
// through the flat interface, with and without dropping each record.
// Reports MB/s or records/s and the peak resident memory of each run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "OstrelaFIE/Fiebdc/Fiebdc.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kConceptos = 100000;

// A price base as price-database publishers ship it: chapters, items with long texts and
// decompositions into resources, in code page 850.
std::string Genera(int conceptos) {
  std::string file =
      (std::filesystem::temp_directory_path() / ("bench_fie_" + std::to_string(conceptos) + ".bc3")).string();
  std::ofstream out(file, std::ios::binary);
  out << "~V|BENCH|FIEBDC-3/2020\\01012024|GENERADOR|BASE DE PRECIOS\\|850|\r\n";
  out << "~K|2\\6\\2\\\\2\\\\2\\\\EUR\\|13\\6\\0\\0\\21|3\\2\\\\3\\3\\\\3\\2\\2\\2\\6\\2\\6\\2\\EUR\\|2|\r\n";
  out << "~C|BASE##||Base de precios de edificaci\xA2n|||0|\r\n";
  const std::string text =
      "Fabrica de ladrillo ceramico hueco doble de 24x11,5x8 cm, recibida con mortero de cemento M-5, "
      "con juntas de 1 cm de espesor maximo, enrasadas y rehundidas, y p.p. de cargaderos y dinteles, "
      "incluso replanteo, nivelacion, aplomado, p.p. de enjarjes, mermas y roturas, humedecido de las piezas "
      "y limpieza. Medida deduciendo huecos superiores a 1 m2, segun normas de la obra.";
  for (int i = 0; i < conceptos; ++i) {
    char code[32];
    std::snprintf(code, sizeof code, "E%06d", i);
    out << "~C|" << code << "|m2|Partida de obra n\xA7 " << i << " con se\xA4" "alizaci\xA2n|" << (i % 997) * 1.25
        << "\\" << (i % 991) * 1.5 << "\\|01012024\\01062024\\|0|\r\n";
    out << "~T|" << code << "|" << text << "|\r\n";
    out << "~D|" << code << "|MO001\\1\\0.350\\MT" << (i % 500) << "\\1\\1.050\\|\r\n";
  }
  return file;
}

const std::string& Fichero() {
  static const std::string path = Genera(kConceptos);
  return path;
}

// The floor of a whole read: the file in one read into a new buffer of its size (its pages come
// from the system as the reader's do), and its records found with memchr.
std::size_t LeeYCuentaRegistros(const std::string& path, std::size_t bytes) {
  const std::unique_ptr<char[]> buffer(new char[bytes]);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  const std::size_t leidos = std::fread(buffer.get(), 1, bytes, f);
  std::fclose(f);
  std::size_t registros = 0;
  for (const char* p = buffer.get(); (p = static_cast<const char*>(std::memchr(p, '~', leidos - std::size_t(p - buffer.get()))));
       ++p)
    ++registros;
  return registros;
}

// Peak resident memory of the process since the last reset, in megabytes. Freed memory goes back
// to the system first, so each run starts from what the process really holds.
void ReiniciaPico() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}
double PicoMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void BM_LeerBaseCompleta(benchmark::State& state) {
  const std::string path = state.range(0) == kConceptos ? Fichero() : Genera(int(state.range(0)));
  auto bytes = std::filesystem::file_size(path);
  CRatioToFloor ratio;
  ReiniciaPico();
  for (auto _ : state) {
    auto db = std::make_unique<CFiebdc>();
    ratio.Case([&] {
      db->ficheros.push_back(path.c_str());
      db->AbreSiguienteFichero(false);
      while (!db->fichero.IsEmpty()) db->PasoLectura(false, false);
      benchmark::DoNotOptimize(db->conceptos.Cuantos());
    });
    state.PauseTiming();  // freeing the database is not part of reading it
    db.reset();
    state.ResumeTiming();
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(LeeYCuentaRegistros(path, bytes)); });
  }
  ratio.Report(state);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
  state.counters["MB"] = double(bytes) / 1e6;
  state.counters["pico_MB"] = PicoMB();
  state.counters["pico_por_MB"] = PicoMB() / (double(bytes) / (1024.0 * 1024.0));
  if (path != Fichero()) std::filesystem::remove(path);
}

void BucleAnfitrion(benchmark::State& state, int (*siguiente)(char*)) {
  const std::string& path = Fichero();
  FIEBDC_ShowProgress(0);
  ReiniciaPico();
  int64_t records = 0;
  for (auto _ : state) {
    FIEBDC_CargarFichero(path.c_str());
    char letter = 0;
    double sum = 0;
    while (siguiente(&letter) == 1) {
      ++records;
      if (letter != 'C') continue;
      const char* code = FIEBDC_Dame_C_Codigo();
      if (FIEBDC_Dame_C_Cuantos_Precios(code) > 0) {
        sum += FIEBDC_Dame_C_Precio(code, 1);
        benchmark::DoNotOptimize(FIEBDC_Dame_C_Resumen(code));
      }
    }
    benchmark::DoNotOptimize(sum);
    FIEBDC_Cerrar();
  }
  state.counters["registros_s"] = benchmark::Counter(double(records), benchmark::Counter::kIsRate);
  state.counters["pico_MB"] = PicoMB();
}

void BM_BucleAnfitrionQuitando(benchmark::State& state) { BucleAnfitrion(state, FIEBDC_ImportarSiguienteRegistro); }
void BM_BucleAnfitrionEnMemoria(benchmark::State& state) { BucleAnfitrion(state, FIEBDC_ImportarSiguienteRegistroEnMemoria); }

void BM_Exportar(benchmark::State& state) {
  CFiebdc db;
  db.ficheros.push_back(Fichero().c_str());
  db.AbreSiguienteFichero(false);
  while (!db.fichero.IsEmpty()) db.PasoLectura(false, false);
  std::string out = (std::filesystem::temp_directory_path() / "bench_fie_salida.bc3").string();
  for (auto _ : state) {
    db.fichero = out.c_str();
    benchmark::DoNotOptimize(db.Exportar());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(out)));
}

}  // namespace

BENCHMARK(BM_BucleAnfitrionQuitando)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LeerBaseCompleta)->Arg(10000)->Arg(kConceptos)->Arg(10 * kConceptos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BucleAnfitrionEnMemoria)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Exportar)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
