/*
 * Exercises the flat helpers: point in polygon, bands around segments and polylines, and
 * intersections of lines and segments. Many inputs sit on or just beside a limit, since that is
 * where the answers are easiest to change by accident.
 */
#include <gtest/gtest.h>

#include "OstrelaBIM/Geometry/Planar2D.h"

TEST(Planar2D, EvenOddOnTheUnitSquare) {
  const double square[] = {0, 0, 1, 0, 1, 1, 0, 1};
  // Points on the left and bottom edges count as inside, those on the right and top edges as
  // outside. A point on the border between two adjacent squares therefore belongs to one of them,
  // not to both.
  struct Case {
    double x, y;
    int inside;
  } const cases[] = {{0.5, 0.5, 1}, {1.5, 0.5, 0}, {0, 0.5, 1}, {1, 0.5, 0}, {0.5, 0, 1}, {0.5, 1, 0}};
  const CVector vectors[] = {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0)};
  CVectorPtrArray pointers;
  for (const CVector& v : vectors) pointers.Add(const_cast<CVector*>(&v));
  // The three variants differ in how they take the vertices and must agree on each point.
  for (const Case& c : cases) {
    EXPECT_EQ(IsPointInPolygon2D(c.x, c.y, square, 4), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(IsPointInPolygon2DVec(c.x, c.y, vectors, 4), c.inside);
    EXPECT_EQ(IsPointInPolygon2DArray(c.x, c.y, pointers), c.inside);
  }
  EXPECT_EQ(IsPointInPolygon2D(0.5, 0.5, square, 0), 0);
}

TEST(Planar2D, BandsAroundSegmentsAndPolylines) {
  // The band also reaches past the ends: 2.05 is beyond x = 2 but within 0.1 of it.
  EXPECT_EQ(IsPointNearSegment2D(2.05, 0, 0, 0, 2, 0, 0.1), 1);
  EXPECT_EQ(IsPointNearSegment2D(1, 0.2, 0, 0, 2, 0, 0.1), 0);
  EXPECT_EQ(IsPointNearSegment2D(0.05, -0.05, 0, 0, 0, 0, 0.1), 1);  // degenerate: a square
  EXPECT_EQ(IsPointNearSegment2D(1.0, 1.05, 0, 0, 2, 2, 0.1), 1);
  // The third edge, from (0, 4) back to (0, 0), exists just when the flag closes the outline; the
  // point (0.02, 2) lies beside it.
  const double triangle[] = {0, 0, 4, 0, 0, 4};
  EXPECT_EQ(IsPointNearPolyline2D(0.02, 2, triangle, 3, false, 0.1), 0);  // the closing edge is ignored
  EXPECT_EQ(IsPointNearPolyline2D(0.02, 2, triangle, 3, true, 0.1), 1);
  EXPECT_EQ(IsPointNearPolyline2D(2, 2.02, triangle, 3, false, 0.1), 1);
  // A single vertex has no edge, so nothing is near it even when closed.
  EXPECT_EQ(IsPointNearPolyline2D(2, 0.05, triangle, 1, true, 0.1), 0);
  CVector a(0, 0, 0), b(4, 0, 0);
  CVectorPtrArray line;
  line.Add(&a);
  line.Add(&b);
  EXPECT_EQ(IsPointNearPolyline2DArray(2, 0.05, line, false, 0.1), 1);
  // Both ends of the second segment are within 0.1 of the first. In the next call one end is 0.5
  // away, and the answer changes.
  EXPECT_EQ(IsSegmentNearSegment2D(0, 0, 4, 0, 0.1, 1, 0.05, 3, -0.05), 1);
  EXPECT_EQ(IsSegmentNearSegment2D(0, 0, 4, 0, 0.1, 1, 0.05, 3, 0.5), 0);
}

TEST(Planar2D, PointOnSegmentAndIntersections) {
  // Sideways the limit is tighter than the 0.01 passed in: on this segment of length 10, 0.0009
  // passes and 0.002 fails. Past the end, 0.005 is still accepted.
  EXPECT_EQ(IsPointOnSegment2D(5, 0.0009, 0, 0, 10, 0, 0.01), 1);
  EXPECT_EQ(IsPointOnSegment2D(5, 0.002, 0, 0, 10, 0, 0.01), 0);
  EXPECT_EQ(IsPointOnSegment2D(10.005, 0, 0, 0, 10, 0, 0.01), 1);
  double x = 9, y = 9;
  EXPECT_TRUE(GetLinesIntersection2D(0, 0, 1, 1, 0, 1, 1, 0, x, y, true, 1e-12));
  EXPECT_DOUBLE_EQ(x, 0.5);
  EXPECT_DOUBLE_EQ(y, 0.5);
  // The lines meet at (1, 1), which is the end of the first segment but lies before the start of
  // the second, so the call succeeds just with the segment flag off.
  EXPECT_FALSE(GetLinesIntersection2D(0, 0, 1, 1, 2, 0, 3, -1, x, y, true, 1e-12));
  EXPECT_TRUE(GetLinesIntersection2D(0, 0, 1, 1, 2, 0, 3, -1, x, y, false, 1e-12));
  EXPECT_DOUBLE_EQ(x, 1.0);
  // Parallel lines must leave the outputs as they were.
  x = y = 9;
  EXPECT_FALSE(GetLinesIntersection2D(0, 0, 1, 0, 0, 1, 1, 1, x, y, false, 1e-12));
  EXPECT_EQ(x, 9.0);
  EXPECT_TRUE(GetLinesIntersection2D(0, 0, 1, 0, 1, 0, 1, 1, x, y, true, 1e-12));  // touching ends count
}

TEST(Planar2D, SegmentsIntersect2D) {
  struct Case {
    const char* name;
    CVector a, b, c, d;
    bool segmentsOnly, crosses;
    double x, y;
  } const cases[] = {
      {"crossing", CVector(0, 0, 0), CVector(2, 2, 0), CVector(0, 2, 0), CVector(2, 0, 0), true, true, 1, 1},
      {"touching at an end", CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, -1, 0), CVector(1, 1, 0), true, true, 1, 0},
      {"short of the other", CVector(0, 0, 0), CVector(0.5, 0, 0), CVector(1, -1, 0), CVector(1, 1, 0), true, false, 0, 0},
      {"the lines meet", CVector(0, 0, 0), CVector(0.5, 0, 0), CVector(1, -1, 0), CVector(1, 1, 0), false, true, 1, 0},
      {"parallel", CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0), CVector(1, 1, 0), true, false, 0, 0},
  };
  for (const Case& c : cases) {
    CVector out(9, 9, 9);
    EXPECT_EQ(SegmentsIntersect2D(c.a, c.b, c.c, c.d, out, c.segmentsOnly, 0.001), c.crosses) << c.name;
    // The output point is compared just for rows that cross; the zeros in the other rows are
    // fillers.
    if (c.crosses) {
      EXPECT_TRUE(out.IsEqual(CVector(c.x, c.y, 0), 1e-12)) << c.name;
    }
  }
}
