// The regeneration of the structural members of a 10-storey frame of about 20,000 bars (a grid of
// columns, beams both ways on every floor) whose members exist already, against a plain walk over
// the same node links: each bar's two nodes and every element linked to them, with the deviation
// the walk weighs, in the same run.
// Target: `ratio_to_floor` <= 3.
#include <benchmark/benchmark.h>

#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Com/Dispatch.h"
#include "bench/NodeBars.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kGrid = 26, kStoreys = 10;
constexpr double kBay = 5, kStorey = 3;
constexpr DISPID kClaimBar = 26, kSameMember = 25;

// A host that claims every bar and lets any two share a member.
class CClaimingHost : public kv::IEventSink {
 public:
  void OnEvent(DISPID id, std::span<const CComVariant> args) override {
    if (id == kClaimBar || id == kSameMember) *static_cast<SHORT*>(args.back().Reference()) = 1;
  }
};

struct Frame {
  Frame() {
    doc.m_layers.Reset();
    doc.SetEventSink(&host);
    CLayer* layer = doc.m_layers.CreateLayer("Estructura", 7, layer_flags::kVisible | layer_flags::kCalculation);
    CLayer* nodeLayer = doc.m_layers.GetNodeLayer();
    const auto at = [](int i, int j, int k) { return std::size_t((k * kGrid + j) * kGrid + i); };
    for (int k = 0; k <= kStoreys; ++k)
      for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
          CNode* node = doc.CreateNode(CVector(i * kBay, j * kBay, k * kStorey));
          doc.AddEntity(node, false, nodeLayer, 0);
          nodes.push_back(node);
        }
    const auto bar = [&](CNode* a, CNode* b) { bars.push_back(AddNodeBar(doc, layer, a, b)); };
    for (int k = 1; k <= kStoreys; ++k)
      for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
          bar(nodes[at(i, j, k - 1)], nodes[at(i, j, k)]);
          if (i + 1 < kGrid) bar(nodes[at(i, j, k)], nodes[at(i + 1, j, k)]);
          if (j + 1 < kGrid) bar(nodes[at(i, j, k)], nodes[at(i, j + 1, k)]);
        }
  }
  int Regenerate() { return doc.RegeneraElmsConsLineales(0.01, 0.01, 0.7, 0.5, 0.5, 0); }

  // Every element linked to each bar's nodes, looked up by handle, and its deviation from the bar.
  double WalkNodeLinks() const {
    double sum = 0;
    for (const CLine* line : bars) {
      CVector p0, p1;
      line->GetVertex(0, p0);
      line->GetVertex(1, p1);
      for (int end = 0; end < 2; ++end) {
        const auto* node = dynamic_cast<const CNode*>(doc.m_layers.FindNode(line->LineQuery15(end)));
        int handle = 0;
        for (int i = 0; node && node->GetConnection(i, handle); ++i) {
          const auto* other = dynamic_cast<const CLine*>(doc.m_layers.FindEntity(handle));
          CVector q0, q1;
          if (!other || other == line || !other->GetVertex(0, q0) || !other->GetVertex(1, q1)) continue;
          sum += (end == 0 ? p0 - p1 : p1 - p0).GetAngle(q1 - q0);
        }
      }
    }
    return sum;
  }

  CClaimingHost host;
  CIGDoc doc;
  std::vector<CNode*> nodes;
  std::vector<CLine*> bars;
};

void BM_RegenerateMembersOfAFrame(benchmark::State& state) {
  static Frame frame;
  const int members = frame.Regenerate();
  CRatioToFloor ratio;
  double sum = 0;
  for (auto _ : state) {
    ratio.Case([&] { benchmark::DoNotOptimize(frame.Regenerate()); });
    ratio.Floor(state, [&] { sum += frame.WalkNodeLinks(); });
  }
  benchmark::DoNotOptimize(sum);
  state.counters["bars"] = double(frame.bars.size());
  state.counters["members"] = members;
  ratio.Report(state);
}
BENCHMARK(BM_RegenerateMembersOfAFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
