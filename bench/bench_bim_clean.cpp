// The drawing clean-up's analysis of 50,000 segments on one layer, none overlapping, against the
// pass that only asks each entity its defect test, in the same run.
// Target: `ratio_to_floor` <= 5.
#include <benchmark/benchmark.h>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Layer.h"
#include "bench/RatioToFloor.h"

namespace {

// The analysis dialog, cancelled: the model stays as it is for the next run.
class CCancelledCleanUp : public IDocumentDialogs {
 public:
  bool EditAutoRefPoints(CWnd*, CAutoRefPointsFields&) override { return false; }
  bool EditViewOptions(CWnd*, int, CViewOptionsFields&) override { return false; }
  bool ConfirmCleanUp(CWnd*, const std::vector<CEntity*>&, const std::vector<CEntity*>&,
                      const std::vector<CEntity*>&) override {
    return false;
  }
};

void BM_CleanDrawing(benchmark::State& state) {
  CCancelledCleanUp dialogs;
  IDocumentDialogs* previous = DocumentDialogs();
  DocumentDialogs() = &dialogs;
  CIGDoc doc;
  doc.m_layers.Reset();
  CLayer* layer = doc.m_layers.GetCurrentLayer();
  const int side = int(state.range(0));
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j)
      doc.AddEntity(new CLine(CVector(i, j, 0), CVector(i + 0.5, j + 0.25, 0)), false, layer, 0);
  CRatioToFloor ratio;
  int defective = 0;
  for (auto _ : state) {
    ratio.Case([&] { benchmark::DoNotOptimize(doc.CleanDrawing(nullptr)); });
    ratio.Floor(state, [&] {
      layer->VisitEntities([&](CEntity* entity) {
        defective += entity->IsDegenerate() ? 1 : 0;
        return true;
      });
    });
  }
  benchmark::DoNotOptimize(defective);
  ratio.Report(state);
  DocumentDialogs() = previous;
}
BENCHMARK(BM_CleanDrawing)->Arg(224)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
