// The free computations through the dispatch table: they answer with no window and no document.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Control/tests/methods/WindowlessCall.h"

namespace {

constexpr double kPi = std::numbers::pi;

constexpr auto Call = &bim::test::CallWithoutWindow;

using Points = std::vector<double>;

}  // namespace

TEST(GeometryMethods, AreasOfPointArrays) {
  struct Case {
    const char* what;
    DISPID id;
    Points points;
    LONG count;
    double area;
  };
  // 461 and 462 give a signed area, negative for a counter-clockwise outline seen from above,
  // while 182 gives its size. The clockwise rectangle is 2 by 3, hence 6. Two points enclose
  // nothing, and a negative count gives 0 as well.
  const Case cases[] = {
      {"unit square, counter-clockwise", 461, {0, 0, 1, 0, 1, 1, 0, 1}, 4, -1},
      {"its area", 182, {0, 0, 1, 0, 1, 1, 0, 1}, 4, 1},
      {"clockwise", 461, {0, 0, 0, 2, 3, 2, 3, 0}, 4, 6},
      {"two points", 461, {0, 0, 1, 1}, 2, 0},
      {"a negative count", 182, {0, 0, 1, 0, 1, 1}, -3, 0},
      {"flat square in space", 462, {0, 0, 5, 1, 0, 5, 1, 1, 5, 0, 1, 5}, 4, -1},
      {"clockwise square in space: its normal turned up", 462, {0, 0, 5, 0, 1, 5, 1, 1, 5, 1, 0, 5}, 4, 1},
      {"two points in space", 462, {0, 0, 0, 1, 1, 1}, 2, 0},
  };
  for (const Case& c : cases) {
    // The variant takes a pointer to writable doubles, so each case works on a copy of its
    // constant row.
    Points points = c.points;
    EXPECT_NEAR(Call(c.id, {CComVariant(points.data()), CComVariant(c.count)}).Double(), c.area, 1e-12) << c.what;
  }
  // A null array gives 0 even with a count of 4: the pointer is checked before any point is read.
  EXPECT_EQ(Call(182, {CComVariant(static_cast<double*>(nullptr)), CComVariant(LONG(4))}).Double(), 0.0);
}

