// Undoing an action that changed 10,000 entities (their states swapped back through the stored
// copies), against cloning the 10,000 entities once (the floor: a replay must at least copy each).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Model/GroupTable.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Render/Action.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kEntities = 10000;

// Swaps states the way the model document does.
struct Model : bim::IUndoDocument {
  // Left empty, like DeleteAddedEntities below, because the one action MakeModel records holds
  // changed entities only.
  void RestoreRemovedEntities(const bim::StoredEntities&) override {}
  void ExchangeChangedEntities(bim::StoredEntities& copies) override { bim::ExchangeEntityStates(copies, layers); }
  void DeleteAddedEntities(const bim::StoredEntities&) override {}

  CLayerTable layers;
  CGroupTable groups;
  bim::ActionList list;
  DWORD flags = 0;
};

std::unique_ptr<Model> MakeModel() {
  auto model = std::make_unique<Model>();
  model->layers.Reset();
  CLayer* layer = model->layers.GetCurrentLayer();
  for (int handle = 1; handle <= kEntities; ++handle) {
    auto* entity = new CEntity;
    entity->SetHandle(handle);
    layer->AddEntity(entity);
  }
  bim::CreateAction(model->list, 1);
  layer->VisitEntities([&](CEntity* entity) {
    // Recorded before SetColor, so that the stored copy holds the earlier colour; after it,
    // undoing would swap in the same colour and change nothing.
    bim::RecordInCurrentAction(model->list, *entity, bim::CItemAction::kChangedEntities);
    entity->SetColor(3);
    return true;
  });
  bim::EndAction(model->list);
  return model;
}

[[gnu::noinline]] void CloneEach(const std::vector<CEntity*>& entities) {
  for (const CEntity* entity : entities) delete entity->Clone();
}

void BM_UndoChangedEntities(benchmark::State& state) {
  const auto model = MakeModel();
  std::vector<CEntity*> entities;
  // The pointers are gathered once and cloned in every iteration, which relies on undo and redo
  // swapping the states of these same objects rather than replacing them.
  model->layers.GetCurrentLayer()->VisitEntities([&](CEntity* entity) {
    entities.push_back(entity);
    return true;
  });
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { bim::UndoAction(model->list, 1, *model, model->layers, model->groups, model->flags); });
    state.PauseTiming();
    // Redoing puts the action back on the undo side with the entities in colour 3, so each
    // iteration undoes the same 10,000 changes. Without it the second iteration would have nothing
    // left to undo. The pause keeps this step out of the benchmark's own time.
    bim::RedoAction(model->list, 1, *model, model->layers, model->groups, model->flags);
    state.ResumeTiming();
    ratio.Floor(state, [&] { CloneEach(entities); });
  }
  ratio.Report(state);
}
BENCHMARK(BM_UndoChangedEntities)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
