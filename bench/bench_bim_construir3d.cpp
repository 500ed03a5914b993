// The program's 3D build of a 1,000-element network into the 3D control, sited in a window as the
// 3D page sites it: the network walked, each call packed by the program's wrapper, looked up by
// dispatch id and its arguments converted. The floor is the same document calls made directly: the
// calls of one build, recorded with their arrays, run again straight into the control's methods.
// Both start from the emptied document, so the handles are the same. And the 3D page's first
// paint of that model (its set-up calls, then the first frame) against the same first frame drawn
// by the view alone. Needs a display (run under tests/OwnDisplay.sh).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Kelvora/Network/controles/EncuadreVista3D.h"
#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Ui/Runtime.h"
#include "bench/RatioToFloor.h"
#include "bench/RedPeine.h"

namespace {

// How many values each by-reference argument of the build's methods holds: a fixed count, or
// three per point of the count in another argument.
struct ArraySize {
  DISPID id;
  int argument;
  int values;
  int countArgument = -1;  // when set: values per point, times that argument
};
constexpr ArraySize kArraySizes[] = {
    {COstrelaBIM::kCreateLine, 0, 3}, {COstrelaBIM::kCreateLine, 1, 3},
    {COstrelaBIM::kCreateBlockRefZY, 2, 3}, {COstrelaBIM::kCreateBlockRefZY, 3, 3}, {COstrelaBIM::kCreateBlockRefZY, 4, 3},
    {COstrelaBIM::kCreateBlockRef, 2, 3}, {COstrelaBIM::kCreateBlockRef, 3, 3},
    {COstrelaBIM::kSetScaleMatrix, 0, 16}, {COstrelaBIM::kSetScaleMatrix, 1, 3}, {COstrelaBIM::kSetScaleMatrix, 2, 3},
    {COstrelaBIM::kSetOZRotationMatrix, 0, 16},
    {COstrelaBIM::kApplyMatrixTransformation, 0, 3}, {COstrelaBIM::kApplyMatrixTransformation, 1, 16},
    {COstrelaBIM::kApplyMatrixTransformation, 2, 3},
    {COstrelaBIM::kTransformEntity, 1, 16},
    {COstrelaBIM::kGetBoundingCube, 1, 3}, {COstrelaBIM::kGetBoundingCube, 2, 3},
    {COstrelaBIM::kCreateSurface, 1, 3, 0},
    {COstrelaBIM::kSetSurfaceRenderInfo, 1, 5}, {COstrelaBIM::kSetSurfaceRenderInfo, 3, 2, 2},
    {COstrelaBIM::kSetSurfaceRenderInfo, 5, 2, 4}, {COstrelaBIM::kSetSurfaceRenderInfo, 6, 3},
};

int ValuesOf(DISPID id, int argument, std::span<const CComVariant> args) {
  for (const ArraySize& size : kArraySizes) {
    if (size.id != id || size.argument != argument) continue;
    if (size.countArgument < 0) return size.values;
    CComVariant count = args[std::size_t(size.countArgument)];
    return count.ChangeType(VT_I4) ? size.values * std::max<LONG>(count.Long(), 0) : 0;
  }
  return 1;
}

// One recorded call: its arguments, the arrays they point at copied into storage of its own.
struct RecordedCall {
  DISPID id;
  std::vector<CComVariant> args;
  std::vector<std::vector<double>> doubles;
  std::vector<std::vector<SHORT>> shorts;
  std::vector<std::vector<LONG>> longs;
};

// Passes every call on to the control and keeps a copy of it.
class CRecordingProxy : public kv::CDispatchObject {
 public:
  explicit CRecordingProxy(COstrelaBIMCtrl& control) : m_control(control) {}
  std::span<const kv::DispatchEntry> DispatchTable() const override { return m_control.DispatchTable(); }
  HRESULT Invoke(DISPID id, std::span<CComVariant> args, CComVariant* result, CString* error) override {
    RecordedCall call{id, {}, {}, {}, {}};
    call.doubles.reserve(args.size());
    call.shorts.reserve(args.size());
    call.longs.reserve(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
      const CComVariant& arg = args[i];
      const int values = ValuesOf(id, int(i), args);
      if (arg.vt == (VT_R8 | VT_BYREF) && arg.Reference()) {
        const auto* from = static_cast<const double*>(arg.Reference());
        call.args.emplace_back(call.doubles.emplace_back(from, from + values).data());
      } else if (arg.vt == (VT_I2 | VT_BYREF) && arg.Reference()) {
        const auto* from = static_cast<const SHORT*>(arg.Reference());
        call.args.emplace_back(call.shorts.emplace_back(from, from + values).data());
      } else if (arg.vt == (VT_I4 | VT_BYREF) && arg.Reference()) {
        const auto* from = static_cast<const LONG*>(arg.Reference());
        call.args.emplace_back(call.longs.emplace_back(from, from + values).data());
      } else {
        call.args.push_back(arg);
      }
      if (id == COstrelaBIM::kCreateBlockRefZY || id == COstrelaBIM::kCreateBlockRef)
        if (i == 0) blocks.insert(arg.Text());
    }
    calls.push_back(std::move(call));
    return m_control.Invoke(id, args, result, error);
  }
  std::vector<RecordedCall> calls;
  std::set<CString> blocks;

