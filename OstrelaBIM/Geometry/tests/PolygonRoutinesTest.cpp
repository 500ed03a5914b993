/*
 * Checks the free geometry routines on small shapes whose results can be worked out by hand:
 * areas, chords, overlaps, division of long segments, cleaning of point lists, interior points,
 * splines, roots and arcs. Flat polygons are arrays of x,y pairs with a separate point count, and
 * results mostly come back through reference arguments beside an integer status. The meaning of
 * that status differs between routines, so it has to be looked up for each. Several routines
 * change the caller's array in place, and DensifyPolyline can replace it altogether.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "OstrelaBIM/Geometry/Helpers2D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Geometry/Random15.h"

namespace {

// The points are taken by value because the array stores non-const addresses; they refer to this
// copy, which lives until the area is returned.
double SignedArea(std::vector<CVector> points) {
  CVectorPtrArray pointers;
  for (CVector& p : points) pointers.Add(&p);
  return GetPolygon3DSignedArea(pointers);
}

}  // namespace

TEST(PolygonRoutines, SignedAreaFollowsTheTurnSeenFromAbove) {
  const std::vector<CVector> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // A square that turns counterclockwise seen from above has a negative area, and reversing its
  // points flips the sign.
  EXPECT_NEAR(SignedArea(square), -1.0, 1e-12);
  EXPECT_NEAR(SignedArea({square.rbegin(), square.rend()}), 1.0, 1e-12);
  // A vertical square of side 2 seen from the side its turned normal points to.
  EXPECT_NEAR(std::fabs(SignedArea({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}})), 4.0, 1e-12);
  EXPECT_EQ(SignedArea({{0, 0, 0}, {1, 0, 0}}), 0.0);
  EXPECT_EQ(SignedArea({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 0.0);
  // Here the points are x,y,z triples; the common height of 5 adds nothing to the area.
  const double flat[] = {0, 0, 5, 1, 0, 5, 1, 1, 5, 0, 1, 5};
  EXPECT_NEAR(Compute3DPointsSignedArea(flat, 4), -1.0, 1e-12);
}

TEST(PolygonRoutines, SortedUniqueDistances) {
  std::vector<double> values;
  // 1.0 + 5e-9 counts as the 1.0 already stored, so five insertions leave four values.
  for (double v : {3.0, 1.0, 2.0, 1.0 + 5e-9, 0.5}) InsertSortedUnique(values, v);
  EXPECT_EQ(values, (std::vector<double>{0.5, 1.0, 2.0, 3.0}));
}

TEST(PolygonRoutines, ChordOfASquareThroughAPoint) {
  const double square[] = {0, 0, 10, 0, 10, 10, 0, 10};
  struct Case {
    // Distances along the direction (1, 0), negative behind the point. From (2, 5) the right side
    // is 10 - 2 = 8 ahead and the left side 0 - 2 = -2 behind. On a side, one of the two is 0.
    double x, y, forward, backward;
  } const cases[] = {{5, 5, 5, -5}, {0, 5, 10, 0}, {10, 5, 0, -10}, {2, 5, 8, -2}};
  for (const Case& c : cases) {
    // 99 is none of the expected distances, so an output that was never written fails the
    // comparison.
    double forward = 99, backward = 99;
    ASSERT_EQ(GetPolygonChord2D(c.x, c.y, 1, 0, square, 4, forward, backward), 1) << c.x;
    EXPECT_NEAR(forward, c.forward, 1e-9) << c.x;
    EXPECT_NEAR(backward, c.backward, 1e-9) << c.x;
  }
  double forward = 0, backward = 0;
  EXPECT_EQ(GetPolygonChord2D(20, 5, 1, 0, square, 4, forward, backward), 0);  // nothing ahead
  EXPECT_EQ(GetPolygonChord2D(5, 5, 1, 0, square, 0, forward, backward), 0);
}

TEST(PolygonRoutines, OverlapNeedsSharedInterior) {
  const double a[] = {0, 0, 2, 0, 2, 2, 0, 2};
  // Shares the side x = 2 with the first square but no area.
  const double touching[] = {2, 0, 4, 0, 4, 2, 2, 2};
  const double shifted[] = {1, 1, 3, 1, 3, 3, 1, 3};
  const double far[] = {5, 5, 6, 5, 6, 6};
  double x = -1, y = -1;
  EXPECT_EQ(Test2DPolygonsOverlap(a, 4, touching, 4, x, y), 0);
  ASSERT_EQ(Test2DPolygonsOverlap(a, 4, shifted, 4, x, y), 1);
  // The witness is the shifted square's corner (1, 1), which lies inside the first one.
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 1.0);
  EXPECT_EQ(Test2DPolygonsOverlap(a, 4, far, 3, x, y), 0);
  // A cross of two bars: no vertex inside the other, the witness is an edge crossing.
  const double bar[] = {0, 1, 4, 1, 4, 2, 0, 2};
  // The bars share the square from (1, 1) to (2, 2), and their edges cross at its corners. The
  // range check below accepts whichever crossing is reported.
  const double upright[] = {1, 0, 2, 0, 2, 4, 1, 4};
  ASSERT_EQ(Test2DPolygonsOverlap(bar, 4, upright, 4, x, y), 1);
  EXPECT_TRUE(x >= 1 && x <= 2 && y >= 1 && y <= 2) << x << "," << y;

  EXPECT_EQ(Test2DPolygonsIntersect(a, 4, touching, 4), 1);  // touching counts here
  EXPECT_EQ(Test2DPolygonsIntersect(a, 4, far, 3), 0);
  EXPECT_EQ(Test2DPolygonsIntersect(bar, 4, upright, 4), 1);
}

TEST(PolygonRoutines, DensifyDividesLongSegmentsOnly) {
  struct Case {
    double length;
    // Points, both ends included. 1.2 stays one part although it exceeds the maximum of 1.0, 1.3
    // becomes two parts and 2.5 three.
    int count;
  } const cases[] = {{1.2, 2}, {1.3, 3}, {2.5, 4}};
  for (const Case& c : cases) {
    // The array must come from new[]: DensifyPolyline puts a larger one behind the pointer when it
    // adds points, and the caller frees whatever the pointer holds afterwards.
    CVector* points = new CVector[2]{{0, 0, 0}, {c.length, 0, 0}};
    const int count = DensifyPolyline(points, 2, false, 1.0);
    EXPECT_EQ(count, c.count) << c.length;
    EXPECT_EQ(points[count - 1].x, c.length);
    delete[] points;
  }
  CVector* square = new CVector[4]{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}};
  // Four sides of 3 give three parts each, 12 points in all, and the first point is not repeated
  // at the end.
  ASSERT_EQ(DensifyPolyline(square, 4, true, 1.0), 12);
  EXPECT_NEAR(square[1].x, 1.0, 1e-12);
  EXPECT_NEAR(square[11].y, 1.0, 1e-12);  // the closing side, divided too
  delete[] square;
  CVector* vertical = new CVector[2]{{0, 0, 0}, {0, 0, 10}};
  // Length is measured in x and y only, so a segment 10 high has none and is not divided.
  EXPECT_EQ(DensifyPolyline(vertical, 2, false, 1.0), 2);
  EXPECT_EQ(DensifyPolyline(vertical, 2, false, 0.0), 2);  // no maximum, no endless division
  delete[] vertical;
}

// A far point (a damaged record's, 1e47 m away) asks for no more points than memory holds, and
// one at no finite distance divides nothing; a polyline within the bound keeps its division.
TEST(PolygonRoutines, DensifyKeepsThePointsOfFarOrEndlessSegmentsBounded) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double end;  // of the first segment, the second 1 m long beside it
    // A polyline has one point more than parts: 60,000 + 7 + 1 = 60,008 in the first case, 1 + 7 +
    // 1 = 9 for DBL_MAX. With inf or nan the second segment's x difference is nan as well, so
    // neither is divided and the three points remain.
    int least, most;
  } const cases[] = {{9000, 60008, 60008},  // 60,000 parts of 0.15 and the metre's 7
                     {1e47, kMostDensifiedParts, kMostDensifiedParts + 3},
                     {1e150, kMostDensifiedParts, kMostDensifiedParts + 3},
                     {DBL_MAX, 9, 9},  // a length past every double: the metre alone
                     {inf, 3, 3},
                     {nan, 3, 3}};
  for (const Case& c : cases) {
    CVector* points = new CVector[3]{{0, 0, 0}, {c.end, 0, 0}, {c.end, 1, 0}};
    const int count = DensifyPolyline(points, 3, false, 0.15);
    EXPECT_GE(count, c.least) << c.end;
    EXPECT_LE(count, c.most) << c.end;
    delete[] points;
  }
}

TEST(PolygonRoutines, ReversingAndCleaning) {
  CVector v[3] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  v[0].w = 7;
  ReverseVectorArray(v, 3);
  EXPECT_EQ(v[0].x, 3);
  EXPECT_EQ(v[0].w, 7);  // weights stay where they were
  // Reversing a closed polygon keeps its first point in place and turns only the others round.
  double closed[] = {0, 0, 1, 0, 2, 0, 3, 0};
  EXPECT_EQ(Reverse2DPoints(closed, 4, true), 1);
  EXPECT_EQ(std::vector<double>(closed, closed + 8), (std::vector<double>{0, 0, 3, 0, 2, 0, 1, 0}));
  EXPECT_EQ(Reverse2DPoints(closed, 0, false), 0);

  // Only neighbours are compared: (0, 0.0005) and the second (1, 1) go, while the last (0, 0)
  // stays although it equals the first.
  double repeated[] = {0, 0, 0, 0.0005, 1, 1, 1, 1, 0, 0};
  ASSERT_EQ(RemoveRepeatedPoints2D(repeated, 5, 0.001), 3);
  EXPECT_EQ(std::vector<double>(repeated, repeated + 6), (std::vector<double>{0, 0, 1, 1, 0, 0}));

  double straight[] = {0, 0, 1, 0, 2, 0, 2, 2};
  // (1, 0) lies on the straight line from (0, 0) to (2, 0) and is dropped.
  EXPECT_EQ(SimplifyPolygon2D(straight, 4), 3);
  EXPECT_EQ(std::vector<double>(straight, straight + 6), (std::vector<double>{0, 0, 2, 0, 2, 2}));
  double doubled[] = {0, 0, 2, 0, 2, 0, 2, 2};
  EXPECT_EQ(SimplifyPolygon2D(doubled, 4), 2);  // both ends of the zero-length edge go

  double x = 0, y = 0;
  const double twice[] = {0, 0, 5, 5, 1, 1, 5, 5.0001};
  // 0 means found and 1 means none, the reverse of most calls here. (5, 5) and (5, 5.0001) are
  // within 0.001; with a count of 3 the second is left out.
  EXPECT_EQ(FindRepeatedPoint2D(twice, 4, 0.001, x, y), 0);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(FindRepeatedPoint2D(twice, 3, 0.001, x, y), 1);
  // The first edge, (0, 0) to (2, 2), crosses the third, (2, 0) to (0, 2), at (1, 1).
  const double bowTie[] = {0, 0, 2, 2, 2, 0, 0, 2};
  ASSERT_EQ(FindSelfIntersection2D(bowTie, 4, 1e-8, x, y), 0);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  const double square[] = {0, 0, 2, 0, 2, 2, 0, 2};
  EXPECT_EQ(FindSelfIntersection2D(square, 4, 1e-8, x, y), 1);
}

TEST(PolygonRoutines, InteriorPointOfAHollowShape) {
  const double l[] = {0, 0, 10, 0, 10, 1, 1, 1, 1, 10, 0, 10};  // the box centre lies outside
  double x = 0, y = 0;
  ASSERT_EQ(GetPolygonInteriorPoint2D(l, 6, x, y), 1);
  EXPECT_TRUE(IsConcavePolygon(l, 6));
  const double square[] = {0, 0, 4, 0, 4, 4, 0, 4};
  ASSERT_EQ(GetPolygonInteriorPoint2D(square, 4, x, y), 1);
  EXPECT_EQ(x, 2);
  // Two points enclose nothing, so there is no interior point to give.
  EXPECT_EQ(GetPolygonInteriorPoint2D(square, 2, x, y), 0);
  // The L's longest inner diagonal, from (10, 1)... every candidate must at least be inside.
  ASSERT_EQ(GetPolygonInteriorPoint2D(l, 6, x, y), 1);
  EXPECT_TRUE((x < 1 && y < 10) || (y < 1 && x < 10)) << x << "," << y;
}

TEST(PolygonRoutines, ExactAnglesAndRounding) {
  EXPECT_EQ(SinExact(kHalfPi), 1.0);
  // Exact on purpose: the library cosine of the nearest double to a quarter turn is a tiny nonzero
  // number.
  EXPECT_EQ(CosExact(kHalfPi), 0.0);
  EXPECT_EQ(CosExact(1e-9), 1.0);
  // Rounds towards minus infinity, where a plain cast would give -1.
  EXPECT_EQ(FloorToInt(-1.5), -2);
  EXPECT_EQ(CeilToInt(-1.5), -1);
  EXPECT_EQ(CeilToInt(2.0), 2);
}

TEST(PolygonRoutines, BSplineOfOrderTwoFollowsTheControlPolygon) {
  const CVector controls[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  CVector out[9];
  // The first argument is the index of the last control point, not their number; the second is the
  // order.
  ASSERT_EQ(EvaluateBSpline(2, 2, controls, out, 9), 1);
  // Each sample lies on one of the two legs: y = 0 with x up to 2, or x = 2.
  for (const CVector& p : out) EXPECT_TRUE(IsNearZero(p.y) ? p.x <= 2 : IsWithin(p.x, 2, 1e-12)) << p.x << "," << p.y;
  EXPECT_EQ(out[4].x, 2);  // the corner, half way
  EXPECT_EQ(out[8].y, 2);
  CVector ends[2];
  ASSERT_EQ(EvaluateBSpline(2, 2, controls, ends, 2), 1);
  EXPECT_EQ(ends[0].x, 0);
  EXPECT_EQ(ends[1].y, 2);
  // Order 4 needs at least four control points and there are three.
  EXPECT_EQ(EvaluateBSpline(2, 4, controls, out, 9), 0);
  int knots[6];
  MakeOpenUniformKnots(knots, 3, 2);
  // Last index 3 and order 2 need 3 + 2 + 1 = 6 knots. Each end value appears twice, as often as
  // the order, which ties the curve to its end points.
  EXPECT_EQ(std::vector<int>(knots, knots + 6), (std::vector<int>{0, 0, 1, 2, 3, 3}));
}

TEST(PolygonRoutines, QuadraticRoots) {
  double roots[2] = {0, 0};
  // x² - 2x + 1 has a double root, reported once. Two different roots come back smaller first.
  EXPECT_EQ(SolveQuadratic(roots, 1, -2, 1), 1);
  EXPECT_EQ(roots[0], 1);
  ASSERT_EQ(SolveQuadratic(roots, 1, 0, -1), 2);
  EXPECT_EQ(roots[0], -1);
  EXPECT_EQ(roots[1], 1);
  EXPECT_EQ(SolveQuadratic(roots, 1, 0, 1), 0);
  ASSERT_EQ(SolveQuadratic(roots, 0, 2, -4), 1);  // linear: no division by zero
  EXPECT_EQ(roots[0], 2);
  EXPECT_EQ(SolveQuadratic(roots, 0, 0, 1), 0);
}

TEST(PolygonRoutines, ArcOfABulge) {
  CVector centre;
  double radius = 0, angle = 0, middle = 0;
  // The bulge is the tangent of a quarter of the arc's angle, so 1 gives 4 · atan(1) = pi, a half
  // circle. A chord of 2 then has radius 1 and its centre halfway, at (1, 0). The middle direction
  // of -pi/2 points to (1, -1), so the arc passes below the chord; a negative bulge passes above.
  ASSERT_EQ(GetBulgeArc(CVector(0, 0, 0), CVector(2, 0, 0), 1, centre, radius, angle, middle), 1);
  EXPECT_NEAR(angle, kPi, 1e-12);
  EXPECT_NEAR(radius, 1, 1e-12);
  EXPECT_NEAR(centre.x, 1, 1e-12);
  EXPECT_NEAR(centre.y, 0, 1e-12);
  EXPECT_NEAR(middle, -kHalfPi, 1e-12);
  ASSERT_EQ(GetBulgeArc(CVector(0, 0, 0), CVector(2, 0, 0), -1, centre, radius, angle, middle), 1);
  EXPECT_NEAR(middle, kHalfPi, 1e-12);
  // A bulge of 0 is a straight segment, which has no centre or radius.
  EXPECT_EQ(GetBulgeArc(CVector(0, 0, 0), CVector(2, 0, 0), 0, centre, radius, angle, middle), 0);
}

TEST(Helpers2D, ConcavePolygons) {
  const double triangle[] = {0, 0, 1, 0, 0, 1};
  const double square[] = {0, 0, 1, 0, 1, 1, 0, 1};
  // (2, 1) is a notch: the outline turns the other way there.
  const double dart[] = {0, 0, 2, 1, 4, 0, 2, 4};
  const double collinear[] = {0, 0, 1, 0, 2, 0, 2, 2, 0, 2};
  EXPECT_FALSE(IsConcavePolygon(triangle, 3));
  EXPECT_FALSE(IsConcavePolygon(square, 4));
  EXPECT_TRUE(IsConcavePolygon(dart, 4));
  EXPECT_TRUE(IsConcavePolygon(collinear, 5));  // a straight vertex reads as a turn the other way
}

TEST(Random15, SeedableFifteenBits) {
  SeedRandom15(7);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) first.push_back(Random15());
  SeedRandom15(7);
  std::set<int> distinct;
  for (int i = 0; i < 1000; ++i) {
    const int value = Random15();
    EXPECT_EQ(value, first[i]);
    EXPECT_TRUE(value >= 0 && value < 32768);
    distinct.insert(value);
  }
  // A thousand draws out of 32768 values should repeat about 15 times, so 900 leaves ample room
  // while a short cycle would fail.
  EXPECT_GT(distinct.size(), 900u);
}

TEST(PolygonRoutines, SignedArea2DTellsTheWinding) {
  const double counterClockwise[] = {0, 0, 2, 0, 2, 2, 0, 2};
  const double clockwise[] = {0, 0, 0, 2, 2, 2, 2, 0};
  const double two[] = {0, 0, 1, 1};
  // Same convention as the spatial area above: counterclockwise is negative.
  EXPECT_DOUBLE_EQ(SignedArea2D(counterClockwise, 4), -4);
  EXPECT_DOUBLE_EQ(SignedArea2D(clockwise, 4), 4);
  EXPECT_DOUBLE_EQ(SignedArea2D(two, 2), 0);
}
