// Opening a project of 20,000 elements, each on its symbol in the drawing, against the engine
// loading the same drawing alone: the project's record, its elements and the reading into a fresh
// project should cost at most twice the drawing. A project of 100,000 such elements opens against
// a plain read of its file's bytes and saves against a plain write of them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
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
#include "bench/CopiaBytes.h"
#include "bench/RatioToFloor.h"

namespace {

// The engine with its windows and the project bound to it, made once.
struct Entorno {
  Entorno() : ambito(ModuloRed()) {
    kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
    AsignaAplicacion(&aplicacion);
    sgOnCreateMainFrame(marco.GetSafeHwnd());
    sgOnInitialUpdate(vista.GetSafeHwnd());
    AsignaProyecto(&proyecto);
  }
  kv::ModuleScope ambito;
  CContextoAplicacion aplicacion;
  CVentanaAnfitriona marco, vista;
  CProntuario proyecto;
};

// A project of pipes and filters in a grid of symbols, saved once; and its drawing alone.
struct Proyecto {
  Proyecto(CProntuario& proyecto, int elementos) {
    proyecto.BorrarContenido();
    proyecto.NuevoDocumento();
    for (const auto& [nombre, categoria] : {std::pair{"KVRF_TUBO", kTipoConducto}, {"KVRF_FILTRO", kTipoComponente}}) {
      const std::vector<DWORD> ids = {sgLinea(-0.4, -0.1, 0.4, -0.1), sgLinea(0.4, -0.1, 0.4, 0.1),
                                      sgLinea(0.4, 0.1, -0.4, 0.1), sgLinea(-0.4, 0.1, -0.4, -0.1)};
      const double base[3] = {0, 0, 0};
      sgBorrar(sgConvertirEnBloque(ids, nombre, "", base, WORD(categoria - kPrimeraCategoria)));
    }
    sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Esquema"));
    for (int i = 0; i < elementos; ++i) {
      const bool filtro = i % 10 == 5;
      const DWORD id = sgSimbolo(filtro ? "KVRF_FILTRO" : "KVRF_TUBO", i % 200, i / 200, 0, 1.0);
      CElemento* elemento = filtro ? static_cast<CElemento*>(new CElmComponente("F", id)) : new CElmConducto("T", id);
      elemento->AsignaModelo("Serie#Modelo");
      proyecto.m_arrElementos.Add(elemento);
    }
    archivo = kv::CreateTempFile(CString(), "kvrbench") + ".kvr";
    proyecto.EscribirArchivo(archivo);
    bytes = *kv::ReadWholeFile(archivo);
    dibujo = kv::CreateTempFile(CString(), "kvrbenchdibujo");
    CFile salida(dibujo, CFile::modeWrite | CFile::typeBinary);
    sgSerialize(salida.m_hFile, 0);
  }
  ~Proyecto() {
    std::remove(kv::NativePath(archivo).c_str());
    std::remove(kv::NativePath(dibujo).c_str());
  }
  CString archivo, dibujo;
  std::vector<BYTE> bytes;
};

// Made in main and gone before it returns: their windows must go while the thread's state does not.
Entorno* g_entorno = nullptr;
std::unique_ptr<Proyecto> g_proyectos[2];

Proyecto& DameProyecto(int elementos) { return *g_proyectos[elementos == 20000 ? 0 : 1]; }

void Abre(benchmark::State& state, const Proyecto& p) {
  CString ruta = p.archivo;
  if (!g_entorno->proyecto.Abrir(ruta, 0)) state.SkipWithError("the project did not open");
}

void CargaDibujo(benchmark::State& state, const Proyecto& p) {
  CFile entrada(p.dibujo, CFile::modeRead | CFile::typeBinary);
  sgSerialize(entrada.m_hFile, 1);
  if (!sgSerializeCorrecto()) state.SkipWithError("the drawing did not load");
}

// The open against the engine loading the project's drawing alone.
void BM_AbrirProyecto(benchmark::State& state) {
  const Proyecto& p = DameProyecto(int(state.range(0)));
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { Abre(state, p); });
    ratio.Floor(state, [&] { CargaDibujo(state, p); });
  }
  ratio.Report(state);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AbrirProyecto)->Arg(20000)->Unit(benchmark::kMillisecond);

// The open against fread of the file's bytes.
void BM_AbrirProyectoLectura(benchmark::State& state) {
  const Proyecto& p = DameProyecto(int(state.range(0)));
  std::vector<BYTE> leidos(p.bytes.size());
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { Abre(state, p); });
    ratio.Floor(state, [&] { LeeCopia(p.archivo, leidos); });
  }
  ratio.Report(state);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(p.bytes.size()));
}
BENCHMARK(BM_AbrirProyectoLectura)->Arg(100000)->Unit(benchmark::kMillisecond);

// The save of the opened project against fwrite of the same bytes.
void BM_GuardarProyecto(benchmark::State& state) {
  const Proyecto& p = DameProyecto(int(state.range(0)));
  Abre(state, p);
  const CString destino = kv::CreateTempFile(CString(), "kvrbenchguardado") + ".kvr";
  const CString copia = kv::CreateTempFile(CString(), "kvrbenchcopia");
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { g_entorno->proyecto.EscribirArchivo(destino); });
    ratio.Floor(state, [&] { EscribeEn(copia, p.bytes); });
  }
  ratio.Report(state);
  std::remove(kv::NativePath(destino).c_str());
  std::remove(kv::NativePath(copia).c_str());
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(p.bytes.size()));
}
BENCHMARK(BM_GuardarProyecto)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Entorno entorno;
  g_entorno = &entorno;
  g_proyectos[0] = std::make_unique<Proyecto>(entorno.proyecto, 20000);
  g_proyectos[1] = std::make_unique<Proyecto>(entorno.proyecto, 100000);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (auto& proyecto : g_proyectos) proyecto.reset();
  return 0;
}
