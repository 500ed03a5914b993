// The structural analysis' questions about bars at their nodes, members and super-bars, through
// the dispatch table of a sited control.
#include <gtest/gtest.h>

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

}  // namespace

TEST_F(StructuralMethods, AMissingBarOrNodeGivesEachMethodsFailureValue) {
  const DISPID ids[] = {158, 159, 163, 217, 224, 225, 226, 227, 260, 267, 280, 292, 441, 504};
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
