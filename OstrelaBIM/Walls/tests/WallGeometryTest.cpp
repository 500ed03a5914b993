// The wall's geometry: the solid and axis layouts, eccentricity, the joins with walls meeting its
// ends, face corners, plane tests and the panel queries and fit checks.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"

namespace {

// Compares x and y within 1e-9 and leaves z alone, so it serves the bottom and the top outline
// alike. The text names the corner when a check fails.
void ExpectPlan(const CVector& p, double x, double y, const char* what) {
  EXPECT_NEAR(p.x, x, 1e-9) << what;
  EXPECT_NEAR(p.y, y, 1e-9) << what;
}

// A one-panel wall, 4 long and 3 high, from the origin at the given angle counted from the x axis.
// Two of these in one document share their start point, which is where the join tests look for
// moved corners. The caller owns the pointer.
CWall* Along(double angleDegrees, double thickness = 0.2) {
  const double a = angleDegrees * kPi / 180;
  return new CWall({CVector(0, 0, 0), CVector(4 * std::cos(a), 4 * std::sin(a), 0)}, 0, CVector(0, 0, 1), 3,
                   thickness, 0);
}

}  // namespace

// Two base points give four corners: the right face from start to end, then the left face from end
// back to start. Code that pairs corners across the wall relies on this order.
TEST(WallGeometry, SolidLayout) {
  struct Case {
    double eccentricity;
    double right, left;
  };
  // The right face lies at -thickness/2 - eccentricity and the left at thickness/2 - eccentricity.
  // With 0.2 and 0.1 that gives -0.2 and 0.0, so a positive eccentricity shifts the body to the
  // right of the base line.
  const Case cases[] = {{0, -0.1, 0.1}, {0.1, -0.2, 0.0}, {-0.1, 0.0, 0.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eccentricity);
    CWall wall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, c.eccentricity);
    ASSERT_EQ(wall.BuildSolid(nullptr), 4);
    const CVector* bottom = wall.GetBaseOutline();
    ExpectPlan(bottom[0], 0, c.right, "right face at the start");
    ExpectPlan(bottom[1], 4, c.right, "right face at the end");
    ExpectPlan(bottom[2], 4, c.left, "left face at the end");
    ExpectPlan(bottom[3], 0, c.left, "left face at the start");
    EXPECT_DOUBLE_EQ(wall.GetTopOutline()[2].z, 3);
  }
}

TEST(WallGeometry, AxisLayoutAndFaceCorners) {
  const std::vector<CVector> triangle{CVector(0, 0, 1), CVector(4, 0, 1), CVector(0, 3, 1)};
  CWall wall(triangle, 1, CVector(0, 0, 1), 2, 0.2, 0);
  // The axis layout has one corner per base point, so the triangle gives 3 where its solid gives
  // 6.
  ASSERT_EQ(wall.BuildAxis(nullptr), 3);
  EXPECT_TRUE(wall.GetTopOutline()[1].IsEqual(CVector(4, 0, 3), 1e-12));
  int a = 0, b = 0, c = 0, d = 0;
  // In the axis layout the bottom and top outlines share indices, hence 2, 0 for the bottom edge
  // and 0, 2 coming back.
  EXPECT_EQ(wall.GetFaceCorners(2, false, a, b, c, d), 1);
  EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({2, 0, 0, 2})) << "the closing panel wraps";
  ASSERT_EQ(wall.BuildSolid(nullptr), 6);
  EXPECT_EQ(wall.GetFaceCorners(0, true, a, b, c, d), 1);
  // In the solid layout with n points, the left corner across from right corner i is 2n - 1 - i.
  // For panel 0 of three points, the right corners 0 and 1 face 5 and 4.
  EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({0, 1, 4, 5}));
  EXPECT_EQ(wall.GetFaceCorners(2, true, a, b, c, d), 1);
  EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({2, 0, 5, 3}));
  // A closed wall of three points has panels 0 to 2, so panel 3 is refused.
  EXPECT_EQ(wall.GetFaceCorners(3, true, a, b, c, d), 0);
  // A closed triangle is mitred with its closing panel at the first point: the right ring's
  // corner there lies on both offset lines.
  const CVector& corner = wall.GetBaseOutline()[0];
  EXPECT_NEAR(corner.y, -0.1, 1e-9) << "on the first panel's right line";
  // The closing panel runs from (0, 3) down to the origin, so its right side is at negative x.
  EXPECT_NEAR(corner.x, -0.1, 1e-9) << "on the closing panel's right line";
}

