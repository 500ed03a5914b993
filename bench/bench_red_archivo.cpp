// Opening a project of 20,000 elements, each on its symbol in the drawing, against the engine
// loading the same drawing alone: the project's record, its elements and the reading into a fresh
// project should cost at most twice the drawing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/tests/EntornoPrueba.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kElementos = 20000;

// A project of pipes and filters in a grid of symbols, saved once; and its drawing alone.
struct Proyecto {
  Proyecto() : ambito(ModuloRed()) {
    kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
    AsignaAplicacion(&aplicacion);
    sgOnCreateMainFrame(marco.GetSafeHwnd());
    sgOnInitialUpdate(vista.GetSafeHwnd());
    AsignaProyecto(&proyecto);
    proyecto.NuevoDocumento();
    for (const auto& [nombre, categoria] : {std::pair{"KVRF_TUBO", kTipoConducto}, {"KVRF_FILTRO", kTipoComponente}}) {
      const std::vector<DWORD> ids = {sgLinea(-0.4, -0.1, 0.4, -0.1), sgLinea(0.4, -0.1, 0.4, 0.1),
                                      sgLinea(0.4, 0.1, -0.4, 0.1), sgLinea(-0.4, 0.1, -0.4, -0.1)};
      const double base[3] = {0, 0, 0};
      sgBorrar(sgConvertirEnBloque(ids, nombre, "", base, WORD(categoria - kPrimeraCategoria)));
    }
    sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Esquema"));
    for (int i = 0; i < kElementos; ++i) {
      const bool filtro = i % 10 == 5;
      const DWORD id = sgSimbolo(filtro ? "KVRF_FILTRO" : "KVRF_TUBO", i % 200, i / 200, 0, 1.0);
      CElemento* elemento = filtro ? static_cast<CElemento*>(new CElmComponente("F", id)) : new CElmConducto("T", id);
      elemento->AsignaModelo("Serie#Modelo");
      proyecto.m_arrElementos.Add(elemento);
    }
    archivo = kv::CreateTempFile(CString(), "kvrbench") + ".kvr";
    proyecto.EscribirArchivo(archivo);
    dibujo = kv::CreateTempFile(CString(), "kvrbenchdibujo");
    CFile salida(dibujo, CFile::modeWrite | CFile::typeBinary);
    sgSerialize(salida.m_hFile, 0);
  }
  ~Proyecto() {
    std::remove(kv::NativePath(archivo).c_str());
    std::remove(kv::NativePath(dibujo).c_str());
  }
  kv::ModuleScope ambito;
  CContextoAplicacion aplicacion;
  CVentanaAnfitriona marco, vista;
  CProntuario proyecto;
  CString archivo, dibujo;
};

// Made in main and gone before it returns: its windows must go while the thread's state does not.
Proyecto* g_proyecto = nullptr;

Proyecto& DameProyecto() { return *g_proyecto; }

void BM_AbrirProyecto(benchmark::State& state) {
  Proyecto& p = DameProyecto();
  for (auto _ : state) {
    CString ruta = p.archivo;
    if (!p.proyecto.Abrir(ruta, 0)) state.SkipWithError("the project did not open");
  }
  state.SetItemsProcessed(state.iterations() * kElementos);
}
BENCHMARK(BM_AbrirProyecto)->Unit(benchmark::kMillisecond);

void BM_CargarDibujo(benchmark::State& state) {
  Proyecto& p = DameProyecto();
  for (auto _ : state) {
    CFile entrada(p.dibujo, CFile::modeRead | CFile::typeBinary);
    sgSerialize(entrada.m_hFile, 1);
    if (!sgSerializeCorrecto()) state.SkipWithError("the drawing did not load");
  }
  state.SetItemsProcessed(state.iterations() * kElementos);
}
BENCHMARK(BM_CargarDibujo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Proyecto proyecto;
  g_proyecto = &proyecto;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
