// How one entity looks: colour, transparency and render information through the setters' one
// road (kind, sameness, undo copy, follow-ups), the split of an element into pieces and the pairs
// of calculation entities within a distance range.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/AppearanceDoubles.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

class Appearance : public DocumentTest {
 protected:
  // The mask is global, so it is cleared before each test; any bit found later was set by the
  // test's own calls.
  void SetUp() override { ViewListsDirty() = 0; }
  // Sets every bit, so that what runs next does not inherit the zeros this test worked with.
  void TearDown() override { ViewListsDirty() = ~DWORD(0); }

  CRenderLine* AddLine(std::vector<CVector> points, CLayer* layer = nullptr) {
    auto* line = new CRenderLine(std::move(points));
    doc.AddEntity(line, false, layer, 0);
    // Adding an entity leaves traces of its own, so the modified mark, the redraw bits and the
    // recorded events are cleared for the test to see just what follows. A second AddLine in the
    // same test wipes them again.
    doc.SetModifiedFlag(FALSE);
    ViewListsDirty() = 0;
    host.events.clear();
    return line;
  }
};

TEST_F(Appearance, ColourAndTransparencyAreRangeCheckedBeforeTheirSameness) {
  CRenderLine* line = AddLine({{0, 0, 0}, {1, 0, 0}});
  line->SetColor(7);
  const int handle = line->GetHandle();
  // The rows run in order on one entity: 257 and -1 are out of range, 7 is the colour it already
  // has, 256 is the upper limit, and 0 differs from the 256 set just before.
  const struct {
    short colour;
    bool accepted;
  } colours[] = {{257, false}, {-1, false}, {7, false}, {256, true}, {0, true}};
  const auto& filed = RecordStep(doc.m_actions);
  for (const auto& c : colours) {
    EXPECT_EQ(doc.SetEntityColor(handle, c.colour), c.accepted) << c.colour;
    if (c.accepted) {
      EXPECT_EQ(line->GetColor(), c.colour);
    }
  }
  // Two accepted changes file one copy, because an entity is filed once in a step.
  EXPECT_EQ(filed.size(), 1u);
  EXPECT_EQ(filed.at(handle)->GetColor(), 7);  // the state before the first change
  // One update for each accepted colour; the three refused ones cause none.
  EXPECT_EQ(line->displayListUpdates, 2);
  // Only the display list follows: neither the modified mark nor the redraw bits.
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(ViewListsDirty(), 0u);

  EXPECT_FALSE(doc.SetEntityTransparencyLevel(handle, 101));
  // 100 is the upper limit; the same level again is refused as no change.
  EXPECT_TRUE(doc.SetEntityTransparencyLevel(handle, 100));
  EXPECT_FALSE(doc.SetEntityTransparencyLevel(handle, 100));
  EXPECT_EQ(line->GetTransparency(), 100);
  // No entity has this handle.
  EXPECT_FALSE(doc.SetEntityColor(424242, 3));
}

TEST_F(Appearance, ASecondIdenticalTubeFilesNothing) {
  CRenderLine* line = AddLine({{0, 0, 0}, {1, 0, 0}});
  const TubeRenderInfo tube{0.02, 0.018, 150, 0};
  RecordStep(doc.m_actions);
  EXPECT_TRUE(doc.SetLineTubeRenderInfo(line->GetHandle(), tube));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(line->displayListUpdates, 1);
  // Unlike a colour, a tube marks the document as modified and sets this bit; the mask leaves
  // other bits out of the comparison.
  EXPECT_EQ(ViewListsDirty() & 0x8, 0x8u);

  // Cleared here, as otherwise the mark left by the first call would hide whether the second one
  // sets it.
  doc.SetModifiedFlag(FALSE);
  // A new step, so that second can hold nothing but what the repeated call files.
  const auto& second = RecordStep(doc.m_actions);
  EXPECT_FALSE(doc.SetLineTubeRenderInfo(line->GetHandle(), tube));
  EXPECT_TRUE(second.empty());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(line->displayListUpdates, 1);
}

TEST_F(Appearance, EndOffsetsCountAsTheSameWithinTheTolerance) {
  CRenderLine* line = AddLine({{0, 0, 0}, {1, 0, 0}});
  const int handle = line->GetHandle();
  EXPECT_TRUE(doc.SetLineRenderInfoOffsets(handle, 0.01, 0.02));
  // 5e-9 is under the line's tolerance of 1e-8 and is refused as the same; the 1e-6 on the next
  // line is above it and is accepted.
  EXPECT_FALSE(doc.SetLineRenderInfoOffsets(handle, 0.01 + 5e-9, 0.02));
  EXPECT_TRUE(doc.SetLineRenderInfoOffsets(handle, 0.01, 0.02 + 1e-6));
  // The tube keeps the offsets.
  EXPECT_TRUE(doc.SetLineTubeRenderInfo(handle, {0.1, 0, 3, 0}));
  EXPECT_DOUBLE_EQ(line->state.startOffset, 0.01);
  // Offsets do not rebuild the display list: the element shows them when it next does.
  EXPECT_EQ(line->displayListUpdates, 1);
}

