/*
 * Pins the numeric rules of CVector and of the trigonometry and tolerance helpers it is used with:
 * which results are exact, which are only near, and what becomes of w. The tests share no state,
 * so their order is free. EXPECT_EQ on a double demands the exact value, so loosening one to
 * EXPECT_NEAR gives up a guarantee. The archive and tree tests go through TestSupport.h, which
 * runs Serialize both ways and records inserted items.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "TestSupport.h"

TEST(ExactTrigonometry, SnapsOnlyZeroRightAngleAndHalfTurn) {
  struct Case {
    double angle, sine, cosine;
  } const cases[] = {
      {0.0, 0.0, 1.0}, {5e-9, 0.0, 1.0}, {kHalfPi, 1.0, 0.0}, {kHalfPi + 9e-9, 1.0, 0.0}, {kPi, 0.0, -1.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SinExact(c.angle), c.sine) << c.angle;
    EXPECT_EQ(CosExact(c.angle), c.cosine) << c.angle;
  }
  // 3pi/2 and 2pi go through the library, with only the tiny term flushed.
  EXPECT_EQ(SinExact(3 * kPi / 2), std::sin(3 * kPi / 2));
  // std::cos gives about -1.8e-16 here, so an exact 0 shows the flush.
  EXPECT_EQ(CosExact(3 * kPi / 2), 0.0);
  EXPECT_EQ(SinExact(2 * kPi), 0.0);
  EXPECT_EQ(SinExact(-kHalfPi), -1.0);
}

TEST(ClosedWindow, IncludesBoundsAndRejectsNaN) {
  EXPECT_TRUE(IsWithin(1.0 + 1e-8, 1.0, 1e-8));
  EXPECT_FALSE(IsWithin(1.0 + 2e-8, 1.0, 1e-8));
  // Every ordered comparison with NaN is false, so the helper must ask "inside the window"; a
  // negated "outside" would accept NaN.
  EXPECT_FALSE(IsNearZero(std::nan("")));
  EXPECT_FALSE(CVector(std::nan(""), 0, 0) == CVector(std::nan(""), 0, 0));
}

TEST(Vector, ArithmeticSetsWeightOneAndMatrixProductKeepsFourComponents) {
  CVector a(1, 2, 3);
  // An odd weight, so that an operator copying or adding w would give 7 or 8 instead of 1.
  a.w = 7;
  const CVector sum = a + CVector(1, 1, 1);
  EXPECT_EQ(sum.w, 1.0);
  EXPECT_EQ(a.Negated().w, 1.0);
  const CVector cross = CVector(1, 0, 0).CrossProduct(CVector(0, 1, 0));
  EXPECT_EQ(cross.z, 1.0);
  CMat4x4 m;
  m.m[0][3] = 2.0;  // a perspective column
  // Points are row vectors: w = 1 * m[0][3] + 1 * m[3][3] = 2 + 1 = 3.
  const CVector p = CVector(1, 0, 0) * m;
  EXPECT_EQ(p.w, 3.0);
}

TEST(Vector, NormalizeAngleAndEquality) {
  CVector zero(0, 0, 0), tiny(1e-9, 0, 0), v(3, 4, 0);
  zero.Normalize();
  // Too short to have a direction: it stays 1e-9 long instead of becoming a unit vector.
  tiny.Normalize();
  v.Normalize();
  EXPECT_EQ(zero.x, 0.0);
  EXPECT_EQ(tiny.x, 1e-9);
  EXPECT_DOUBLE_EQ(v.x, 0.6);
  EXPECT_DOUBLE_EQ(v.y, 0.8);
  EXPECT_EQ(CVector(0, 0, 0).GetAngle(CVector(1, 2, 3)), 0.0);
  EXPECT_EQ(CVector(1, 0, 0).GetAngle(CVector(-1, 0, 0)), kPi);
  // Equality has a tolerance, so it is not transitive: x values of 0, 8e-9 and 1.6e-8 match their
  // neighbours but not end to end.
  EXPECT_TRUE(CVector(1, 0, 0) == CVector(1 + 5e-9, 0, 0));
  EXPECT_FALSE(CVector(1, 0, 0) == CVector(1 + 2e-8, 0, 0));
  EXPECT_TRUE(CVector(1, 0, 0) != CVector(1 + 2e-8, 0, 0));
  EXPECT_TRUE(CVector(1e-8, -1e-8, 0).IsNull());
}

TEST(Vector, InclinationTable) {
  struct Case {
    CVector v;
    double expected;
  } const cases[] = {
      {CVector(0, 0, -5), 0.0}, {CVector(1, 0, 0), kHalfPi}, {CVector(1, 0, 1), kPi / 4},
      {CVector(0, 0, 0), kHalfPi}, {CVector(1, 0, -1), kPi / 4},
  };
  // The angle is taken from the Z axis whichever way it points, so z = 1 and z = -1 agree; the
  // zero vector counts as horizontal.
  for (const Case& c : cases) EXPECT_NEAR(c.v.GetInclination(), c.expected, 1e-12) << c.v.x << " " << c.v.z;
}

TEST(Vector, SphericalRoundTripAndExactAxes) {
  CVector v(2, kHalfPi, 0);
  // Radius 2, a quarter turn about Z, no elevation. A plain std::cos would leave x near 1.2e-16.
  v.FromSpherical();
  EXPECT_EQ(v.x, 0.0);
  EXPECT_EQ(v.y, 2.0);
  EXPECT_EQ(v.z, 0.0);
  CVector p(1, 2, 3);
  p.ToSpherical();
  p.FromSpherical();
  EXPECT_TRUE(p.IsEqual(CVector(1, 2, 3), 1e-12));
}

TEST(Vector, ClassifyComponentsAndDistanceToLine) {
  CVector v(50, 100, 2e10);
  v.ClassifyComponents();
  EXPECT_EQ(v.x, 1.0);
  EXPECT_EQ(v.y, 100.0);
  EXPECT_EQ(v.z, 0.0);
  EXPECT_DOUBLE_EQ(CVector(0, 2, 0).DistanceToLine(CVector(0, 0, 0), CVector(5, 0, 0)), 2.0);
  // A line given by two equal points yields 0, not the distance to that point (about 1.73), so 0
  // alone does not prove contact.
  EXPECT_EQ(CVector(0, 2, 0).DistanceToLine(CVector(1, 1, 1), CVector(1, 1, 1)), 0.0);
}

TEST(Vector, HeadingAndSlope) {
  CVector a(0, 0, 1);
  // The start point is overwritten by the result in degrees: heading in x, slope in y. Falling 1
  // over a run of 1 gives +45, so downward is positive.
  ASSERT_TRUE(a.SetHeadingAndSlope(CVector(0, 1, 0), 0, 0));
  // Towards +Y from above: heading 0 - atan2(0, 1) = 0, slope 45 degrees.
  EXPECT_NEAR(a.x, 0.0, 1e-12);
  EXPECT_NEAR(a.y, 45.0, 1e-12);
  EXPECT_EQ(a.z, 0.0);
  CVector b(0, 0, 0);
  b.SetHeadingAndSlope(CVector(0, 1, 0), -1, 0);
  EXPECT_NEAR(b.x, -180.0, 1e-12);
  EXPECT_EQ(b.y, 0.0);
}

TEST(Vector, TransformPointKeepsWeightWhereTransformChangesIt) {
  CMat4x4 m;
  m.m[3][0] = 10;
  m.m[0][3] = 1;  // last column not (0, 0, 0, 1)
  CVector p(1, 0, 0), q(1, 0, 0);
  // Both add the translation, 1 + 10 = 11, but only Transform stores the new weight, 1 + 1 = 2.
  p.TransformPoint(m);
  q.Transform(m);
  EXPECT_EQ(p.x, 11.0);
  EXPECT_EQ(p.w, 1.0);
  EXPECT_EQ(q.w, 2.0);
  CVector d(1, 0, 0);
  // The translation row is left out, as a direction needs.
  d.Rotate(m);
  EXPECT_EQ(d.x, 1.0);
  double out[2];
  CVector(1, 2, 3).Transform2D(m, out);
  EXPECT_EQ(out[0], 11.0);
  EXPECT_EQ(out[1], 2.0);
}

TEST(Vector, ArchiveRecordIsThreeRawDoubles) {
  CVector v(1.5, -2.25, 1e300);
  v.w = 5;
  const std::vector<BYTE> bytes = StoreToBytes(v);
  EXPECT_EQ(bytes, BytesOf<double>({1.5, -2.25, 1e300}));
  CVector loaded;
  LoadFromBytes(loaded, bytes);
  EXPECT_EQ(loaded.x, 1.5);
  EXPECT_EQ(loaded.z, 1e300);
  EXPECT_EQ(loaded.w, 1.0);
  // Four doubles, w included; the archived record is only 24 bytes.
  EXPECT_EQ(v.GetDataSize(), 32);
  // The cut falls in the middle of z, after x and y.
  std::vector<BYTE> truncated(bytes.begin(), bytes.begin() + 20);
  EXPECT_THROW(LoadFromBytes(loaded, truncated), CArchiveException);
}

TEST(Vector, FormatLabeledInsertsOneItem) {
  RecordingTree tree;
  const InfoTreeItem item = CVector(1, 2, 3).FormatLabeled("Punto", 39, tree, 7);
  ASSERT_EQ(tree.items.size(), 1u);
  EXPECT_EQ(item, 1);
  EXPECT_EQ(tree.items[0].parent, 7);
  EXPECT_EQ(tree.items[0].image, 39);
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(tree.items[0].text.rfind("Punto: ( 1", 0), 0u);
  EXPECT_NE(tree.items[0].text.find(" | 2"), std::string::npos);
}
