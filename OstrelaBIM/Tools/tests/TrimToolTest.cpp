// The trim tool driven through the view: the fence, its plane, the previewed pieces' colours and
// what a cut that changes nothing reports.
#include <gtest/gtest.h>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Tools/ToolTrim.h"
#include "OstrelaBIM/Tools/tests/ToolTestScene.h"

namespace {

class TrimToolTest : public ToolScene {
 protected:
  // The cast holds because 32 is the trim tool's number.
  CToolTrim& StartTrim() { return static_cast<CToolTrim&>(Start(32)); }
  // Adds a strip 18 m by 2 m, x from 1 to 19 and y from 4 to 6, and selects it as the surface to
  // cut. The tests call this before they start the tool.
  int AddStrip() {
    auto* surface = new CSurface(std::vector<CVector>{{1, 4, 0}, {19, 4, 0}, {19, 6, 0}, {1, 6, 0}});
    const int handle = doc.AddEntity(surface, false, nullptr, 0);
    doc.SelectEntityByHandle(&handle);
    return handle;
  }
};

TEST_F(TrimToolTest, EnterNeedsTwoPointsAndEscapeTakesThemBack) {
  CToolTrim& tool = StartTrim();
  Click(2, 2);
  Key(VK_RETURN);
  EXPECT_EQ(tool.FencePoints().GetSize(), 1) << "one point finishes nothing";
  EXPECT_EQ(Current(), &tool);
  Click(2, 2);
  EXPECT_EQ(tool.FencePoints().GetSize(), 1) << "a press on the last point is ignored";
  Key(VK_ESCAPE);
  EXPECT_EQ(tool.FencePoints().GetSize(), 0);
  EXPECT_EQ(tool.GetInputState(), 0u);
  Key(VK_ESCAPE);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection) << "without points Esc cancels";
}

TEST_F(TrimToolTest, ThreePointsNotInLineFixTheirOwnPlane) {
  CToolTrim& tool = StartTrim();
  Click(2, 2);
  Click(5, 2);
  EXPECT_FALSE(tool.IsPlaneFixed()) << "two points keep the work plane";
  Click(8, 2);
  EXPECT_FALSE(tool.IsPlaneFixed()) << "three in line too";
  // (8, 6) is the first point off the line y = 2, so only now do the points determine a plane.
  Click(8, 6);
  EXPECT_TRUE(tool.IsPlaneFixed());
  // The sign of the normal depends on the direction in which the points run, so only its size is
  // compared.
  EXPECT_NEAR(std::abs(tool.FencePlane().Normal().z), 1, 1e-8);
}

TEST(TrimPieceColours, FromTheTwentiethPieceOnTheLastColour) {
  // Pieces count from 0: the twentieth is 19, the last with a new colour, and 20 and 57 repeat its
  // 132.
  const std::pair<std::size_t, short> cases[] = {{0, 201}, {1, 73}, {2, 50}, {18, 130}, {19, 132}, {20, 132}, {57, 132}};
  for (const auto& [piece, colour] : cases) EXPECT_EQ(CToolTrim::PieceColour(piece), colour) << piece;
}

TEST_F(TrimToolTest, ThePreviewShowsThePiecesTheCutMakes) {
  AddStrip();
  CToolTrim& tool = StartTrim();
  // The fence runs along x = 10 from y = 2 to y = 8, past both long edges of the strip at y = 4
  // and y = 6.
  Click(10, 2);
  Click(10, 8);
  // The cursor stays in line with the fence and beyond the strip, so the segment that follows it
  // adds no further cut.
  MoveTo(CVector(10, 9, 0));
  const std::vector<short> colours = tool.PreviewPieces(view, CVector(0, 0, 1));
  EXPECT_EQ(colours, (std::vector<short>{201, 73})) << "a fence across the strip halves it";
  EXPECT_FLOAT_EQ(CSurface::PolygonOffset(), 0.1f) << "the offsets are given back";
  Key(VK_RETURN);
  EXPECT_EQ(Entities().size(), 2u) << "the strip keeps one piece, the other joins it";
}

TEST_F(TrimToolTest, AFenceThatCutsNothingCancelsAndEndsContinuousMode) {
  AddStrip();
  StartTrim();
  ContinuousTool() = 1;
  // The fence lies at y = 10, clear of the strip's upper edge at y = 6.
  Click(2, 10);
  Click(8, 10);
  host.events.clear();
  Key(VK_RETURN);
  EXPECT_EQ(ContinuousTool(), 0);
  ASSERT_FALSE(ToolEvents().empty());
  // The end of the trim tool must be the first event that Enter causes.
  EXPECT_EQ(ToolEvents().front(), 21);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  EXPECT_EQ(Entities().size(), 1u);
}

}  // namespace
