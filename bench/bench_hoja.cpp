// The program's run up to its main sheet showing the first page, against what it reads on the way
// done alone: the catalogues and bases (CargarBases) and the three shipped symbol libraries
// imported into a drawing (within one and a half times it). Settings, data and the machine hive
// are the benchmark's own; the online services answer from a loopback server. Beside it, the same
// controls made, shown and painted by the toolkit alone against the same floor. Run under xvfb-run.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/hoja/PropSheet.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Com/Dispatch.h"
#include "bench/ToolkitMain.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"
#include "Platform/Net/tests/TestHttpServer.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/Window.h"
#include "bench/CopiaToolkit.h"
#include "bench/RatioToFloor.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEspanol = 0x0C0A;
constexpr const char* kServicioRechazado = "http://127.0.0.1:9/";  // nothing listens on the discard port

// The folders, hive and servers of the runs, in place for the whole benchmark.
class Entorno {
 public:
  Entorno() {
    fs::create_directories(m_raiz / "config");
    fs::create_directories(m_raiz / "datos");
    ::setenv("OSTRELA_CONFIG_HOME", (m_raiz / "config").c_str(), 1);
    ::setenv("OSTRELA_DATA_HOME", (m_raiz / "datos").string().append("/").c_str(), 1);
    ::setenv("no_proxy", "127.0.0.1", 1);
    using kelvora::kClaveMaquina;
    for (const char* servicio : {"ServidorArchivos", "ServidorActualizaciones"})
      kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveMaquina, servicio, kServicioRechazado);
    // Fresh rates, so that the start-up warns of nothing.
    m_tasas.Respond({200, {}, "<gesmes:subject>Reference rates</gesmes:subject><Cube time='2025-01-31'>\r\n"});
    kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveMaquina, "URLCambioDivisas", m_tasas.Url("/daily.xml").c_str());
    m_registrado = RegistrarDocumentos();
    kv::Profile("Ostrela", "bench_hoja").WriteProfileInt(kSeccionPerfil, kPerfilCodigoIdioma, kEspanol);
    DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilSinVideo, "1");
    // A box nobody would answer is answered as its default button would be.
    kv::SetMessageBoxHook([](const kv::MessageBoxRequest& peticion) { return kv::DefaultMessageBoxAnswer(peticion.type); });
  }
  ~Entorno() {
    kv::SetMessageBoxHook(nullptr);
    fs::remove_all(m_raiz);
  }
  bool Registrado() const { return m_registrado; }

 private:
  static bool RegistrarDocumentos() {
    void* biblioteca = ::dlopen(KV_OSTRELADOC_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) return false;
    auto registrar = reinterpret_cast<HRESULT (*)()>(::dlsym(biblioteca, "DllRegisterServer"));
    const bool registrado = registrar && registrar() == S_OK;
    ::dlclose(biblioteca);
    return registrado;
  }

  const fs::path m_raiz = fs::temp_directory_path() / ("kv_bench_hoja_" + std::to_string(::getpid()));
  kv::net::TestHttpServer m_tasas;
  bool m_registrado = false;
};

// The toolkit deletes closed windows when its loop is next idle, as the program's loop would go on
// to do: the next run starts without them, as the program does.
void DejarCerrarVentanas() { kv::ProcessEvents(20); }

// The program's run until the sheet is shown on its first page; the sheet is then closed outside
// the timing. 0 when the sheet never showed.
double SegundosHastaPrimeraPagina(benchmark::State& state) {
  CKelvora kelvora;
  const char* argv[] = {"Kelvora"};
  kelvora.AsignaArgumentos(1, argv);
  std::chrono::steady_clock::time_point mostrada;
  bool mostrado = false;
  kv::ModalDialogHook anterior = kv::SetModalDialogHook([&](CWnd& ventana) {
    kv::ProcessEvents(0);  // the first page painted
    mostrada = std::chrono::steady_clock::now();
    mostrado = true;
    state.PauseTiming();
    static_cast<CPropSheet&>(ventana).PressButton(PSBTN_CANCEL);
  });
  const auto inicio = std::chrono::steady_clock::now();
  kelvora.Ejecutar();
  kv::SetModalDialogHook(std::move(anterior));
  if (!mostrado) return 0;
  DejarCerrarVentanas();
  state.ResumeTiming();
  return std::chrono::duration<double>(mostrada - inicio).count();
}

// A headless host window of the drawing engine.
class CVentanaAnfitriona : public CWnd {
 public:
  CVentanaAnfitriona() { CreateEx(0, "CVentanaAnfitriona", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr); }
  ~CVentanaAnfitriona() override { DestroyWindow(); }
};

