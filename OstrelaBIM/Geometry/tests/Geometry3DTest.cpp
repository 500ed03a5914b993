/*
 * Pins down the 3D point, line, segment and polygon helpers with small inputs whose answers can be
 * worked out by hand. Each test builds its points locally and compares the returned flag, and
 * often an output point as well. Inputs with no direction of their own, such as coincident or
 * collinear points, are tested beside the ordinary ones, because callers depend on the fallback
 * they get. The arc test is the exception to local data: it goes through a static matrix, which it
 * sets first and puts back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Geometry3D.h"

namespace {
// Owns the points and offers them as the pointer array that the polygon functions take. The array
// refers to elements inside the vector, so the vector must not grow or be reassigned after
// construction, or the pointers would dangle.
struct PointList {
  explicit PointList(std::initializer_list<CVector> values) : points(values) {
    for (CVector& p : points) array.Add(&p);
  }
  std::vector<CVector> points;
  CVectorPtrArray array;
};
}  // namespace

TEST(Geometry3D, PolygonNormals) {
  // Seen from +Z the first square runs counter-clockwise and gives (0, 0, 1), and the second runs
  // clockwise and gives (0, 0, -1). Two points span no plane and get the default, +Z.
  const PointList ccw{CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0)};
  const PointList cw{CVector(0, 0, 0), CVector(0, 1, 0), CVector(1, 1, 0), CVector(1, 0, 0)};
  const PointList two{CVector(0, 0, 0), CVector(1, 0, 0)};
  EXPECT_TRUE(GetPolygonNormal(ccw.array) == CVector(0, 0, 1));
  EXPECT_TRUE(GetPolygonNormal(cw.array) == CVector(0, 0, -1));
  EXPECT_TRUE(GetPolygonNormal(two.array) == CVector(0, 0, 1));
  EXPECT_TRUE(GetVectorArrayNormal(cw.points.data(), 4) == CVector(0, 0, -1));
  EXPECT_TRUE(GetPolygonPlaneNormal(cw.array) == CVector(0, 0, -1));

  // The first two points coincide and the next two lie on one line with them, so the fifth is the
  // first to fix a plane: (1, 0, 0) x (1, 1, 0) points to +Z.
  const CVector points[] = {CVector(0, 0, 0), CVector(0, 0, 0), CVector(1, 0, 0), CVector(2, 0, 0), CVector(1, 1, 0)};
  EXPECT_TRUE(GetPointsNormal(points, 5) == CVector(0, 0, 1));
  EXPECT_TRUE(GetPointsNormal(points, 4) == CVector(0, 0, 1));  // all collinear: the default

  CVector n;
  // Three equal points leave the normal undefined; the setter then falls back to +Z with w at 0
  // and does not leave a null vector.
  n.SetPlaneNormal(CVector(1, 1, 1), CVector(1, 1, 1), CVector(1, 1, 1));
  EXPECT_EQ(n.z, 1.0);
  EXPECT_EQ(n.w, 0.0);
  n.SetPolygonNormal(two.array);
  EXPECT_EQ(n.z, 1.0);
  double plane[4];
  // The edges (1, 0, 0) and (0, 1, 0) give the normal +Z, and d is minus the normal times a point
  // of the plane, so z = 2 yields -2.
  CVector(0, 0, 2).GetPlaneEquation(CVector(1, 0, 2), CVector(1, 1, 2), plane);
  EXPECT_EQ(plane[2], 1.0);
  EXPECT_EQ(plane[3], -2.0);
}

TEST(Geometry3D, Collinearity) {
  // The repeated first point must not spoil the answer, since it gives no direction to compare
  // with.
  const PointList line{CVector(0, 0, 0), CVector(0, 0, 0), CVector(1, 1, 1), CVector(3, 3, 3)};
  EXPECT_TRUE(ArePointsCollinear(line.array));
  const PointList bent{CVector(0, 0, 0), CVector(1, 1, 1), CVector(3, 3, 3.1)};
  EXPECT_FALSE(ArePointsCollinear(bent.array));
  EXPECT_TRUE(CVector(2, 2, 2).IsCollinear(CVector(0, 0, 0), CVector(1, 1, 1)));
  // The limit itself counts as near: a distance of exactly 1.0 passes and 1.1 does not.
  EXPECT_TRUE(IsPointNearLine(CVector(0, 1, 0), 1.0, CVector(0, 0, 0), CVector(1, 0, 0)));
  EXPECT_FALSE(IsPointNearLine(CVector(0, 1.1, 0), 1.0, CVector(0, 0, 0), CVector(1, 0, 0)));
  EXPECT_TRUE(CVector(0, 0, 0).IsStraightWithin(CVector(1, 0, 0), CVector(2, 0.01, 0), 0.02));
  EXPECT_FALSE(CVector(0, 0, 0).IsStraightWithin(CVector(1, 0, 0), CVector(2, 1, 0), 0.02));
  EXPECT_TRUE(CVector(0, 0, 1).IsOnPositiveSide(CVector(5, 5, 5), CVector(0, 0, 1)));
  EXPECT_FALSE(CVector(1, 0, 0).IsOnPositiveSide(CVector(5, 5, 5), CVector(0, 0, 1)));
}

TEST(Geometry3D, PointOnSegmentTable) {
  const CVector a(0, 0, 0), b(1, 0, 0);
  // With includeEnds false the two end points are refused while the middle still counts. The last
  // row is 0.001 off the line, more than the function's own tolerance allows.
  struct Case {
    CVector p;
    bool includeEnds, expected;
  } const cases[] = {
      {CVector(0, 0, 0), true, true},    {CVector(1, 0, 0), true, true},    {CVector(0, 0, 0), false, false},
      {CVector(1, 0, 0), false, false},  {CVector(0.5, 0, 0), false, true}, {CVector(1.5, 0, 0), true, false},
      {CVector(0.5, 1e-3, 0), true, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointOnSegment(c.p, a, b, c.includeEnds), c.expected) << c.p.x;
  // The tolerance passed in works both sideways and past the ends: 0.009 is accepted either way,
  // and 0.02 beyond the end is not.
  EXPECT_TRUE(IsPointOnSegmentEx(CVector(0.5, 0.009, 0), a, b, true, 0.01));
  EXPECT_TRUE(IsPointOnSegmentEx(CVector(1.009, 0, 0), a, b, true, 0.01));
  EXPECT_FALSE(IsPointOnSegmentEx(CVector(1.02, 0, 0), a, b, true, 0.01));
  // The box of this segment has no thickness in y and z, yet a point in its middle is inside,
  // while the corner at b is outside.
  EXPECT_TRUE(IsPointInsideSegmentBox(CVector(0.5, 0, 0), a, b));
  EXPECT_FALSE(IsPointInsideSegmentBox(CVector(1, 0, 0), a, b));
}

TEST(Geometry3D, LinesAndSegments) {
  CVector out(9, 9, 9);
  // The second segment starts on the first, so touching at an end is enough to intersect. The two
  // calls further down use parallel segments, first in one plane and then lifted by 1 in z, and
  // find nothing.
  EXPECT_TRUE(GetSegmentsIntersection(out, CVector(0, 0, 0), CVector(2, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), 1e-6));
  EXPECT_TRUE(out == CVector(1, 0, 0));  // at an end of the second segment
  EXPECT_FALSE(GetSegmentsIntersection(out, CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0), CVector(1, 1, 0), 1e-6));
  EXPECT_FALSE(GetSegmentsIntersection(out, CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 1), CVector(1, 1, 1), 1e-6));
  CVector pa, pb;
  // The closest point on the second line is (0, 0, 1), which lies before its first defining point
  // (0, 1, 1): the lines are endless, not cut to the given points.
  ASSERT_TRUE(GetLinesClosestPoints(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 1), CVector(0, 2, 1), pa, pb));
  EXPECT_TRUE(pa == CVector(0, 0, 0));
  EXPECT_TRUE(pb == CVector(0, 0, 1));
  // Two equal points define no line, so the call has to fail.
  EXPECT_FALSE(GetLinesClosestPoints(CVector(0, 0, 0), CVector(0, 0, 0), CVector(0, 1, 1), CVector(0, 2, 1), pa, pb));
  CVector meet;
  EXPECT_TRUE(meet.SetLinesIntersection(CVector(0, 0, 0), CVector(1, 1, 0), CVector(0, 2, 0), CVector(1, 1, 0), 1e-9));
  EXPECT_TRUE(meet == CVector(1, 1, 0));
  // The plane is z = 1. The line from the origin towards (1, 1, 2) reaches it halfway, at (0.5,
  // 0.5, 1); towards (1, 1, 0) it runs parallel and never does.
  const double plane[4] = {0, 0, 1, -1};
  EXPECT_TRUE(meet.SetLinePlaneIntersection(CVector(0, 0, 0), CVector(1, 1, 2), plane));
  EXPECT_TRUE(meet == CVector(0.5, 0.5, 1));
  EXPECT_FALSE(meet.SetLinePlaneIntersection(CVector(0, 0, 0), CVector(1, 1, 0), plane));
}

TEST(Geometry3D, CollinearOverlap) {
  const CVector o(0, 0, 0), x1(1, 0, 0), x2(2, 0, 0), half(0.5, 0, 0);
  EXPECT_FALSE(DoCollinearSegmentsOverlap(o, x1, x1, x2));
  EXPECT_TRUE(DoCollinearSegmentsOverlap(o, x1, half, x2));
  EXPECT_FALSE(DoCollinearSegmentsOverlap(o, x1, CVector(0, 1, 0), CVector(1, 1, 0)));
}

TEST(Geometry3D, SegmentsIntersect3D) {
  struct Case {
    const char* name;
    CVector p1, p2, p3, p4;
    bool meet;
  };
  // In the second row the lines meet at (2, 2, 0), past the end (1, 1, 0) of the first segment.
  // The skew pair crosses at (1, 0) when seen from above, but 1 apart in z.
  const Case cases[] = {
      {"crossing", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true},
      {"crossing beyond an end", {0, 0, 0}, {1, 1, 0}, {0, 4, 0}, {4, 0, 0}, false},
      {"skew", {0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, false},
      {"collinear and overlapping", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, true},
      {"collinear, one inside the other", {0, 0, 0}, {4, 0, 0}, {1, 0, 0}, {2, 0, 0}, true},
      {"collinear, apart", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, false},
      {"parallel", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SegmentsIntersect3D(c.p1, c.p2, c.p3, c.p4), c.meet);
  }
}

TEST(Geometry3D, PerpendicularFoot) {
  CVector foot(7, 7, 7);
  // A marker in w shows that the function writes x, y and z and leaves w alone.
  foot.w = 3;
  EXPECT_TRUE(GetPerpendicularFoot(CVector(0.5, 1, 0), CVector(0, 0, 0), CVector(1, 0, 0), foot, true));
  EXPECT_TRUE(foot == CVector(0.5, 0, 0));
  EXPECT_EQ(foot.w, 3.0);
  // The foot (2, 0, 0) falls outside the segment, so the result is false, yet the foot is still
  // written. With a line of no length, as below, the output keeps its old values.
  EXPECT_FALSE(GetPerpendicularFoot(CVector(2, 1, 0), CVector(0, 0, 0), CVector(1, 0, 0), foot, true));
  EXPECT_TRUE(foot == CVector(2, 0, 0));
  CVector untouched(7, 7, 7);
  EXPECT_FALSE(GetPerpendicularFoot(CVector(2, 1, 0), CVector(1, 1, 1), CVector(1, 1, 1), untouched, false));
  EXPECT_EQ(untouched.x, 7.0);
}

TEST(Geometry3D, ProjectOntoPlaneAndPolygonContainment) {
  const double plane[4] = {0, 0, 1, -2};
  CVector out;
  ProjectPointOntoPlane(CVector(3, 4, 9), plane, out);
  EXPECT_TRUE(out == CVector(3, 4, 2));
  // The normal is (1, 0, 1) / sqrt(2) at distance 1 from the origin. The first check puts the
  // result on the plane; the second, x equal to z, shows that the point moved along the normal.
  const double tilted[4] = {1 / std::sqrt(2.0), 0, 1 / std::sqrt(2.0), -1};
  ProjectPointOntoPlane(CVector(5, 1, 5), tilted, out);
  EXPECT_NEAR(out.x * tilted[0] + out.z * tilted[2] + tilted[3], 0.0, 1e-12);
  EXPECT_NEAR(out.x - out.z, 0.0, 1e-12);

  // The corners lie in the plane z = y + 1, so the test cannot pass by just dropping z.
  const CVector square[4] = {CVector(0, 0, 1), CVector(2, 0, 1), CVector(2, 2, 3), CVector(0, 2, 3)};
  CVector inside;
  EXPECT_TRUE(CVector(1, 1, 2).IsInPolygon3D(square, 4, inside));
  EXPECT_TRUE(inside.IsEqual(CVector(1, 1, 2), 1e-12));
  // A point off the plane is tested, and answered, as its projection onto it.
  EXPECT_TRUE(CVector(1, 1.5, 0).IsInPolygon3D(square, 4, inside));
  // The point (1, 1.5, 0) is 2.5 off in y - z + 1, so y falls and z rises by 1.25, giving (1,
  // 0.25, 1.25).
  EXPECT_TRUE(inside.IsEqual(CVector(1, 0.25, 1.25), 1e-12));
  EXPECT_FALSE(CVector(3, 1, 2).IsInQuad3D(square[0], square[1], square[2], square[3], inside));
  EXPECT_FALSE(CVector(1, 1, 2).IsInPolygon3D(square, 2, inside));
}

TEST(Geometry3D, QuadInsideQuad) {
  const CVector outer[4] = {CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0), CVector(0, 4, 0)};
  const CVector inner[4] = {CVector(1, 1, 0), CVector(2, 1, 0), CVector(2, 2, 0), CVector(1, 2, 0)};
  const CVector edge[4] = {CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 1, 0), CVector(0, 1, 0)};
  // Lies within the outer outline seen from above but 0.1 over its plane, far more than the
  // tolerance of 1e-6.
  const CVector lifted[4] = {CVector(1, 1, 0.1), CVector(2, 1, 0.1), CVector(2, 2, 0.1), CVector(1, 2, 0.1)};
  const CVector* o[4] = {&outer[0], &outer[1], &outer[2], &outer[3]};
  const CVector* i[4] = {&inner[0], &inner[1], &inner[2], &inner[3]};
  const CVector* e[4] = {&edge[0], &edge[1], &edge[2], &edge[3]};
  const CVector* l[4] = {&lifted[0], &lifted[1], &lifted[2], &lifted[3]};
  EXPECT_TRUE(IsQuadInsideQuad(i, o, 1e-6));
  EXPECT_TRUE(IsQuadInsideQuad(e, o, 1e-6));  // corners on the right edge pass by the band
  EXPECT_FALSE(IsQuadInsideQuad(o, i, 1e-6));
  EXPECT_FALSE(IsQuadInsideQuad(l, o, 1e-6));
}

TEST(Geometry3D, InsertAlongDirection) {
  CVector a(0, 0, 0), b(2, 0, 0), p(1, 0, 0), q(1, 0, 0);
  CVectorPtrArray list;
  list.Add(&a);
  list.Add(&b);
  // The array stores the pointers it is given, so the check compares addresses: p at x = 1 goes
  // between 0 and 2.
  InsertPointAlongDirection(&p, list, CVector(1, 0, 0));
  ASSERT_EQ(list.GetSize(), 3);
  EXPECT_EQ(list[1], &p);
  CVectorPtrArray back;
  back.Add(&a);
  back.Add(&b);
  // Measured along (-1, 0, 0), a is at 0, b at -2 and q at -1, so q goes in front of a. Inserting
  // q a second time leaves the size at 3.
  InsertPointAlongDirection(&q, back, CVector(-1, 0, 0));
  EXPECT_EQ(back[0], &q);
  InsertPointAlongDirection(&q, back, CVector(-1, 0, 0));
  EXPECT_EQ(back.GetSize(), 3);
  CVectorPtrArray empty;
  InsertPointAlongDirection(&q, empty, CVector(1, 0, 0));
  EXPECT_EQ(empty.GetSize(), 1);
}

TEST(Geometry3D, ArcDivisionPoint) {
  CMat4x4::ArcPlacement.SetIdentity();
  CVector out;
  // The point sits in the middle of a division: index 0 with a step of 90 degrees gives 45
  // degrees, and on radius 2 that is sqrt(2) in x and y.
  GetArcDivisionPoint(out, 0, 0, 5, 2, 0, kHalfPi);
  EXPECT_NEAR(out.x, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(out.y, std::sqrt(2.0), 1e-12);
  EXPECT_EQ(out.z, 5.0);
  // Row 3 holds the translation, so the result moves by 10 in x. Index 1 gives 1.5 steps, or 135
  // degrees.
  CMat4x4::ArcPlacement.m[3][0] = 10;
  GetArcDivisionPoint(out, 0, 0, 0, 1, 1, kPi / 2);
  EXPECT_NEAR(out.x, 10 + std::cos(0.75 * kPi), 1e-12);
  // The matrix is static and outlives the test; without this reset later users in the same process
  // would get the shifted placement.
  CMat4x4::ArcPlacement.SetIdentity();
}

// The slope lies between 0 and 90 degrees and ignores the sign and the length of the normal: (0,
// 0, -3) is as flat as (0, 0, 1).
TEST(Geometry3D, PlaneSlopeAngle) {
  struct Case {
    const char* name;
    CVector normal;
    double slope;
  } const cases[] = {
      {"horizontal", CVector(0, 0, 1), 0},
      {"horizontal, facing down", CVector(0, 0, -3), 0},
      {"tilted 30 degrees", CVector(0, -0.5, std::sqrt(0.75)), kPi / 6},
      {"tilted 30 degrees, facing down", CVector(0, 0.5, -std::sqrt(0.75)), kPi / 6},
      {"vertical", CVector(1, 0, 0), kHalfPi},
      {"null: cannot be told", CVector(0, 0, 0), kHalfPi},
  };
  for (const Case& c : cases) EXPECT_NEAR(PlaneSlopeAngle(c.normal), c.slope, 1e-12) << c.name;
}
