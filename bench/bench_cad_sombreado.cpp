// A 20 x 20 hatch of diagonal lines painted by the engine's view, against Cairo stroking the same
// segments (and the boundary) into an image of the same size.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"

namespace {

// Both benchmarks build the same scene, a closed square with a hatch inside, and draw it into an
// 800 x 800 image. The first goes through the engine's OnDraw; the second copies the hatch's
// segments out as pixel coordinates before its loop and strokes them directly. Each then counts
// inked pixels on the same sample of rows, so `tinta` can be compared between them.
constexpr int kLadoImagen = 800;
constexpr double kLado = 20;
constexpr int kPatronDiagonal = 2;

struct Dibujo {
  Dibujo() {
    vista.CreateEx(0, "View", "", WS_POPUP, 0, 0, kLadoImagen, kLadoImagen, nullptr, nullptr);
    motor.m_hWndVista = vista.m_hWnd;
    CCapa* capa = motor.NuevaCapa("0", 0x39);
    const tagLOGDRAWPROP props{7, 0, 7, 0};
    auto* contorno = new CLinea(CLinea::Rectangulo{0, kLado, kLado, 0}, &props, kEFlagCerrada);
    // The outline goes in before the hatch is built, because the hatch refers to it by its id and
    // not by pointer.
    motor.AnadeEntidad(contorno, capa);
    CQ4Hatch prototipo;
    prototipo.m_patron = kPatronDiagonal;
    hatch = new CQ4Hatch(&motor, {contorno->m_id}, prototipo);
    motor.AnadeEntidad(hatch, capa);
    // One unit of margin on each side makes the view 22 units wide, about 36.36 pixels per unit.
    // The size and the paper are set before the mapping is recalculated from them.
    RectanguloMundo papel{-1, kLado + 1, kLado + 1, -1};
    papel.AjustaAspecto(kLadoImagen, kLadoImagen);
    motor.m_tamanoTotal = CSize(kLadoImagen, kLadoImagen);
    motor.m_papel = papel;
    motor.RecalculaMapeo();
  }
  ~Dibujo() { vista.DestroyWindow(); }
  CWnd vista;
  CDatosGraficos motor;
  CQ4Hatch* hatch = nullptr;
};

void BM_SombreadoEnLaVista(benchmark::State& state) {
  Dibujo dibujo;
  CImageDC imagen(kLadoImagen, kLadoImagen);
  // Logical y runs from -800 at the top row to 0 at the bottom, hence the `y - kLadoImagen` when
  // pixels are read back.
  imagen.SetWindowOrg(0, -kLadoImagen);
  for (auto _ : state) dibujo.motor.OnDraw(&imagen);
  int tinta = 0;  // a check that the hatch was drawn: pixels not left white
  // One row in four is sampled, after the loop and so outside the timing.
  for (int y = 0; y < kLadoImagen; y += 4)
    for (int x = 0; x < kLadoImagen; ++x) tinta += imagen.GetPixel(x, y - kLadoImagen) != RGB(255, 255, 255);
  state.counters["tinta"] = tinta;
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(dibujo.hatch->m_regiones.size()));
}
BENCHMARK(BM_SombreadoEnLaVista)->Unit(benchmark::kMicrosecond);

void BM_MismosSegmentosConCairo(benchmark::State& state) {
  Dibujo dibujo;
  std::vector<double> segmentos;  // x0, y0, x1, y1 in pixels
  const double escala = kLadoImagen / (kLado + 2);
  // Adds the margin and turns y over, as Cairo's grows downwards: (0, 0) lands at about (36.4,
  // 763.6) and (20, 20) at (763.6, 36.4).
  auto pixel = [&](double x, double y) { return std::pair{(x + 1) * escala, (kLado + 1 - y) * escala}; };
  for (const auto& region : dibujo.hatch->m_regiones) {
    // The cast is unchecked: it needs a pattern whose regions are lines of at least two vertices.
    const auto& v = static_cast<const CLinea&>(*region).Vertices();
    const auto [x0, y0] = pixel(v[0].x, v[0].y);
    const auto [x1, y1] = pixel(v[1].x, v[1].y);
    segmentos.insert(segmentos.end(), {x0, y0, x1, y1});
  }
  cairo_surface_t* superficie = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kLadoImagen, kLadoImagen);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(superficie);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // as the view draws lines
    const auto [ax, ay] = pixel(0, 0);
    const auto [bx, by] = pixel(kLado, kLado);
    // `by` is the top edge once y is turned over, so the height is ay - by, about 727.3.
    cairo_rectangle(cr, ax, by, bx - ax, ay - by);
    cairo_stroke(cr);
    for (std::size_t i = 0; i < segmentos.size(); i += 4) {
      cairo_move_to(cr, segmentos[i], segmentos[i + 1]);
      cairo_line_to(cr, segmentos[i + 2], segmentos[i + 3]);
      cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(superficie);
  }
  // Pixels are read by the surface's stride, as rows may be padded, and masked to 24 bits because
  // RGB24 leaves the upper byte unused.
  int tinta = 0;
  const unsigned char* datos = cairo_image_surface_get_data(superficie);
  for (int y = 0; y < kLadoImagen; y += 4)
    for (int x = 0; x < kLadoImagen; ++x)
      tinta += (*reinterpret_cast<const uint32_t*>(datos + y * cairo_image_surface_get_stride(superficie) + 4 * x) & 0xFFFFFF) != 0xFFFFFF;
  state.counters["tinta"] = tinta;
  cairo_surface_destroy(superficie);
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(segmentos.size() / 4));
}
BENCHMARK(BM_MismosSegmentosConCairo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
