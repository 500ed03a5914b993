// ComputeEntitiesInPlane through the control's dispatch table on 100,000 elements (half of them
// in the plane), against the floor: the same elements asked IsInPlane in a bare loop. Needs a
// display, as the control is sited in a window.
#include <benchmark/benchmark.h>

#include <vector>

#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Linear/Line.h"
#include "Platform/Ui/Runtime.h"
#include "bench/RatioToFloor.h"

namespace {

// Sites a control in a window, fills its document with short lines and times one dispatch call
// that counts those in a plane, beside a loop over the same lines. The window has to exist before
// the control, and the control before its document can be filled. The last counts of both must
// agree, or the run is reported as an error.
void BM_EntitiesInPlane(benchmark::State& state) {
  kv::StartToolkit();
  CWnd page;
  page.CreateEx(0, "Vista3D", "Vista3D", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 640, 480, nullptr, nullptr);
  COstrelaBIMCtrl control;
  CRect client;
  page.GetClientRect(&client);
  if (!control.CreateControlWindow(&page, client, 102)) {
    state.SkipWithError("the control has no window: run on a display");
    return;
  }
  CIGDoc& document = *control.MainDocument();
  const int count = int(state.range(0));
  std::vector<CEntity*> entities;
  for (int i = 0; i < count; ++i) {
    // Each line keeps one z, so it is wholly in the plane or wholly out: i = 12345 gives x 345, y
    // 12, z 1, out of it.
    const double x = i % 1000, y = i / 1000, z = i % 2;
    auto line = std::make_unique<CLine>(CVector(x, y, z), CVector(x + 0.5, y, z));
    // Released only once the document has accepted it; a refused line is deleted by its unique_ptr
    // and stays out of the floor.
    if (document.AddEntity(line.get(), false, nullptr, 0)) entities.push_back(line.release());
  }
  // The plane z = 0, which holds the lines of even i.
  double coefficients[4] = {0, 0, 1, 0};
  CPlane plane;
  plane.SetFromArray(coefficients);
  std::vector<CComVariant> args{CComVariant(coefficients), CComVariant(SHORT(0))};
  CRatioToFloor ratio;
  long found = 0, counted = 0;
  for (auto _ : state) {
    ratio.Case([&] {
      CComVariant result;
      control.Invoke(149, args, &result);
      found = result.Long();
    });
    ratio.Floor(state, [&] {
      counted = 0;
      for (const CEntity* entity : entities) counted += entity->IsInPlane(plane) != 0;
      benchmark::DoNotOptimize(counted);
    });
  }
  if (found != counted) state.SkipWithError("the method and the loop disagree");
  ratio.Report(state);
  state.counters["in_plane"] = double(found);
}
BENCHMARK(BM_EntitiesInPlane)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
