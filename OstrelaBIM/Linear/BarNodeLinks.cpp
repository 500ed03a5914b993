#include "OstrelaBIM/Linear/BarNodeLinks.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/LayerTable.h"

namespace {

// Kind mask of the two-point linear elements.
constexpr DWORD kTwoPointLines = 8;
// Wider than the 0.001 within which a node counts as on an element, so no such node is missed.
constexpr double kNearMargin = 0.002;

// The nodes by the cubic cell of the model that holds them.
class CNodeCells {
 public:
  explicit CNodeCells(const std::vector<CNode*>& nodes) : m_nodes(nodes) {
    if (nodes.empty()) return;
    CVector low = nodes[0]->GetPositionRef(), high = low;
    for (const CNode* node : nodes) {
      const CVector& p = node->GetPositionRef();
      low = CVector(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
      high = CVector(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    // About one node a cell over the axes the nodes spread along.
    double volume = 1;
    int axes = 0;
    for (const double extent : {high.x - low.x, high.y - low.y, high.z - low.z})
      if (extent > kNearMargin) volume *= extent, ++axes;
    m_size = axes ? std::max(std::pow(volume / double(nodes.size()), 1.0 / axes), 4 * kNearMargin) : 1.0;
    for (std::size_t i = 0; i < nodes.size(); ++i) m_cells[KeyOf(Cell(nodes[i]->GetPositionRef()))].push_back(i);
  }

  // The nodes of the cells the segment's box, widened by the margin, meets, in list order; every
  // node when that box holds more cells than there are nodes.
  std::vector<CEntity*> NodesNear(const CVector& a, const CVector& b) const {
    const CVector margin(kNearMargin, kNearMargin, kNearMargin);
    const Index low = Cell(CVector(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)) - margin);
    const Index high = Cell(CVector(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)) + margin);
    const double cells = double(high.x - low.x + 1) * double(high.y - low.y + 1) * double(high.z - low.z + 1);
    std::vector<std::size_t> found;
    if (cells > double(m_nodes.size())) {
      for (std::size_t i = 0; i < m_nodes.size(); ++i) found.push_back(i);
    } else {
      for (long long x = low.x; x <= high.x; ++x)
        for (long long y = low.y; y <= high.y; ++y)
          for (long long z = low.z; z <= high.z; ++z)
            if (const auto it = m_cells.find(KeyOf({x, y, z})); it != m_cells.end())
              found.insert(found.end(), it->second.begin(), it->second.end());
      // Cells far apart may share a key: each node once.
      std::sort(found.begin(), found.end());
      found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    std::vector<CEntity*> near;
    near.reserve(found.size());
    for (const std::size_t i : found) near.push_back(m_nodes[i]);
    return near;
  }

 private:
  struct Index {
    long long x, y, z;
  };
  Index Cell(const CVector& p) const {
    return {std::llround(std::floor(p.x / m_size)), std::llround(std::floor(p.y / m_size)),
            std::llround(std::floor(p.z / m_size))};
  }
  static unsigned long long KeyOf(const Index& c) {
    const auto part = [](long long v) { return (unsigned long long)(v) & 0x1FFFFF; };
    return part(c.x) << 42 | part(c.y) << 21 | part(c.z);
  }

  const std::vector<CNode*>& m_nodes;
  double m_size = 1;
  std::unordered_map<unsigned long long, std::vector<std::size_t>> m_cells;
};

}  // namespace

void LinkNodesOnBars(const CLayerTable& layers, const std::vector<CNode*>& nodes) {
  CEntsGroup bars;
  layers.CollectEntitiesOfKindInFlaggedLayers(bars, kTwoPointLines, layer_flags::kCalculation);
  const CNodeCells cells(nodes);
  for (CEntity* entity : bars.Entities()) {
    auto* line = dynamic_cast<CLine*>(entity);
    CVector a, b;
    if (!line || !line->GetVertex(0, a) || !line->GetVertex(1, b)) continue;
    line->LinkNodesOnLine(cells.NodesNear(a, b));
  }
}