TEST(GeometryMethods, AnglesAndDistances) {
  struct Case {
    Points a, b;
    double angle;
  };
  // The angle lies between 0 and pi and ignores length: (1, 0, 0) against (0, 3, 0) is a right
  // angle. A vector of length zero has no direction and gives 0.
  const Case cases[] = {
      {{1, 0, 0}, {-1, 0, 0}, kPi},
      {{1, 0, 0}, {0, 3, 0}, kPi / 2},
      {{2, 2, 0}, {5, 5, 0}, 0},
      {{0, 0, 0}, {1, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    Points a = c.a, b = c.b;
    // The arc cosine of a rounded cosine near 1 is some 1e-8 from 0.
    EXPECT_NEAR(Call(264, {CComVariant(a.data()), CComVariant(b.data())}).Double(), c.angle, 1e-7);
  }
  Points p{1, 1, 1}, q{4, 5, 1};
  EXPECT_DOUBLE_EQ(Call(77, {CComVariant(p.data()), CComVariant(q.data())}).Double(), 5.0);
  // A short where the count is a long: the frame widens it.
  Points square{0, 0, 1, 0, 1, 1, 0, 1};
  EXPECT_DOUBLE_EQ(Call(182, {CComVariant(square.data()), CComVariant(SHORT(4))}).Double(), 1.0);
}

TEST(GeometryMethods, PointsOnSegmentsAndInPolygons) {
  struct Case {
    const char* what;
    Points p;
    SHORT ends;
    bool on;
  };
  // The segment runs from (0, 0, 0) to (2, 2, 2). The flag decides about the ends: the same point
  // is on the segment with 1 and off it with 0, while the middle counts even with 0.
  const Case cases[] = {
      {"first end, ends count", {0, 0, 0}, 1, true},
      {"first end, ends do not count", {0, 0, 0}, 0, false},
      {"middle", {1, 1, 1}, 0, true},
      {"beyond the end", {3, 3, 3}, 1, false},
      {"beside the line", {1, 1.001, 1}, 1, false},
  };
  for (const Case& c : cases) {
    Points p = c.p, a{0, 0, 0}, b{2, 2, 2};
    EXPECT_EQ(Call(320, {CComVariant(p.data()), CComVariant(a.data()), CComVariant(b.data()), CComVariant(c.ends)})
                      .Long() != 0,
              c.on)
        << c.what;
  }
  // Within a tolerance: 0.05 beside a segment passes 0.1, not 0.01.
  Points p{1, 0.05, 0}, a{0, 0, 0}, b{2, 0, 0};
  EXPECT_NE(Call(476, {CComVariant(p.data()), CComVariant(a.data()), CComVariant(b.data()), CComVariant(0.1),
                       CComVariant(SHORT(1))})
                .Long(),
            0);
  EXPECT_EQ(Call(476, {CComVariant(p.data()), CComVariant(a.data()), CComVariant(b.data()), CComVariant(0.01),
                       CComVariant(SHORT(1))})
                .Long(),
            0);

  Points square{0, 0, 2, 0, 2, 2, 0, 2};
  // The count, not the array, says how many corners there are: with 0 even the middle of the
  // square is outside.
  for (const auto& [point, count, inside] : {std::tuple{Points{1, 1}, 4, true}, std::tuple{Points{3, 1}, 4, false},
                                             std::tuple{Points{1, 1}, 0, false}}) {
    Points at = point;
    EXPECT_EQ(Call(283, {CComVariant(at.data()), CComVariant(square.data()), CComVariant(LONG(count))}).Long() != 0,
              inside);
  }
}

TEST(GeometryMethods, RotationTurnsThePointsTheCountReaches) {
  // A point is turned while its running count is below the count: a fraction reaches one more.
  struct Case {
    double count;
    int turned;
  };
  // With 2.5 the running counts 0, 1 and 2 are below it, so three points turn; 0.1 turns the first
  // alone, and zero or less turns none.
  const Case cases[] = {{2.5, 3}, {2.0, 2}, {0.1, 1}, {0.0, 0}, {-1.0, 0}};
  const Points before{1, 0, 2, 0, 3, 0, 4, 0};
  for (const Case& c : cases) {
    Points points = before;
    EXPECT_NE(Call(262, {CComVariant(points.data()), CComVariant(c.count), CComVariant(kPi / 2)}).Long(), 0);
    for (int i = 0; i < 4; ++i) {
      const bool turned = i < c.turned;
      // A quarter turn takes (x, 0) to (0, x), for instance (3, 0) to (0, 3). The comparison is
      // exact, although the cosine of kPi / 2 is about 6e-17 in doubles: that remainder must not
      // show in the coordinates.
      EXPECT_EQ(points[2 * i], turned ? 0 : before[2 * i]) << c.count << " point " << i;
      EXPECT_EQ(points[2 * i + 1], turned ? before[2 * i] : 0) << c.count << " point " << i;
    }
  }
}

TEST(GeometryMethods, ARotationRefusesACountNoArrayCanHold) {
  // Each would run past the caller's array of four points: refused, every point as it was.
  const double counts[] = {std::numeric_limits<double>::infinity(), 1e300, std::numeric_limits<double>::quiet_NaN(),
                           4294967296.0};
  const Points before{1, 0, 2, 0, 3, 0, 4, 0};
  for (const double count : counts) {
    Points points = before;
    // A refusal answers 0, where the accepted counts above, even 0 and -1, answer nonzero.
    EXPECT_EQ(Call(262, {CComVariant(points.data()), CComVariant(count), CComVariant(kPi / 2)}).Long(), 0) << count;
    EXPECT_EQ(points, before) << count;
  }
}

TEST(GeometryMethods, PerpendicularsAndIntersectionsWriteOnlyWhatTheyFound) {
  Points point{1, 1, 0}, a{0, 0, 0}, b{2, 0, 0}, foot{9, 9, 9};
  EXPECT_NE(Call(316, {CComVariant(point.data()), CComVariant(a.data()), CComVariant(b.data()), CComVariant(foot.data())})
                .Long(),
            0);
  EXPECT_EQ(foot, (Points{1, 0, 0}));
  // Beyond the segment's end the foot is on the infinite line.
  point = {5, 3, 0};
  Call(316, {CComVariant(point.data()), CComVariant(a.data()), CComVariant(b.data()), CComVariant(foot.data())});
  EXPECT_EQ(foot, (Points{5, 0, 0}));
  foot = {9, 9, 9};
  // Both ends are the same point, which gives the line no direction and no foot to find.
  EXPECT_EQ(Call(316, {CComVariant(point.data()), CComVariant(a.data()), CComVariant(a.data()), CComVariant(foot.data())})
                .Long(),
            0);
  EXPECT_EQ(foot, (Points{9, 9, 9}));

  // The plane is a, b, c, d of ax + by + cz + d = 0, here z = 0.5, and the line runs along z from
  // -1 to 1, so they meet at (0, 0, 0.5).
  Points p1{0, 0, -1}, p2{0, 0, 1}, plane{0, 0, 1, -0.5}, at{9, 9, 9};
  EXPECT_NE(Call(317, {CComVariant(p1.data()), CComVariant(p2.data()), CComVariant(plane.data()), CComVariant(at.data())})
                .Long(),
            0);
  EXPECT_EQ(at, (Points{0, 0, 0.5}));
  // The plane x = 0 has its normal square to the line, so there is no single meeting point.
  Points parallel{1, 0, 0, 0};
  at = {9, 9, 9};
  EXPECT_EQ(Call(317, {CComVariant(p1.data()), CComVariant(p2.data()), CComVariant(parallel.data()),
                       CComVariant(at.data())})
                .Long(),
            0);
  EXPECT_EQ(at, (Points{9, 9, 9}));
}

TEST(GeometryMethods, LocalAxesFromTheCalculationFrameToTheGraphicFrame) {
  struct Case {
    double theta;
    SHORT same;
    Points axes, efforts;
  };
  // With same 1, axes and efforts change alike: the first component turns, along with the third at
  // 0.3 and the second at 2.0. An angle of exactly pi / 2 goes with 0.3. With same 0 the efforts
  // are the axes with each sign reversed.
  const Case cases[] = {
      {0.3, 1, {-1, 2, -3}, {-1, 2, -3}},
      {kPi / 2, 1, {-1, 2, -3}, {-1, 2, -3}},
      {2.0, 1, {-1, -2, 3}, {-1, -2, 3}},
      {-0.3, 0, {1, -2, -3}, {-1, 2, 3}},
      {-2.0, 0, {1, 2, 3}, {-1, -2, -3}},
  };
  for (const Case& c : cases) {
    Points axes{1, 2, 3}, efforts{1, 2, 3};
    EXPECT_NE(Call(144, {CComVariant(axes.data()), CComVariant(c.theta), CComVariant(c.same)}).Long(), 0);
    EXPECT_NE(Call(173, {CComVariant(efforts.data()), CComVariant(c.theta), CComVariant(c.same)}).Long(), 0);
    EXPECT_EQ(axes, c.axes) << c.theta << " " << c.same;
    EXPECT_EQ(efforts, c.efforts) << c.theta << " " << c.same;
  }
  // NaN belongs to neither range of angles, so the call answers 0 and leaves the axes.
  Points axes{1, 2, 3};
  EXPECT_EQ(Call(144, {CComVariant(axes.data()), CComVariant(std::numeric_limits<double>::quiet_NaN()),
                       CComVariant(SHORT(1))})
                .Long(),
            0);
  EXPECT_EQ(axes, (Points{1, 2, 3}));
}

// A member's axes: the second angle plays no part; standing members keep their axes unless the
// direction is the same.
TEST(GeometryMethods, MemberAxesFromTheCalculationFrameToTheGraphicFrame) {
  struct Case {
    double theta;
    SHORT same, vertical;
    Points axes;
  };
  // In a standing member, vertical 1, the angle makes no difference: 0.3 and 2.0 give the same
  // axes. In the others it does: with same 0, 0.3 reverses the second and third and 2.0 reverses
  // nothing.
  const Case cases[] = {
      {0.3, 0, 0, {1, -2, -3}},  {2.0, 0, 0, {1, 2, 3}},   {0.3, 0, 1, {1, 2, 3}},  {2.0, 0, 1, {1, 2, 3}},
      {0.3, 1, 1, {-1, 2, -3}}, {2.0, 1, 1, {-1, 2, -3}}, {0.3, 1, 0, {-1, 2, -3}}, {-2.0, 1, 0, {-1, -2, 3}},
  };
  for (const Case& c : cases) {
    Points axes{1, 2, 3};
    EXPECT_NE(Call(247, {CComVariant(axes.data()), CComVariant(c.theta), CComVariant(9.0), CComVariant(c.same),
                         CComVariant(c.vertical)})
                  .Long(),
              0);
    EXPECT_EQ(axes, c.axes) << c.theta << " " << c.same << " " << c.vertical;
  }
  Points axes{1, 2, 3};
  EXPECT_EQ(Call(247, {CComVariant(axes.data()), CComVariant(std::numeric_limits<double>::quiet_NaN()),
                       CComVariant(0.0), CComVariant(SHORT(1)), CComVariant(SHORT(0))})
                .Long(),
            0);
  EXPECT_EQ(axes, (Points{1, 2, 3}));
}

// A standing bar's calculation angle is its graphic one, reversed when it points down.
TEST(GeometryMethods, SectionAngleOfAStandingBarInTheCalculationFrame) {
  struct Case {
    Points direction;
    SHORT same;
    double theta;
  };
  // Only the sign of the direction's z shows in the result: 0.3 stays 0.3 upwards and becomes -0.3
  // downwards, with either value of same.
  const Case cases[] = {{{0, 0, 1}, 1, 0.3}, {{0, 0, 1}, 0, 0.3}, {{0, 0, -1}, 1, -0.3}, {{0, 0, -1}, 0, -0.3}};
  for (const Case& c : cases) {
    Points direction = c.direction;
    EXPECT_NEAR(Call(143, {CComVariant(direction.data()), CComVariant(0.3), CComVariant(c.same)}).Double(), c.theta,
                1e-12)
        << direction[2] << " " << c.same;
  }
}

TEST(GeometryMethods, FixedAnswers) {
  // The arguments are outputs in form only: x and index must come back as they went in, 5 and 4.
  Points x{5}, y{6};
  LONG index = 4;
  EXPECT_EQ(Call(172, {CComVariant(LONG(1000)), CComVariant(x.data()), CComVariant(y.data())}).Long(), 0);
  EXPECT_EQ(x.front(), 5);
  EXPECT_EQ(Call(270, {CComVariant(LONG(1000))}).Long(), -1);
  EXPECT_EQ(Call(271, {CComVariant(LONG(1000)), CComVariant(LONG(0)), CComVariant(x.data()), CComVariant(&index)}).Long(),
            0);
  EXPECT_EQ(index, 4);
}
