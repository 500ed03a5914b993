// A looped grid of 101 x 101 nodes joined by 20,200 bars: the connected entities of a corner and
// the shortest chain between two opposite corners through the document, against a plain
// breadth-first walk and a plain Dijkstra over the same node and bar links (the floors), each of
// them collecting the same candidates from the layer table first.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "bench/NodeBars.h"
#include "bench/RatioToFloor.h"

namespace {

// Fills a document with a square grid of nodes and bars, then times two searches over it, each
// beside a plain version that must give the same count. Grid is built before the timed loop and
// keeps the handles of two opposite corners as the ends of the searches. The plain versions
// rebuild their index lists through PlainLinks at every run, so that work is part of the floor.
// Nodes and bars alike are vertices in those lists, so both counts take in entities of either
// kind.
constexpr int kSide = 101;
constexpr DWORD kNetwork = 0x80c;

struct ConfigHome {
  ConfigHome() {
    // mkdtemp writes the folder's name over the six X's, so the pattern has to be a writable
    // array, not a pointer to a literal.
    char pattern[] = "/tmp/kvnetworkXXXXXX";
    folder = ::mkdtemp(pattern);
    ::setenv("OSTRELA_CONFIG_HOME", folder.c_str(), 1);
  }
  ~ConfigHome() { std::filesystem::remove_all(folder); }
  std::string folder;
};

struct Grid {
  Grid() {
    doc.m_layers.Reset();
    CLayer* layer = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    std::vector<CNode*> nodes;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        nodes.push_back(doc.CreateNode(CVector(x, y, 0)));
        doc.AddEntity(nodes.back(), false, doc.m_layers.GetNodeLayer(), 0);
      }
    const auto bar = [&](CNode* a, CNode* b) { AddNodeBar(doc, layer, a, b); };
    // Each node makes only the bars towards x + 1 and y + 1, so no bar is made twice: 101 rows of
    // 100 bars in each direction, 20,200 in all.
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        if (x + 1 < kSide) bar(nodes[y * kSide + x], nodes[y * kSide + x + 1]);
        if (y + 1 < kSide) bar(nodes[y * kSide + x], nodes[(y + 1) * kSide + x]);
      }
    first = nodes.front()->GetHandle();
    last = nodes.back()->GetHandle();
  }

  // The same candidates and links the document searches, as index lists.
  struct Links {
    std::vector<CEntity*> entities;
    // Parallel to entities: next[i] holds the positions in entities of whatever is linked to
    // entities[i].
    std::vector<std::vector<int>> next;
  };
  Links PlainLinks() const {
    CEntsGroup group;
    doc.m_layers.CollectEntitiesOfKindInFlaggedLayers(group, kNetwork, layer_flags::kCalculation);
    Links links{group.Entities(), {}};
    std::unordered_map<int, int> index;
    for (std::size_t i = 0; i < links.entities.size(); ++i) index[links.entities[i]->GetHandle()] = int(i);
    links.next.resize(links.entities.size());
    for (std::size_t i = 0; i < links.entities.size(); ++i) {
      const CEntity& entity = *links.entities[i];
      // Links are read from the nodes alone and entered both ways below, which gives the bars
      // their lists too.
      if (!entity.IsNode()) continue;
      for (int k = 0; k < entity.NodeQuery8(); ++k) {
        // A link to an entity outside the candidates throws here; operator[] would quietly add it
        // with index 0.
        const int j = index.at(entity.NodeQuery9(k));
        links.next[i].push_back(j);
        links.next[std::size_t(j)].push_back(int(i));
      }
    }
    return links;
  }
  int IndexOf(const Links& links, int handle) const {
    for (std::size_t i = 0; i < links.entities.size(); ++i)
      if (links.entities[i]->GetHandle() == handle) return int(i);
    return -1;
  }

  // Declared before doc, so the folder and its variable exist when the document is constructed,
  // and the folder is removed only after the document is destroyed.
  ConfigHome home;
  CIGDoc doc;
  int first = 0, last = 0;
};

int PlainWalk(const Grid& grid) {
  const Grid::Links links = grid.PlainLinks();
  std::vector<bool> seen(links.entities.size(), false);
  std::queue<int> queue;
  const int start = grid.IndexOf(links, grid.first);
  seen[std::size_t(start)] = true;
  queue.push(start);
  int count = 1;
  while (!queue.empty()) {
    const int at = queue.front();
    queue.pop();
    // Marked when queued, not when taken out, so an entity reached from two sides is queued and
    // counted once.
    for (int next : links.next[std::size_t(at)])
      if (!seen[std::size_t(next)]) seen[std::size_t(next)] = true, ++count, queue.push(next);
  }
  return count;
}

int PlainDijkstra(const Grid& grid) {
  const Grid::Links links = grid.PlainLinks();
  const int start = grid.IndexOf(links, grid.first), end = grid.IndexOf(links, grid.last);
  std::vector<double> distance(links.entities.size(), std::numeric_limits<double>::infinity());
  std::vector<int> previous(links.entities.size(), -1);
  using Entry = std::pair<double, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  distance[std::size_t(start)] = 0;
  queue.emplace(0, start);
  while (!queue.empty()) {
    const auto [reached, at] = queue.top();
    queue.pop();
    // An entity is queued again whenever a shorter way to it is found; its older, longer entries
    // are dropped here.
    if (reached > distance[std::size_t(at)]) continue;
    if (at == end) break;
    for (int next : links.next[std::size_t(at)]) {
      // A step costs the length of the entity it enters, so the start's own length is left out of
      // every chain alike.
      const double through = reached + links.entities[std::size_t(next)]->GetLength();
      if (through < distance[std::size_t(next)]) {
        distance[std::size_t(next)] = through;
        previous[std::size_t(next)] = at;
        queue.emplace(through, next);
      }
    }
  }
  // Counts back from the end until the start, whose previous stays -1. A chain that never turns
  // back has 200 bars and 201 nodes, which gives 401.
  int count = 0;
  for (int at = end; at >= 0; at = previous[std::size_t(at)]) ++count;
  return count;
}

void ConnectedEntities(benchmark::State& state) {
  Grid grid;
  CRatioToFloor ratio;
  int found = 0, floor = 0;
  for (auto _ : state) {
    ratio.Case([&] { found = grid.doc.CollectConnectedEntities(&grid.first, 1, nullptr, 0, kNetwork); });
    ratio.Floor(state, [&] { floor = PlainWalk(grid); });
  }
  if (found != floor) state.SkipWithError("the walk and the floor reached different entities");
  ratio.Report(state);
}
BENCHMARK(ConnectedEntities)->Unit(benchmark::kMillisecond);

void ShortestPath(benchmark::State& state) {
  Grid grid;
  CRatioToFloor ratio;
  int found = 0, floor = 0;
  for (auto _ : state) {
    ratio.Case([&] { found = grid.doc.FindShortestPath(grid.first, grid.last, kNetwork); });
    ratio.Floor(state, [&] { floor = PlainDijkstra(grid); });
  }
  // These are counts of entities, not distances, so it does not matter which of the many equally
  // short chains each search picks.
  if (found != floor) state.SkipWithError("the path and the floor's differ in length");
  ratio.Report(state);
}
BENCHMARK(ShortestPath)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