// Both walls are in the document before either is built, because nothing else links them. Where
// they meet they share two corners: the right corner of one is the left corner of the other, so
// (0.1, 0.1) is index 3 of the first and index 0 of the second.
TEST(WallGeometry, RightAngleJoinMovesBothStartCorners) {
  CWallTestDocument document;
  CWall& first = document.Add(*Along(0));
  CWall& second = document.Add(*Along(90));
  first.BuildSolid(nullptr);
  ExpectPlan(first.GetBaseOutline()[0], -0.1, -0.1, "outer corner");
  ExpectPlan(first.GetBaseOutline()[3], 0.1, 0.1, "inner corner");
  ExpectPlan(first.GetTopOutline()[0], -0.1, -0.1, "outer corner at the top");
  second.BuildSolid(nullptr);
  ExpectPlan(second.GetBaseOutline()[0], 0.1, 0.1, "the other wall's right corner");
  ExpectPlan(second.GetBaseOutline()[3], -0.1, -0.1, "the other wall's left corner");
  // The test frees what it added. The checks above are EXPECT, which do not return, so the loop is
  // reached even when one fails.
  for (CEntity* entity : document.entities) delete entity;
}

// Where no join is made, the start corners stay square to the wall at y = -0.1 and 0.1, as if it
// stood alone.
TEST(WallGeometry, JoinsThatAreNotMade) {
  struct Case {
    const char* name;
    std::vector<double> others;
  };
  // Too sharp, almost straight, more than two walls at the point, and exactly in line. The cases
  // show that these angles are left alone, not where the limits lie.
  const Case cases[] = {{"20 degrees", {20}}, {"178 degrees", {178}}, {"three walls", {90, 135}},
                        {"parallel", {180}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CWallTestDocument document;
    CWall& wall = document.Add(*Along(0));
    for (const double angle : c.others) document.Add(*Along(angle));
    wall.BuildSolid(nullptr);
    ExpectPlan(wall.GetBaseOutline()[0], 0, -0.1, "right corner");
    ExpectPlan(wall.GetBaseOutline()[3], 0, 0.1, "left corner");
    for (CEntity* entity : document.entities) delete entity;
  }
}

TEST(WallGeometry, PlaneTestsAndPoints) {
  const CWall wall({CVector(0, 0, 2), CVector(4, 0, 2)}, 0, CVector(0, 0, 1), 3, 0.2, 0);
  // The plane is ax + by + cz + d = 0 and need not have a unit normal: 2 * 2 - 4 = 0 holds for a
  // base at z = 2.
  EXPECT_EQ(wall.IsBaseInPlane(0, 0, 2, -4), 1);
  EXPECT_EQ(wall.IsBaseInPlane(0, 0, -1, 2), 1) << "the opposite normal and the negated offset";
  // A base 0.01 off the plane is already outside the tolerance.
  EXPECT_EQ(wall.IsBaseInPlane(0, 0, 1, -2.01), 0);
  CVector point;
  EXPECT_FALSE(wall.GetPoint(2, point));
  EXPECT_FALSE(wall.GetPoint(-1, point));
  ASSERT_TRUE(wall.GetPoint(1, point));
  EXPECT_TRUE(point.IsEqual(CVector(4, 0, 2), 0));
  EXPECT_DOUBLE_EQ(wall.GetInclination(), 0);
  // The up direction is given unnormalised; (0, 1, 1) leans 45 degrees from the vertical.
  const CWall tilted({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 1, 1), 3, 0.2, 0);
  EXPECT_NEAR(tilted.GetInclination(), kPi / 4, 1e-12);
}

TEST(WallGeometry, PanelQueries) {
  CWallTestDocument document;
  const std::vector<CVector> square{CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0), CVector(0, 4, 0)};
  CWall& open = document.Add(*new CWall(square, 0, CVector(0, 0, 1), 3, 0.2, 0));
  CWall closed(square, 1, CVector(0, 0, 1), 3, 0.2, 0);
  // Four points make three panels when open; the closing panel 3, from the last point to the
  // first, exists in the closed wall alone. Its length in the open wall is 0 rather than an error.
  EXPECT_FALSE(open.IsValidPanel(3));
  EXPECT_TRUE(closed.IsValidPanel(3));
  EXPECT_FALSE(open.IsValidPanel(-1));
  EXPECT_DOUBLE_EQ(open.GetPanelLength(3), 0);
  EXPECT_DOUBLE_EQ(closed.GetPanelLength(3), 4);
  // Indices before and after the array read nothing.
  CVector a(9, 9, 9), b(9, 9, 9);
  for (const int panel : {-1, 4}) {
    // The call answers 1 even for an index outside the array, so the result does not tell whether
    // the points were written. They keep the values they came in with.
    EXPECT_EQ(open.GetPanelEndPoints(panel, a, b), 1);
    EXPECT_TRUE(a.IsEqual(CVector(9, 9, 9), 0));
  }
  CVector normal;
  // The normal points to the right of the panel's direction: along x with z up, that is -y.
  EXPECT_TRUE(open.GetPanelNormal(normal, 0).IsEqual(CVector(0, -1, 0), 1e-12));
  // A door on panel 0: 12 - 0.92 x 2.2.
  CWallOpeningDoor& door = document.Add(*new CWallOpeningDoor);
  // The link is made from both sides: the door is placed on the panel and told its wall, then the
  // wall is given the door. The area below depends on the wall knowing the opening.
  door.PlaceOnWall(&open, 0, CVector(2, 0, 0));
  door.AttachToWall(&open, 0);
  open.AddOpening(&door);
  EXPECT_NEAR(open.GetPanelArea(0), 9.976, 1e-12);
  EXPECT_NEAR(open.GetPanelArea(1), 12, 1e-12);
  EXPECT_EQ(open.IsOpeningWithinHeight(door, 0), 1);
  door.StoreHeight(3.2);
  // The last argument is an allowance above the wall's height of 3: a top at 3.2 is outside 3.1
  // and counts as within 3.2.
  EXPECT_EQ(open.IsOpeningWithinHeight(door, 0.1), 0);
  EXPECT_EQ(open.IsOpeningWithinHeight(door, 0.2), 1);
  for (CEntity* entity : document.entities) delete entity;
}

