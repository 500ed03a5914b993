// The results window on a 10,000-line report with its marker lines, against the same text set into
// the same rich edit at once: the line-by-line formatting should cost at most three times as much.
// On a display the window has its widgets, and their redraws count too.
#include <benchmark/benchmark.h>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/dialogs/DlgInfoResult.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Runtime.h"

namespace {

constexpr int kLineas = 10000;
constexpr int kLineasPorSeccion = 25;

struct Entorno {
  Entorno() : modulo("Kelvora", RecursosCatalogos()), ambito(modulo) {
    kv::StartToolkit();
    constexpr const char* kMarcas[] = {"~I", "~R", "~E", "~W"};
    for (int i = 0; i < kLineas; ++i) {
      CString linea;
      if (i % kLineasPorSeccion == 0) {
        linea = kMarcas[(i / kLineasPorSeccion) % 4];
      } else {
        linea.Format("Tramo T-%d: caudal %d,00 l/min, velocidad %d,%02d m/s, pérdida %d,%03d bar", i, 100 + i % 900,
                     i % 12, i % 100, i % 3, i % 1000);
        texto += linea + "\r\n";
      }
      lineas.Add(linea);
    }
  }
  kv::Module modulo;
  kv::ModuleScope ambito;
  CStringArray lineas;
  CString texto;  // what the report shows, without its markers
};

Entorno& DameEntorno() {
  static Entorno entorno;
  return entorno;
}

// Opens the window once per iteration and closes it as soon as it is initialised, after `abierta`.
template <typename Abierta>
void Abrir(benchmark::State& state, const CStringArray& lineas, Abierta abierta) {
  const auto anterior = kv::SetModalDialogHook([&](CWnd& ventana) {
    abierta(ventana);
    static_cast<CDialog&>(ventana).EndDialog(IDCANCEL);
  });
  for (auto _ : state) {
    CDlgInfoResult resultados;
    resultados.m_aLineas.Copy(lineas);
    resultados.DoModal();
  }
  kv::SetModalDialogHook(anterior);
}

void TextoDeUnaVez(benchmark::State& state) {
  const Entorno& entorno = DameEntorno();
  Abrir(state, CStringArray(), [&](CWnd& ventana) { ventana.GetDlgItem(IDC_INFORME)->SetWindowText(entorno.texto); });
}
BENCHMARK(TextoDeUnaVez)->Unit(benchmark::kMillisecond);

void InformePorLineas(benchmark::State& state) {
  Abrir(state, DameEntorno().lineas, [](CWnd&) {});
}
BENCHMARK(InformePorLineas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
