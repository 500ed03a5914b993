// A full paint of the view over a drawing of 100,000 short lines (pipe runs) into a 1920 x 1080
// image: at fit, where every line is drawn, and zoomed in deep, where the extents test skips all
// but a few hundred before any drawing work. Compare with bench_gdi's 100,000 plain lines.
#include <benchmark/benchmark.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"
#include "bench/DibujoLineas.h"

namespace {

constexpr int kEntidades = 100000;
constexpr int kAncho = 1920, kAlto = 1080;
constexpr double kLado = 1000;  // the drawing covers 1000 x 1000 units

// Paints the whole client area with the paper window `papel` fitted to the image.
void Pinta(benchmark::State& state, RectanguloMundo papel) {
  CWnd vista;
  vista.CreateEx(0, "View", "", WS_POPUP, 0, 0, kAncho, kAlto, nullptr, nullptr);
  CDatosGraficos motor;
  motor.m_hWndVista = vista.m_hWnd;
  LlenaConLineas(motor, kEntidades, kLado);
  papel.AjustaAspecto(kAncho, kAlto);
  motor.m_tamanoTotal = CSize(kAncho, kAlto);
  motor.m_papel = papel;
  motor.RecalculaMapeo();
  CImageDC imagen(kAncho, kAlto);
  imagen.SetWindowOrg(0, -kAlto);
  for (auto _ : state) motor.OnDraw(&imagen);
  state.SetItemsProcessed(int64_t(state.iterations()) * kEntidades);
  vista.DestroyWindow();
}

void BM_PintaVistaAjustada(benchmark::State& state) { Pinta(state, {-10, kLado + 10, kLado + 10, -10}); }
BENCHMARK(BM_PintaVistaAjustada)->Unit(benchmark::kMillisecond);

void BM_PintaVistaZoomProfundo(benchmark::State& state) { Pinta(state, {500, 510, 520, 500}); }
BENCHMARK(BM_PintaVistaZoomProfundo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