 private:
  COstrelaBIMCtrl& m_control;
};

// The build's calls run again straight into the control's methods, their arguments already of
// the kinds the methods take.
void Replay(COstrelaBIMCtrl& control, std::vector<RecordedCall>& calls) {
  for (RecordedCall& call : calls) {
    const kv::DispatchEntry* entry = control.FindEntry(call.id);
    for (int i = 0; i < entry->ParamCount(); ++i) call.args[std::size_t(i)].ChangeType(entry->params[std::size_t(i)]);
    CComVariant result;
    entry->invoke(control, call.args, result);
  }
}

// The control sited in a window of the 3D page's size, and the network of the given size with the
// symbols it names in a library of their own.
struct SitedNetwork {
  explicit SitedNetwork(int elements) : red(elements) {
    page.CreateEx(0, "Vista3D", "Vista3D", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 640, 480, nullptr, nullptr);
    CRect client;
    page.GetClientRect(&client);
    sited = control.CreateControlWindow(&page, client, 102);
  }
  ~SitedNetwork() { wrapper.ReleaseDispatch(); }
  // One build recorded, with the symbols it names loaded as the 3D page loads its library; the
  // calls of a second build from the emptied document.
  std::vector<RecordedCall> RecordBuild() {
    CRecordingProxy proxy(control);
    wrapper.AttachDispatch(&proxy);
    red.proyecto->Construir3D(wrapper);
    library = WriteSquareBlocksLibrary((std::filesystem::temp_directory_path() / "bench-Simbolos.sb3").string(),
                                       proxy.blocks, 0.2);
    wrapper.AttachDispatch(&control);
    Fresh();
    wrapper.AttachDispatch(&proxy);
    proxy.calls.clear();
    red.proyecto->Construir3D(wrapper);
    wrapper.AttachDispatch(&control);
    return std::move(proxy.calls);
  }
  void Fresh() {
    control.ResetDocument();
    wrapper.Import(library.c_str());
  }

  struct Toolkit {
    Toolkit() { kv::StartToolkit(); }
  } toolkit;
  RedPeine red;
  CWnd page;
  COstrelaBIMCtrl control;
  COstrelaBIM wrapper;
  std::string library;
  bool sited = false;
};

void BM_Construir3D(benchmark::State& state) {
  SitedNetwork network(int(state.range(0)));
  if (!network.sited) {
    state.SkipWithError("the control has no window: run on a display");
    return;
  }
  std::vector<RecordedCall> calls = network.RecordBuild();
  CRatioToFloor ratio;
  for (auto _ : state) {
    state.PauseTiming();
    network.Fresh();
    state.ResumeTiming();
    ratio.Case([&] { network.red.proyecto->Construir3D(network.wrapper); });
    state.PauseTiming();
    network.Fresh();
    state.ResumeTiming();
    ratio.Floor(state, [&] { Replay(network.control, calls); });
  }
  ratio.Report(state);
  state.counters["calls"] = double(calls.size());
}
BENCHMARK(BM_Construir3D)->Arg(1000)->Unit(benchmark::kMillisecond);

// The first frame after a build, where the view makes its lists. The floor is the view alone
// drawing that first frame of the same picture: the page's framing applied beforehand, untimed,
// as the pane flags it sets (the model's edges among them) change what every frame draws.
void BM_PrimerPintado3D(benchmark::State& state) {
  SitedNetwork network(int(state.range(0)));
  CIGView* view = network.sited ? network.control.PaneView(3) : nullptr;
  if (!view) {
    state.SkipWithError("the control has no window: run on a display");
    return;
  }
  network.RecordBuild();
  const auto frame = [&] {
    view->DrawFrame(false);
    glFinish();
  };
  const auto rebuilt = [&](bool framed) {
    state.PauseTiming();
    view->StopAnimation();
    network.Fresh();
    network.red.proyecto->Construir3D(network.wrapper);
    if (framed) EncuadrarVista3D(network.wrapper);
    state.ResumeTiming();
  };
  CRatioToFloor ratio;
  for (auto _ : state) {
    rebuilt(false);
    ratio.Case([&] {
      EncuadrarVista3D(network.wrapper);
      frame();
    });
    rebuilt(true);
    ratio.Floor(state, frame);
  }
  view->StopAnimation();
  ratio.Report(state);
}
BENCHMARK(BM_PrimerPintado3D)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
