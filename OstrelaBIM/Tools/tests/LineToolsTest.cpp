// The polyline and line tools driven through the view: the elements they make, closing, undoing,
// multiple lines and the split of what they cross.
#include <gtest/gtest.h>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Tools/ToolPolyline.h"
#include "OstrelaBIM/Tools/tests/ToolTestScene.h"

namespace {

using PolylineToolTest = ToolScene;

TEST_F(PolylineToolTest, CClosesOnlyFromThreePoints) {
  Start(5);
  Click(1, 1);
  Click(4, 1);
  // Two points leave the document empty and the tool current with its points kept, so the click on
  // (4, 3) below adds a third corner to the same outline.
  Key('C');
  EXPECT_TRUE(Entities().empty()) << "two points do not close";
  EXPECT_EQ(Current()->GetToolNumber(), 5);
  Click(4, 3);
  // Drops the events of the start and the clicks, so the list checked at the end holds just what
  // closing sends.
  host.events.clear();
  Key('C');
  const auto entities = Entities();
  ASSERT_EQ(entities.size(), 1u);
  const auto* line = dynamic_cast<const CLine*>(entities.front());
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->IsClosed());
  const auto vertices = Vertices(*line);
  // The count is a lower bound: the three corners are pinned in click order, and a closed line
  // that repeats its start would pass as well.
  ASSERT_GE(vertices.size(), 3u);
  ExpectNear(vertices[0], CVector(1, 1, 0));
  ExpectNear(vertices[1], CVector(4, 1, 0));
  ExpectNear(vertices[2], CVector(4, 3, 0));
  EXPECT_EQ(doc.m_selection.GetSelectionOrder(), std::vector<int>{line->GetHandle()});
  EXPECT_EQ(ToolEvents(), (std::vector<DISPID>{22, 14})) << "finished, then the selection tool starts";
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
}

TEST_F(PolylineToolTest, EnterFinishesAnOpenElementAndEscapeUndoesPoints) {
  auto& tool = static_cast<CToolPolyline&>(Start(5));
  Click(1, 1);
  Click(1, 1);
  // The second click falls on the point just placed. Storing it would give the element a segment
  // of zero length.
  EXPECT_EQ(tool.Points().size(), 1u) << "a click on the base point is ignored";
  Click(2, 1);
  Click(3, 2);
  // Points are taken back from the end: (1, 1), (2, 1), (3, 2) becomes (1, 1), (2, 1). The base
  // point must step back too, since the next segment is measured from it.
  Key(VK_ESCAPE);
  ASSERT_EQ(tool.Points().size(), 2u);
  ExpectNear(tool.GetBasePoint(), CVector(2, 1, 0));
  Key(VK_RETURN);
  const auto entities = Entities();
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_FALSE(static_cast<const CLine*>(entities.front())->IsClosed());
  EXPECT_EQ(Vertices(*entities.front()).size(), 2u);
}

TEST_F(PolylineToolTest, EscapeWithoutPointsEndsTheTool) {
  Start(5);
  Click(1, 1);
  // The first Escape uses up the single point and leaves the tool running; the second finds no
  // point and hands over to the selection tool.
  Key(VK_ESCAPE);
  EXPECT_EQ(Current()->GetToolNumber(), 5);
  Key(VK_ESCAPE);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
}

using LineToolTest = ToolScene;

TEST_F(LineToolTest, EachClickMakesASegmentFromTheLastPoint) {
  Start(4);
  Click(1, 1);
  Click(5, 1);
  Click(5, 4);
  const auto entities = Entities();
  // Three clicks give two separate entities, because the first click just sets the start. The
  // polyline tool would gather the same clicks into one element.
  ASSERT_EQ(entities.size(), 2u);
  ExpectNear(Vertices(*entities[0])[0], CVector(1, 1, 0));
  ExpectNear(Vertices(*entities[0])[1], CVector(5, 1, 0));
  ExpectNear(Vertices(*entities[1])[0], CVector(5, 1, 0));
  ExpectNear(Vertices(*entities[1])[1], CVector(5, 4, 0));
  EXPECT_EQ(Current()->GetToolNumber(), 4) << "the line goes on from the last point";
}

// Before it takes back its last point the line tool asks the host, between the end of its bracket
// and a new one: the answer starts at 120, which keeps the point; 0 lets it go.
TEST_F(LineToolTest, TheHostLetsTheLastPointGo) {
  // `answers` says whether the handler writes 0 into the host's reply; `undone` is the result then
  // expected from UndoLastPoint, with 0 points left when true and 1 when false.
  struct Case {
    const char* name;
    bool answers;
    bool undone;
  } const cases[] = {{"a host that says nothing", false, false}, {"a host that answers 0", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case ends with its point still held, so each case starts the tool again; the check
    // for one point after one click proves that nothing was carried over.
    auto& tool = static_cast<CToolDrawLine&>(Start(4));
    Click(1, 1);
    ASSERT_EQ(tool.Points().size(), 1u);
    host.events.clear();
    LONG preset = 0;
    host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
      if (id != 101) return;
      // The second argument is a by-reference variant, so writing through this pointer changes the
      // value the tool reads back. The preset is saved before the overwrite; read afterwards, it
      // would be 0 in the second case.
      auto* answer = static_cast<LONG*>(args[1].Reference());
      preset = *answer;
      if (c.answers) *answer = 0;
    };
    EXPECT_EQ(tool.UndoLastPoint(view), c.undone);
    // The handler captures locals of this pass by reference, so it is removed before they go out
    // of scope.
    host.onEvent = nullptr;
    EXPECT_EQ(preset, 120);
    EXPECT_EQ(tool.Points().size(), c.undone ? 0u : 1u);
    std::vector<DISPID> ids;
    for (const CRecordedEvent& event : host.events) ids.push_back(event.id);
    // The sequence is the same for both answers: a refused undo also ends the bracket and opens a
    // new one.
    EXPECT_EQ(ids, (std::vector<DISPID>{21, 101, 14}));
  }
}

