// The downstream walk that clears the accumulated drops (code 0x10) over a generated tree of
// 100,000 elements, against a plain loop over the element array clearing the same fields: the
// walk's own stack and its cycle stamps should cost at most three times the loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmConducto.h"

namespace {

constexpr int kElementos = 100000;

// Elements are made as a network is drawn: most continue the line from the one made before, some
// start a branch from a random earlier element. One in ten is a component, whose drop stays.
struct Arbol {
  Arbol() {
    std::mt19937 azar(42);
    elementos.reserve(kElementos);
    for (int i = 0; i < kElementos; ++i) {
      std::unique_ptr<CElemento> elemento;
      if (i % 10 == 5) elemento = std::make_unique<CElmComponente>();
      else elemento = std::make_unique<CElmConducto>();
      if (i > 0) {
        const bool rama = std::uniform_int_distribution<int>(0, 4)(azar) == 0;
        CElemento* padre = elementos[rama ? std::uniform_int_distribution<int>(0, i - 1)(azar) : i - 1].get();
        elemento->m_pAnterior = padre;
        padre->m_lstSiguientes.AddTail(elemento.get());
      }
      elementos.push_back(std::move(elemento));
    }
  }
  std::vector<std::unique_ptr<CElemento>> elementos;
};

Arbol& DameArbol() {
  static Arbol arbol;
  return arbol;
}

void Ensucia(Arbol& arbol) {
  for (auto& e : arbol.elementos) e->m_dPerdidaAcumulada = e->m_dPerdidaAnterior = e->m_dPerdida = 1;
}

void BM_RecorrerLimpiarPerdidas(benchmark::State& state) {
  Arbol& arbol = DameArbol();
  for (auto _ : state) {
    state.PauseTiming();
    Ensucia(arbol);
    state.ResumeTiming();
    const BOOL bien = arbol.elementos[0]->Recorrer(kRecLimpiarPerdidas, nullptr, nullptr, nullptr, 0, nullptr, 0);
    benchmark::DoNotOptimize(bien);
  }
  state.SetItemsProcessed(state.iterations() * kElementos);
}
BENCHMARK(BM_RecorrerLimpiarPerdidas)->Unit(benchmark::kMillisecond);

void BM_BucleLimpiarPerdidas(benchmark::State& state) {
  Arbol& arbol = DameArbol();
  for (auto _ : state) {
    state.PauseTiming();
    Ensucia(arbol);
    state.ResumeTiming();
    for (auto& e : arbol.elementos) {
      e->m_dPerdidaAcumulada = e->m_dPerdidaAnterior = 0;
      if (!e->EsComponente()) e->m_dPerdida = 0;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kElementos);
}
BENCHMARK(BM_BucleLimpiarPerdidas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
