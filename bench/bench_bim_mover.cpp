// Moving 10,000 pipes chained through 10,001 nodes, every pipe selected: the document works out
// that every node moves with them, files nothing (no undo action records), moves them, finds no
// node landing on another and reports the move; against applying the matrix alone to the same
// pipes and nodes (the floor). Case and floor move in turn by +1 and -1 along x, so each starts
// where the other left the model.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/tests/LinkDoubles.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kPipes = 10000;

// The document reads and writes its settings in a folder of its own, removed afterwards.
struct ConfigHome {
  ConfigHome() {
    char pattern[] = "/tmp/kvmoverXXXXXX";
    folder = ::mkdtemp(pattern);
    ::setenv("OSTRELA_CONFIG_HOME", folder.c_str(), 1);
  }
  ~ConfigHome() { std::filesystem::remove_all(folder); }
  std::string folder;
};

struct Red {
  Red() {
    doc.m_layers.Reset();
    CLayer* layer = doc.m_layers.GetCurrentLayer();
    std::vector<CLinkNode*> nodes;
    for (int i = 0; i <= kPipes; ++i) {
      nodes.push_back(AddLinkNode(doc.m_layers, 100000 + i, CVector(i, (i * 7) % 13, 0)));
      all.push_back(nodes.back());
    }
    for (int i = 0; i < kPipes; ++i) {
      pipes.push_back(AddLinkPipe(*layer, 1000 + i, *nodes[i], *nodes[i + 1]));
      all.push_back(pipes.back());
    }
  }
  ConfigHome home;
  CIGDoc doc;
  std::vector<CEntity*> pipes;
  std::vector<CEntity*> all;
};

CMat4x4 AlongX(double x) {
  CMat4x4 m;
  m.m[3][0] = x;
  return m;
}

void MovePipes(benchmark::State& state) {
  Red red;
  const CMat4x4 forward = AlongX(1), back = AlongX(-1);
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { red.doc.TransformEntities(red.pipes, forward); });
    ratio.Floor(state, [&] {
      for (CEntity* entity : red.all) entity->Transform(back);
    });
  }
  CVector first;
  red.pipes.front()->GetPoint(0, first);
  if (first.x != 0 || static_cast<CLinkBar*>(red.pipes.front())->ends[0] != 100000)
    state.SkipWithError("the pipes did not move with their nodes");
  ratio.Report(state);
}
BENCHMARK(MovePipes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
