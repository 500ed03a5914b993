// A rubber-band move over a drawing of 100,000 short lines with automatic snap on: the rectangle
// tool's cursor pipeline, snap search included, and its repaint of the cached 800 x 600 view with
// the outline over it, against copying that cached view once (meant to stay within three times
// it); and a move that changes nothing visible, which must not repaint (meant to stay within a
// tenth of the copy).
#include <benchmark/benchmark.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/HerrRect.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"
#include "bench/DibujoLineas.h"

namespace {

constexpr int kEntidades = 100000;
constexpr int kAncho = 800, kAlto = 600;
constexpr double kLado = 1000;  // the drawing covers 1000 x 1000 units

// The engine on a view of 800 x 600 pixels fitted to the drawing, its cached view painted once.
struct Vista {
  Vista() {
    vista.CreateEx(0, "View", "", WS_POPUP, 0, 0, kAncho, kAlto, nullptr, nullptr);
    motor.m_hWndVista = vista.m_hWnd;
    LlenaConLineas(motor, kEntidades, kLado);
    RectanguloMundo papel{-10, kLado + 10, kLado + 10, -10};
    papel.AjustaAspecto(kAncho, kAlto);
    motor.m_tamanoTotal = CSize(kAncho, kAlto);
    motor.m_papel = papel;
    motor.RecalculaMapeo();
    motor.m_tiposRefEntAutomatica = 0x1 | 0x2 | 0x40;  // end, middle, nearest
    pantalla.SetWindowOrg(0, -kAlto);
    motor.OnDraw(&pantalla);
  }
  ~Vista() { vista.DestroyWindow(); }
  CWnd vista;
  CDatosGraficos motor;
  CImageDC pantalla{kAncho, kAlto};
};

void BM_CopiaVistaCacheada(benchmark::State& state) {
  Vista v;
  CImageDC cache(kAncho, kAlto);
  for (auto _ : state) v.pantalla.BitBlt(0, -kAlto, kAncho, kAlto, &cache, 0, 0, SRCCOPY);
}
BENCHMARK(BM_CopiaVistaCacheada)->Unit(benchmark::kMicrosecond);

// The band's corner follows the mouse across the view; each move snaps and repaints.
void BM_MueveBandaConReferencia(benchmark::State& state) {
  Vista v;
  CHerrRect rect(v.motor, kHerrRectangulo, 33304);
  rect.OnLButtonDown(MK_LBUTTON, CPoint(100, 100));
  int x = 200;
  for (auto _ : state) {
    x = x >= 700 ? 200 : x + 3;
    rect.OnMouseMove(0, CPoint(x, 400));
    v.motor.PintaVistaConHerramienta(&v.pantalla, &rect);
  }
}
BENCHMARK(BM_MueveBandaConReferencia)->Unit(benchmark::kMicrosecond);

// The mouse comes back to the point of the last repaint: nothing to show, nothing painted.
void BM_MueveSinCambio(benchmark::State& state) {
  Vista v;
  CHerrRect rect(v.motor, kHerrRectangulo, 33304);
  rect.OnLButtonDown(MK_LBUTTON, CPoint(100, 100));
  rect.OnMouseMove(0, CPoint(400, 400));
  for (auto _ : state) rect.OnMouseMove(0, CPoint(400, 400));
}
BENCHMARK(BM_MueveSinCambio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
