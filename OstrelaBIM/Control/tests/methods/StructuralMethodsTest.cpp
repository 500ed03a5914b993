// The structural analysis' questions about bars at their nodes, members and super-bars, through
// the dispatch table of a sited control.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"

namespace {

constexpr LONG kCalculation = 0x10000 | 0x1;

class StructuralMethods : public bim::test::SitedControl {
 protected:
  LONG NodeOf(LONG bar, LONG end) {
    LONG node = 0;
    EXPECT_TRUE(CallBool(47, {CComVariant(bar), CComVariant(end), CComVariant(&node)}));
    return node;
  }
};

// A host that claims every bar for the members and lets any two bars share one.
struct ClaimingHost : bim::test::EventRecorder {
  void OnEvent(DISPID id, std::span<const CComVariant> args) override {
    constexpr DISPID kClaimBar = 26, kSameMember = 25;
    if (id == kClaimBar) *static_cast<SHORT*>(args[1].Reference()) = 1;
    if (id == kSameMember) *static_cast<SHORT*>(args[2].Reference()) = 1;
    EventRecorder::OnEvent(id, args);
  }
};

// What a span query wrote; the outputs start at values no span gives.
struct Span {
  SHORT lastBar = -7;
  double length = -7;
  LONG firstNode = -7, lastNode = -7;
  double d1 = -7, d2 = -7, e1 = -7, e2 = -7;
};

}  // namespace

TEST_F(StructuralMethods, AMissingBarOrNodeGivesEachMethodsFailureValue) {
  const DISPID ids[] = {158, 159, 163, 217, 218, 224, 225, 226, 227, 260, 267, 268, 280, 292, 441, 504};
  const DISPID minusOne[] = {228};
  bim::test::ExpectFailureValues(*m_control, ids);
  bim::test::ExpectFailureValues(*m_control, minusOne, minusOne);
}

TEST_F(StructuralMethods, ABeamOnTopOfAColumnMeetsAFacadeNode) {
  CurrentLayer("Estructura", kCalculation);
  const LONG column = CreateLine({0, 0, 0}, {0, 0, 3});
  const LONG beam = CreateLine({0, 0, 3}, {4, 0, 3});
  const LONG top = NodeOf(beam, 0);
  ASSERT_NE(top, 0);
  ASSERT_EQ(NodeOf(column, 1), top) << "the two bars share the node";
  EXPECT_TRUE(CallBool(227, {CComVariant(beam), CComVariant(top), CComVariant(0.1)}));
  EXPECT_TRUE(CallBool(225, {CComVariant(beam), CComVariant(top), CComVariant(SHORT(1))})) << "two elements meet";
  EXPECT_EQ(CallLong(217, {CComVariant(0.1), CComVariant(0.1), CComVariant(0.7), CComVariant(0.5), CComVariant(0.5)}), 0)
      << "a host that claims no bar";
  // The floor node stands for a support: its shape ends the vertical run.
  ASSERT_TRUE(CallBool(83, {CComVariant(NodeOf(column, 0)), CComVariant(SHORT(401))}));
  LONG support = 0;
  EXPECT_EQ(CallLong(163, {CComVariant(top), CComVariant(0.1), CComVariant(&support)}), 1);
  EXPECT_EQ(support, NodeOf(column, 0));
}

TEST_F(StructuralMethods, AMembersSpanRunsFromAStartBarToItsEndWithItsEndNodes) {
  ClaimingHost host;
  m_control->Advise(&host);
  CurrentLayer("Estructura", kCalculation);
  const LONG bars[] = {CreateLine({0, 0, 3}, {2, 0, 3}), CreateLine({2, 0, 3}, {4, 0, 3}),
                       CreateLine({4, 0, 3}, {6, 0, 3})};
  ASSERT_EQ(CallLong(504, {CComVariant(0.1), CComVariant(0.1), CComVariant(0.7), CComVariant(0.5), CComVariant(0.5),
                           CComVariant(LONG(0))}),
            1);
  LONG member = 0;
  ASSERT_TRUE(CallBool(214, {CComVariant(&member), CComVariant(LONG(1))}));

  const auto spanEx = [&](SHORT kind, LONG group, SHORT first, Span& out) {
    return CallBool(268, {CComVariant(kind), CComVariant(group), CComVariant(first), CComVariant(&out.lastBar),
                          CComVariant(&out.length), CComVariant(&out.firstNode), CComVariant(&out.lastNode),
                          CComVariant(&out.d1), CComVariant(&out.d2), CComVariant(&out.e1), CComVariant(&out.e2),
                          CComVariant(0.7), CComVariant(0.5), CComVariant(0.5)});
  };
  const auto span = [&](SHORT kind, LONG group, SHORT first, Span& out) {
    return CallBool(218, {CComVariant(kind), CComVariant(group), CComVariant(first), CComVariant(&out.lastBar),
                          CComVariant(&out.length), CComVariant(&out.firstNode), CComVariant(&out.lastNode),
                          CComVariant(&out.d1), CComVariant(&out.d2), CComVariant(0.7), CComVariant(0.5),
                          CComVariant(0.5)});
  };
  // Unbraced and unsupported, the span runs to the member's end from any bar.
  struct Case {
    SHORT first;
    SHORT lastBar;
    double length;
    LONG firstNode, lastNode;
  };
  const Case cases[] = {{0, 2, 6, NodeOf(bars[0], 0), NodeOf(bars[2], 1)},
                        {1, 2, 4, NodeOf(bars[1], 0), NodeOf(bars[2], 1)},
                        {2, 2, 2, NodeOf(bars[2], 0), NodeOf(bars[2], 1)}};
  for (const Case& c : cases) {
    Span ex, plain;
    ASSERT_TRUE(spanEx(1, member, c.first, ex)) << c.first;
    EXPECT_EQ(ex.lastBar, c.lastBar);
    EXPECT_DOUBLE_EQ(ex.length, c.length);
    EXPECT_EQ(ex.firstNode, c.firstNode);
    EXPECT_EQ(ex.lastNode, c.lastNode);
    EXPECT_EQ(ex.d1, 0.0) << "no support under the ends";
    EXPECT_EQ(ex.e2, 0.0);
    ASSERT_TRUE(span(1, member, c.first, plain));
    EXPECT_EQ(plain.lastBar, ex.lastBar);
    EXPECT_EQ(plain.lastNode, ex.lastNode);
    EXPECT_EQ(plain.e1, -7) << "GetSB has no eccentricities";
  }
  // No span left, another kind, a bar before the first, a member that is none: FALSE, nothing written.
  const struct {
    SHORT kind;
    LONG group;
    SHORT first;
  } refused[] = {{1, member, 3}, {3, member, 0}, {1, member, -1}, {1, 987654, 0}};
  for (const auto& r : refused) {
    Span out;
    EXPECT_FALSE(spanEx(r.kind, r.group, r.first, out)) << r.kind << " " << r.first;
    EXPECT_FALSE(span(r.kind, r.group, r.first, out));
    EXPECT_EQ(out.lastBar, -7);
    EXPECT_EQ(out.length, -7);
  }
  // A group made by hand is not chained through its nodes until the members are regenerated.
  LONG first = bars[0];
  const LONG unchained = CallLong(118, {CComVariant(&first), CComVariant(LONG(1))});
  ASSERT_NE(unchained, 0);
  Span out;
  EXPECT_FALSE(spanEx(1, unchained, 0, out));
  EXPECT_EQ(out.lastBar, -7);
  m_control->Advise(&m_events);
}
