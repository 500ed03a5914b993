/*
 * Runs the static axis conversions of CIGDoc over tables of angles and flags, with no document
 * made. The vector (1, 2, 3) has a different size on each axis, so a turned sign or a swapped axis
 * shows in its own component. One test sends an angle that is not a number, and the last one
 * checks the angle conversion for vertical and horizontal bars.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "OstrelaBIM/Document/IGDoc.h"

namespace {

constexpr double kHalfTurn = 3.141592653589793, kRightAngle = kHalfTurn / 2;
// Inside the range by less than its tolerance, and outside by more.
constexpr double kJustInside = kRightAngle + 5e-9, kJustOutside = kRightAngle + 2e-8;

struct SignRow {
  // The second flag matters to the member axes alone; the plain conversion takes only the first.
  bool flag1, flag2;
  double angle;
  CVector expected;  // of (1, 2, 3)
};

// Exact equality is right here: the conversions only turn signs, so no rounding can creep in.
void ExpectVector(const CVector& got, const CVector& expected) {
  EXPECT_EQ(got.x, expected.x);
  EXPECT_EQ(got.y, expected.y);
  EXPECT_EQ(got.z, expected.z);
}

TEST(LocalAxesTest, CalcToGraphicTurnsTheAxesByFlagAndRange) {
  // The range is the same on both sides of zero: a right angle plus 5e-9 still counts as inside,
  // plus 2e-8 does not. Inside, flag1 picks which of x and y keeps its sign; outside, flag1 turns
  // both x and y, and without it nothing changes.
  const SignRow rows[] = {
      {false, false, kJustInside, {1, -2, -3}},    {false, false, kJustOutside, {1, 2, 3}},
      {false, false, -kJustInside, {1, -2, -3}},   {false, false, -kJustOutside, {1, 2, 3}},
      {true, false, kJustInside, {-1, 2, -3}},     {true, false, kJustOutside, {-1, -2, 3}},
      {true, false, -kJustOutside, {-1, -2, 3}},
  };
  for (const SignRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "flag " << row.flag1 << " angle " << row.angle);
    CVector v(1, 2, 3);
    EXPECT_TRUE(CIGDoc::TransformCalcToGraphic(v, row.angle, row.flag1));
    ExpectVector(v, row.expected);
  }
}

TEST(LocalAxesTest, MemberAxesFollowBothFlags) {
  // With flag2 clear the results equal those of TransformCalcToGraphic. With flag2 set the angle
  // no longer matters: flag1 alone decides between no change and {-1, 2, -3}.
  const SignRow rows[] = {
      {false, false, kJustInside, {1, -2, -3}}, {false, false, kJustOutside, {1, 2, 3}},
      {false, true, kJustInside, {1, 2, 3}},    {false, true, kJustOutside, {1, 2, 3}},
      {true, true, kJustInside, {-1, 2, -3}},   {true, true, kJustOutside, {-1, 2, -3}},
      {true, false, kJustInside, {-1, 2, -3}},  {true, false, kJustOutside, {-1, -2, 3}},
  };
  for (const SignRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "flags " << row.flag1 << row.flag2 << " angle " << row.angle);
    CVector v(1, 2, 3);
    EXPECT_TRUE(CIGDoc::LocalAxesCalcToGraphicElmCons(v, row.angle, row.flag1, row.flag2));
    ExpectVector(v, row.expected);
  }
}

TEST(LocalAxesTest, AnAngleThatIsNoNumberChangesNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  CVector v(1, 2, 3);
  // A refused angle must leave the vector as it came, so the caller can go on using it.
  EXPECT_FALSE(CIGDoc::TransformCalcToGraphic(v, nan, true));
  EXPECT_FALSE(CIGDoc::LocalAxesCalcToGraphicElmCons(v, nan, true, false));
  ExpectVector(v, CVector(1, 2, 3));
}

TEST(LocalAxesTest, CalculationAngleOfAGraphicAngle) {
  struct Case {
    CVector direction;
    double graphic;
    bool flag;
    double expected;
  };
  const Case cases[] = {
      // Vertical bars: the sign follows the direction whatever the flag.
      {{0, 0, 1}, 0.3, true, 0.3},
      {{0, 0, 1}, 0.3, false, 0.3},
      {{0, 0, -1}, 0.3, true, -0.3},
      {{0, 0, -1}, 0.3, false, -0.3},
      // A horizontal bar along x: its arbitrary-axis frame turns the section about the bar.
      {{1, 0, 0}, 0, true, 0},
      {{1, 0, 0}, kRightAngle, true, kRightAngle},
      {{1, 0, 0}, 0.3, true, 0.3},
      {{1, 0, 0}, -0.3, true, -0.3},
      {{1, 0, 0}, 0.3, false, -0.3},
      // Beyond the range the angle comes back by half a turn.
      {{1, 0, 0}, kHalfTurn - 0.3, true, -0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction.x << "," << c.direction.y << ","
                                    << c.direction.z << " angle " << c.graphic << " flag " << c.flag);
    // The last row gives 2.84 - 3.14 = -0.3 through a subtraction, hence a tolerance rather than
    // equality.
    EXPECT_NEAR(CIGDoc::GetThetaCalcFromThetaGraphic(c.direction, c.graphic, c.flag), c.expected, 1e-12);
  }
}

}  // namespace
