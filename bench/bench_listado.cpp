// Showing the listing page of a calculated project of about 5,000 elements (its budget made by the
// document manager and loaded into the page's browser), against the project making the same
// document alone plus a bare web view loading the file: within 1.3 times. On a display (xvfb-run).
#include <benchmark/benchmark.h>

#include <filesystem>

#include <wx/filename.h>
#include <wx/webview.h>

#include "Kelvora/Shell/paginas/PageListado.h"
#include "Kelvora/Shell/paginas/RecursosPaginas.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxText.h"
#include "bench/ControlDocumentos.h"
#include "bench/RatioToFloor.h"
#include "bench/RedPeine.h"

namespace {

namespace fs = std::filesystem;

constexpr int kElementos = 5000;
// The page and the bare view side by side, each in full sight.
const CRect kArea(0, 0, 780, 700);
const CRect kAreaVista(800, 0, 1580, 700);

class Listado {
 public:
  Listado() : red(kElementos, ModuloPrograma()) {
    red.aplicacion.m_strArchivo = CString((Casa() / "Obra.kvr").c_str());
    red.proyecto->m_bCalculado = red.proyecto->Calcular() ? 1 : 0;
    red.proyecto->m_nDocumentoListado = ID_PRESUPUESTO;
    marco.CreateEx(0, "Frame", "Listados", WS_OVERLAPPEDWINDOW, kArea, nullptr, 0);
    pagina.Create(IDD_PAGINA_LISTADO, &marco);
    pagina.MoveWindow(kArea);
    pagina.ShowWindow(SW_SHOW);  // as the sheet shows its page
    // The view's own first blank page completes too: only the listing counts.
    pagina.m_html.m_alCompletarDocumento = [this](const CString& url) {
      completado = completado || url.Find(pagina.m_strRutaListado) >= 0;
    };
    // The bare view: as large as the page's browser, in a window of its own. The page's window is
    // shown last, the active one, as the program's sheet is.
    CRect navegador;
    pagina.m_html.GetWindowRect(&navegador);
    marcoVista.CreateEx(0, "Frame", "Vista", WS_OVERLAPPEDWINDOW, kAreaVista, nullptr, 0);
    vista = wxWebView::New(marcoVista.GetWidget(), wxID_ANY, wxWebViewDefaultURLStr, wxPoint(0, 0),
                           wxSize(navegador.Width(), navegador.Height()));
    vista->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& e) {
      cargado = cargado || kv::FromWx(e.GetURL()).Find(salidaVista) >= 0;
    });
    marcoVista.ShowWindow(SW_SHOW);
    marco.ShowWindow(SW_SHOW);
    kv::ProcessEvents(200);
  }

  static fs::path Casa() { return fs::temp_directory_path() / "bench_listado"; }

  // The page shown as the sheet shows it on a tab change, until its browser has the document.
  bool Activar() {
    completado = false;
    pagina.m_bRegenerar = 1;
    pagina.OnSetActive();
    if (pagina.m_strRutaListado.IsEmpty()) return false;
    kv::RunLoopUntil([this] { return completado; });
    return true;
  }
  // The document made by the project alone and loaded by the bare view.
  bool GenerarYCargar() {
    if (!red.proyecto->GenerarDocumento(salidaVista)) return false;
    cargado = false;
    vista->LoadURL(wxFileName::FileNameToURL(wxFileName(kv::ToWx(salidaVista))));
    kv::RunLoopUntil([this] { return cargado; });
    return true;
  }

  RedPeine red;
  CWnd marco, marcoVista;
  CPageListado pagina;
  wxWebView* vista = nullptr;
  CString salidaVista;
  bool completado = false, cargado = false;
};

void BM_ActivarListado(benchmark::State& state) {
  if (!kv::StartToolkit()) {
    state.SkipWithError("no display");
    return;
  }
  if (!CrearControlDocumentos(Listado::Casa())) {
    state.SkipWithError("the document manager could not be created");
    return;
  }
  static Listado& listado = *new Listado;  // kept for the life of the process, as the engine is
  if (!listado.red.proyecto->m_bCalculado || !listado.Activar() || !listado.GenerarYCargar()) {
    state.SkipWithError("the listing was not made");
    return;
  }
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { listado.Activar(); });
    ratio.Floor(state, [&] { listado.GenerarYCargar(); });
  }
  ratio.Report(state);
  state.counters["elementos"] = double(listado.red.proyecto->m_arrElementos.GetSize());
  state.counters["html_bytes"] = double(fs::file_size(kv::NativePath(listado.pagina.m_strRutaListado)));
}
BENCHMARK(BM_ActivarListado)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
