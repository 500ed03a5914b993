// The symbol tool's move in its intercalating mode over 100,000 polylines on a calculation layer:
// the cursor's automatic snap and then the search for the nearest polyline, against the automatic
// snap search alone at the same point (meant to stay within twice it).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/HerrSimb.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "bench/MemoriaRetenida.h"

namespace {

constexpr int kPolilineas = 100000;
constexpr double kLado = 1000;  // the drawing covers 1000 x 1000 units
constexpr int kAncho = 1000, kAlto = 800;

// Three-vertex pipe runs at random, a two-point valve, and a view of 200 x 160 units about the
// middle of the drawing: 10 pixels of the automatic radius are 2 units.
struct Dibujo {
  Dibujo() {
    CCapa* red = motor.NuevaCapa("Red", kCFlagActual | kCFlagCalculo);
    motor.AsignaCapaActual(red);
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> posicion(0, kLado), paso(-5, 5);
    const tagLOGDRAWPROP props{7, 0, 7, 0};
    for (int i = 0; i < kPolilineas; ++i) {
      const double x = posicion(azar), y = posicion(azar), x1 = x + paso(azar), y1 = y + paso(azar);
      const std::vector<double> xyz{x, y, 0, x1, y1, 0, x1 + paso(azar), y1 + paso(azar), 0};
      motor.AnadeEntidad(new CLinea(CLinea::PuntosXYZ{xyz.data(), 3}, &props), red);
    }
    CLinea cuerpo(CLinea::Rectangulo{0, 0.5, 2, -0.5}, &props);
    valvula = motor.AnadeSimbolo(std::make_unique<CSimbolo>("Valvula", cad::PuntoMundo{0, 0, 0, 1}, 3,
                                                            std::vector<const CEntidad*>{&cuerpo},
                                                            std::vector<cad::PuntoMundo>{{2, 0, 0, 1}}));
    RectanguloMundo papel{400, 580, 600, 420};
    papel.AjustaAspecto(kAncho, kAlto);
    motor.m_tamanoTotal = CSize(kAncho, kAlto);
    motor.m_papel = papel;
    motor.RecalculaMapeo();
    motor.m_tiposRefEntAutomatica = 0x1 | 0x2 | 0x40;  // end, middle, nearest
    cursor = motor.ConviertePuntoALogico(500.3, 499.7);
    motor.ConviertePuntoAMundo(cursor, mundo.x, mundo.y);
    // The first search builds the snap index: both runs measure the searches that follow.
    CPoint vista;
    cad::PuntoMundo punto = mundo;
    motor.BuscaPuntoRefEntAutomatico(vista, {}, punto, false);
  }
  CDatosGraficos motor;
  CSimbolo* valvula = nullptr;
  CPoint cursor;
  cad::PuntoMundo mundo{0, 0, 0, 1};
};

void BM_ReferenciaAutomatica(benchmark::State& state) {
  Dibujo dibujo;
  for (auto _ : state) {
    cad::PuntoMundo punto = dibujo.mundo;
    CPoint vista;
    benchmark::DoNotOptimize(dibujo.motor.BuscaPuntoRefEntAutomatico(vista, {}, punto, false));
  }
}
BENCHMARK(BM_ReferenciaAutomatica)->Unit(benchmark::kMicrosecond);

void BM_MovimientoIntercalando(benchmark::State& state) {
  Dibujo dibujo;
  CHerrSimb herr(dibujo.motor, 33312);
  herr.AsignaSimbolo(*dibujo.valvula, 1, 1);
  herr.Activar(0);
  herr.CambiarIntercalar();
  herr.OnMouseMove(0, dibujo.cursor);
  if (!herr.DameSimbolo() || herr.DameAngulo() == 0) state.SkipWithError("no pipe under the cursor");
  for (auto _ : state) {
    herr.OnMouseMove(0, dibujo.cursor);
    benchmark::DoNotOptimize(herr.DameAngulo());
  }
}
BENCHMARK(BM_MovimientoIntercalando)->Unit(benchmark::kMicrosecond);

}  // namespace

KV_BENCHMARK_MAIN_MEMORIA_RETENIDA()
