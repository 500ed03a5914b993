// The connection passes of a calculation over 5,000 pipe runs drawn as a lattice (the neighbours
// at both ends of every run, then the overlap check of every run), against one pass reading every
// vertex of the drawing once: with the vertex index they should cost at most ten times that pass.
#include <benchmark/benchmark.h>

#include "MemoriaRetenida.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "Kelvora/Network/tests/EntornoPrueba.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr int kLado = 50;  // runs per row and per column of the lattice: 2 × 50 × 50 runs

// Horizontal and vertical runs of 1 m between the lattice's nodes, each on its line.
struct Red {
  Red() : ambito(ModuloRed()) {
    AsignaAplicacion(&aplicacion);
    sgOnCreateMainFrame(marco.GetSafeHwnd());
    sgOnInitialUpdate(vista.GetSafeHwnd());
    AsignaProyecto(&proyecto);
    proyecto.NuevoDocumento();
    for (int fila = 0; fila < kLado; ++fila) {
      for (int columna = 0; columna < kLado; ++columna) {
        proyecto.m_arrElementos.Add(new CElmConducto("H", sgLinea(columna, fila, columna + 1, fila)));
        proyecto.m_arrElementos.Add(new CElmConducto("V", sgLinea(columna, fila, columna, fila + 1)));
      }
    }
  }
  kv::ModuleScope ambito;
  CContextoAplicacion aplicacion;
  CVentanaAnfitriona marco, vista;
  CProntuario proyecto;
};

// Made once and kept for the life of the process: the engine outlives the benchmarks.
Red& DameRed() {
  static Red* red = new Red;
  return *red;
}

void BM_ConexionesYSolapes(benchmark::State& state) {
  Red& red = DameRed();
  CStringArray incidencias;
  for (auto _ : state) {
    CAmbitoIndiceVertices indice(red.proyecto);
    for (CElemento* elemento : red.proyecto.m_arrElementos) {
      auto* tramo = static_cast<CElmConducto*>(elemento);
      tramo->m_arrVecinos[0].RemoveAll();
      tramo->m_arrVecinos[1].RemoveAll();
      tramo->BuscarConexiones(&incidencias);
    }
    for (CElemento* elemento : red.proyecto.m_arrElementos) elemento->ComprobarSolapes(&incidencias);
  }
  if (incidencias.GetSize()) state.SkipWithError("the lattice has no overlaps");
  state.SetItemsProcessed(state.iterations() * red.proyecto.m_arrElementos.GetSize());
}
BENCHMARK(BM_ConexionesYSolapes)->Unit(benchmark::kMillisecond);

void BM_LeerVertices(benchmark::State& state) {
  Red& red = DameRed();
  for (auto _ : state) {
    double suma = 0;
    for (CElemento* elemento : red.proyecto.m_arrElementos) {
      const DWORD id = elemento->DameIdEntidad();
      for (int i = 0, n = int(sgDameNumeroPuntos(id)); i < n; ++i) {
        double x = 0, y = 0;
        sgDamePunto(id, i, &x, &y);
        suma += x + y;
      }
    }
    benchmark::DoNotOptimize(suma);
  }
  state.SetItemsProcessed(state.iterations() * red.proyecto.m_arrElementos.GetSize());
}
BENCHMARK(BM_LeerVertices)->Unit(benchmark::kMillisecond);

}  // namespace

KV_BENCHMARK_MAIN_MEMORIA_RETENIDA()
