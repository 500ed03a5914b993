// 100 runs of 100 bars each (10,000 bars, 10,100 nodes) duplicated through the document one level
// up, against adding 10,000 new bars at the same places with AddEntities (the floor), which
// registers them and joins their ends to new nodes just as the copies are.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kRuns = 100;
constexpr int kBarsPerRun = 100;
constexpr double kLevel = 3;

// Makes a new temporary folder the process's configuration home and deletes it with its contents
// on destruction. DuplicateBars declares it ahead of the models, so the folder is there before the
// first document and outlives the last.
struct ConfigHome {
  ConfigHome() {
    // An array and not a pointer to a literal, since mkdtemp writes the chosen name over the X's.
    char pattern[] = "/tmp/kvduplicateXXXXXX";
    folder = ::mkdtemp(pattern);
    ::setenv("OSTRELA_CONFIG_HOME", folder.c_str(), 1);
  }
  ~ConfigHome() { std::filesystem::remove_all(folder); }
  std::string folder;
};

struct Runs {
  Runs() {
    doc.m_layers.Reset();
    layer = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    for (int y = 0; y < kRuns; ++y) {
      CNode* previous = Node(CVector(0, y, 0));
      for (int x = 1; x <= kBarsPerRun; ++x) {
        CNode* next = Node(CVector(x, y, 0));
        auto* line = new CLine(previous->GetPositionRef(), next->GetPositionRef());
        doc.AddEntity(line, false, layer, 0);
        // The joint is stored on both sides by handle: the bar names its two end nodes and each
        // node lists the bar. An inner node therefore lists two bars, the end nodes of a run one.
        line->SetEndNode(0, previous->GetHandle());
        line->SetEndNode(1, next->GetHandle());
        previous->AddElement(line->GetHandle());
        next->AddElement(line->GetHandle());
        bars.push_back(line->GetHandle());
        previous = next;
      }
    }
    doc.m_layers.AssignNodeIndexes();
  }
  CNode* Node(const CVector& at) {
    CNode* node = doc.CreateNode(at);
    doc.AddEntity(node, false, doc.m_layers.GetNodeLayer(), 0);
    return node;
  }
  // The bars the floor adds where the copies go.
  std::vector<CEntity*> BarsOneLevelUp() const {
    std::vector<CEntity*> made;
    for (int y = 0; y < kRuns; ++y)
      for (int x = 0; x < kBarsPerRun; ++x) {
        auto* line = new CLine(CVector(x, y, kLevel), CVector(x + 1, y, kLevel));
        // AddEntities receives no layer, so each bar carries its own.
        line->SetOwner(layer);
        made.push_back(line);
      }
    return made;
  }

  CIGDoc doc;
  CLayer* layer = nullptr;
  std::vector<int> bars;
};

void DuplicateBars(benchmark::State& state) {
  ConfigHome home;
  CRatioToFloor ratio;
  CMat4x4 up;
  // The fourth row holds the translation: a node at (4, 2, 0) is copied to (4, 2, 3).
  up.m[3][2] = kLevel;
  int made = 0, floorNodes = 0, copyNodes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Both models are built anew each time, because either operation leaves its bars in the model
    // and a second pass would meet them there.
    auto copied = std::make_unique<Runs>(), added = std::make_unique<Runs>();
    state.ResumeTiming();
    ratio.Case([&] { made = copied->doc.DuplicateEntities(copied->bars.data(), int(copied->bars.size()), up); });
    ratio.Floor(state, [&] { added->doc.AddEntities(added->BarsOneLevelUp(), true); });
    state.PauseTiming();
    copyNodes = copied->doc.m_layers.GetNodeCount();
    floorNodes = added->doc.m_layers.GetNodeCount();
    copied.reset(), added.reset();
    state.ResumeTiming();
  }
  // The count returned covers bars and nodes: 10,000 + 100 * 101 = 20,100. Equal node totals show
  // that the floor also shared one node between neighbouring bars.
  if (made != kRuns * kBarsPerRun + kRuns * (kBarsPerRun + 1) || copyNodes != floorNodes)
    state.SkipWithError("the copies and the floor's bars made different models");
  ratio.Report(state);
}
BENCHMARK(DuplicateBars)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
