// The commands page of the graphics-tools panel, sited in a host window over the control's
// document (needs a display): its item states brought up to date over the whole command list,
// against the document's CanExecuteCommand and IsCommandChecked calls it makes for the same rows.
// Target: `ratio_to_floor` <= 2.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Ui/GraphicsToolsSheet.h"
#include "Platform/Ui/Runtime.h"
#include "bench/RatioToFloor.h"

namespace {

// The control and the panel in windows of their own; false without a display.
struct SitedPanel {
  SitedPanel() {
    kv::StartToolkit();
    page.CreateEx(0, "Vista3D", "Vista3D", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 640, 480, nullptr, nullptr);
    host.CreateEx(0, "Panel", "Panel", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 680, 20, 260, 480, nullptr, nullptr);
    CRect client;
    page.GetClientRect(&client);
    sited = control.CreateControlWindow(&page, client, 102) && panel.Open(&host, *control.MainDocument());
  }
  ~SitedPanel() {
    if (host.m_hWnd) host.DestroyWindow();
  }
  CWnd page, host;
  COstrelaBIMCtrl control;
  CGraphicsToolsSheet panel;
  bool sited = false;
};

void BM_CommandItemStates(benchmark::State& state) {
  SitedPanel sited;
  if (!sited.sited) {
    state.SkipWithError("the panel has no window: run on a display");
    return;
  }
  CIGDoc& document = *sited.control.MainDocument();
  CGraphicsToolsPageCommands& page = sited.panel.CommandsPage();
  CListCtrl& list = page.List();
  std::vector<UINT> ids;
  for (int row = 0; row < list.GetItemCount(); ++row) ids.push_back(UINT(list.GetItemData(row)));
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { page.UpdateItemStates(document); });
    ratio.Floor(state, [&] {
      for (const UINT id : ids)
        benchmark::DoNotOptimize(document.CanExecuteCommand(id) && document.IsCommandChecked(id));
    });
  }
  state.counters["rows"] = double(ids.size());
  ratio.Report(state);
}
BENCHMARK(BM_CommandItemStates)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
