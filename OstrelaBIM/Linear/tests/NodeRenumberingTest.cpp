// The node layer's renumbering on nodes whose links were set by hand, with the host's answers to
// its progress.
#include <gtest/gtest.h>

#include <map>

#include "LinearTestDocument.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/NodeRenumbering.h"

namespace {

class NodeRenumbering : public ::testing::Test {
 protected:
  CNode* Add(int handle, double x, int number) {
    auto* node = new CNode(CVector(x, 0, 0));
    node->SetHandle(handle);
    node->SetNumber(number);
    layer.AddEntity(node);
    return node;
  }
  std::map<int, int> Numbers() const {
    std::map<int, int> numbers;
    layer.VisitNodes([&](CEntity* entity, const INodeEntity& node) { numbers[entity->GetHandle()] = node.GetNumber(); });
    return numbers;
  }
  void AddThreeWithOneLink() {
    CNode* a = Add(10, 0, 7);
    Add(20, 1, 8);
    CNode* c = Add(30, 2, 9);
    a->AddNodeLink(30);
    c->AddNodeLink(10);
  }

  CNodeLayer layer{kNodeLayerName};
  CLinearTestDocument document;
};

TEST_F(NodeRenumbering, TheLinkedPairComesFirst) {
  AddThreeWithOneLink();
  EXPECT_EQ(RenumberNodes(layer, &document, 0), 2);
  EXPECT_EQ(Numbers(), (std::map<int, int>{{10, 1}, {20, 3}, {30, 2}}));
  EXPECT_EQ(document.progress, std::vector<short>{100});
  EXPECT_EQ(layer.m_renumberingPending, 0);
}

TEST_F(NodeRenumbering, NothingChangesWithoutLinksOrWhenTheHostCancels) {
  struct Case {
    const char* name;
    bool link;
    short answer;
  };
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
    RenumberNodes(layer, &document, 0);
    EXPECT_EQ(Numbers(), (std::map<int, int>{{10, 7}, {20, 8}, {30, 9}}));
  }
}

TEST_F(NodeRenumbering, CuthillMcKeeByTheDocumentFlag) {
  // A chain 1 - 2 - 3 - 4 in handle order, placed against it; an isolated node 5.
  CNode* nodes[5];
  for (int i = 0; i < 5; ++i) nodes[i] = Add(i + 1, 10.0 - i, 0);
  for (int i = 0; i < 3; ++i) {
    nodes[i]->AddNodeLink(i + 2);
    nodes[i + 1]->AddNodeLink(i + 1);
  }
  document.flags = kDocCuthillMcKeeNumbering;
  EXPECT_EQ(RenumberNodes(layer, &document, 0), 2);
  const std::map<int, int> numbers = Numbers();
  for (int i = 1; i < 4; ++i) EXPECT_EQ(std::abs(numbers.at(i) - numbers.at(i + 1)), 1) << i;
  document.progressAnswer = 0;
  for (CNode* node : nodes) node->SetNumber(0);
  EXPECT_EQ(RenumberNodes(layer, &document, 0), 0);
  for (const auto& [handle, number] : Numbers()) EXPECT_EQ(number, 0) << handle;
}

}  // namespace
