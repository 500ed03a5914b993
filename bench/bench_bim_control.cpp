// The 3D control's dispatch: one call by id through its table of 669 methods, against the same
// call through a table of six holding it. The small table stays in the first-level cache, so the
// two are compared by their instructions under callgrind, each case alone:
//   valgrind --tool=callgrind --toggle-collect='*InvokeOnce*' bench_bim_control --benchmark_filter=<case>
// The clock's ratio is reported as well.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr DISPID kApplyMatrix = 1261;
constexpr VARTYPE kDoubleRef = VT_R8 | VT_BYREF;

// The same control with six methods of its table, the measured one among them.
class CSixMethodsCtrl : public COstrelaBIMCtrl {
 public:
  std::span<const kv::DispatchEntry> DispatchTable() const override { return kSix; }
  const kv::DispatchEntry* FindEntry(DISPID id) const override { return kv::FindSortedEntry(kSix, id); }

 private:
  static inline const kv::DispatchEntry kSix[] = {
      {1203, "UpdateAllViews", VT_EMPTY, {}, KV_DISP_METHOD(COstrelaBIMCtrl::UpdateAllViews)},
      {1205, "MakeZoom", VT_BOOL, {VT_I4, VT_I4}, KV_DISP_METHOD(COstrelaBIMCtrl::MakeZoom)},
      {1252, "SetScaleMatrix", VT_BOOL, {kDoubleRef, kDoubleRef, kDoubleRef}, KV_DISP_METHOD(COstrelaBIMCtrl::SetScaleMatrix)},
      {1255, "SetOZRotationMatrix", VT_BOOL, {kDoubleRef, VT_R8}, KV_DISP_METHOD(COstrelaBIMCtrl::SetOZRotationMatrix)},
      {kApplyMatrix, "ApplyMatrixTransformation", VT_BOOL, {kDoubleRef, kDoubleRef, kDoubleRef},
       KV_DISP_METHOD(COstrelaBIMCtrl::ApplyMatrixTransformation)},
      {2001, "GetEntityType", VT_I4, {VT_I4}, KV_DISP_METHOD(COstrelaBIMCtrl::GetEntityType)},
  };
};

// A host's call: the point placed by a matrix, as the program places its symbols' points.
struct PointCall {
  double point[3] = {1, 2, 3};
  double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
  double result[3] = {};
};

[[gnu::noinline]] HRESULT InvokeOnce(kv::CDispatchObject& control, PointCall& call) {
  std::array<CComVariant, 3> args{CComVariant(call.point), CComVariant(call.matrix), CComVariant(call.result)};
  CComVariant answer;
  return control.Invoke(kApplyMatrix, args, &answer);
}

constexpr int kCallsPerRound = 1000;

void Calls(kv::CDispatchObject& control, PointCall& call) {
  for (int i = 0; i < kCallsPerRound; ++i) benchmark::DoNotOptimize(InvokeOnce(control, call));
}

void BM_InvokeOnTheWholeTable(benchmark::State& state) {
  COstrelaBIMCtrl control;
  CSixMethodsCtrl six;
  PointCall call;
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { Calls(control, call); });
    ratio.Floor(state, [&] { Calls(six, call); });
  }
  benchmark::DoNotOptimize(call.result);
  ratio.Report(state);
  state.SetItemsProcessed(state.iterations() * kCallsPerRound);
}
BENCHMARK(BM_InvokeOnTheWholeTable);

// Each table alone, for callgrind's instruction counts.
void BM_InvokeOnSixMethods(benchmark::State& state) {
  CSixMethodsCtrl six;
  PointCall call;
  for (auto _ : state) Calls(six, call);
  state.SetItemsProcessed(state.iterations() * kCallsPerRound);
}
BENCHMARK(BM_InvokeOnSixMethods);

void BM_InvokeOnAllMethods(benchmark::State& state) {
  COstrelaBIMCtrl control;
  PointCall call;
  for (auto _ : state) Calls(control, call);
  state.SetItemsProcessed(state.iterations() * kCallsPerRound);
}
BENCHMARK(BM_InvokeOnAllMethods);

}  // namespace

BENCHMARK_MAIN();