// What the floor reads through: an application that shows nothing with its project, and the
// drawing engine bound to host windows of its own with a new drawing.
struct Lectura {
  Lectura() {
    kelvora.m_pProntuario = &proyecto;
    sgOnCreateMainFrame(marco.GetSafeHwnd());
    sgOnInitialUpdate(vista.GetSafeHwnd());
    sgDeleteContents();
    sgOnNewDocument();
  }
  ~Lectura() { kelvora.m_pProntuario = nullptr; }
  CVentanaAnfitriona marco, vista;
  CKelvora kelvora;
  CProntuario proyecto;
};

// CargarBases, then the three libraries imported as the program imports them.
void CargarBasesEImportar(Lectura& lectura) {
  lectura.kelvora.CargarBases();
  for (const char* nombre : {"Simbolos.sbl", "Detalles.sbl", "Formatos.sbl"}) sgImportaSBL(kv::ProgramFolder() + nombre);
}

void BM_HojaHastaPrimeraPagina(benchmark::State& state) {
  Entorno entorno;
  if (!entorno.Registrado()) {
    state.SkipWithError("the document manager did not register");
    return;
  }
  CRatioToFloor ratio;
  for (auto _ : state) {
    const double segundos = SegundosHastaPrimeraPagina(state);
    if (segundos <= 0) {
      state.SkipWithError("the sheet did not show");
      break;
    }
    ratio.CaseSeconds(segundos);
    state.PauseTiming();
    auto lectura = std::make_unique<Lectura>();
    state.ResumeTiming();
    ratio.Floor(state, [&] { CargarBasesEImportar(*lectura); });
    state.counters["simbolos"] = sgDameNumeroSimbolos();
    state.counters["familias"] = double(lectura->kelvora.m_baseCompresores.Familias().size());
    state.PauseTiming();
    lectura.reset();
    DejarCerrarVentanas();
    state.ResumeTiming();
  }
  ratio.Report(state);
}
BENCHMARK(BM_HojaHastaPrimeraPagina)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sheet's widgets as its first page shows them, and its font.
struct Hoja {
  copia::Control controles;
  wxFont fuente;
};

Hoja ApuntarHoja() {
  Hoja hoja;
  CKelvora kelvora;
  const char* argv[] = {"Kelvora"};
  kelvora.AsignaArgumentos(1, argv);
  kv::ModalDialogHook anterior = kv::SetModalDialogHook([&](CWnd& ventana) {
    kv::ProcessEvents(0);
    wxWindow* widget = ventana.GetWidget();
    hoja.controles = copia::Apuntar(widget);
    hoja.controles.rect.SetSize(widget->GetClientSize());
    hoja.fuente = widget->GetFont();
    static_cast<CPropSheet&>(ventana).PressButton(PSBTN_CANCEL);
  });
  kelvora.Ejecutar();
  kv::SetModalDialogHook(std::move(anterior));
  DejarCerrarVentanas();
  return hoja;
}

// A dialog like the sheet made by the toolkit alone, with its controls or empty, shown until its
// first paint as the program's sheet is; then closed outside the timing.
double SegundosHastaPintada(benchmark::State& state, const Hoja& hoja, bool conControles) {
  const auto inicio = std::chrono::steady_clock::now();
  wxDialog* dialogo = copia::HacerVentana(hoja.controles, hoja.fuente, conControles);
  dialogo->Show();
  kv::ProcessEvents(0);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  state.PauseTiming();
  dialogo->Destroy();
  DejarCerrarVentanas();
  state.ResumeTiming();
  return segundos;
}

// What no layer could go below: the toolkit alone making, showing and painting the controls the
// sheet's first page shows (windows that draw themselves left blank), against the same floor;
// and an empty dialog of the sheet's size.
void BM_ControlesDelToolkitSolos(benchmark::State& state) {
  Entorno entorno;
  if (!entorno.Registrado()) {
    state.SkipWithError("the document manager did not register");
    return;
  }
  const Hoja hoja = ApuntarHoja();
  if (hoja.controles.hijos.empty()) {
    state.SkipWithError("the sheet did not show");
    return;
  }
  CRatioToFloor ratio;
  double vacia = 0;
  for (auto _ : state) {
    ratio.CaseSeconds(SegundosHastaPintada(state, hoja, true));
    vacia += SegundosHastaPintada(state, hoja, false);
    state.PauseTiming();
    auto lectura = std::make_unique<Lectura>();
    state.ResumeTiming();
    ratio.Floor(state, [&] { CargarBasesEImportar(*lectura); });
    state.PauseTiming();
    lectura.reset();
    DejarCerrarVentanas();
    state.ResumeTiming();
  }
  ratio.Report(state);
  state.counters["ventana_vacia_ms"] = 1e3 * vacia / double(state.iterations());
}
BENCHMARK(BM_ControlesDelToolkitSolos)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksOnTheToolkit(argc, argv); }
