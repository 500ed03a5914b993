// A plan of real-world size (200,000 lines and polylines on ten layers, written by ezdxf when the
// run starts) imported into the drawing through its entry point, progress bar shown, against
// ezdxf reading the same file (ezdxf.readfile timed inside its Python, the interpreter's start and
// imports left out). Needs a display (run under tests/OwnDisplay.sh).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/MotorActual.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"
#include "bench/RatioToFloor.h"
#include "bench/ToolkitMain.h"

namespace {

constexpr int kEntidades = 200000;

// The plan, written once a run into the temporary folder (a file of some 40 MB is not kept).
const std::filesystem::path& Plano() {
  static const std::filesystem::path ruta = [] {
    const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "bench_cad_importa_dxf";
    std::filesystem::create_directories(carpeta);
    return ezdxf_plans::Write(KV_PLAN_SCRIPT, "R2018", carpeta, kEntidades).path;
  }();
  return ruta;
}

// The seconds ezdxf.readfile takes over the file, as its own Python measures them; 0 when it failed.
double SegundosEzdxf(const std::filesystem::path& ruta) {
  const std::string orden = std::string(ezdxf_plans::kPython) +
                            " -c 'import ezdxf,sys,time; t=time.perf_counter(); ezdxf.readfile(sys.argv[1]); "
                            "print(time.perf_counter()-t)' '" + ruta.string() + "'";
  FILE* salida = popen(orden.c_str(), "r");
  if (!salida) return 0;
  double segundos = 0;
  if (std::fscanf(salida, "%lf", &segundos) != 1) segundos = 0;
  return pclose(salida) == 0 ? segundos : 0;
}

int Entidades(const CDatosGraficos& motor) {
  int total = 0;
  for (const auto& capa : motor.m_capas) total += int(capa->m_entidades.GetCount());
  return total;
}

void BM_ImportarPlano(benchmark::State& state) {
  if (!ezdxf_plans::Available() || Plano().empty()) {
    state.SkipWithError("python3-ezdxf is not installed");
    return;
  }
  const CString ruta(Plano().string().c_str());
  CRatioToFloor ratio;
  int importadas = 0;
  bool leidoPorAmbos = true;
  for (auto _ : state) {
    state.PauseTiming();
    auto motor = std::make_unique<CDatosGraficos>();
    {
      const cad::MotorActualScope actual(motor.get());
      motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
      state.ResumeTiming();
      ratio.Case([&] { benchmark::DoNotOptimize(motor->ImportarDXF(ruta)); });
      state.PauseTiming();
      importadas = Entidades(*motor);
      const double ezdxf = SegundosEzdxf(Plano());
      ratio.FloorSeconds(ezdxf);
      motor.reset();
      leidoPorAmbos = importadas == kEntidades && ezdxf > 0;
    }
    state.ResumeTiming();
    if (!leidoPorAmbos) {
      state.SkipWithError("the plan was not read whole by both");
      break;
    }
  }
  ratio.Report(state);
  state.counters["entities"] = importadas;
}
BENCHMARK(BM_ImportarPlano)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksOnTheToolkit(argc, argv); }
