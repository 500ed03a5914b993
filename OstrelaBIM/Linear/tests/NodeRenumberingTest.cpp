// The node layer's renumbering on nodes whose links were set by hand or by the bars of the
// calculation layers, with the host's answers to its progress.
#include <gtest/gtest.h>

#include <map>

#include "LinearTestDocument.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/NodeRenumbering.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "OstrelaBIM/Model/LayerTable.h"

namespace {

// Each test fills the node layer of a freshly reset layer table, runs RenumberNodes over the whole
// table and compares the result as a map from handle to number. Links come either from AddNodeLink
// or from bars put in other layers. The document double is attached to the table: its
// progressAnswer decides whether a run may go on, its flags choose the method, and it keeps the
// percentages it was told. Handles stay fixed while numbers change, so the maps are keyed by
// handle.
class NodeRenumbering : public ::testing::Test {
 protected:
  CNode* Add(int handle, double x, int number, double y = 0) {
    auto* node = new CNode(CVector(x, y, 0));
    node->SetHandle(handle);
    node->SetNumber(number);
    layer.AddEntity(node);
    return node;
  }
  // release() gives up the smart pointer's ownership before the layer takes the bar; the pointer
  // returned is for looking at the bar afterwards.
  CLine* AddBar(CLayer& owner, int handle, const CVector& from, const CVector& to) {
    CLine* bar = line_test::Path({from, to}).release();
    bar->SetHandle(handle);
    owner.AddEntity(bar);
    return bar;
  }
  short Renumber() { return RenumberNodes(layers, 0); }
  std::map<int, int> Numbers() const {
    std::map<int, int> numbers;
    layer.VisitNodes([&](CEntity* entity, const INodeEntity& node) { numbers[entity->GetHandle()] = node.GetNumber(); });
    return numbers;
  }
  // Nodes 10 and 30 each get the link to the other, and 20 stays alone between them. The starting
  // numbers 7, 8 and 9 lie outside 1 to 3, so a number left untouched shows.
  void AddThreeWithOneLink() {
    CNode* a = Add(10, 0, 7);
    Add(20, 1, 8);
    CNode* c = Add(30, 2, 9);
    a->AddNodeLink(30);
    c->AddNodeLink(10);
  }

  CLinearTestDocument document;
  CLayerTable layers;
  // Members are initialised in the order declared and Prepare() uses both document and layers, so
  // this reference must stay below them.
  CNodeLayer& layer = Prepare();

 private:
  CNodeLayer& Prepare() {
    layers.Reset();
    layers.AttachDocument(&document);
    return *layers.GetNodeLayer();
  }
};

TEST_F(NodeRenumbering, TheLinkedPairComesFirst) {
  AddThreeWithOneLink();
  // The answer 2 matches the groups of linked nodes: 10 with 30, and 20 alone.
  EXPECT_EQ(Renumber(), 2);
  EXPECT_EQ(Numbers(), (std::map<int, int>{{10, 1}, {20, 3}, {30, 2}}));
  EXPECT_EQ(document.progress, std::vector<short>{100});
  EXPECT_EQ(layer.m_renumberingPending, 0);
}

// Nodes 10 and 20 at the ends of a calculation bar and 30 in its middle; node 40 at the end of a
// bar of a drawing layer, which links nothing.
TEST_F(NodeRenumbering, TheBarsOfTheCalculationLayersLinkTheNodesOnThem) {
  CLayer* calculation = layers.CreateLayer("Estructura", 7, layer_flags::kVisible | layer_flags::kCalculation);
  CLayer* drawing = layers.CreateLayer("Dibujo", 7, layer_flags::kVisible);
  Add(10, 0, 7);
  Add(20, 2, 8);
  Add(30, 1, 9);
  Add(40, 0, 6, 5);
  const CLine* bar = AddBar(*calculation, 100, CVector(0, 0, 0), CVector(2, 0, 0));
  // This bar runs from node 10 to node 40. If it linked them, node 40 would join the first group
  // and the answer would be 1.
  AddBar(*drawing, 101, CVector(0, 0, 0), CVector(0, 5, 0));
  EXPECT_EQ(Renumber(), 2) << "the bar's three nodes and node 40 alone";
  EXPECT_EQ(Numbers(), (std::map<int, int>{{10, 1}, {20, 3}, {30, 2}, {40, 4}}));
  ASSERT_EQ(bar->GetNodeLinksCount(), 3);
  EXPECT_EQ(bar->GetNodeLink(1), 30) << "the bar lists its nodes from its start";
}

TEST_F(NodeRenumbering, NothingChangesWithoutLinksOrWhenTheHostCancels) {
  struct Case {
    const char* name;
    bool link;
    short answer;
  };
  // The first case lets the host agree, so the lack of links alone must stop the run. The other
  // two have links, and a negative answer has to stop it just as 0 does.
  const Case cases[] = {{"no links", false, 1}, {"the host answers 0", true, 0}, {"a negative answer", true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layer.DeleteAll();
    if (c.link) {
      AddThreeWithOneLink();
    } else {
      Add(10, 0, 7);
      Add(20, 1, 8);
      Add(30, 2, 9);
    }
    document.progressAnswer = c.answer;
    Renumber();
    EXPECT_EQ(Numbers(), (std::map<int, int>{{10, 7}, {20, 8}, {30, 9}}));
  }
}

TEST_F(NodeRenumbering, CuthillMcKeeByTheDocumentFlag) {
  // A chain 1 - 2 - 3 - 4 in handle order, placed against it; an isolated node 5.
  CNode* nodes[5];
  // Handle 1 stands at x = 10 and handle 5 at x = 6, so an order taken from the positions would
  // run against the handles.
  for (int i = 0; i < 5; ++i) nodes[i] = Add(i + 1, 10.0 - i, 0);
  for (int i = 0; i < 3; ++i) {
    nodes[i]->AddNodeLink(i + 2);
    nodes[i + 1]->AddNodeLink(i + 1);
  }
  document.flags = kDocCuthillMcKeeNumbering;
  EXPECT_EQ(Renumber(), 2);
  const std::map<int, int> numbers = Numbers();
  // A chain may be numbered from either end: 4, 3, 2, 1 passes as well as 1, 2, 3, 4.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(std::abs(numbers.at(i) - numbers.at(i + 1)), 1) << i;
  document.progressAnswer = 0;
  // With the numbers back at 0, anything written by the cancelled run would be seen.
  for (CNode* node : nodes) node->SetNumber(0);
  EXPECT_EQ(Renumber(), 0);
  for (const auto& [handle, number] : Numbers()) EXPECT_EQ(number, 0) << handle;
}

}  // namespace
