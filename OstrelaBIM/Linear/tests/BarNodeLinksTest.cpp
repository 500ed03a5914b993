// The link pass hands each bar only the nodes near it: on a grid of nodes, with nodes doubled at
// one place and nodes just on and just off the bars, it links exactly as every bar given every
// node would.
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaBIM/Linear/BarNodeLinks.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "OstrelaBIM/Model/LayerTable.h"

namespace {

constexpr int kSide = 30;

struct Model {
  std::vector<std::unique_ptr<CNode>> nodes;
  std::vector<std::unique_ptr<CLine>> bars;
  std::vector<CNode*> NodeList() const {
    std::vector<CNode*> list;
    for (const auto& node : nodes) list.push_back(node.get());
    return list;
  }
};

// Rows and columns of bars over the grid of nodes, bars between neighbours and the two diagonals.
Model GridModel() {
  Model m;
  int handle = 1;
  const auto node = [&](double x, double y) {
    m.nodes.push_back(std::make_unique<CNode>(CVector(x, y, 0)));
    m.nodes.back()->SetHandle(handle++);
  };
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) node(x, y);
  node(4, 4);            // a second node at a grid node
  node(2.5, 3.0009);     // on the row bar y = 3 within 0.001
  node(2.5, 5.0011);     // beside the row bar y = 5
  const auto bar = [&](CVector a, CVector b) {
    m.bars.push_back(line_test::Path({a, b}));
    m.bars.back()->SetHandle(handle++);
  };
  const double last = kSide - 1;
  for (int i = 0; i < kSide; ++i) {
    bar(CVector(0, i, 0), CVector(last, i, 0));
    bar(CVector(i, 0, 0), CVector(i, last, 0));
    if (i + 1 < kSide) bar(CVector(i, i, 0), CVector(i + 1, i, 0));
  }
  bar(CVector(0, 0, 0), CVector(last, last, 0));
  bar(CVector(last, 0, 0), CVector(0, last, 0));
  return m;
}

}  // namespace

TEST(BarNodeLinks, TheNodesNearEachBarLinkAsAllNodesWould) {
  Model filtered = GridModel();
  CLayerTable layers;
  layers.Reset();
  CLayer* structure = layers.CreateLayer("Estructura", 7, layer_flags::kVisible | layer_flags::kCalculation);
  for (auto& bar : filtered.bars) structure->AddEntity(bar.release());
  LinkNodesOnBars(layers, filtered.NodeList());

  Model whole = GridModel();
  std::vector<CEntity*> everyNode;
  for (CNode* node : whole.NodeList()) everyNode.push_back(node);
  for (const auto& bar : whole.bars) {
    const auto* linked = dynamic_cast<const CLine*>(structure->Find(bar->GetHandle()));
    ASSERT_NE(linked, nullptr);
    ASSERT_TRUE(bar->LinkNodesOnLine(everyNode));
    std::vector<int> expected, got;
    for (int i = 0; i < bar->GetNodeLinksCount(); ++i) expected.push_back(bar->GetNodeLink(i));
    for (int i = 0; i < linked->GetNodeLinksCount(); ++i) got.push_back(linked->GetNodeLink(i));
    EXPECT_EQ(got, expected) << "bar " << bar->GetHandle();
  }
  for (std::size_t i = 0; i < whole.nodes.size(); ++i)
    EXPECT_EQ(filtered.nodes[i]->GetNodeLinks(), whole.nodes[i]->GetNodeLinks()) << "node " << i + 1;
  EXPECT_EQ(filtered.nodes[kSide * kSide + 1]->GetNodeLinksCount(), 2) << "0.0009 off a bar is on it";
  EXPECT_EQ(filtered.nodes[kSide * kSide + 2]->GetNodeLinksCount(), 0) << "0.0011 off is not";
}
