// 100,000 lines created through the sgLinea export, with a host view bound to the engine (the add
// messages and a redraw request per line), against the same lines filed with AnadeEntidad.
#include <benchmark/benchmark.h>

#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/Window.h"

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
void Lineas(benchmark::State& state, Crea&& crea) {
  CVistaBanco vista;
  for (auto _ : state) {
    state.PauseTiming();
    auto dibujo = std::make_unique<Motor>(vista.GetSafeHwnd());
    state.ResumeTiming();
    for (int i = 0; i < kLineas; ++i) crea(dibujo->motor, double(i % 1000), double(i / 1000));
    state.PauseTiming();
    dibujo.reset();
    ValidateRect(vista.GetSafeHwnd(), nullptr);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLineas);
}

void LineasPorExport(benchmark::State& state) {
  Lineas(state, [](CDatosGraficos&, double x, double y) { benchmark::DoNotOptimize(sgLinea(x, y, x + 1, y + 1)); });
}

void LineasPorAnadeEntidad(benchmark::State& state) {
  Lineas(state, [](CDatosGraficos& motor, double x, double y) {
    benchmark::DoNotOptimize(motor.AnadeEntidad(new CLinea(x, y, x + 1, y + 1)));
  });
}

}  // namespace

BENCHMARK(LineasPorAnadeEntidad)->Unit(benchmark::kMillisecond);
BENCHMARK(LineasPorExport)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
