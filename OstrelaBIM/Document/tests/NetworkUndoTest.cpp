// The network edits recorded as one undo step each: undo gives the model's bytes back, redo the
// bytes the edit made.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"

namespace {

// The entities an edit works on, lent: the selection would add its flags to the records.
class CLentSet : public CEntitySet {
 public:
  explicit CLentSet(const std::vector<CLine*>& lines) {
    for (CLine* line : lines) AddEntity(line);
  }
  ~CLentSet() override { DetachAll(); }
};

class NetworkUndo : public HostsUndoTest {
 protected:
  // As in a model the host has heard of: its nodes are numbered.
  void NumberNodes() { doc.m_layers.AssignNodeIndexes(); }
};

TEST_P(NetworkUndo, ExtendingOntoAnEmptyPointMovesTheEnd) {
  CLine* bar = Bar(Node({0, 0, 0}), Node({2, 0, 0}));
  CLine* target = Bar({3, -1, 0}, {3, 1, 0});
  NumberNodes();
  CVector oldEnd, newEnd;
  ExpectUndoRoundTrip([&] { EXPECT_EQ(doc.ExtendLine(*bar, *target, {2.5, 0, 0}, oldEnd, newEnd), 1); });
}

TEST_P(NetworkUndo, ExtendingOntoANodeMergesTheEnds) {
  CLine* bar = Bar(Node({0, 0, 0}), Node({2, 0, 0}));
  CLine* target = Bar(Node({3, -1, 0}), Node({3, 1, 0}));
  Bar(Node({3, 0, 0}), Node({5, 0, 0}));
  Node({9, 9, 0});
  NumberNodes();
  CVector oldEnd, newEnd;
  ExpectUndoRoundTrip([&] { EXPECT_EQ(doc.ExtendLine(*bar, *target, {2.5, 0, 0}, oldEnd, newEnd), 1); });
}

// The second bar's end lands on the first bar's moved node and merges into it.
TEST_P(NetworkUndo, ACornerOfTwoBars) {
  CLine* first = Bar(Node({0, 0, 0}), Node({2, 0, 0}));
  CLine* second = Bar(Node({3, 1, 0}), Node({3, 3, 0}));
  NumberNodes();
  ExpectUndoRoundTrip([&] { EXPECT_EQ(doc.MakeCorner(*first, *second, {2.5, 0.5, 0}, true), 1); });
}

TEST_P(NetworkUndo, ExtendingASharedEndMakesANode) {
  CNode *a = Node({0, 0, 0}), *b = Node({2, 0, 0});
  CLine* bar = Bar(a, b);
  Bar(b, Node({2, 2, 0}));
  Bar(a, Node({0, 2, 0}));
  CLine* target = Bar({3, -1, 0}, {3, 1, 0});
  NumberNodes();
  CVector oldEnd, newEnd;
  ExpectUndoRoundTrip([&] { EXPECT_EQ(doc.ExtendLine(*bar, *target, {2.5, 0, 0}, oldEnd, newEnd), 1); });
}

TEST_P(NetworkUndo, CollinearBarsJoinedIntoOne) {
  const Run run = Chain({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  const CLentSet bars(run.bars);
  NumberNodes();
  ExpectUndoRoundTrip([&] {
    EXPECT_EQ(doc.JoinSelectedBars(bars), 1);
    doc.ClearSelection(0);
  });
}

TEST_P(NetworkUndo, ABarBrokenInTwo) {
  const CLentSet bar({Bar(Node({0, 0, 0}), Node({4, 0, 0}))});
  NumberNodes();
  ExpectUndoRoundTrip([&] {
    EXPECT_TRUE(doc.BreakEntity(bar, {1, 0, 0}));
    doc.ClearSelection(0);
  });
}

INSTANTIATE_TEST_SUITE_P(Hosts, NetworkUndo, ::testing::Bool(), HostsUndoTest::HostName);

}  // namespace
