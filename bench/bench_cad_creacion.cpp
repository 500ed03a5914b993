// 100,000 lines created through the sgLinea export, with a host view bound to the engine (the add
// messages and a redraw request per line), against the same lines filed with AnadeEntidad (within
// twice it).
#include <benchmark/benchmark.h>

#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/Window.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kLineas = 100000;

// A headless host view that answers every message with the default.
class CVistaBanco : public CWnd {
 public:
  CVistaBanco() { CreateEx(0, "CVistaBanco", "vista", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr); }
  ~CVistaBanco() override { DestroyWindow(); }
};

// A fresh engine bound to the view, with a current layer, as the library's engine.
struct Motor {
  explicit Motor(HWND vista) {
    motor.AsignaCapaActual(motor.NuevaCapa("0", 0x39));
    motor.AjustaTablasEntidades();
    motor.m_hWndVista = vista;
    motor.m_escala = 10;
    cad::g_motor = &motor;
  }
  ~Motor() { cad::g_motor = nullptr; }
  CDatosGraficos motor;
};

template <typename Crea>
void CreaLineas(Crea&& crea) {
  for (int i = 0; i < kLineas; ++i) crea(double(i % 1000), double(i / 1000));
}

void LineasPorExport(benchmark::State& state) {
  CVistaBanco vista;
  const HWND hwnd = vista.GetSafeHwnd();
  CRatioToFloor ratio;
  std::unique_ptr<Motor> dibujo;
  // A fresh engine for each pass, made and freed outside every timing.
  const auto nuevo = [&] {
    state.PauseTiming();
    dibujo.reset();
    ValidateRect(hwnd, nullptr);
    dibujo = std::make_unique<Motor>(hwnd);
    state.ResumeTiming();
  };
  for (auto _ : state) {
    nuevo();
    ratio.Case([] { CreaLineas([](double x, double y) { benchmark::DoNotOptimize(sgLinea(x, y, x + 1, y + 1)); }); });
    nuevo();
    ratio.Floor(state, [&] {
      CreaLineas([&](double x, double y) {
        benchmark::DoNotOptimize(dibujo->motor.AnadeEntidad(new CLinea(x, y, x + 1, y + 1)));
      });
    });
  }
  ratio.Report(state);
  state.SetItemsProcessed(state.iterations() * kLineas);
}

}  // namespace

BENCHMARK(LineasPorExport)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
