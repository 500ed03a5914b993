// OstrelaFIE: building a budget of 10,000 and 100,000 work items of three components each through
// the budget functions (price codes resolved in the price-code database), beside writing the same
// records straight with the record setters. The budget should grow no faster than its size and
// cost no more than three times the plain records.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "OstrelaFIE/OstrelaFIE.h"

namespace {

constexpr int kCapitulos = 20;
constexpr int kComponentes = 3;
constexpr int kRecursos = 500;  // components are shared, as the resources of a real budget are
constexpr unsigned kM2 = 1;
constexpr unsigned kUd = 14;

struct Textos {
  std::vector<std::string> items;
  std::vector<std::string> resources;
};

const Textos& Descripciones(int items) {
  static Textos texts;
  for (int i = int(texts.items.size()); i < items; ++i)
    texts.items.push_back("Fábrica de ladrillo tipo " + std::to_string(i) + "|Muro de fábrica de ladrillo número " +
                          std::to_string(i));
  for (int i = int(texts.resources.size()); i < kRecursos; ++i)
    texts.resources.push_back("Ladrillo cerámico perforado de formato " + std::to_string(i));
  return texts;
}

// The price-code database starts seeded in a folder of its own each time.
void Abre() {
  static const std::string folder = [] {
    std::string data = (std::filesystem::temp_directory_path() / "bench_fie_presupuesto").string();
    std::filesystem::create_directories(data);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    return data;
  }();
  std::filesystem::remove(folder + "/Ostrela/codigosprecios.srl");
  FIEBDC_Abrir();
}

const char* Recurso(const Textos& texts, int item, int k) {
  return texts.resources[std::size_t((item * kComponentes + k) % kRecursos)].c_str();
}

void BM_ConstruyePresupuesto(benchmark::State& state) {
  const int items = int(state.range(0));
  const Textos& texts = Descripciones(items);
  for (auto _ : state) {
    state.PauseTiming();
    Abre();
    FIEBDC_MeteExpediente("OBRA", "Obra de prueba", 0);
    std::vector<std::string> chapters;
    for (int c = 0; c < kCapitulos; ++c) {
      char code[11];
      FIEBDC_Capitulo(("Capítulo " + std::to_string(c)).c_str(), "OBRA", code, 0);
      chapters.push_back(code);
    }
    state.ResumeTiming();
    for (int i = 0; i < items; ++i) {
      const char* chapter = chapters[std::size_t(i % kCapitulos)].c_str();
      int position = 0;
      FIEBDC_Partida(texts.items[std::size_t(i)].c_str(), kM2, 10 + i % 7, chapter, &position);
      for (int k = 0; k < kComponentes; ++k) FIEBDC_Descomposicion(chapter, position, Recurso(texts, i, k), kUd, 3, 1.5);
      FIEBDC_Medicion(chapter, position, "", "Planta baja", 2, 4.5, 0, 3);
    }
    benchmark::DoNotOptimize(FIEBDC_Dame_C_Cuantos());
    state.PauseTiming();
    FIEBDC_Cerrar();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * items);
}

void BM_EscribeRegistros(benchmark::State& state) {
  const int items = int(state.range(0));
  const Textos& texts = Descripciones(items);
  for (auto _ : state) {
    state.PauseTiming();
    Abre();
    state.ResumeTiming();
    char code[16], component[16], key[32];
    for (int i = 0; i < items; ++i) {
      std::snprintf(code, sizeof code, "%010i", i + 2);
      std::snprintf(key, sizeof key, "%i\\%i", i % kCapitulos + 1, i / kCapitulos + 1);
      const char* chapter = key;  // the key starts with the chapter's code
      const std::string& text = texts.items[std::size_t(i)];
      FIEBDC_C(0, code, "m2", text.c_str(), 0, nullptr, "0", 0, 0);
      FIEBDC_T(code, 0, text.c_str());
      FIEBDC_D(std::to_string(i % kCapitulos + 1).c_str(), 1, code, 0, 1, 10 + i % 7, 3, 0, 6, 1, nullptr);
      for (int k = 0; k < kComponentes; ++k) {
        std::snprintf(component, sizeof component, "R%05i", (i * kComponentes + k) % kRecursos);
        FIEBDC_C(0, component, "ud", Recurso(texts, i, k), 0, nullptr, "3", 0, 0);
        FIEBDC_T(component, 0, Recurso(texts, i, k));
        FIEBDC_D(code, 0, component, 0, 1, 1.5, 3, 1, 3, 1, nullptr);
      }
      FIEBDC_M(chapter, 1, code, key, 0, "", "Planta baja", "", 2, 4.5, 0, 3, 0, 0, 1, 0, 2, 6, 2);
    }
    benchmark::DoNotOptimize(FIEBDC_Dame_C_Cuantos());
    state.PauseTiming();
    FIEBDC_Cerrar();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * items);
}

}  // namespace

BENCHMARK(BM_ConstruyePresupuesto)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscribeRegistros)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
