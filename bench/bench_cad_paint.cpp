// A full paint of the view into a 1920 x 1080 image over a drawing of short lines (pipe runs), each
// against its floor measured in the same run (`ratio_to_floor`):
// - at fit over 100,000 lines, where every line is drawn: Cairo clearing the image and stroking
//   every segment one by one;
// - zoomed in deep (a view over 1% of the 100,000-line drawing, about 1,000 lines), over 100,000
//   and 1,000,000 lines spread at the same density: Cairo clearing the image and stroking only the
//   visible segments after a flat box test of all;
// - the same deep view over 1,000,000 lines against it over 100,000, the growth with the drawing.
// Compare with bench_gdi's 100,000 plain lines.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"
#include "bench/DibujoLineas.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kAncho = 1920, kAlto = 1080;
constexpr int kEntidades = 100000;
constexpr double kLado = 1000;        // 100,000 lines cover 1000 x 1000 units; more lines, more room
constexpr double kAnchoZoom = 133.3;  // the deep view's width: at 16:9, 1% of 1000 x 1000

// A drawing of `entidades` lines at the density of 100,000 over 1000 x 1000, and its view.
class Vista {
 public:
  explicit Vista(int entidades) : m_lado(kLado * std::sqrt(entidades / double(kEntidades))) {
    m_ventana.CreateEx(0, "View", "", WS_POPUP, 0, 0, kAncho, kAlto, nullptr, nullptr);
    m_motor.m_hWndVista = m_ventana.m_hWnd;
    LlenaConLineas(m_motor, entidades, m_lado);
    m_imagen.SetWindowOrg(0, -kAlto);
  }
  ~Vista() { m_ventana.DestroyWindow(); }
  Vista(const Vista&) = delete;
  Vista& operator=(const Vista&) = delete;

  double Lado() const { return m_lado; }
  void Encuadra(RectanguloMundo papel) {
    papel.AjustaAspecto(kAncho, kAlto);
    m_motor.m_tamanoTotal = CSize(kAncho, kAlto);
    m_motor.m_papel = papel;
    m_motor.RecalculaMapeo();
  }
  // The deep view at the middle of the drawing.
  void EncuadraZoom() {
    const double x = m_lado / 2, y = m_lado / 2;
    Encuadra({x, y + kAnchoZoom / 2, x + kAnchoZoom, y});
  }
  void Pinta() { m_motor.OnDraw(&m_imagen); }

  // The segments in device pixels with their world boxes, flat, and the view in world units.
  struct Segmentos {
    std::vector<double> cajas;   // xmin, ymax, xmax, ymin
    std::vector<double> puntos;  // x0, y0, x1, y1 in pixels
    double vista[4];
  };
  Segmentos Planos() const {
    Segmentos s;
    m_motor.ConvierteRectanguloAMundo(CRect(0, -kAlto, kAncho, 0), s.vista);
    for (const auto& capa : m_motor.m_capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
        const auto* linea = static_cast<const CLinea*>(capa->m_entidades.GetNext(pos));
        const auto& v = linea->Vertices();
        s.cajas.insert(s.cajas.end(), {std::min(v[0].x, v[1].x), std::max(v[0].y, v[1].y), std::max(v[0].x, v[1].x),
                                       std::min(v[0].y, v[1].y)});
        for (const auto& p : {v[0], v[1]}) {
          CPoint q = m_motor.ConviertePuntoALogico(p.x, p.y);
          m_imagen.LPtoDP(&q);
          s.puntos.insert(s.puntos.end(), {double(q.x), double(q.y)});
        }
      }
    return s;
  }

 private:
  CWnd m_ventana;
  CDatosGraficos m_motor;
  double m_lado;
  mutable CImageDC m_imagen{kAncho, kAlto};
};

// The floor: the image cleared, a flat box test of every segment against the view, and each
// segment that passes stroked by Cairo as the view draws lines (one pixel, no antialiasing).
class PisoCairo {
 public:
  explicit PisoCairo(const Vista& vista) : m_segmentos(vista.Planos()) {}
  ~PisoCairo() { cairo_surface_destroy(m_superficie); }
  PisoCairo(const PisoCairo&) = delete;
  PisoCairo& operator=(const PisoCairo&) = delete;
  // The segments stroked.
  int Pinta() {
    int trazados = 0;
    cairo_t* cr = cairo_create(m_superficie);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const double* v = m_segmentos.vista;
    const std::vector<double>& cajas = m_segmentos.cajas;
    for (std::size_t i = 0; i < cajas.size(); i += 4) {
      if (cajas[i] > v[2] || cajas[i + 2] < v[0] || cajas[i + 3] > v[1] || cajas[i + 1] < v[3]) continue;
      const double* p = &m_segmentos.puntos[i];
      cairo_move_to(cr, p[0], p[1]);
      cairo_line_to(cr, p[2], p[3]);
      cairo_stroke(cr);
      ++trazados;
    }
    cairo_destroy(cr);
    cairo_surface_flush(m_superficie);
    return trazados;
  }

 private:
  Vista::Segmentos m_segmentos;
  cairo_surface_t* m_superficie = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kAncho, kAlto);
};

void PintaContraCairo(benchmark::State& state, Vista& vista) {
  PisoCairo piso(vista);
  // The first paint after a change walks the drawing, the second builds what later paints keep.
  vista.Pinta();
  vista.Pinta();
  CRatioToFloor ratio;
  int trazados = 0;
  for (auto _ : state) {
    ratio.Case([&] { vista.Pinta(); });
    ratio.Floor(state, [&] { trazados = piso.Pinta(); });
  }
  ratio.Report(state);
  state.counters["visibles"] = trazados;
}

void BM_PintaVistaAjustada(benchmark::State& state) {
  Vista vista(kEntidades);
  vista.Encuadra({-10, vista.Lado() + 10, vista.Lado() + 10, -10});
  PintaContraCairo(state, vista);
  state.SetItemsProcessed(int64_t(state.iterations()) * kEntidades);
}
BENCHMARK(BM_PintaVistaAjustada)->Unit(benchmark::kMillisecond);

void BM_PintaVistaZoomProfundo(benchmark::State& state) {
  Vista vista(int(state.range(0)));
  vista.EncuadraZoom();
  PintaContraCairo(state, vista);
}
BENCHMARK(BM_PintaVistaZoomProfundo)->Arg(kEntidades)->Arg(10 * kEntidades)->Unit(benchmark::kMillisecond);

// The deep view over ten times the lines (the same visible count), with the paint over 100,000 as
// its floor: the quotient is the growth from 100,000 to 1,000,000 entities.
void BM_CrecimientoZoomProfundo(benchmark::State& state) {
  Vista grande(10 * kEntidades), pequena(kEntidades);
  grande.EncuadraZoom();
  pequena.EncuadraZoom();
  for (Vista* v : {&grande, &pequena}) {
    v->Pinta();
    v->Pinta();
  }
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { grande.Pinta(); });
    ratio.Floor(state, [&] { pequena.Pinta(); });
  }
  ratio.Report(state);
}
BENCHMARK(BM_CrecimientoZoomProfundo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
