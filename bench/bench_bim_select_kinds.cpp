// The select dialog's kind-list refill (counting 100,000 entities on 50 layers by kind text, with
// their sizes) against one pass that only reads each entity's layer and kind text, in the same run.
// Target: `ratio_to_floor` <= 2.
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Ui/DlgSelectAll.h"
#include "OstrelaBIM/Ui/SelectKindCounts.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kEntities = 100000, kLayers = 50, kBlocks = 20;

// The entities point to their layers and the plain pointers to the owned entities. Members are
// destroyed in reverse order, so the entities go before their layers. Moving a Model leaves the
// pointers valid, since the objects themselves stay on the heap.
struct Model {
  std::vector<std::unique_ptr<CLayer>> layers;
  std::vector<std::unique_ptr<CEntity>> owned;
  std::vector<CEntity*> entities;
};

// Faces, lines and references to twenty blocks, spread over the layers in turn.
Model MakeModel() {
  Model model;
  for (int i = 0; i < kLayers; ++i) {
    CString name;
    name.Format("Capa %02d", i);
    model.layers.push_back(std::make_unique<CLayer>(name));
    // Handles run from 1 to 50, the same numbers the benchmark puts in its set of layers.
    model.layers.back()->SetHandle(i + 1);
  }
  // Kind goes by i % 3 and layer by i % 50; with no common factor, every layer gets all three
  // kinds. Entity 62, for example, is a reference to "Bloque 02" on the layer at index 12, "Capa
  // 12".
  for (int i = 0; i < kEntities; ++i) {
    std::unique_ptr<CEntity> entity;
    const double x = i;
    if (i % 3 == 0) {
      entity = std::make_unique<CFace3D>(CVector(x, 0, 0), CVector(x + 1, 0, 0), CVector(x + 1, 1, 0), CVector(x, 1, 0), 0);
    } else if (i % 3 == 1) {
      entity = std::make_unique<CLine>(CVector(x, 0, 0), CVector(x, 1, 0));
    } else {
      auto reference = std::make_unique<CBlockRef>();
      CString block;
      block.Format("Bloque %02d", i % kBlocks);
      reference->SetBlockName(block);
      entity = std::move(reference);
    }
    entity->SetOwner(model.layers[std::size_t(i % kLayers)].get());
    // The plain pointer is taken first, because the move on the next line leaves entity null.
    model.entities.push_back(entity.get());
    model.owned.push_back(std::move(entity));
  }
  return model;
}

void BM_KindListRefill(benchmark::State& state) {
  const Model model = MakeModel();
  std::unordered_set<int> layers;
  for (int i = 1; i <= kLayers; ++i) layers.insert(i);
  // Built without a parent and never shown, the dialog only supplies kind names. The namer holds
  // it by reference, so it must outlive the loop.
  const CDlgSelectAll dialog(nullptr);
  const KindNamer namer = [&dialog](const CEntity& entity, int* image) { return dialog.GetKindName(entity, image); };
  CRatioToFloor ratio;
  std::size_t kinds = 0, read = 0;
  bool refillFirst = true;
  for (auto _ : state) {
    // Both sides call the same namer over the same entities, so the cost of making the texts falls
    // on both and the ratio shows what the counting adds.
    RunInTurns(
        refillFirst, [&] { ratio.Case([&] { kinds += CountKinds(model.entities, layers, namer).size(); }); },
        [&] {
          ratio.Floor(state, [&] {
            for (const CEntity* entity : model.entities) {
              int image = -1;
              read += std::size_t(EntityLayerId(*entity)) + std::size_t(namer(*entity, &image).GetLength());
            }
          });
        });
  }
  // The sums grow over all iterations and are handed over here, so the compiler cannot drop the
  // work behind them.
  benchmark::DoNotOptimize(kinds);
  benchmark::DoNotOptimize(read);
  ratio.Report(state);
}
BENCHMARK(BM_KindListRefill)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
