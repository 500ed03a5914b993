/*
 * Tests the plane a*x + b*y + c*z + d = 0: how it is built, measured, cut, transformed and stored.
 * Several cases use a normal that is not of unit length or a plane that cannot be determined.
 */
#include <gtest/gtest.h>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaNum/OstrelaNum.h"
#include "TestSupport.h"

TEST(Plane, FromPointsFollowsVertexOrder) {
  // Counter-clockwise points seen from +Z give c = 1; the same points reversed turn the normal
  // over.
  CPlane p(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0));
  EXPECT_EQ(p.a, 0.0);
  EXPECT_EQ(p.c, 1.0);
  EXPECT_EQ(p.d, 0.0);
  CPlane q(CVector(1, 1, 0), CVector(1, 0, 0), CVector(0, 0, 0));
  EXPECT_EQ(q.c, -1.0);
}

TEST(Plane, DistanceDividesByTheNormalButPointInDoesNot) {
  CPlane p;
  // This is the plane z = 2 with a normal of length 2. At z = 5 the distance is (2 * 5 - 4) / 2 =
  // 3, but the tolerance test uses the undivided value: 0.8 at z = 2.4 passes, 1.2 at z = 2.6
  // fails.
  p.Set(0, 0, 2, -4);
  EXPECT_DOUBLE_EQ(p.GetDistance(CVector(0, 0, 5)), 3.0);
  EXPECT_TRUE(p.IsPointInTol(CVector(0, 0, 2.4), 1));
  EXPECT_FALSE(p.IsPointInTol(CVector(0, 0, 2.6), 1));
  CPlane null;
  null.Reset();
  // A null normal yields 0 and no division by zero.
  EXPECT_EQ(null.GetDistance(CVector(1, 2, 3)), 0.0);
}

TEST(Plane, FromPolygonSkipsCollinearPoints) {
  CVector a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(2, 0, 1);
  CVectorPtrArray points;
  for (CVector* p : {&a, &b, &c}) points.Add(p);
  CPlane plane;
  // Marker values show that a failed call leaves the plane unchanged.
  plane.Set(9, 9, 9, 9);
  EXPECT_EQ(plane.SetFromPolygon(points), 0);
  EXPECT_EQ(plane.a, 9.0);
  points.Add(&d);
  EXPECT_EQ(plane.SetFromPolygon(points), 1);
  // The points up to c lie on the X axis, so d decides: (1, 0, 0) x (0, 0, 1) = (0, -1, 0).
  EXPECT_TRUE(CVector(plane.a, plane.b, plane.c).IsEqual(CVector(0, -1, 0), 1e-12));
}

TEST(Plane, LineAndSegmentIntersections) {
  CPlane p;  // z = 0
  CVector out;
  // The plane lies behind both points, so the line is treated as endless.
  EXPECT_EQ(p.GetLineIntersection(CVector(1, 1, 1), CVector(1, 1, 2), out), 1);
  EXPECT_TRUE(out.IsEqual(CVector(1, 1, 0), 1e-12));
  EXPECT_EQ(p.GetLineIntersection(CVector(0, 0, 1), CVector(1, 0, 1), out), 0);
  // The segment ends 0.0005 short of the plane: within the precision of 0.001 it still meets.
  CVector hit;
  EXPECT_EQ(p.GetSegmentIntersection(CVector(0, 0, 1), CVector(0, 0, 0.0005), hit), 1);
  EXPECT_EQ(p.GetSegmentIntersection(CVector(0, 0, 1), CVector(0, 0, 0.5), hit), 0);
  EXPECT_NEAR(hit.z, 0.0, 1e-12);  // written although the segment misses
}

TEST(Plane, PlaneIntersectionAndProjection) {
  CPlane xy, yz;
  yz.Set(1, 0, 0, 0);
  CVector point(5, 5, 5), direction;
  ASSERT_EQ(xy.GetPlaneIntersection(yz, point, direction), 1);
  // The direction may point either way along Y, hence the absolute value.
  EXPECT_EQ(std::abs(direction.y), 1.0);
  EXPECT_EQ(point.x, 0.0);
  EXPECT_EQ(point.z, 0.0);
  EXPECT_EQ(xy.GetPlaneIntersection(xy, point, direction), 0);

  CVector on(1, 2, 0);
  on.w = 4;
  EXPECT_EQ(xy.ProjectPoint(on).w, 4.0);
  CPlane tilted(CVector(0, 0, 1), CVector(1, 0, 2), CVector(0, 1, 1));
  const CVector projected = tilted.ProjectPoint(CVector(3, -2, 7));
  EXPECT_NEAR(tilted.GetDistance(projected), 0.0, 1e-12);
  // The plane's own normal has no part within the plane, so its projection is null.
  const CVector v = tilted.ProjectVector(CVector(tilted.a, tilted.b, tilted.c));
  EXPECT_TRUE(v.IsEqual(CVector(0, 0, 0), 1e-12));
}

TEST(Plane, TransformMovesThePlane) {
  CPlane p;
  p.Set(0, 0, 1, -1);  // z = 1
  CMat4x4 m;
  m.SetRotationX(kHalfPi);
  m.m[3][1] = 5;
  p.Transform(m);
  // z = 1 turned about X goes to y = -1, then moved by 5 in y: y = 4.
  EXPECT_NEAR(p.GetDistance(CVector(0, 4, 0)), 0.0, 1e-12);
  EXPECT_NEAR(std::abs(p.b), 1.0, 1e-12);
}

TEST(Plane, ArchiveRecordAndInfoText) {
  CPlane p;
  p.Set(0, 0, 1, -2);
  const std::vector<BYTE> bytes = StoreToBytes(p);
  EXPECT_EQ(bytes, BytesOf<double>({0.0, 0.0, 1.0, -2.0}));
  CPlane loaded;
  LoadFromBytes(loaded, bytes);
  EXPECT_EQ(loaded.d, -2.0);
  RecordingTree tree;
  p.GetInfoText(tree, 3);
  ASSERT_EQ(tree.items.size(), 1u);
  EXPECT_EQ(tree.items[0].image, 20);
  // Shown numbers follow the user's decimal separator.
  const CString d = nuGetSDecimal();
  // Terms with a zero coefficient are left out, while a negative d keeps its sign after the plus.
  EXPECT_EQ(CString(tree.items[0].text), "1" + d + "0000\xB7z + -2" + d + "0000 = 0");
}
