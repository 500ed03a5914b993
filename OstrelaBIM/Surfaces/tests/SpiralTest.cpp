// The radiant floor's pipe layout: generation from a contour, the route search, the pipes with
// their bends, and the measures.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Surfaces/Spiral.h"

namespace {

// The 6 × 4 room, counter-clockwise and clockwise from the same first point.
const std::vector<double> kRoom = {0, 0, 6, 0, 6, 4, 0, 4};
const std::vector<double> kRoomClockwise = {0, 0, 0, 4, 6, 4, 6, 0};

// The start point lies 0.2 below the middle of the wall y = 0, so the pipe enters through that
// wall.
CSpiral::Parameters RoomParameters(int flags = CSpiral::kDefaultFlags, int branchLimit = 3) {
  CSpiral::Parameters p;
  p.startPoint = CVector(3, -0.2, 0);
  p.flags = flags;
  p.branchLimit = branchLimit;
  return p;
}

bool Generate(CSpiral& spiral, const std::vector<double>& contour) {
  return spiral.Generate(contour.data(), int(contour.size() / 2));
}

// Flattens the path to x, y, z triples so that two layouts can be compared as a whole.
std::vector<double> PathPoints(const CSpiral& spiral) {
  std::vector<double> points(3 * spiral.GetPipePath().size());
  EXPECT_EQ(1, spiral.GetPathPoints(points.data(), int(spiral.GetPipePath().size())));
  return points;
}

// The optimal length is the area over the spacing: 24 / 0.15 = 160. The deviation is the share of
// it that is not reached, in percent, so a real length of 120 would give 25.
TEST(Spiral, RoomLayoutMeasuresAgainstItsOptimalLength) {
  CSpiral spiral(RoomParameters());
  ASSERT_TRUE(Generate(spiral, kRoom));
  EXPECT_NEAR(160, spiral.GetOptimalLength(), 1e-9);
  ASSERT_GE(spiral.GetPipePath().size(), 4u);
  EXPECT_NEAR(CSpiral::GetPathLength(spiral.GetPipePath()), spiral.GetRealLength(), 1e-9);
  EXPECT_NEAR((1 - spiral.GetRealLength() / 160) * 100, spiral.GetDeviation(), 1e-9);
  EXPECT_GT(spiral.GetRealLength(), 100);
  std::vector<double> contour;
  // The path begins just outside the wall y = 0, which is why points below 0.05 are let through
  // without the polygon test.
  for (const CSpiralTreeItem* item : spiral.GetPipePath())
    EXPECT_TRUE(IsPointInPolygon2D(item->x, item->y, kRoom.data(), 4) || item->y < 0.05)
        << item->x << ", " << item->y << ": inside the room, or on the entry stub";
  // The turning point has to be a true inner point of the path, neither its first nor its last.
  const int turning = spiral.GetTurningIndex();
  EXPECT_GT(turning, 0);
  EXPECT_LT(turning, int(spiral.GetPipePath().size()) - 1);
}

TEST(Spiral, EitherWindingGivesOnePath) {
  CSpiral forward(RoomParameters()), backward(RoomParameters());
  ASSERT_TRUE(Generate(forward, kRoom));
  ASSERT_TRUE(Generate(backward, kRoomClockwise));
  // The coordinates are compared exactly, without a tolerance: the winding of the contour must not
  // influence even the rounding.
  EXPECT_EQ(PathPoints(forward), PathPoints(backward));
}

TEST(Spiral, FirstRunFollowsTheEntryWallToTheNextWallsOffset) {
  CSpiral spiral(RoomParameters());
  ASSERT_TRUE(Generate(spiral, kRoom));
  const CSpiralTree& tree = spiral.GetTree();
  ASSERT_GE(tree.GetCount(), 3);
  // One and a half spacings, 0.225. The first run therefore goes at y = 0.225 up to x = 5.775,
  // where it is as far from the next wall.
  const double inset = 0.15 / 2 + 0.15;
  EXPECT_NEAR(3, tree.GetItem(0)->x, 1e-9);
  EXPECT_NEAR(-0.01, tree.GetItem(0)->y, 1e-9) << "the entry starts outside the contour";
  EXPECT_NEAR(inset, tree.GetItem(1)->y, 1e-9);
  // The first child is the one under test: it must continue along the entry wall.
  const CSpiralTreeItem* first = tree.GetItem(1)->children.front();
  EXPECT_NEAR(6 - inset, first->x, 1e-9);
  EXPECT_NEAR(inset, first->y, 1e-9);
  EXPECT_EQ(1, first->edgeCode);
}

// An item's value is the bulge of the segment that starts there, 0 for a straight one. Without
// curves the real length must equal the plain sum of the point distances; with them that sum would
// cut across the arcs, so it is compared only in the straight cases.
TEST(Spiral, NoCurvesPathsHaveNoBulge) {
  struct Case {
    int flags;
    bool bends;
  };
  for (const Case c : {Case{CSpiral::kDefaultFlags | CSpiral::kNoCurves, false}, Case{CSpiral::kDefaultFlags, true},
                       Case{CSpiral::kDoubleSerpentine | CSpiral::kBranchLimit | CSpiral::kNoCurves, false}}) {
    CSpiral spiral(RoomParameters(c.flags));
    ASSERT_TRUE(Generate(spiral, kRoom)) << c.flags;
    ASSERT_FALSE(spiral.GetPipePath().empty()) << c.flags;
    bool bulged = false;
    double polyline = 0;
    const SpiralItems& path = spiral.GetPipePath();
    for (size_t i = 0; i < path.size(); ++i) {
      bulged |= !IsNearZero(path[i]->value);
      if (i + 1 < path.size()) polyline += path[i]->Point().Distance(path[i + 1]->Point());
    }
    EXPECT_EQ(c.bends, bulged) << c.flags;
    if (!c.bends) {
      EXPECT_NEAR(polyline, spiral.GetRealLength(), 1e-9) << c.flags;
    }
  }
}

TEST(Spiral, RefusedContoursLeaveNoPath) {
  struct Case {
    std::vector<double> contour;
    CVector start;
    bool made;
  };
  const Case cases[] = {
      {{0, 0, 2, 0, 0, 2}, CVector(1, -0.1, 0), true},
      {{0, 0, 2, 0}, CVector(1, -0.1, 0), false},
      {{0, 0, 2, 0, 2.0005, 0.0005, 0, 0}, CVector(1, -0.1, 0), false},
      {{0, 0, 4, 0, 4, 3, 0, 3, 0, 0}, CVector(2, -0.1, 0), true},
      {kRoom, CVector(-1, -1, 0), false},
  };
  for (const Case& c : cases) {
    CSpiral::Parameters p = RoomParameters();
    p.startPoint = c.start;
    CSpiral spiral(p);
    EXPECT_EQ(c.made, Generate(spiral, c.contour)) << c.contour.size();
    if (!c.made) {
      EXPECT_TRUE(spiral.GetPipePath().empty());
    }
  }
  CSpiral::Parameters p = RoomParameters();
  p.spacing = 0;
  CSpiral flat(p);
  EXPECT_FALSE(Generate(flat, kRoom));
  // Neither distribution: nothing grows from the first inner point.
  CSpiral unlaid(RoomParameters(CSpiral::kBranchLimit | CSpiral::kDrawPipes));
  // With no path the real length is 0, so the deviation is (1 - 0 / 160) * 100 = 100.
  EXPECT_FALSE(Generate(unlaid, kRoom));
  EXPECT_TRUE(unlaid.GetPipePath().empty());
  EXPECT_EQ(0, unlaid.GetRealLength());
  EXPECT_NEAR(100, unlaid.GetDeviation(), 1e-9);
}

// Only a limit of 2 is raised, to 3, when the deviation is too high; limits of 1 and 4 stay as
// given even in this room.
TEST(Spiral, NarrowSearchWithHighDeviationIsRepeatedWider) {
  // A long thin room leaves much of the optimal length unreached with two branches a point.
  const std::vector<double> room = {0, 0, 9, 0, 9, 1.3, 5, 1.3, 5, 4, 0, 4};
  for (const int limit : {1, 2, 4}) {
    CSpiral spiral(RoomParameters(CSpiral::kDefaultFlags, limit));
    ASSERT_TRUE(Generate(spiral, room));
    // For the limit 2 the comparison layout is searched with 3 from the start, so equal points
    // prove that the repeated search replaces the first result completely.
    CSpiral same(RoomParameters(CSpiral::kDefaultFlags, limit == 2 ? 3 : limit));
    ASSERT_TRUE(Generate(same, room));
    if (limit == 2) {
      ASSERT_EQ(3, spiral.GetBranchLimit());
      EXPECT_EQ(PathPoints(same), PathPoints(spiral)) << "the layout is the one searched with three";
    } else {
      EXPECT_EQ(limit, spiral.GetBranchLimit());
    }
  }
}

TEST(Spiral, PathPointsNeedTheExactCount) {
  CSpiral spiral(RoomParameters());
  ASSERT_TRUE(Generate(spiral, kRoom));
  const int count = int(spiral.GetPipePath().size());
  // Room for one point more than the path has, so the call with the wrong count stays within the
  // buffer whatever it writes; the -1 shows that it wrote nothing.
  std::vector<double> out(3 * size_t(count) + 3, -1);
  EXPECT_EQ(0, spiral.GetPathPoints(out.data(), count + 1));
  EXPECT_EQ(-1, out[0]);
  EXPECT_EQ(1, spiral.GetPathPoints(out.data(), count));
  EXPECT_EQ(spiral.GetPipePath()[0]->x, out[0]);
}

// The spacing differs by just 2e-8, which must already count as different; the branch limit is a
// whole number and any change in it counts.
TEST(Spiral, SameParametersWithinTolerance) {
  CSpiral spiral(RoomParameters());
  EXPECT_EQ(1, spiral.HasSameParameters(RoomParameters()));
  CSpiral::Parameters moved = RoomParameters();
  moved.spacing += 2e-8;
  EXPECT_EQ(0, spiral.HasSameParameters(moved));
  moved = RoomParameters();
  moved.branchLimit = 2;
  EXPECT_EQ(0, spiral.HasSameParameters(moved));
}

// The distance is the number of steps forward round the four walls, with a full round instead of
// 0: from 1 to 1 is 4, so the same wall ranks last. Numbers past 3 wrap: from 6 to 4 is -2, which
// is 2 modulo 4.
TEST(Spiral, CyclicDistanceRanksTheNextWallsFirst) {
  struct Case {
    int from, to, distance;
  };
  for (const Case c : {Case{1, 2, 1}, Case{1, 1, 4}, Case{3, 0, 1}, Case{6, 4, 2}, Case{5, 7, 2}})
    EXPECT_EQ(c.distance, CSpiral::GetCyclicDistance(4, c.from, c.to)) << c.from << " -> " << c.to;
}

TEST(Spiral, QuarterArcIsMeasuredThroughSixChordPoints) {
  // A bulge is the tangent of a quarter of the arc's angle, so a quarter turn has tan(pi / 8).
  // From (1, 0) to (0, 1) that is an arc of radius 1 about the origin.
  CSpiralTreeItem start(1, 0, std::tan(kPi / 8)), end(0, 1, 0);
  const std::vector<CVector> arc = CSpiral::GetArcPoints(start.Point(), end.Point(), start.value);
  ASSERT_EQ(6u, arc.size());
  // Six inner points leave seven chords, and the end points are not in the list, so the first and
  // last chords are added apart. Chords are shorter than their arc: evenly spaced they sum to
  // about 1.5675 against 1.5708, within the 0.01 allowed below.
  double length = start.Point().Distance(arc.front()) + arc.back().Distance(end.Point());
  for (size_t i = 0; i + 1 < arc.size(); ++i) length += arc[i].Distance(arc[i + 1]);
  for (const CVector& p : arc) EXPECT_NEAR(1, p.Length(), 1e-9);
  EXPECT_NEAR(length, CSpiral::GetPathLength({&start, &end}), 1e-12);
  EXPECT_LT(length, kPi / 2);
  EXPECT_GT(length, kPi / 2 - 0.01);
}

// A corner without room keeps its point and a zero bulge, and the call still returns 1. A rounded
// one becomes two points: the corner's own item moves back along the first leg and a new item is
// put where the arc ends.
TEST(Spiral, SharpCornerWithoutRoomStaysSharp) {
  CSpiral::Parameters p = RoomParameters();
  CSpiral spiral(p);
  // Legs of 0.015 leave no room for any radius from 0.2 down to 0.01.
  CSpiralTreeItem a(0, 0, 0), b(0.015, 0, 0), c(0.015, 0.015, 0);
  SpiralItems path{&a, &b, &c};
  ASSERT_EQ(1, spiral.FilletCorners(path));
  EXPECT_EQ(3u, path.size());
  EXPECT_EQ(0, b.value);
  // With legs of 2 the full radius of 0.2 fits. A quarter turn takes one radius off each leg, so
  // the arc runs from (1.8, 0) to (2, 0.2).
  CSpiralTreeItem d(0, 0, 0), e(2, 0, 0), f(2, 2, 0);
  SpiralItems roomy{&d, &e, &f};
  spiral.FilletCorners(roomy);
  ASSERT_EQ(4u, roomy.size());
  EXPECT_NEAR(std::tan(kPi / 8), e.value, 1e-9) << "a quarter turn to the left";
  EXPECT_NEAR(2 - 0.2, e.x, 1e-9);
  EXPECT_NEAR(0.2, roomy[2]->y, 1e-9);
  // The end of the arc is an item the call allocated and the test has to free; the other three are
  // on the stack and must not be deleted.
  delete roomy[2];
}

}  // namespace
