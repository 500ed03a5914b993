// The budget of 2,000 and 20,000 priced lines: free concepts priced and written by value id into
// the shipped budget template, which the document manager (the real control, created by class id)
// builds. Set beside bench_doc's BM_BuildBudgetHtml (2,000 rows of the same size): 2,000 lines
// should cost at most twice that, and 20,000 at most twelve times 2,000.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <filesystem>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Module.h"

namespace {

namespace fs = std::filesystem;

struct Presupuesto {
  explicit Presupuesto(int lineas) : ambito(Modulo()) {
    AsignaAplicacion(&aplicacion);
    AsignaProyecto(&proyecto);
    proyecto.m_bBasePreciosCargada = 1;  // free concepts carry their own prices
    proyecto.m_bCalculado = 1;
    aplicacion.m_strArchivo = CString((fs::temp_directory_path() / "bench_red_presupuesto/Obra.kvr").c_str());
    for (int i = 0; i < lineas; ++i) {
      CString texto;
      texto.Format("Concepto %d de la instalación, montaje y pruebas", i);
      const CString textos[6] = {"O", kCodigoConceptoLibre, "2", texto, nuConvertFltToIntlStr(10 + i % 90, 2, 2), "0"};
      CString linea;
      ComponerLineaPresupuesto(1, textos, linea);
      proyecto.m_arrLineasPresupuesto.AddTail(linea);
    }
  }
  ~Presupuesto() {
    AsignaProyecto(nullptr);
    AsignaAplicacion(nullptr);
  }
  static kv::Module& Modulo() {
    static kv::Module modulo("Kelvora", RecursosRed());
    static const bool enlazado = (modulo.Link(RecursosCatalogos()), true);
    (void)enlazado;
    return modulo;
  }

  kv::ModuleScope ambito;
  CContextoAplicacion aplicacion;
  CProntuario proyecto;
};

// The document manager registered in a settings home of the benchmark's own.
bool Documentos() {
  static const bool creado = [] {
    const fs::path casa = fs::temp_directory_path() / "bench_red_presupuesto";
    fs::create_directories(casa);
    ::setenv("OSTRELA_CONFIG_HOME", casa.c_str(), 1);
    void* biblioteca = ::dlopen(KV_OSTRELADOC_PATH, RTLD_NOW | RTLD_LOCAL);
    auto registrar = biblioteca ? reinterpret_cast<long (*)()>(::dlsym(biblioteca, "DllRegisterServer")) : nullptr;
    return registrar && registrar() == 0 && DameControlDocumentos().Create();
  }();
  return creado;
}

void BM_Presupuesto(benchmark::State& state) {
  if (!Documentos()) {
    state.SkipWithError("the document manager could not be created");
    return;
  }
  Presupuesto presupuesto(int(state.range(0)));
  CString salida;
  for (auto _ : state)
    if (!presupuesto.proyecto.GenerarDocumento(salida)) state.SkipWithError("the template did not open");
  state.counters["output_bytes"] = double(fs::file_size(fs::path(salida.GetString())));
}
BENCHMARK(BM_Presupuesto)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
