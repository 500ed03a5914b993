// Schemas and linked drawings. Regenerating a schema of 2,000 items, against building the same
// items' graphics unplaced (target: at most 3 times as long); linking a drawing of 10,000 lines,
// against opening it (target: at most 1.5 times as long).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Shell.h"
#include "bench/DibujoLineas.h"

namespace {

constexpr int kRamas = 40, kHojasPorRama = 49;  // 1 + 40 × (1 + 49) = 2,001 items
constexpr int kLineasDibujo = 10000;

// A root, forty junctions with conductor codes, each with 49 nodes with two attributes.
CEsquema& Esquema() {
  static CEsquema esquema;
  static const bool lleno = [] {
    esquema.AsignarOpciones(kOpcionesEsquemaNuevo | kDibujarValores | kDibujarRecuadros);
    for (int r = 0; r < kRamas; ++r) {
      CString nombre;
      nombre.Format("L%d", r);
      auto linea = std::make_unique<CEsquemaItem>(nombre, kItemUnion);
      linea->m_polosFNP = "3FNP";
      CEsquemaItem* rama = esquema.AnadirItem(std::move(linea), esquema.Raiz());
      for (int h = 0; h < kHojasPorRama; ++h) {
        nombre.Format("M%d.%d", r, h);
        auto hoja = std::make_unique<CEsquemaItem>(nombre, kItemNudo);
        hoja->m_atributos = {"P\n5 kW", "I\n9 A"};
        hoja->m_grupo = short(esquema.IndiceGrupo(r % 2 ? "Fuerza" : "Alumbrado"));
        esquema.AnadirItem(std::move(hoja), rama);
      }
    }
    return esquema.Numerar();
  }();
  (void)lleno;
  return esquema;
}

void BM_RegenerarEsquema2000(benchmark::State& state) {
  CEsquema& esquema = Esquema();
  for (auto _ : state) benchmark::DoNotOptimize(esquema.Regenerar());
  state.SetItemsProcessed(int64_t(state.iterations()) * esquema.DameNumeroItems());
}
BENCHMARK(BM_RegenerarEsquema2000)->Unit(benchmark::kMillisecond);

void BM_ConstruirItemsSinColocar2000(benchmark::State& state) {
  CEsquema& esquema = Esquema();
  for (auto _ : state)
    for (int i = 0; i < esquema.DameNumeroItems(); ++i) esquema.DameItem(i)->Construir(0, 0, esquema);
  state.SetItemsProcessed(int64_t(state.iterations()) * esquema.DameNumeroItems());
}
BENCHMARK(BM_ConstruirItemsSinColocar2000)->Unit(benchmark::kMillisecond);

// The drawing of 10,000 lines as a file of the engine's own format, and its bytes.
const CString& FicheroDibujo() {
  static const CString ruta = [] {
    CDatosGraficos motor;
    LlenaConLineas(motor, kLineasDibujo, 1000);
    const CString fichero = kv::CreateTempFile(CString(), "kvbench") + ".od";
    CFile f(fichero, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    motor.Serialize(ar);
    ar.Close();
    return fichero;
  }();
  return ruta;
}

// Opening: the file read into a fresh engine (made and freed outside the timing).
void BM_AbrirDibujo10000(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto motor = std::make_unique<CDatosGraficos>();
    state.ResumeTiming();
    CFile f(FicheroDibujo(), CFile::modeRead);
    CArchive ar(&f, CArchive::load, 8192);
    motor->Serialize(ar);
    state.PauseTiming();
    motor.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AbrirDibujo10000)->Unit(benchmark::kMillisecond);

// Linking: a new link (made and freed outside the timing) reads the file and places its content.
void BM_VincularDibujo10000(benchmark::State& state) {
  CDatosGraficos motor;
  const double escala[4] = {1, 1, 1, 1};
  for (auto _ : state) {
    state.PauseTiming();
    // Placed as the link tool places one: moved, neither turned nor scaled.
    auto vinculo = std::make_unique<CEntidadVinculo>(cad::PuntoMundo{100, 100, 0, 1}, 0, escala);
    vinculo->m_motor = &motor;
    state.ResumeTiming();
    if (!vinculo->CargarVinculo(FicheroDibujo())) state.SkipWithError("the drawing did not link");
    vinculo->ActualizarPosicion();
    state.PauseTiming();
    vinculo.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_VincularDibujo10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