// Section offsets are always filed and set; only a real change links the element again.
TEST_F(Appearance, AMovedSectionLinksTheElementAgain) {
  CRenderLine* line = AddLine({{0, 0, 0}, {1, 0, 0}});
  auto* node = new CNodeDouble({0, 0, 0});
  doc.RegisterNewEntity(node, doc.m_layers.GetNodeLayer(), false);
  line->nodes = {node->GetHandle(), 0};
  // A planted value that a linking overwrites. The first call turns it into 1, in keeping with the
  // single end that has a node; it is planted again below, and the shift of 5e-9 must leave it
  // alone.
  line->nodesFound = -1;
  EXPECT_TRUE(doc.SetLineRenderInfoOffsetSection(line->GetHandle(), 0.1, 0));
  EXPECT_EQ(line->nodesFound, 1);
  line->nodesFound = -1;
  const auto& filed = RecordStep(doc.m_actions);
  EXPECT_TRUE(doc.SetLineRenderInfoOffsetSection(line->GetHandle(), 0.1 + 5e-9, 0));
  EXPECT_EQ(line->nodesFound, -1);
  EXPECT_EQ(filed.size(), 1u);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(Appearance, EachOperationTakesOnlyItsKinds) {
  // Three vertices make it a linear element but not a two-vertex one, which separates the two
  // rules tested below.
  CRenderLine* polyline = AddLine({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  CTestKind* other = Add(9000);
  SweptSection section;
  section.outer = {0, 0, 1, 0, 1, 1};
  // A swept section takes two-vertex elements; the tube any linear element.
  EXPECT_FALSE(doc.SetLineRenderInfo(polyline->GetHandle(), section));
  EXPECT_TRUE(doc.SetLineTubeRenderInfo(polyline->GetHandle(), {0.1, 0, 3, 0}));
  EXPECT_FALSE(doc.SetLineTubeRenderInfo(other->GetHandle(), {0.1, 0, 3, 0}));
  EXPECT_FALSE(doc.InvertEntity(other->GetHandle()));
  EXPECT_FALSE(doc.CleanEntityRenderInfo(other->GetHandle()));
  EXPECT_FALSE(doc.SetLineVerticesColor(polyline->GetHandle(), nullptr, 2));
  // Stiffeners are spread along a chain: an element in no group has none.
  CRenderLine* bar = AddLine({{0, 0, 0}, {1, 0, 0}});
  EXPECT_FALSE(doc.SetLineRenderInfoRigidizadores(bar->GetHandle(), 3, 0.01));
  EXPECT_TRUE(doc.SetLineRenderInfo(bar->GetHandle(), section));
  EXPECT_EQ(bar->state.sectionPoints, 6);
}

TEST_F(Appearance, TheRenderBoxIsWrittenOnlyWhenThereAreRenderPoints) {
  CRenderLine* line = AddLine({{1, 2, 3}, {4, 6, 8}});
  double box[6] = {-1, -1, -1, -1, -1, -1};
  EXPECT_TRUE(doc.GetLineRenderInfoBoundingCube(line->GetHandle(), box));
  // TRUE says that the element is linear, not that the box was filled: without render points the
  // caller's -1 values remain.
  EXPECT_EQ(box[0], -1);
  doc.SetLineTubeRenderInfo(line->GetHandle(), {0.1, 0, 3, 0});
  EXPECT_TRUE(doc.GetLineRenderInfoBoundingCube(line->GetHandle(), box));
  // The values go in pairs, lowest and highest, for x, y and z in turn.
  EXPECT_EQ(std::vector<double>(box, box + 6), (std::vector<double>{1, 4, 2, 6, 3, 8}));
  EXPECT_FALSE(doc.GetLineRenderInfoBoundingCube(Add(9000)->GetHandle(), box));
}

TEST_F(Appearance, SplittingTenMetresIntoFourPiecesLeavesNoEmptyPiece) {
  CRenderLine* line = AddLine({{0, 0, 0}, {10, 0, 0}});
  const int handle = line->GetHandle();
  // The answer counts the entities after the split: the element itself, cut down to the first 2.5
  // m, and three new pieces.
  EXPECT_EQ(doc.SplitLine(handle, 0, 2.5, 4), 4);
  EXPECT_DOUBLE_EQ(line->GetLength(), 2.5);
  // The collection holds the shortened element as well as the new pieces, which is why the lengths
  // add up to the full 10.
  ASSERT_EQ(doc.m_collected.GetSize(), 4);
  double total = 0;
  for (CEntity* piece : doc.m_collected.Entities()) {
    EXPECT_NEAR(piece->GetLength(), 2.5, 1e-12);
    total += piece->GetLength();
  }
  EXPECT_NEAR(total, 10, 1e-12);
  ASSERT_FALSE(host.events.empty());
  EXPECT_EQ(host.events.front().id, host_event::kEntitiesTransformed);
  int reported = 0;
  // The new pieces may be reported in one event or in several, so their handles are added up.
  for (const CRecordedEvent& event : host.events) {
    if (event.id != host_event::kEntitiesCreatedFromTemplate) continue;
    reported += int(event.handles.size());
    EXPECT_EQ(event.values.back(), handle);  // the template is the split element
  }
  EXPECT_EQ(reported, 3);
  // The selection passes to the new pieces, and the element that was split is left out of it.
  EXPECT_EQ(doc.m_selection.GetCount(), 3);
  EXPECT_FALSE(line->IsSelected());
}

TEST_F(Appearance, SplitsTakeTheRemainderLastAndMeasureFromEitherEnd) {
  // The entities column counts the shortened element too, and kept is its length afterwards. In
  // the last row it keeps 0.2 from end 0, and the remaining 0.1 becomes the second entity.
  const struct {
    double length;
    int end, count, entities;
    double kept;
  } cases[] = {
      {0.1, 0, 3, 3, 0.1},  // 0.3 / 0.1 is not exactly 3 in doubles: still no piece of no length
      {0.1, 1, 2, 3, 0.1},  // two pieces of 0.1 from end 1, then the remaining 0.1
      {0.2, 0, 1, 2, 0.2},
  };
  for (const auto& c : cases) {
    CRenderLine* line = AddLine({{0, 0, 0}, {0.3, 0, 0}});
    EXPECT_EQ(doc.SplitLine(line->GetHandle(), c.end, c.length, c.count), c.entities) << c.length << " " << c.end;
    EXPECT_NEAR(line->GetLength(), c.kept, 1e-12);
    CVector fixed;
    // The end from which the lengths are measured must not move: x stays 0 for end 0 and 0.3 for
    // end 1.
    line->GetPoint(c.end == 0 ? 0 : 1, fixed);
    EXPECT_NEAR(fixed.x, c.end == 0 ? 0 : 0.3, 1e-12);
    // The shortest piece expected is 0.1, so anything below 0.05 would be a sliver left by
    // rounding.
    for (CEntity* piece : doc.m_collected.Entities()) EXPECT_GT(piece->GetLength(), 0.05);
  }
}

// The far node lets go of the element; the element's group takes the pieces, filed for undo first.
TEST_F(Appearance, ASplitElementLeavesItsFarNodeAndSharesItsGroup) {
  CRenderLine* line = AddLine({{0, 0, 0}, {2, 0, 0}});
  auto* node = new CNodeDouble({2, 0, 0});
  doc.RegisterNewEntity(node, doc.m_layers.GetNodeLayer(), false);
  // The link has two sides, the line's end 1 and the node's list of elements, and both are set by
  // hand here; the split has to undo both.
  line->nodes = {0, node->GetHandle()};
  node->AddElement(line->GetHandle());
  const int handle = line->GetHandle();
  ASSERT_NE(doc.CreateEntitiesGroup(&handle, 1), 0);
  const CGroup* group = doc.m_groups.FindGroupOf(handle);
  ASSERT_NE(group, nullptr);

  const auto& filed = RecordStep(doc.m_actions);
  // Two pieces of 1 m use up the 2 m exactly, so there is no remainder and a single new piece.
  ASSERT_EQ(doc.SplitLine(handle, 0, 1.0, 2), 2);
  // The element and the piece share the node made at the cut.
  const CEntity* piece = doc.m_collected.GetAt(1);
  EXPECT_EQ(std::count(node->elements.begin(), node->elements.end(), handle), 0);
  EXPECT_NE(line->LineQuery15(1), node->GetHandle());
  EXPECT_EQ(line->LineQuery15(1), piece->LineQuery15(0));
  // The node loses an element from its list, so it is filed for undo along with the line.
  EXPECT_EQ(filed.count(node->GetHandle()), 1u);
  EXPECT_EQ(filed.count(handle), 1u);
  EXPECT_EQ(doc.m_actions.current->GetCurrentItem()->Groups(bim::CItemAction::kChangedGroups).size(), 1u);
  EXPECT_EQ(group->GetMembers().size(), 2u);
}

TEST_F(Appearance, SplitsThatDoNotFitAreRefusedUntouched) {
  CRenderLine* line = AddLine({{0, 0, 0}, {1, 0, 0}});
  const int handle = line->GetHandle();
  // One piece of 1.0 would be the whole element, with nothing left to cut; three of 0.4 need 1.2;
  // 0.0005 is too short; no pieces and a negative length make no split at all.
  const struct {
    double length;
    int count;
  } refused[] = {{1.0, 1}, {0.4, 3}, {0.0005, 1}, {0.25, 0}, {-0.5, 2}};
  for (const auto& r : refused) EXPECT_EQ(doc.SplitLine(handle, 0, r.length, r.count), 0) << r.length;
  EXPECT_DOUBLE_EQ(line->GetLength(), 1.0);
  // Checked before the next line, whose AddLine clears the recorded events.
  EXPECT_TRUE(host.events.empty());
  // A line of three vertices is not split, even when the length would fit.
  EXPECT_EQ(doc.SplitLine(AddLine({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})->GetHandle(), 0, 0.5, 1), 0);
}

TEST_F(Appearance, NearestEntitiesPairNodesWithinTheRange) {
  auto* a = new CMovableNode({0, 0, 0});
  auto* b = new CMovableNode({1, 0, 0});
  auto* c = new CMovableNode({5, 0, 0});
  // The casts give the list one element type, which the loop needs to deduce it.
  for (CEntity* node : {static_cast<CEntity*>(a), static_cast<CEntity*>(b), static_cast<CEntity*>(c)})
    doc.RegisterNewEntity(node, doc.m_layers.GetNodeLayer(), false);
  // The answer counts entities, not pairs. The nodes a and b are 1 apart, and the upper limit is
  // included; c is 4 from b and 5 from a, out of range.
  EXPECT_EQ(doc.ComputeNearestEntities(0.5, 1.0), 2);
  EXPECT_EQ(doc.m_collected.Entities(), (std::vector<CEntity*>{a, b}));
  // No two nodes coincide, and a node is not paired with itself.
  EXPECT_EQ(doc.ComputeNearestEntities(0, 0), 0);
  // The three distances are 1, 4 and 5, so both limits are met and all the nodes take part.
  EXPECT_EQ(doc.ComputeNearestEntities(1, 5), 3);
}

// The road a host's pipe takes: trims, then a tube, set again each time the model is shown.
TEST_F(Appearance, ARealElementSkipsTheRenderingItAlreadyHas) {
  auto* line = new CLine(CVector(0, 0, 0), CVector(2, 0, 0));
  doc.AddEntity(line, false, nullptr, 0);
  const int handle = line->GetHandle();
  EXPECT_TRUE(doc.SetLineRenderInfoOffsets(handle, 0, 0)) << "a wire is never the same";
  // The offsets were accepted, yet they create no render information on a wire.
  EXPECT_EQ(line->GetRenderInfo(), nullptr);
  const TubeRenderInfo tube{0.02, 0.018, 150, 0};
  EXPECT_TRUE(doc.SetLineTubeRenderInfo(handle, tube));
  EXPECT_FALSE(doc.SetLineTubeRenderInfo(handle, tube));

  PipeRenderInfo pipe;
  pipe.outerRadius = 0.05;
  pipe.innerRadius = 0.04;
  pipe.placement = {0.01, 0.01, 0, 0, 0, 150};
  EXPECT_TRUE(doc.SetLinePipeRenderInfo(handle, pipe));
  EXPECT_FALSE(doc.SetLinePipeRenderInfo(handle, pipe)) << "the same pipe answers 0";
  pipe.flags = 0x1000000;
  EXPECT_TRUE(doc.SetLinePipeRenderInfo(handle, pipe)) << "only the flags differ";
  EXPECT_EQ(line->GetFlags(), 0x1000000u);
  EXPECT_TRUE(doc.SetLineRenderInfoOffsets(handle, 0.02, 0.01));
  EXPECT_FALSE(doc.SetLineRenderInfoOffsets(handle, 0.02, 0.01));
  // Brought to the start offset just set on the line, so that the accepted call below is not due
  // to a different value here.
  pipe.placement.startOffset = 0.02;
  EXPECT_TRUE(doc.SetLinePipeRenderInfo(handle, pipe)) << "new trims mark the rendering until a view redraws it";
  // An outer radius of zero takes the pipe away and leaves a wire.
  pipe.outerRadius = 0;
  EXPECT_TRUE(doc.SetLinePipeRenderInfo(handle, pipe));
  EXPECT_TRUE(line->IsWire());

  EXPECT_TRUE(doc.SetLineTubeRenderInfo(handle, tube));
  double box[6] = {};
  EXPECT_TRUE(doc.GetLineRenderInfoBoundingCube(handle, box));
  EXPECT_NEAR(box[1], 2, 1e-12);
  // The highest z is the tube's radius, as the box of a real line covers the tube and not just its
  // axis.
  EXPECT_NEAR(box[5], 0.02, 1e-3);
}

}  // namespace