TEST(WallGeometry, OpeningFitChecks) {
  const CWall wall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0);
  struct Case {
    double width, elevation, height;
    int fits;
    const char* message;  // with the decimal point the locale puts
  };
  // An opening that just reaches the top is refused, 0.8 + 2.2 against 3, while one as wide as the
  // panel is accepted. The last case is both too wide and too high and reports the height, so the
  // height is tested first.
  const Case cases[] = {
      {0.92, 0.8, 2.2, 0, "La altura del hueco (3.000) supera la altura del cerramiento (3.000)."},
      {0.92, 0.79, 2.2, 1, ""},
      {4.0, 0, 2, 1, ""},
      {4.01, 0, 2, 0, "El ancho del hueco (4.010) supera el ancho del paño de cerramiento (4.000)."},
      {5, 1, 2.5, 0, "La altura del hueco (3.500) supera la altura del cerramiento (3.000)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    CString message;
    EXPECT_EQ(wall.CheckOpeningFits(0, c.width, c.elevation, c.height, message), c.fits);
    // The expected sentences have no comma of their own, so this changes nothing but a decimal
    // comma.
    message.Replace(",", ".");
    EXPECT_EQ(message, CString(c.message));
  }
}

TEST(WallGeometry, NearestPanel) {
  const std::vector<CVector> corner{CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0)};
  CWall wall(corner, 0, CVector(0, 0, 1), 3, 0.2, 0);
  // A value the search does not give for a panel found, so the check below proves that it was
  // written.
  int panel = -2;
  CVector foot;
  double height = 0;
  // The distance is measured across the panel, with the height above the base given separately:
  // 0.5 and 1 here, not the length of the slanted line between them.
  EXPECT_NEAR(wall.FindNearestPanel(CVector(2, -0.5, 1), &panel, &foot, &height), 0.5, 1e-12);
  EXPECT_EQ(panel, 0);
  EXPECT_TRUE(foot.IsEqual(CVector(2, 0, 0), 1e-12));
  EXPECT_NEAR(height, 1, 1e-12);
  // The foot and the height may be left out by passing null.
  EXPECT_NEAR(wall.FindNearestPanel(CVector(4.2, 3, 0), &panel, nullptr, nullptr), 0.2, 1e-12);
  EXPECT_EQ(panel, 1);
  CVector footA, footB;
  double distance = 0;
  // The panel goes in as -1 and comes back as 1, so the call finds the panel itself. Both ends of
  // the segment lie 0.1 inside x = 4.
  panel = -1;
  EXPECT_NEAR(wall.ProjectSegmentOntoPanel(CVector(3.9, 1, 0), CVector(3.9, 2, 0), footA, footB, panel, distance), 0.1,
              1e-12);
  EXPECT_EQ(panel, 1);
  EXPECT_TRUE(footB.IsEqual(CVector(4, 2, 0), 1e-12));
}
