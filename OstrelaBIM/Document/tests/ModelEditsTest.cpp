// The whole model centred on a point, and random colours for the selection.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Geometry/Random15.h"

namespace {

using host_event::kEntitiesTransformed;
using host_event::kOperationDone;
using host_event::kToolStarting;

using ModelEdits = NetworkTest;

TEST_F(ModelEdits, CentringMovesTheModelInPlanOntoThePoint) {
  // The model is still empty, so there is nothing to centre.
  EXPECT_FALSE(doc.CenterAllEntities({1, 1, 1}));
  CLine* line = Bar({0, 0, 2}, {4, 2, 2});
  Node({4, 2, 6});
  // The base centre is (2, 1, 2).
  struct Case {
    const char* name;
    CVector point;
    bool moves;
    double dx, dy;
  };
  // The base centre takes the lowest height, 2, not the middle of 2 and 6. For the last case the
  // shift is 5 - 2 = 3 and -1 - 1 = -2, and the height difference of 7 is ignored. The cases share
  // one model: the second leaves it in place, so the third still starts from (2, 1, 2). A case
  // added after it would not.
  const Case cases[] = {
      {"onto the base centre", {2, 1, 2}, false, 0, 0},
      {"differing only in height", {2, 1, 9}, true, 0, 0},
      {"in plan and height", {5, -1, 9}, true, 3, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.events.clear();
    CVector before;
    line->GetVertex(0, before);
    EXPECT_EQ(doc.CenterAllEntities(c.point), c.moves);
    CVector after;
    line->GetVertex(0, after);
    EXPECT_EQ(after, before + CVector(c.dx, c.dy, 0));
    // Only a point equal in all three coordinates counts as no move. A difference in height alone
    // still returns true and sends the event, with a zero translation.
    if (!c.moves) {
      EXPECT_TRUE(host.events.empty());
      continue;
    }
    ASSERT_EQ(host.Ids(), (std::vector<DISPID>{kEntitiesTransformed}));
    EXPECT_EQ(host.events[0].handles.size(), 2u);
    // The count, then the matrix: its translation is the 13th to 15th value.
    EXPECT_EQ(host.events[0].values[1 + 12], c.dx);
    EXPECT_EQ(host.events[0].values[1 + 13], c.dy);
    EXPECT_EQ(host.events[0].values[1 + 14], 0.0);
  }
}

TEST_F(ModelEdits, CentringUndoesAndRedoesWhole) {
  // The bar is bound to its nodes, so the bytes compared after undo and redo cover entities that
  // refer to each other.
  Bar(Node({0, 0, 0}), Node({4, 2, 0}));
  ExpectUndoRoundTrip([&] { EXPECT_TRUE(doc.CenterAllEntities({10, 10, 0})); });
}

TEST_F(ModelEdits, RandomColoursAlternateEvenAndOddIndexesAndRepeatForASeed) {
  for (int i = 0; i < 12; ++i) doc.SelectEntity(Bar({double(i), 0, 0}, {double(i), 1, 0}));
  std::vector<CEntity*> order;
  // Returning true keeps the visit going. The order matters, as the parity of a colour follows the
  // entity's place in the selection.
  doc.m_selection.VisitEntities([&](CEntity* entity) { return order.push_back(entity), true; });
  const auto colours = [&] {
    std::vector<short> values;
    for (const CEntity* entity : order) values.push_back(entity->GetColor());
    return values;
  };
  const CString toolName = doc.GetToolName(20);
  CString labelDuringRun;
  // The tool's name is replaced only while the operation runs, so it has to be read from inside
  // the starting event.
  host.onEvent = [&](DISPID id, std::span<const CComVariant>) {
    if (id == kToolStarting) labelDuringRun = doc.GetToolName(20);
  };
  SeedRandom15(7);
  ASSERT_TRUE(doc.RandomColors());
  EXPECT_EQ(labelDuringRun, "Color aleatorio");
  EXPECT_EQ(doc.GetToolName(20), toolName);
  const std::vector<short> first = colours();
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(i);
    // Even places get even colours from 10 to 230, odd places odd ones from 11 to 231.
    EXPECT_EQ(first[i] % 2, int(i % 2));
    EXPECT_GE(first[i], 10 + int(i % 2));
    EXPECT_LE(first[i], 230 + int(i % 2));
  }
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{kToolStarting, kOperationDone}));
  EXPECT_EQ(host.events[0].values[0], 20);
  EXPECT_EQ(host.events[1].values[0], 20);
  // The same seed over the same selection must give the same colours again.
  SeedRandom15(7);
  ASSERT_TRUE(doc.RandomColors());
  EXPECT_EQ(colours(), first);
  doc.ClearSelection(0);
  host.events.clear();
  // With nothing selected the operation fails before it sends any event.
  EXPECT_FALSE(doc.RandomColors());
  EXPECT_TRUE(host.events.empty());
}

}  // namespace
