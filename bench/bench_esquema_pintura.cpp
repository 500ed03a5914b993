// The schema page's first paint after a project of about 100,000 drawing entities is opened on a
// view of the whole network (the page made active as the sheet makes it, then its drawing view
// painted as the toolkit's paint event paints it), against the engine's own paint of the same drawing in the same view once its
// first paints are behind it (bench_cad_paint's measure): within 2 times. On a display (xvfb-run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "Kelvora/Shell/esquema/PageEsquema.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "bench/RatioToFloor.h"
#include "bench/RedPeine.h"

namespace {

constexpr int kElementos = 100000;
const CRect kArea(0, 0, 1280, 900);

class Esquema {
 public:
  Esquema() : red(kElementos, ModuloPrograma()) {
    kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
    entidades = sgDameNumeroEntidades();
    marco.CreateEx(0, "Frame", "Esquema", WS_OVERLAPPEDWINDOW, kArea, nullptr, 0);
    pagina.Create(IDD_PAGINA_ESQUEMA, &marco);
    pagina.MoveWindow(kArea);
    pagina.ShowWindow(SW_SHOW);
    marco.ShowWindow(SW_SHOW);
    kv::ProcessEvents(200);
    // Saved as a user leaves it after a zoom to the whole network: the page opens on all of it.
    sgZoom(1);
    CRegistroVista& vista = red.proyecto->m_vistaEsquema;
    vista.m_bValida = sgGetCurrentZoomRect(&vista.m_dVentana[0], &vista.m_dVentana[1], &vista.m_dVentana[2],
                                           &vista.m_dVentana[3]);
    archivo = kv::CreateTempFile(CString(), "kvresquema") + ".kvr";
    red.proyecto->EscribirArchivo(archivo);
  }
  ~Esquema() { std::remove(kv::NativePath(archivo).c_str()); }

  bool Abrir() {
    CString ruta = archivo;
    return red.proyecto->Abrir(ruta, 0) != 0;
  }
  // The page made active and its view painted, as a tab change and the paint event after it do.
  void PrimeraPintura() {
    pagina.OnSetActive();
    PintaVista();
  }
  // The view's paint event: a context over the view's client area, prepared and drawn by the view.
  void PintaVista() {
    CRect cliente;
    pagina.m_ctrlCad.GetClientRect(&cliente);
    CImageDC imagen(cliente.Width(), cliente.Height());
    pagina.m_ctrlCad.OnPrepareDC(&imagen);
    pagina.m_ctrlCad.OnDraw(&imagen);
  }
  // The engine's own paint into the same context, as bench_cad_paint paints.
  void PintaMotor(CImageDC& imagen) {
    const HDC dc = imagen.GetSafeHdc();
    sgOnPrepareDC(dc, dc, nullptr);
    sgOnDraw(dc, dc);
  }
  CSize Tamano() const {
    CRect cliente;
    pagina.m_ctrlCad.GetClientRect(&cliente);
    return cliente.Size();
  }

  RedPeine red;
  CString archivo;
  CWnd marco;
  CPageEsquema pagina;
  int entidades = 0;
};

void BM_PrimeraPinturaEsquema(benchmark::State& state) {
  if (!kv::StartToolkit()) {
    state.SkipWithError("no display");
    return;
  }
  static Esquema& esquema = *new Esquema;  // kept for the life of the process, as the engine is
  if (!esquema.Abrir()) {
    state.SkipWithError("the project did not open");
    return;
  }
  esquema.PrimeraPintura();
  const CSize tamano = esquema.Tamano();
  CImageDC imagen(tamano.cx, tamano.cy);
  CRatioToFloor ratio;
  for (auto _ : state) {
    state.PauseTiming();
    esquema.Abrir();
    state.ResumeTiming();
    ratio.Case([&] { esquema.PrimeraPintura(); });
    // The second paint after the change builds what later paints keep; the third is the floor.
    state.PauseTiming();
    esquema.PintaMotor(imagen);
    state.ResumeTiming();
    ratio.Floor(state, [&] { esquema.PintaMotor(imagen); });
  }
  ratio.Report(state);
  state.counters["entidades"] = esquema.entidades;
}
BENCHMARK(BM_PrimeraPinturaEsquema)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
