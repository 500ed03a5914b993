// The move tool over 10,000 selected polylines with undo recording, against the bare loop of
// CEntidad::Mover over them (within three times it); their move preview, against painting them
// where they are (within one and a half times it).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/HerrMover.h"
#include "Platform/Gdi/DC.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kPolilineas = 10000;
constexpr int kAncho = 1600, kAlto = 1000;

// 10,000 polylines of five vertices, every one selected, on a view fitted to them.
struct Dibujo {
  Dibujo() {
    capa = motor.NuevaCapa("0", 0x39);
    motor.AsignaCapaActual(capa);
    motor.AjustaTablasEntidades();
    for (int i = 0; i < kPolilineas; ++i) {
      const double x = i % 100 * 10, y = i / 100 * 10;
      const std::vector<double> xy{x, y, x + 4, y, x + 4, y + 4, x + 8, y + 4, x + 8, y + 8};
      auto* linea = new CLinea(CLinea::Puntos2D{xy.data(), 5}, 0);
      motor.AnadeEntidad(linea, capa);
      lineas.push_back(linea);
    }
    motor.m_seleccion = lineas;
    RectanguloMundo papel{-10, 1010, 1010, -10};
    papel.AjustaAspecto(kAncho, kAlto);
    motor.m_tamanoTotal = CSize(kAncho, kAlto);
    motor.m_papel = papel;
    motor.RecalculaMapeo();
  }
  CDatosGraficos motor;
  CCapa* capa = nullptr;
  std::vector<CEntidad*> lineas;
};

void MoverConHerramienta(benchmark::State& state) {
  Dibujo dibujo;
  CHerrMover herr(dibujo.motor, kHerrMover, 0);
  CRatioToFloor ratio;
  DWORD accion = 0;
  // The tool moves them by (1, 1), the bare loop back, so they stay where they are.
  const double vuelta[4] = {-1, -1, 0, 1};
  for (auto _ : state) {
    state.PauseTiming();
    if (accion) dibujo.motor.m_acciones.BorraAccion(accion);
    dibujo.motor.m_acciones.CreaAccion(++accion);
    herr.m_puntos[1] = {0, 0, 0, 1};
    herr.m_puntos[0] = {1, 1, 0, 1};
    state.ResumeTiming();
    ratio.Case([&] { herr.Ejecutar(); });
    ratio.Floor(state, [&] {
      for (CEntidad* e : dibujo.lineas) e->Mover(vuelta);
    });
  }
  ratio.Report(state);
  state.SetItemsProcessed(int64_t(state.iterations()) * kPolilineas);
}

void PrevisualizarMovimiento(benchmark::State& state) {
  Dibujo dibujo;
  CHerrMover herr(dibujo.motor, kHerrMover, 0);
  CImageDC imagen(kAncho, kAlto);
  CRatioToFloor ratio;
  const double unidad[3] = {1, 1, 0};
  const double todo[4] = {-1e9, 1e9, 1e9, -1e9};
  for (auto _ : state) {
    ratio.Case([&] { herr.DibujarSeleccionTransformada(imagen, {0, 0, 0, 1}, {3, 2, 0, 1}, 0, unidad); });
    ratio.Floor(state, [&] {
      for (CEntidad* e : dibujo.lineas) e->Dibujar(&imagen, todo);
    });
  }
  ratio.Report(state);
  state.SetItemsProcessed(int64_t(state.iterations()) * kPolilineas);
}

}  // namespace

BENCHMARK(MoverConHerramienta)->Unit(benchmark::kMillisecond);
BENCHMARK(PrevisualizarMovimiento)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
