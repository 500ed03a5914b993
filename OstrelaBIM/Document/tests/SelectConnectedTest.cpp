// The selection commands that follow the network: the entities connected to the selection, from one
// end of an element, and the shortest chain between two selected entities.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"

namespace {

class SelectConnected : public NetworkTest {
 protected:
  void Select(std::initializer_list<CEntity*> entities) {
    doc.ClearSelection(0);
    for (CEntity* entity : entities) doc.SelectEntity(entity);
  }
  std::vector<int> Selected() const {
    std::vector<int> handles = doc.m_selection.GetSelectionOrder();
    std::sort(handles.begin(), handles.end());
    return handles;
  }
  static std::vector<int> Handles(std::initializer_list<CEntity*> entities) {
    std::vector<int> handles;
    for (CEntity* entity : entities) handles.push_back(entity->GetHandle());
    std::sort(handles.begin(), handles.end());
    return handles;
  }
};

// a - A - b - B - c
TEST_F(SelectConnected, AnElementWithOneOfItsEndNodesWalksFromThatEndOnly) {
  const Run run = Chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  CNode *a = run.nodes[0], *b = run.nodes[1], *c = run.nodes[2];
  CLine *A = run.bars[0], *B = run.bars[1];

  Select({A, b});
  ASSERT_TRUE(doc.SelectConnected(0x80C));
  EXPECT_EQ(Selected(), Handles({A, b, B, c}));

  // A node that is not one of its ends: the walk runs from both.
  Select({A, c});
  ASSERT_TRUE(doc.SelectConnected(0x80C));
  EXPECT_EQ(Selected(), Handles({a, A, b, B, c}));

  // From end 0 of B alone: b and what lies beyond it, B itself first.
  Select({B});
  ASSERT_TRUE(doc.SelectConnectedFromEnd(0));
  EXPECT_EQ(Selected(), Handles({a, A, b, B}));
}

// a - A - b, a block reference touching b and d, d - D - e.
TEST_F(SelectConnected, PipesAloneDoNotPassThroughBlockReferences) {
  const Run left = Chain({{0, 0, 0}, {1, 0, 0}});
  const Run right = Chain({{5, 0, 0}, {6, 0, 0}});
  CConnectorDouble* valve = Reference({{1, 0, 0}, {5, 0, 0}});
  Select({left.bars[0]});
  ASSERT_TRUE(doc.SelectConnected(0xC));
  EXPECT_EQ(Selected(), Handles({left.nodes[0], left.bars[0], left.nodes[1]}));
  Select({left.bars[0]});
  ASSERT_TRUE(doc.SelectConnected(0x80C));
  EXPECT_EQ(Selected(), Handles({left.nodes[0], left.bars[0], left.nodes[1], valve, right.nodes[0], right.bars[0],
                                 right.nodes[1]}));
}

TEST_F(SelectConnected, TheShortestChainReplacesTheSelectionAndNoChainLeavesIt) {
  const Run run = Chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  CLine* apart = Bar({9, 9, 0}, {9, 10, 0});
  Select({run.nodes[0], run.nodes[2]});
  ASSERT_TRUE(doc.SelectShortestPath());
  EXPECT_EQ(Selected(), Handles({run.nodes[0], run.bars[0], run.nodes[1], run.bars[1], run.nodes[2]}));

  Select({run.nodes[0], apart});
  EXPECT_FALSE(doc.SelectShortestPath());
  EXPECT_EQ(Selected(), Handles({run.nodes[0], apart}));
}

}  // namespace
