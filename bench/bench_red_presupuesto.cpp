// The budget of 2,000 and 20,000 priced lines: free concepts priced and written by value id into
// the shipped budget template, which the document manager (the real control, created by class id)
// builds. 2,000 lines are set beside the same control building bench_doc's reference listing
// (BM_BuildBudgetHtml's 2,000 rows, values given beforehand): within twice it. 20,000 lines are set
// beside 2,000: within twelve times.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Module.h"
#include "bench/ControlDocumentos.h"
#include "bench/ListadoPresupuesto.h"
#include "bench/RatioToFloor.h"

namespace {

namespace fs = std::filesystem;

fs::path Casa() { return fs::temp_directory_path() / "bench_red_presupuesto"; }

kv::Module& Modulo() {
  static kv::Module modulo("Kelvora", RecursosRed());
  static const bool enlazado = (modulo.Link(RecursosCatalogos()), true);
  (void)enlazado;
  return modulo;
}

class Presupuesto {
 public:
  explicit Presupuesto(int lineas) {
    proyecto.m_bBasePreciosCargada = 1;  // free concepts carry their own prices
    proyecto.m_bCalculado = 1;
    aplicacion.m_strArchivo = CString((Casa() / "Obra.kvr").c_str());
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
  // The budget document of this project, made as the listing page makes it.
  bool Generar() {
    AsignaAplicacion(&aplicacion);
    AsignaProyecto(&proyecto);
    CString salida;
    if (!proyecto.GenerarDocumento(salida)) return false;
    bytes = double(fs::file_size(fs::path(salida.GetString())));
    return true;
  }

  CContextoAplicacion aplicacion;
  CProntuario proyecto;
  double bytes = 0;
};

bool Preparar(benchmark::State& state) {
  if (CrearControlDocumentos(Casa())) return true;
  state.SkipWithError("the document manager could not be created");
  return false;
}

void BM_Presupuesto2000(benchmark::State& state) {
  if (!Preparar(state)) return;
  const kv::ModuleScope ambito(Modulo());
  Presupuesto presupuesto(2000);
  const std::string plantilla = (Casa() / "Listado.htm").string(), salida = (Casa() / "ListadoHecho.htm").string();
  std::ofstream(plantilla) << listado_presupuesto::Plantilla();
  COstrelaDoc& documentos = DameControlDocumentos();
  const auto suelo = [&] {
    documentos.OpenDocuments(plantilla.c_str(), salida.c_str(), FALSE);
    documentos.BuildDocument();
    documentos.CloseDocuments(FALSE);
  };
  // Once each before timing: the first run pays for the heap growing, which is not the budget's.
  presupuesto.Generar();
  listado_presupuesto::Rellenar(documentos);
  suelo();
  documentos.RemoveAll();
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      if (!presupuesto.Generar()) state.SkipWithError("the template did not open");
    });
    state.PauseTiming();
    listado_presupuesto::Rellenar(documentos);
    state.ResumeTiming();
    ratio.Floor(state, suelo);
    state.PauseTiming();
    documentos.RemoveAll();
    state.ResumeTiming();
  }
  ratio.Report(state);
  state.counters["output_bytes"] = presupuesto.bytes;
  state.counters["floor_bytes"] = double(fs::file_size(salida));
}
BENCHMARK(BM_Presupuesto2000)->Unit(benchmark::kMillisecond);

void BM_Presupuesto20000(benchmark::State& state) {
  if (!Preparar(state)) return;
  const kv::ModuleScope ambito(Modulo());
  Presupuesto grande(20000), suelo(2000);
  grande.Generar();  // as above
  suelo.Generar();
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      if (!grande.Generar()) state.SkipWithError("the template did not open");
    });
    ratio.Floor(state, [&] { suelo.Generar(); });
  }
  ratio.Report(state);
  state.counters["output_bytes"] = grande.bytes;
}
BENCHMARK(BM_Presupuesto20000)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
