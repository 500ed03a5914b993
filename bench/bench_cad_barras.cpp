// One idle update of the property bar's twelve hi-colour tool bars, each asking the bar's update
// handlers for its buttons (the bars of hidden tabs too, as an explicit update asks), against one
// update pass of one plain tool bar of 110 buttons over the same commands and handlers (meant to
// stay within twice it).
#include <benchmark/benchmark.h>

#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/res/BarrasHerramientas.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr int kBotonesPlana = 110;

struct Barra {
  Barra() {
    CadApp().InitInstance();
    marco.CreateEx(0, "Marco", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr);
    sgOnCreateMainFrame(marco.m_hWnd);
    sgOnNewDocument();
    sgCreaBarraPropiedades(marco.m_hWnd, SW_SHOW);
    barra = cad::g_motor->m_barraPropiedades.get();
    std::vector<UINT> comandos;
    for (const cad::BarraRecurso& recurso : cad::BarrasPropiedades())
      for (UINT id : recurso.botones)
        if (id) comandos.push_back(id);
    const std::size_t distintos = comandos.size();
    for (std::size_t i = 0; comandos.size() < kBotonesPlana; ++i) comandos.push_back(comandos[i % distintos]);
    comandos.resize(kBotonesPlana);
    plana.Create(barra, WS_CHILD | WS_VISIBLE);
    plana.SetButtons(comandos.data(), int(comandos.size()));
  }
  ~Barra() {
    plana.DestroyWindow();
    CadApp().ExitInstance();
    marco.DestroyWindow();
  }
  CWnd marco;
  CDrawPropertiesDialog* barra = nullptr;
  CToolBar plana;
};

Barra& LaBarra() {
  static Barra barra;
  return barra;
}

void BM_PasadaBarraPlana(benchmark::State& state) {
  Barra& b = LaBarra();
  for (auto _ : state) b.plana.OnUpdateCmdUI(b.barra, TRUE);
}
BENCHMARK(BM_PasadaBarraPlana)->Unit(benchmark::kMicrosecond);

void BM_ActualizacionDoceBarras(benchmark::State& state) {
  Barra& b = LaBarra();
  for (auto _ : state)
    for (const cad::BarraRecurso& recurso : cad::BarrasPropiedades())
      b.barra->Barra(recurso.id)->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 1);
}
BENCHMARK(BM_ActualizacionDoceBarras)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
