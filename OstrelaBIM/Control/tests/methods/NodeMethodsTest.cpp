// Nodes, extra nodes and their links, point display and the model checks through the dispatch
// table of a sited control.
#include <gtest/gtest.h>

#include <cstring>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Linear/Node.h"

namespace {

using bim::test::SitedControl;
using Values = std::vector<double>;

class NodeMethods : public SitedControl {
 protected:
  LONG NodeAt(LONG line, LONG end) {
    LONG node = 0;
    EXPECT_TRUE(CallBool(47, {CComVariant(line), CComVariant(end), CComVariant(&node)}));
    return node;
  }
};

}  // namespace

TEST_F(NodeMethods, NodesOfElementsAndTheEntitiesLinkedAtThem) {
  const LONG a = AddLine({0, 0, 0}, {2, 0, 0}), b = AddLine({2, 0, 0}, {2, 3, 0});
  EXPECT_EQ(CallLong(38, {}), 3);
  const LONG shared = NodeAt(a, 1);
  EXPECT_EQ(NodeAt(b, 0), shared);
  Values point(3);
  EXPECT_TRUE(CallBool(48, {CComVariant(shared), CComVariant(point.data())}));
  EXPECT_EQ(point, (Values{2, 0, 0}));
  EXPECT_EQ(CallLong(39, {CComVariant(shared)}), dynamic_cast<CNode*>(Document().FindEntity(shared))->GetNumber());
  EXPECT_EQ(CallLong(39, {CComVariant(a)}), 0);

  std::vector<LONG> linked;
  for (LONG h = CallLong(166, {CComVariant(shared)}); h; h = CallLong(167, {CComVariant(shared), CComVariant(h)}))
    linked.push_back(h);
  std::sort(linked.begin(), linked.end());
  EXPECT_EQ(linked, (std::vector<LONG>{a, b}));

  Values near{2, 0.0005, 0}, far{2, 0.01, 0};
  EXPECT_EQ(CallLong(312, {CComVariant(near.data())}), shared);
  EXPECT_EQ(CallLong(312, {CComVariant(far.data())}), 0);
  Values moved{2, 0, 1};
  EXPECT_TRUE(CallBool(318, {CComVariant(shared), CComVariant(moved.data())}));
  CallBool(48, {CComVariant(shared), CComVariant(point.data())});
  EXPECT_EQ(point, moved);
  EXPECT_FALSE(CallBool(318, {CComVariant(a), CComVariant(moved.data())}));
}

TEST_F(NodeMethods, ExtraNodesAreFoundOrMadeAndLinked) {
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  const LONG end = NodeAt(line, 0);
  Values atEnd{0, 0, 0.0004};
  EXPECT_EQ(CallLong(273, {CComVariant(atEnd.data())}), end);
  m_events.events.clear();
  Values free{5, 5, 5};
  const LONG extra = CallLong(273, {CComVariant(free.data())});
  ASSERT_NE(extra, 0);
  EXPECT_NE(extra, end);
  auto* node = dynamic_cast<CNode*>(Document().FindEntity(extra));
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->IsExtraNode());
  ASSERT_NE(m_events.Find(1), nullptr);
  EXPECT_EQ(CallLong(475, {CComVariant(free.data()), CComVariant(0.0)}), extra);

  EXPECT_TRUE(CallBool(313, {CComVariant(end), CComVariant(extra)}));
  EXPECT_FALSE(CallBool(313, {CComVariant(end), CComVariant(line)}));
  EXPECT_EQ(CallLong(275, {CComVariant(end)}), 1);
  EXPECT_EQ(CallLong(276, {CComVariant(end), CComVariant(LONG(0))}), extra);
  EXPECT_EQ(CallLong(276, {CComVariant(end), CComVariant(LONG(1))}), 0);
  EXPECT_EQ(CallLong(276, {CComVariant(end), CComVariant(LONG(-1))}), 0);
  Call(274, {});
  EXPECT_EQ(CallLong(275, {CComVariant(end)}), 0);
  EXPECT_EQ(CallLong(275, {CComVariant(extra)}), 0);
}

TEST_F(NodeMethods, PointDisplayAndTheWholeModelMoved) {
  Call(66, {CComVariant(2.5)});
  EXPECT_EQ(CallDouble(67, {}), 2.5);
  Call(66, {CComVariant(1.0)});
  const LONG line = AddLine({0, 0, 0}, {2, 2, 0});
  const LONG node = NodeAt(line, 0);
  EXPECT_TRUE(CallBool(83, {CComVariant(node), CComVariant(SHORT(405))}));
  EXPECT_TRUE(CallBool(83, {CComVariant(node), CComVariant(SHORT(405))}));
  EXPECT_FALSE(CallBool(83, {CComVariant(line), CComVariant(SHORT(405))}));
  EXPECT_FALSE(CallBool(272, {CComVariant(line), CComVariant(1.0)}));
  Values centre{10, 10, 0};
  m_events.events.clear();
  EXPECT_TRUE(CallBool(92, {CComVariant(centre.data())}));
  EXPECT_NE(m_events.Find(3), nullptr);
  Values point(3);
  CallBool(48, {CComVariant(node), CComVariant(point.data())});
  EXPECT_EQ(point, (Values{9, 9, 0}));
  // Already there: nothing moves.
  EXPECT_FALSE(CallBool(92, {CComVariant(centre.data())}));
}

// A sound line passes; each broken model leaves the text of the first check it fails.
TEST_F(NodeMethods, ChecksLeaveTheirTextInTheLastError) {
  EXPECT_TRUE(CallBool(136, {}));
  EXPECT_TRUE(Document().m_lastError.IsEmpty());
  CreateLine({0, 0, 0}, {1, 0, 0});
  EXPECT_TRUE(CallBool(136, {})) << Document().m_lastError.GetString();
  struct Case {
    std::vector<std::vector<double>> lines;  // start and end of each
    const char* text;
  };
  const Case cases[] = {
      {{{0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}}, "Se han encontrado elementos coincidentes"},
      {{{0, 0, 0, 2, 0, 0}, {1, 0, 0, 3, 0, 0}}, "Se han encontrado elementos coincidentes"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(m_control->ResetDocument());
    for (const auto& l : c.lines) CreateLine({l[0], l[1], l[2]}, {l[3], l[4], l[5]});
    EXPECT_FALSE(CallBool(136, {})) << c.text;
    EXPECT_EQ(Document().m_lastError.Left(int(std::strlen(c.text))), CString(c.text));
  }

  Values tolerances{0.001, 0.001, 0.001, 0.001};
  m_events.events.clear();
  EXPECT_FALSE(CallBool(544, {CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(tolerances.data()),
                              CComVariant(LONG(3))}));
  EXPECT_EQ(m_events.Find(52), nullptr);
  EXPECT_TRUE(CallBool(544, {CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(tolerances.data()),
                             CComVariant(LONG(4))}));
}

TEST_F(NodeMethods, MissingNodesGiveFailureValues) {
  const DISPID ids[] = {39, 47, 48, 83, 161, 166, 167, 176, 272, 275, 276, 313, 318, 552};
  bim::test::ExpectFailureValues(*m_control, ids);
}
