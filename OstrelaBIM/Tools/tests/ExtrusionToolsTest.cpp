// The prism, pyramid and wall tools driven through the view: the height step, the default height
// and the walls of one segment each.
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Tools/ToolPrism.h"
#include "OstrelaBIM/Tools/tests/ToolTestScene.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

constexpr int kPrismTool = 11, kPyramidTool = 18, kWallTool = 80;

class ExtrusionToolTest : public ToolScene {
 protected:
  // Clicks the four corners of a 3 by 2 rectangle and leaves the outline open; closing or
  // finishing it is up to the test.
  void Square(double z = 0) {
    const std::vector<CVector> corners{CVector(1, 1, z), CVector(4, 1, z), CVector(4, 3, z), CVector(1, 3, z)};
    for (const CVector& corner : corners) ClickAt(corner);
  }
};

TEST_F(ExtrusionToolTest, AClickAboveOrBelowAClosedOutlineGivesThePrismsHeight) {
  TiltView();
  // The negative height shows that the sign is kept: a click below the outline gives -1, not 1.
  for (const double height : {2.0, -1.0}) {
    CTool& tool = Start(kPrismTool);
    Square();
    Key('C');
    EXPECT_EQ(tool.GetInputState(), 2u) << "the height step";
    // Closing brings the cursor back to the first corner, from which the height is then measured.
    ExpectNear(tool.GetCursorPoint(), CVector(1, 1, 0), 0.05);
    // Seen from the front the height is where the cursor is.
    TiltView(0);
    ClickAt(CVector(1, 1, height));
    TiltView();
    // The prism of the first height stays in the document, so the newest one is taken from the
    // back.
    const auto prisms = EntitiesOf<CPrism>();
    ASSERT_FALSE(prisms.empty());
    EXPECT_NEAR(prisms.back()->GetHeight(), height, 0.05) << height;
    EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  }
}

TEST_F(ExtrusionToolTest, WithoutInteractiveHeightEnterMakesThePrismOfTheDefaultHeight) {
  CTool& tool = Start(kPrismTool);
  // With the fixed height there is no height step: Enter finishes at once with 3.0. The flag is
  // cleared at the end so that it does not outlast the test.
  tool.SetFlagState(kToolFixedHeight, true);
  Square();
  Key(VK_RETURN);
  const auto prisms = EntitiesOf<CPrism>();
  ASSERT_EQ(prisms.size(), 1u);
  EXPECT_DOUBLE_EQ(prisms.front()->GetHeight(), 3.0);
  tool.SetFlagState(kToolFixedHeight, false);
}

TEST_F(ExtrusionToolTest, TwoPointsNeverMakeAPrism) {
  CTool& tool = Start(kPrismTool);
  Click(1, 1);
  Click(3, 1);
  // Two points enclose no area, so Enter is refused and both points are kept.
  Key(VK_RETURN);
  EXPECT_TRUE(EntitiesOf<CPrism>().empty());
  EXPECT_EQ(tool.GetInputState(), 1u) << "the input goes on";
}

TEST_F(ExtrusionToolTest, APyramidsApexStandsOnTheCentroid) {
  TiltView();
  CTool& tool = Start(kPyramidTool);
  const std::vector<CVector> triangle{CVector(1, 1, 0), CVector(4, 1, 0), CVector(1, 3, 0)};
  for (const CVector& corner : triangle) ClickAt(corner);
  Key(VK_RETURN);
  ASSERT_EQ(tool.GetInputState(), 2u);
  // The centroid is the mean of the corners: (1 + 4 + 1) / 3 = 2 and (1 + 1 + 3) / 3 = 5/3.
  ExpectNear(tool.GetBasePoint(), CVector(2, 5.0 / 3, 0), 0.05);
  ClickAt(CVector(2, 5.0 / 3, 2));
  ASSERT_EQ(EntitiesOf<CPyramid>().size(), 1u);
}

TEST_F(ExtrusionToolTest, OneWallPerSegmentOrOneAlongTheWholeOutline) {
  struct Case {
    bool perSegment;
    bool closed;
    std::size_t walls;
  };
  // Four corners closed have 4 segments, three points left open have 2, and the whole outline
  // taken as one gives 1 wall.
  for (const Case& c : {Case{true, true, 4}, Case{true, false, 2}, Case{false, true, 1}}) {
    // Walls of earlier cases remain, so each case counts its own as a difference.
    const std::size_t before = EntitiesOf<CWall>().size();
    CTool& tool = Start(kWallTool);
    tool.SetFlagState(kToolWallPerSegment, c.perSegment);
    Click(1, 1);
    Click(4, 1);
    Click(4, 3);
    if (c.closed) {
      Click(1, 3);
      Key('C');
    } else {
      Key(VK_RETURN);
    }
    const auto walls = EntitiesOf<CWall>();
    EXPECT_EQ(walls.size() - before, c.walls) << c.perSegment << c.closed;
    EXPECT_DOUBLE_EQ(walls.back()->GetHeight(), 3.0);
    EXPECT_EQ(doc.m_selection.GetSelectionOrder().size(), c.walls) << "every new wall selected";
    tool.SetFlagState(kToolWallPerSegment, false);
  }
}

}  // namespace
