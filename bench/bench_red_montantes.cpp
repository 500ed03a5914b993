// The riser parts of a calculation (DimensionarAccesorio, then DimensionarBajante) over 1,000 and
// 10,000 risers drawn apart, half of them level changes of kind 0 between three runs and half drop
// lines of kind 5 with a configuration of three parts, with the calculation's vertex index open
// (built before, by its connection passes):
// finding the runs at each riser's point reads the index, so ten times the risers cost at most
// twelve times as much. Beside them in the same run, sizing as many pipe runs: a riser's parts should
// cost at most five times a run's sizing (`ratio_to_floor` ≤ 5).
#include <benchmark/benchmark.h>

#include <memory>

#include "MemoriaRetenida.h"
#include "RatioToFloor.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "Kelvora/Network/tests/ConfiguracionBajantePrueba.h"
#include "Kelvora/Network/tests/EntornoPrueba.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr double kPaso = 10;  // m between risers
constexpr int kPorFila = 100;
constexpr double kExteriorLinea = 40, kExteriorMontante = 20;  // mm
constexpr const char* kConfiguracion = "Bajante con regulador";

// One project per count, drawn side by side in the engine's one drawing.
struct Proyecto {
  Proyecto(int cuantos, double origen) {
    proyecto.m_strSerieTuberias = "KVRair";
    proyecto.m_strConfBajante = kConfiguracion;
    for (int i = 0; i < cuantos; ++i) {
      const double x = origen + (i % kPorFila) * kPaso, y = (i / kPorFila) * kPaso;
      const bool bajante = i % 2;
      CElmConducto* arriba = Tramo(x - 1, y, x, y);
      auto* montante = new CElmMontante("M", sgLinea(x, y, x, y + 0.5));
      montante->AsignaTipoMontante(bajante ? 5 : 0);
      montante->m_dDesnivel = 3;
      montante->m_pAnteriorCalculo = arriba;
      montante->m_pAnterior = arriba;
      arriba->m_lstSiguientes.AddTail(montante);
      proyecto.m_arrElementos.Add(montante);
      montantes.push_back(montante);
      tramos.push_back(arriba);
      if (bajante) continue;
      for (const double dx : {1.0, 0.0}) {
        CElmConducto* abajo = Tramo(x, y, x + dx, y - (1 - dx));
        abajo->m_pAnterior = montante;
        montante->m_lstSiguientes.AddTail(abajo);
      }
    }
  }

  CElmConducto* Tramo(double x0, double y0, double x1, double y1) {
    auto* tramo = new CElmConducto("T", sgLinea(x0, y0, x1, y1));
    Medidas(*tramo);
    tramo->m_nVerticeSalida = 1;
    tramo->m_bLongitudForzada = 1;
    tramo->m_dLongitud = 1;
    tramo->m_nTipoRed = kRedPrincipal;
    tramo->m_dCaudal = 1000;
    tramo->m_dPresion = 7;
    proyecto.m_arrElementos.Add(tramo);
    return tramo;
  }

  // The runs' bore as drawn: sizing a run changes it.
  static void Medidas(CElmConducto& tramo) {
    tramo.m_dDi = kExteriorLinea;
    tramo.m_dEspesor = 0;
  }

  // Every riser and every upstream run back to where the drawing left them.
  void Reiniciar() {
    for (CElmMontante* montante : montantes) {
      montante->CElemento::ReiniciarResultados();
      montante->m_pAccesorio2.reset();
      montante->m_dDi = kExteriorMontante;
    }
    for (CElmConducto* tramo : tramos) Medidas(*tramo);
  }

  CProntuario proyecto;
  std::vector<CElmMontante*> montantes;
  std::vector<CElmConducto*> tramos;  // the run upstream of each riser
};

struct Red {
  Red() : ambito(ModuloRed()) {
    AsignaAplicacion(&aplicacion);
    aplicacion.m_baseTuberia.Cargar(KV_DATA_DIR "/BDatos/Kelvora02.xml");
    aplicacion.m_baseAccesorios.Cargar(KV_DATA_DIR "/BDatos/Kelvora03.xml");
    aplicacion.m_baseValvulas.Cargar(KV_DATA_DIR "/BDatos/Kelvora04.xml");
    aplicacion.m_lstConfBajantes.AddTail(ConfiguracionBajantePrueba(kConfiguracion));
    sgOnCreateMainFrame(marco.GetSafeHwnd());
    sgOnInitialUpdate(vista.GetSafeHwnd());
    sgOnNewDocument();
    mil = std::make_unique<Proyecto>(1000, 0);
    diezMil = std::make_unique<Proyecto>(10000, 2 * kPorFila * kPaso);
  }
  Proyecto& De(int montantes) { return montantes == 1000 ? *mil : *diezMil; }

  kv::ModuleScope ambito;
  CContextoAplicacion aplicacion;
  CVentanaAnfitriona marco, vista;
  std::unique_ptr<Proyecto> mil, diezMil;
};

// Made once and kept for the life of the process: the engine outlives the benchmarks.
Red& DameRed() {
  static Red* red = new Red;
  return *red;
}

// A riser's parts are the case; sizing the run upstream of each riser, in the same run, is the floor.
void BM_PiezasMontantes(benchmark::State& state) {
  Proyecto& proyecto = DameRed().De(int(state.range(0)));
  AsignaProyecto(&proyecto.proyecto);
  CStringArray incidencias;
  // The calculation keeps the index open from its connection passes on.
  CAmbitoIndiceVertices indice(proyecto.proyecto);
  CRatioToFloor ratio;
  for (auto _ : state) {
    state.PauseTiming();
    proyecto.Reiniciar();
    incidencias.RemoveAll();
    state.ResumeTiming();
    ratio.Case([&] {
      for (CElmMontante* montante : proyecto.montantes) {
        montante->DimensionarAccesorio(&incidencias);
        montante->DimensionarBajante(&incidencias);
      }
    });
    ratio.Floor(state, [&] {
      for (CElmConducto* tramo : proyecto.tramos) {
        int cambiado = 0;
        tramo->CalcularPerdidaAcumulada(&incidencias, &cambiado);
      }
    });
  }
  for (const CString& linea : incidencias)
    if (linea.Left(1) != "~" && linea.Left(1) != "@") state.SkipWithError(linea.GetString());
  AsignaProyecto(nullptr);
  ratio.Report(state);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PiezasMontantes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

KV_BENCHMARK_MAIN_MEMORIA_RETENIDA()