TEST_F(LineToolTest, MultipleLinesAreParallelAndMeetAtTheCorner) {
  auto& tool = static_cast<CToolDrawLine&>(Start(4));
  tool.m_multipleLines = 1;
  // Two across by one up gives two lines for each segment, hence 2 entities after the second click
  // and 4 after the third.
  tool.m_countAcross = 2;
  tool.m_countUp = 1;
  tool.m_spacingAcross = 0.2;
  Click(1, 1);
  Click(5, 1);
  auto entities = Entities();
  ASSERT_EQ(entities.size(), 2u);
  const auto first = Vertices(*entities[0]), second = Vertices(*entities[1]);
  // Both along x, 0.2 apart across it.
  EXPECT_NEAR(first[0].y - first[1].y, 0, 1e-5);
  // The absolute value leaves open on which side of the first line the second one lies.
  EXPECT_NEAR(std::abs(second[0].y - first[0].y), 0.2, 1e-5);
  Click(5, 4);
  entities = Entities();
  ASSERT_EQ(entities.size(), 4u);
  // Each line of the first segment ends where its partner of the second starts.
  for (int i = 0; i < 2; ++i) {
    const auto before = Vertices(*entities[std::size_t(i)]), after = Vertices(*entities[std::size_t(i + 2)]);
    // Shifting each segment on its own would not join them. With a shift of 0.2 to the left, the
    // first would end at (5, 1.2) and the second start at (4.8, 1), whereas the shared corner is
    // (4.8, 1.2).
    ExpectNear(before[1], after[0]);
    EXPECT_NEAR(after[0].x - after[1].x, 0, 1e-5) << "the second segment runs along y";
  }
}

TEST_F(LineToolTest, SpaceMovesTheCursorLineAmongTheParallels) {
  auto& tool = static_cast<CToolDrawLine&>(Start(4));
  tool.m_multipleLines = 1;
  Click(1, 1);
  Key(VK_SPACE);
  // The counts are left at their defaults, which give two lines, so the index runs over 0 and 1
  // and the second press returns to 0.
  EXPECT_EQ(tool.m_referenceIndex, 1);
  Key(VK_SPACE);
  EXPECT_EQ(tool.m_referenceIndex, 0) << "past the last it wraps";
  Click(5, 1);
  const auto entities = Entities();
  ASSERT_EQ(entities.size(), 2u);
  // Reference 0: the first line is the cursor's.
  ExpectNear(Vertices(*entities[0])[0], CVector(1, 1, 0));
}

TEST_F(LineToolTest, ALineAcrossAnElementComesBackAsTwoSelected) {
  CLayer* calculation = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  ASSERT_NE(calculation, nullptr);
  // The calculation layer is made current before the tool starts, so that the elements drawn from
  // here on belong to it.
  doc.m_layers.SetCurrentLayer(calculation->GetHandle());
  Start(4);
  Click(3, 1);
  Click(3, 8);
  // Return ends the chain of segments; otherwise the click at (1, 4) would draw on from (3, 8).
  Key(VK_RETURN);
  ASSERT_EQ(Entities().size(), 3u) << "the element and its two nodes";
  Start(4);
  Click(1, 4);
  // The new line runs along y = 4 from x = 1 to 6 and the first element stands on x = 3 from y = 1
  // to 8, so they cross at (3, 4).
  Click(6, 4);
  // The new element's two pieces are the selection; they meet where it crossed.
  const std::vector<int> selected = doc.m_selection.GetSelectionOrder();
  ASSERT_EQ(selected.size(), 2u);
  std::vector<std::vector<CVector>> pieces;
  for (const int handle : selected) {
    const CEntity* piece = doc.FindEntity(handle);
    // A dynamic_cast of a null pointer is null as well, so this stops the test both for a handle
    // that finds nothing and for an entity that is no line, before it is dereferenced.
    ASSERT_NE(dynamic_cast<const CLine*>(piece), nullptr);
    pieces.push_back(Vertices(*piece));
  }
  // The selection order follows the drawing direction: the piece from the first click comes first,
  // and neither piece is reversed.
  ExpectNear(pieces[0].front(), CVector(1, 4, 0));
  ExpectNear(pieces[0].back(), CVector(3, 4, 0));
  ExpectNear(pieces[1].front(), CVector(3, 4, 0));
  ExpectNear(pieces[1].back(), CVector(6, 4, 0));
}

}  // namespace
