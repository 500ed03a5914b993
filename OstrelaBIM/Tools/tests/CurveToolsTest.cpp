// The circle, cylinder, arc, sphere and face tools and the parametric variants driven through the
// view, and the shortest line between the selection.
#include <gtest/gtest.h>

#include <numbers>

#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Entities/ParamFace3D.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Tools/tests/ToolTestScene.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kCircleTool = 15, kCylinderTool = 87, kArcTool = 93, kSphereTool = 82, kFaceTool = 6, kShortestLine = 10;

using CurveToolTest = ToolScene;

TEST_F(CurveToolTest, ACircleOfCentreAndRadiusPoint) {
  Start(kCircleTool);
  // The radius is the distance between the clicks: from (5, 5) to (8, 5) is 3.
  Click(5, 5);
  Click(8, 5);
  const auto circles = EntitiesOf<CCircle>();
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(circles.front()->GetRadius(), 3, 1e-5);
  EXPECT_NEAR(circles.front()->GetHeight(), 0, 1e-9);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
}

TEST_F(CurveToolTest, ACylinderTakesItsHeightFromAClickAboveTheRadiusPoint) {
  // The base is clicked in the tilted view and the height in the view at tilt 0, where a point 2
  // above the radius point has a pixel of its own. Clicks are rounded to pixels, hence the
  // tolerance of 0.05 below.
  TiltView();
  Start(kCylinderTool);
  ClickAt(CVector(2, 2, 0));
  ClickAt(CVector(3, 2, 0));
  TiltView(0);
  ClickAt(CVector(3, 2, 2));
  const auto cylinders = EntitiesOf<CCircle>();
  ASSERT_EQ(cylinders.size(), 1u);
  EXPECT_NEAR(cylinders.front()->GetHeight(), 2, 0.05);
  EXPECT_NEAR(cylinders.front()->GetRadius(), 1, 0.05);
}

TEST_F(CurveToolTest, AQuarterArcFromZeroToNinetyDegrees) {
  Start(kArcTool);
  Click(5, 5);
  Click(8, 5);
  Move(5, 9);
  // The third click lies 4 from the centre but gives just the end direction. The radius stays the
  // 3 of the second click, and the sweep runs from the direction of (8, 5) to that of (5, 9), a
  // quarter turn.
  Click(5, 9);
  const auto arcs = EntitiesOf<CArc>();
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs.front()->GetRadius(), 3, 1e-5);
  EXPECT_NEAR(arcs.front()->GetSweepAngle(), std::numbers::pi / 2, 1e-5);
}

TEST_F(CurveToolTest, ASphereOfCentreAndSurfacePoint) {
  Start(kSphereTool);
  Click(5, 5);
  Click(5, 7);
  const auto spheres = EntitiesOf<CSphere>();
  ASSERT_EQ(spheres.size(), 1u);
  EXPECT_NEAR(spheres.front()->GetRadius(), 2, 1e-5);
}

TEST_F(CurveToolTest, FourClicksAlwaysMakeAFourCornerFace) {
  CTool& tool = Start(kFaceTool);
  Click(1, 1);
  Click(4, 1);
  Click(4, 4);
  // Three corners leave the tool in state 3 with nothing made; the fourth click finishes the face
  // without a key.
  EXPECT_EQ(tool.GetInputState(), 3u);
  EXPECT_TRUE(EntitiesOf<CFace3D>().empty()) << "no three-corner finish";
  Click(1, 4);
  const auto faces = EntitiesOf<CFace3D>();
  ASSERT_EQ(faces.size(), 1u);
  CVector corner;
  // Corner indices count from 0, so 3 is the last click.
  ASSERT_TRUE(faces.front()->GetPoint(3, corner));
  ExpectNear(corner, CVector(1, 4, 0));
}

// Each row gives a tool number, the clicks that complete its input, and a test of the dynamic
// type, because an ordinary prism, circle, sphere or face would look the same.
TEST_F(CurveToolTest, TheParametricVariantsMakeParametricEntities) {
  const struct {
    int tool;
    std::vector<CVector> clicks;
    bool (*parametric)(const CEntity&);
  } cases[] = {
      // A click back on the first corner closes the outline.
      {12, {{1, 1, 0}, {4, 1, 0}, {4, 3, 0}, {1, 3, 0}, {1, 1, 0}},
       [](const CEntity& e) { return dynamic_cast<const CParamPrism*>(&e) != nullptr; }},
      {16, {{5, 5, 0}, {7, 5, 0}, {7, 5, 0}}, [](const CEntity& e) { return dynamic_cast<const CParamCircle*>(&e) != nullptr; }},
      {83, {{5, 5, 0}, {5, 7, 0}}, [](const CEntity& e) { return dynamic_cast<const CParamSphere*>(&e) != nullptr; }},
      {91, {{1, 1, 0}, {4, 1, 0}, {4, 4, 0}, {1, 4, 0}},
       [](const CEntity& e) { return dynamic_cast<const CParamFace3D*>(&e) != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    // The cylinder's height from the host, not from the cursor.
    Start(c.tool).SetFlagState(kToolFixedHeight, true);
    for (const CVector& p : c.clicks) Click(p.x, p.y);
    // Entities of earlier rows stay in the document. The newest one is last in the list, so back()
    // is the one this row made.
    const auto made = Entities();
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(c.parametric(*made.back()));
    EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  }
}

TEST_F(CurveToolTest, TheShortestLineJoinsTwoSelectedLinesOrSaysWhyNot) {
  kv::MessageBoxScript boxes;
  // One answer is enough: the first start has nothing selected and shows a box, while the second
  // finds two lines and draws without asking.
  boxes.Answer(IDOK);
  Start(kShortestLine);
  ASSERT_EQ(boxes.Texts().size(), 1u) << "nothing selected";
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  EXPECT_TRUE(Entities().empty());
  const int a = doc.AddEntity(new CLine(CVector(0, 0, 0), CVector(4, 0, 0)), false, nullptr, 0);
  // This line crosses above the first at x = 2, y = 0 with a gap of 1 in z. The shortest joining
  // line therefore runs from (2, 0, 0) to (2, 0, 1).
  const int b = doc.AddEntity(new CLine(CVector(2, -2, 1), CVector(2, 3, 1)), false, nullptr, 0);
  doc.SelectEntityByHandle(&a);
  doc.SelectEntityByHandle(&b);
  Start(kShortestLine);
  const auto lines = EntitiesOf<CLine>();
  // The two selected lines stay, and the joining line is the third and last.
  ASSERT_EQ(lines.size(), 3u);
  const auto ends = Vertices(*lines.back());
  ExpectNear(ends.front(), CVector(2, 0, 0));
  ExpectNear(ends.back(), CVector(2, 0, 1));
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
}

}  // namespace
