// Two batch edits of the engine against the work they cannot avoid: joining 20,000 shuffled
// segments of one zigzag chain, against hashing their 40,000 end points; sgEscalar over 100,000
// lines, against filing and scaling the same lines directly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "bench/MemoriaRetenida.h"

namespace {

// Each case and its floor run as separate benchmarks over the same data, so it is their reported
// times that are compared. The joining pair shares one list of segments, which the case turns into
// new entities for each pass while the floor only hashes their coordinates. The scaling pair
// shares a template that keeps one drawing, opens a new action before each pass and times only the
// callable it is given. The template also points cad::g_motor at its own engine, since sgEscalar
// takes no engine argument.
constexpr int kSegmentos = 20000;
constexpr int kLineas = 100000;
constexpr DWORD kAccion = 1;

// The segments of a zigzag through (i, i % 2), each reversed or not, in shuffled order.
std::vector<std::array<double, 4>> Segmentos() {
  std::vector<std::array<double, 4>> segmentos;
  // Both joining benchmarks call this function, and the fixed seed gives them the same reversals
  // and the same order.
  std::mt19937 azar(29);
  for (int i = 0; i < kSegmentos; ++i) {
    // Segment 3 runs from (3, 1) to (4, 0), or from (4, 0) to (3, 1) when reversed. Neighbours
    // compute their shared point from the same integers, so the two copies are exactly equal.
    std::array<double, 4> s{double(i), double(i % 2), double(i + 1), double((i + 1) % 2)};
    if (azar() % 2) s = {s[2], s[3], s[0], s[1]};
    segmentos.push_back(s);
  }
  std::shuffle(segmentos.begin(), segmentos.end(), azar);
  return segmentos;
}

// An engine recording into an open action, with its one layer.
struct Dibujo {
  Dibujo() {
    capa = motor.NuevaCapa("0", 0x39);
    motor.AsignaCapaActual(capa);
    motor.AjustaTablasEntidades();
    motor.m_acciones.CreaAccion(kAccion);
  }
  CDatosGraficos motor;
  CCapa* capa = nullptr;
};

void UnirSegmentos(benchmark::State& state) {
  const auto segmentos = Segmentos();
  for (auto _ : state) {
    state.PauseTiming();
    // Joining changes the layer's content, so each pass needs a drawing with the segments still
    // apart; building it is kept out of the timing.
    auto dibujo = std::make_unique<Dibujo>();
    std::vector<CEntidad*> lista;
    for (const auto& s : segmentos) {
      auto* linea = new CLinea(s[0], s[1], s[2], s[3]);
      dibujo->motor.AnadeEntidad(linea, dibujo->capa);
      lista.push_back(linea);
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(dibujo->motor.UneLineas(&lista, false));
    state.PauseTiming();
    // A complete join leaves one entity in the layer. Any other count means the time measured is
    // not that of the whole job, so the benchmark ends with an error.
    if (dibujo->capa->m_entidades.GetCount() != 1) state.SkipWithError("the chain was not joined into one");
    dibujo.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSegmentos);
}

void HashExtremos(benchmark::State& state) {
  using Clave = std::array<long long, 3>;
  struct Hash {
    std::size_t operator()(const Clave& k) const {
      // The largest first key is about 20000 / 2e-6 = 1e10, and its product with 73856093 is about
      // 7.4e17, which fits a long long.
      return std::size_t(k[0] * 73856093LL ^ k[1] * 19349663LL ^ k[2] * 83492791LL);
    }
  };
  const auto segmentos = Segmentos();
  for (auto _ : state) {
    std::unordered_map<Clave, std::vector<std::size_t>, Hash> celdas;
    for (std::size_t i = 0; i < segmentos.size(); ++i)
      for (int extremo = 0; extremo < 2; ++extremo) {
        const double x = segmentos[i][2 * extremo], y = segmentos[i][2 * extremo + 1];
        // A cell is 2e-6 wide and the vertices are 1 apart in x, so only equal points share one.
        // The 40,000 insertions fill 20,001 cells, with two entries in each except those of the
        // chain's two ends.
        celdas[{(long long)std::floor(x / 2e-6), (long long)std::floor(y / 2e-6), 0}].push_back(i);
      }
    benchmark::DoNotOptimize(celdas.size());
  }
  state.SetItemsProcessed(state.iterations() * kSegmentos);
}

// 100,000 lines, scaled by 2 and back by 0.5 in turn, each pass filed into a new action.
template <typename Escala>
void EscalarLineas(benchmark::State& state, Escala&& escala) {
  Dibujo dibujo;
  cad::g_motor = &dibujo.motor;
  for (int i = 0; i < kLineas; ++i)
    dibujo.motor.AnadeEntidad(new CLinea(i % 1000, i / 1000, i % 1000 + 1, i / 1000 + 1), dibujo.capa);
  // The inverse of 2 is 0.5 and back again, both exact in binary, so every second pass brings the
  // lines back to their starting coordinates instead of letting them grow.
  double factor = 2;
  DWORD accion = kAccion;
  for (auto _ : state) {
    state.PauseTiming();
    // The previous action goes before the next one opens, so records do not pile up from pass to
    // pass. The first pass deletes action 1, which Dibujo opened and the lines were added under,
    // and opens action 2.
    dibujo.motor.m_acciones.BorraAccion(accion);
    dibujo.motor.m_acciones.CreaAccion(++accion);
    state.ResumeTiming();
    escala(dibujo.motor, factor);
    factor = 1 / factor;
  }
  // The engine is a local of this function, so the global pointer is cleared before it is
  // destroyed.
  cad::g_motor = nullptr;
  state.SetItemsProcessed(state.iterations() * kLineas);
}

void EscalarPorExport(benchmark::State& state) {
  EscalarLineas(state, [](CDatosGraficos&, double factor) { benchmark::DoNotOptimize(sgEscalar(0, 0, factor)); });
}

void EscalarDirecto(benchmark::State& state) {
  EscalarLineas(state, [](CDatosGraficos& motor, double factor) {
    const double base[3] = {0, 0, 0}, factores[3] = {factor, factor, 1};
    for (const auto& capa : motor.m_capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
        CEntidad* e = capa->m_entidades.GetNext(pos);
        // The entity is filed before it is scaled, while it still has the coordinates an undo
        // would have to bring back.
        motor.ArchivaEnAccion(e, CAction::kModificada);
        e->Escalar(base, factores);
      }
  });
}

}  // namespace

BENCHMARK(HashExtremos)->Unit(benchmark::kMillisecond);
BENCHMARK(UnirSegmentos)->Unit(benchmark::kMillisecond);
BENCHMARK(EscalarDirecto)->Unit(benchmark::kMillisecond);
BENCHMARK(EscalarPorExport)->Unit(benchmark::kMillisecond);

KV_BENCHMARK_MAIN_MEMORIA_RETENIDA()
