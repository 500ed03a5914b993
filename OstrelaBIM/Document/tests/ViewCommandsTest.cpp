// The view and display commands: the observer's reset and the view from the sun, shadows and the
// light, the clipping box from the selection, the settings kept in the profile, and the start of
// drawing tools.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/ViewCommandSettings.h"
#include "OstrelaBIM/Document/tests/CommandTestSupport.h"

namespace {

using ViewCommandsTest = CommandTest;

TEST_F(ViewCommandsTest, TheObserversResetGrowsTheModelBoxByAFifthOfItsDiagonal) {
  // Corners (0, 0, 0) and (6, 8, 0): a diagonal of 10.
  const CVector corners[] = {CVector(0, 0, 0), CVector(6, 8, 0)};
  // Each entity's box is a single point, so neither has a diagonal of its own; the 10 appears only
  // once the two boxes are merged.
  Add(1000, 0x8)->GetBoundingCube()->SetFromPoints(&corners[0], nullptr, 1);
  Add(1001, 0x8)->GetBoundingCube()->SetFromPoints(&corners[1], nullptr, 1);
  doc.m_panes[0].SetFlag(kPanePerspective, true);
  EXPECT_TRUE(doc.ZoomAllFirstQuadView(view));
  // A fifth of 10 is 2, which gives x = 6 + 2, y = 0 - 2 and z = 0 + 2: beyond the largest x,
  // before the smallest y and above the top.
  EXPECT_TRUE(doc.m_panes[0].m_observer.IsEqual(CVector(8, -2, 2), 1e-9));
}

TEST_F(ViewCommandsTest, TheObserversResetOnAnEmptyModelResetsTheObserver) {
  doc.m_panes[0].SetFlag(kPanePerspective, true);
  doc.m_panes[0].m_target = CVector(1, 2, 3);
  EXPECT_TRUE(doc.ZoomAllFirstQuadView(view));
  // With no box to grow, the observer is placed from the target (1, 2, 3): five back along Y and
  // one up.
  EXPECT_TRUE(doc.m_panes[0].m_observer.IsEqual(CVector(1, -3, 4), 1e-9));
}

// A document whose pane shows a model of the given size, centred on (10, 20, 5).
class SizedModelDocument : public CIGDoc {
 public:
  // The six numbers are low and high for x, then y, then z. A size of 10 gives 5 to 15, 17.5 to
  // 22.5 and 5 to 10, so x is the longest side and equals the size.
  bool GetModelExtents(const CMat4x4&, int, double box[6]) override {
    const double half = size / 2;
    const double extents[6] = {10 - half, 10 + half, 20 - half / 2, 20 + half / 2, 5, 5 + half};
    std::copy(extents, extents + 6, box);
    return true;
  }
  double size = 0;
};

TEST(ViewFromSunTest, TheObserverStandsThirtyUnitsAwayOrSixtyTimesTheSixthOfTheSize) {
  // Sizes 10 and 16 both expect 30, so the minimum distance still holds at 16; only the size of
  // 100 goes beyond it.
  const struct {
    double size;
    double distance;
  } cases[] = {{10, 30}, {16, 30}, {100, 180}};
  for (const auto& c : cases) {
    // A new document for each size keeps the camera of the previous case from satisfying the next
    // one.
    SizedModelDocument doc;
    doc.size = c.size;
    CIGView view;
    view.SetPane(&doc.m_panes[0], 0);
    doc.m_panes[0].SetFlag(kPanePerspective, true);
    EXPECT_TRUE(doc.ViewFromSun(view));
    const CVector sun = doc.GetWorldLocation().SunDirection();
    // The line to the sun starts at height 0 under the middle of the model, although the box
    // itself begins at z = 5.
    const CVector expected = CVector(10, 20, 0) + sun * c.distance;
    EXPECT_TRUE(doc.m_panes[0].m_observer.IsEqual(expected, 1e-9)) << c.size;
  }
}

TEST_F(ViewCommandsTest, ShadowsOffResetTheLightShadowsOnLeaveIt) {
  // None of these three values equals the one the reset gives, so a field left out of the reset
  // would show.
  doc.m_light.m_ambient = 0.3f;
  doc.m_light.m_diffuse = 0.4f;
  doc.m_light.m_specular = 0.5f;
  Run(33214);
  EXPECT_TRUE(Checked(33214));
  EXPECT_FLOAT_EQ(doc.m_light.m_ambient, 0.3f);
  Run(33214);
  EXPECT_FALSE(Checked(33214));
  EXPECT_FLOAT_EQ(doc.m_light.m_ambient, 0.0f);
  EXPECT_FLOAT_EQ(doc.m_light.m_diffuse, 0.9f);
  EXPECT_FLOAT_EQ(doc.m_light.m_specular, 0.8f);
}

TEST_F(ViewCommandsTest, TheClippingBoxFromTheSameSelectionTwiceSwitchesItOff) {
  const CVector corners[] = {CVector(0, 0, 0), CVector(2, 3, 4)};
  Select(1000, 0x8)->GetBoundingCube()->SetFromPoints(&corners[0], &corners[1], 1);
  EXPECT_FALSE(Checked(33724));
  Run(33725);
  EXPECT_TRUE(Checked(33724));
  Run(33725);
  EXPECT_FALSE(Checked(33724));
  // The plain switch brings the box back without taking it from the selection again.
  Run(33724);
  EXPECT_TRUE(Checked(33724));
  // Another pane than the three of the document has no box of its own.
  CIGPane loose;
  CIGView other;
  other.SetPane(&loose, 3);
  EXPECT_FALSE(doc.ClippingBoxDialog(other));
}

TEST_F(ViewCommandsTest, CursorLinesSurviveARestart) {
  Run(33723);
  EXPECT_TRUE(Checked(33723));
  EXPECT_FALSE(Checked(33721));
  // The settings are shared and outlive a document, so this is cleared first: the 2 read below can
  // then only come from the profile, loaded as the new document is constructed.
  ViewCommandSettings().cursorLines = 0;
  CIGDoc restarted;
  EXPECT_EQ(ViewCommandSettings().cursorLines, 2);
  Run(33721);
  EXPECT_TRUE(Checked(33721));
}

TEST_F(ViewCommandsTest, TheViewPointIconAndTheSelectionCursorGoToTheProfile) {
  const bool shown = doc.m_sceneSettings.showViewPointIcon;
  Run(33222);
  EXPECT_EQ(Checked(33222), !shown);
  // The default of 7 tells a missing entry from a stored 0 or 1.
  EXPECT_EQ(doc.m_profile.GetProfileInt(kConfigurationSection, "ShowViewPointIcon", 7), shown ? 0u : 1u);
  doc.SetSelectionCursor(2);
  CIGDoc restarted;
  EXPECT_EQ(ViewCommandSettings().selectionCursor, 2);
  // Puts the shared setting back to 0, as it would otherwise stay at 2 for later tests.
  doc.SetSelectionCursor(0);
}

TEST_F(ViewCommandsTest, DrawingCommandsStartTheirToolWithItsOwnNameAndNoData) {
  // Tool 15 is given a foreign name and data first, so the command has to replace both.
  doc.SetToolName(15, "anillo");
  doc.SetToolData(15, 9);
  Run(33305);
  EXPECT_EQ(doc.m_currentToolId, 15);
  EXPECT_EQ(doc.GetToolName(15), "círculo");
  EXPECT_EQ(doc.GetTool(15)->GetToolData(), 0);
  Run(33809);
  EXPECT_EQ(doc.m_currentToolId, 13);
}

}  // namespace
