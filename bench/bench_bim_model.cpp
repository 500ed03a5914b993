// The 3D model's layer table: finding entities by handle over many layers, against as many bare
// hash-map look-ups per key, and loading a large model from memory, against fread of its bytes
// (every byte of the record taken into memory, which no load can skip).
// For instruction counts run under callgrind and compare the inclusive counts of FindAllInTable
// and FindAllInBareMaps (one call each per iteration, the same keys).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "OstrelaBIM/Model/LayerTable.h"
#include "bench/CopiaBytes.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kLayers = 20;

struct Model {
  CLayerTable table;
  std::vector<std::unordered_map<int, CEntity*>> bareMaps{kLayers};
  std::vector<int> keys;  // every handle once, in random order
};

std::unique_ptr<Model> MakeModel(int entities) {
  auto model = std::make_unique<Model>();
  model->table.Reset();
  std::vector<CLayer*> layers;
  for (int i = 0; i < kLayers; ++i) {
    CString name;
    name.Format("Capa %d", i);
    layers.push_back(model->table.CreateLayer(name, short(i + 1), 0x1));
  }
  std::mt19937 random(89);
  for (int handle = 1; handle <= entities; ++handle) {
    auto* entity = new CEntity;
    entity->SetHandle(handle);
    entity->SetColor(short(handle % 255 + 1));
    const int layer = int(random() % kLayers);
    entity->SetOwner(layers[layer]);
    layers[layer]->AddEntity(entity);
    model->bareMaps[layer][handle] = entity;
    model->keys.push_back(handle);
  }
  std::shuffle(model->keys.begin(), model->keys.end(), random);
  return model;
}

[[gnu::noinline]] std::size_t FindAllInTable(const CLayerTable& table, const std::vector<int>& keys) {
  std::size_t found = 0;
  for (int key : keys) found += table.FindEntity(key) != nullptr;
  return found;
}

// Twenty finds per key, one in each layer's map: the floor of a search that asks every layer.
[[gnu::noinline]] std::size_t FindAllInBareMaps(const std::vector<std::unordered_map<int, CEntity*>>& maps,
                                                const std::vector<int>& keys) {
  std::size_t found = 0;
  for (int key : keys)
    for (const auto& map : maps) found += map.find(key) != map.end();
  return found;
}

void BM_FindEntity(benchmark::State& state) {
  const auto model = MakeModel(int(state.range(0)));
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { benchmark::DoNotOptimize(FindAllInTable(model->table, model->keys)); });
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(FindAllInBareMaps(model->bareMaps, model->keys)); });
  }
  ratio.Report(state);
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(model->keys.size()));
}
BENCHMARK(BM_FindEntity)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LoadModel(benchmark::State& state) {
  std::vector<BYTE> bytes;
  {
    const auto model = MakeModel(int(state.range(0)));
    CMemFile file;
    CArchive ar(&file, CArchive::store, 8192);
    model->table.Serialize(ar);
    ar.Close();
    bytes = file.Detach();
  }
  const CString copy = EscribeCopia(bytes);
  std::vector<BYTE> read(bytes.size());
  CRatioToFloor ratio;
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<CLayerTable>();
    state.ResumeTiming();
    ratio.Case([&] {
      CMemFile file(bytes.data(), UINT(bytes.size()));
      CArchive ar(&file, CArchive::load, 8192);
      table->Serialize(ar);
    });
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
    ratio.Floor(state, [&] { LeeCopia(copy, read); });
  }
  ratio.Report(state);
  std::remove(copy.GetString());
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_LoadModel)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
