/*
 * Follows chains of bars from node to node and checks where a span, a run of extremes or a
 * vertical run to a support ends. The searches return the number of bars in the run, or 0 when
 * there is none, and hand the end nodes back through reference arguments. How far a span goes
 * depends on two things the tests control: the shapes given to the nodes and the scripted host's
 * answer for each next element. The fixture installs that host before a test builds its bars,
 * letting everything through until a test fills the refused set.
 */
#include <gtest/gtest.h>

#include <set>

#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Document/tests/ScriptedHost.h"

namespace {

constexpr short kRunShape = 410, kEndShape = 401;
constexpr double kAngle = 0.1;
constexpr DISPID kContinueSpan = 17;

// A host that lets a span go on into every element but the ones it refuses.
class SuperBarsTest : public NetworkTest {
 protected:
  SuperBarsTest() {
    doc.SetEventSink(&scripted);
    // The host is asked with the element the span comes from, the element it would go into, and a
    // SHORT to fill with the answer. The refused set is read at each call, so a test may change it
    // after this set-up.
    scripted.answers[kContinueSpan] = [this](std::span<const CComVariant> args) {
      *CScriptedHost::Ref<SHORT>(args, 2) = refused.count(int(args[1].Long())) ? 0 : 1;
    };
  }
  // Nodes through which a run goes on; the others end it.
  static void Continue(const std::vector<CNode*>& nodes) {
    for (CNode* node : nodes) node->SetShape(kRunShape);
  }
  static void End(const std::vector<CNode*>& nodes) {
    for (CNode* node : nodes) node->SetShape(kEndShape);
  }

  CScriptedHost scripted;
  std::set<int> refused;
};

TEST_F(SuperBarsTest, ASpanRunsThroughContinuingNodesToTheEnds) {
  const Run beam = Chain({{0, 0, 3}, {1, 0, 3}, {2, 0, 3}, {3, 0, 3}});
  End(beam.nodes);
  int first = 0, second = 0;
  // In a chain, bar i joins nodes i and i + 1, so a span of bar 1 alone ends at nodes 1 and 2.
  EXPECT_EQ(doc.FindSuperBarSpan(beam.bars[1]->GetHandle(), kAngle, first, second), 1) << "ending nodes alone";
  EXPECT_EQ(first, beam.nodes[1]->GetHandle());
  EXPECT_EQ(second, beam.nodes[2]->GetHandle());

  Continue({beam.nodes[1], beam.nodes[2]});
  EXPECT_EQ(doc.FindSuperBarSpan(beam.bars[1]->GetHandle(), kAngle, first, second), 3);
  EXPECT_EQ(first, beam.nodes[0]->GetHandle());
  EXPECT_EQ(second, beam.nodes[3]->GetHandle());

  // A column under the second node that reaches a support ends the span there.
  CNode* base = Node({1, 0, 0});
  End({base});
  // The column meets the beam at node 1, so the span shrinks from three bars to bars 1 and 2,
  // although that node still has the continuing shape.
  Bar(base, beam.nodes[1]);
  EXPECT_EQ(doc.FindSuperBarSpan(beam.bars[1]->GetHandle(), kAngle, first, second), 2);
  EXPECT_EQ(first, beam.nodes[1]->GetHandle());
  EXPECT_EQ(doc.FindSuperBarSpan(-1, kAngle, first, second), 0);
}

TEST_F(SuperBarsTest, TheHostDecidesWhichElementsASpanGoesInto) {
  const Run beam = Chain({{0, 0, 3}, {1, 0, 3}, {2, 0, 3}, {3, 0, 3}});
  Continue(beam.nodes);
  const int middle = beam.bars[1]->GetHandle();
  int first = 0, second = 0;
  refused = {beam.bars[2]->GetHandle()};
  EXPECT_EQ(doc.FindSuperBarSpan(middle, kAngle, first, second), 2);
  EXPECT_EQ(first, beam.nodes[0]->GetHandle());
  EXPECT_EQ(second, beam.nodes[2]->GetHandle()) << "a refused element ends the span before it";
  const std::vector<CScriptedCall> asked = scripted.CallsOf(kContinueSpan);
  ASSERT_FALSE(asked.empty());
  // The first question concerns going from the middle bar back into bar 0, so the side of the
  // first node is explored first.
  EXPECT_EQ(asked.front().values, (std::vector<double>{double(middle), double(beam.bars[0]->GetHandle())}));

  // Without a scripted answer the SHORT keeps the 0 it was sent with, which counts as a refusal.
  // The earlier calls are cleared so that the loop below looks at this search only.
  scripted.answers.erase(kContinueSpan);
  scripted.calls.clear();
  EXPECT_EQ(doc.FindSuperBarSpan(middle, kAngle, first, second), 1) << "a silent host lets no span go on";
  EXPECT_EQ(first, beam.nodes[1]->GetHandle());
  EXPECT_EQ(second, beam.nodes[2]->GetHandle());
  for (const CScriptedCall& call : scripted.CallsOf(kContinueSpan)) EXPECT_EQ(call.starts, std::vector<SHORT>{0});
}

TEST_F(SuperBarsTest, ExtremesStopWhereAnElementTurnsOff) {
  const Run beam = Chain({{0, 0, 3}, {1, 0, 3}, {2, 0, 3}, {3, 0, 3}});
  Continue({beam.nodes[1], beam.nodes[2]});
  int first = 0, second = 0;
  EXPECT_EQ(doc.FindSuperBarExtremes(beam.bars[0]->GetHandle(), 1, kAngle, first, second), 3);
  EXPECT_EQ(second, beam.nodes[3]->GetHandle());
  // A beam turning off in the plane of the section's axis 2 at the third node.
  const CVector axis = beam.bars[0]->GetSectionYAxis();
  Bar(beam.nodes[2], Node(CVector(2, 0, 3) + axis));
  EXPECT_EQ(doc.FindSuperBarExtremes(beam.bars[0]->GetHandle(), 1, kAngle, first, second), 2);
  EXPECT_EQ(second, beam.nodes[2]->GetHandle());
  EXPECT_EQ(doc.FindSuperBarExtremes(beam.bars[0]->GetHandle(), 2, kAngle, first, second), 0) << "no such axis";
}

TEST_F(SuperBarsTest, ASupportIsTheEndOfTheVerticalRunBelow) {
  // Listed from the top down: the search starts at height 6, passes the node at 3 and ends at 0.
  // The collected bars come in that same order.
  const Run column = Chain({{0, 0, 6}, {0, 0, 3}, {0, 0, 0}});
  End({column.nodes[0], column.nodes[2]});
  int support = 0;
  EXPECT_EQ(doc.FindSupport(column.nodes[0]->GetHandle(), kAngle, support), 2);
  EXPECT_EQ(support, column.nodes[2]->GetHandle());
  EXPECT_EQ(Collected(), (std::vector<int>{column.bars[0]->GetHandle(), column.bars[1]->GetHandle()}));

  // A marker value: a search that finds nothing must leave the argument alone while still emptying
  // the collected bars.
  support = -7;
  EXPECT_EQ(doc.FindSupport(column.nodes[2]->GetHandle(), kAngle, support), 0) << "nothing below the base";
  EXPECT_TRUE(Collected().empty());
  EXPECT_EQ(support, -7);
}

}  // namespace
