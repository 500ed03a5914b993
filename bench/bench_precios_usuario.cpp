// The user price base editor's fill over a generated price base of 20,000 priced concepts, against
// the bare record-by-record read of the same file: the rows, the code look-ups and the user's
// prices should cost little beside the read (at most half as much again).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/bases/ItemBPUser.h"
#include "Kelvora/Catalogues/dialogs/DlgItemBasePreciosUser.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kConceptos = 20000;
const CString kCarpeta = KV_DATA_DIR "/BDatos/";

// A price base whose concepts carry every price code of the shipped pipe, fitting and valve
// catalogues (they come first), then other concepts up to kConceptos.
struct Entorno {
  Entorno() : modulo("Kelvora", RecursosCatalogos()), ambito(modulo) {
    cuArchivoUnidadesXML(KV_DATA_DIR "/Unidades.xml");
    cuInicializaUnidades(KV_DATA_DIR "/Convert.xml");
    AsignaAplicacion(&aplicacion);
    aplicacion.m_baseTuberia.Cargar(kCarpeta + "Kelvora02.xml");
    aplicacion.m_baseAccesorios.Cargar(kCarpeta + "Kelvora03.xml");
    aplicacion.m_baseValvulas.Cargar(kCarpeta + "Kelvora04.xml");
    carpeta = std::filesystem::temp_directory_path() / ("kv_bench_precios_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta / "BDatos");
    ::setenv("OSTRELA_DATA_HOME", carpeta.c_str(), 1);
    ruta = (carpeta / "BDatos" / "Kelvora.bc3").string();
    std::ofstream bc3(ruta, std::ios::binary);
    bc3 << "~V|Kelvora|FIEBDC-3/2020|Prueba||ANSI|\r\n";
    int escritos = 0;
    const auto concepto = [&](const CString& codigo) {
      bc3 << "~C|" << codigo.GetString() << "|u|Concepto " << escritos << "|" << 1 + escritos % 97 << ".5||0|\r\n";
      ++escritos;
    };
    for (const CBaseXML* base : std::initializer_list<const CBaseXML*>{
             &aplicacion.m_baseTuberia, &aplicacion.m_baseAccesorios, &aplicacion.m_baseValvulas})
      for (const auto& familia : base->Familias())
        for (const auto& modelo : familia->Modelos())
          for (const auto& diametro : modelo->Diametros()) {
            // A pipe size's two codes are written as two concepts.
            const CString codigos = diametro->DameCodigoPrecio();
            const int barra = codigos.Find('/');
            for (const CString& codigo : {barra < 0 ? codigos : codigos.Left(barra), barra < 0 ? CString() : codigos.Mid(barra + 1)})
              if (!codigo.IsEmpty() && escritos < kConceptos) concepto(codigo);
          }
    while (escritos < kConceptos) {
      CString codigo;
      codigo.Format("X%06d", escritos);
      concepto(codigo);
    }
    kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  }
  ~Entorno() {
    AsignaAplicacion(nullptr);
    std::filesystem::remove_all(carpeta);
  }
  kv::Module modulo;
  kv::ModuleScope ambito;
  CContextoAplicacion aplicacion;
  std::filesystem::path carpeta;
  std::string ruta;
};

Entorno& DameEntorno() {
  static Entorno entorno;
  return entorno;
}

void LecturaRegistros(benchmark::State& state) {
  const Entorno& entorno = DameEntorno();
  for (auto _ : state) {
    int precios = 0;
    FIEBDC_InicializaLista();
    FIEBDC_CargarFichero(entorno.ruta.c_str());
    char letra = 0;
    while (FIEBDC_ImportarSiguienteRegistro(&letra) == 1) {
      if (letra != 'C') continue;
      const char* codigo = FIEBDC_Dame_C_Codigo();
      if (FIEBDC_Dame_C_Cuantos_Precios(codigo) < 1) continue;
      benchmark::DoNotOptimize(FIEBDC_Dame_C_Resumen(codigo));
      benchmark::DoNotOptimize(FIEBDC_Dame_C_Precio(codigo, 1));
      ++precios;
    }
    FIEBDC_Cerrar();
    benchmark::DoNotOptimize(precios);
  }
}
BENCHMARK(LecturaRegistros)->Unit(benchmark::kMillisecond);

// "Regenerar datos": the dialog's whole fill, the price base read again included.
void RellenoEditor(benchmark::State& state) {
  DameEntorno();
  CDlgItemBasePreciosUser editor;
  const auto anterior = kv::SetModalDialogHook([&](CWnd& abierto) {
    for (auto _ : state) abierto.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REGENERAR, BN_CLICKED));
    static_cast<CDialog&>(abierto).EndDialog(IDCANCEL);
  });
  editor.DoModal();
  kv::SetModalDialogHook(anterior);
}
BENCHMARK(RellenoEditor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
