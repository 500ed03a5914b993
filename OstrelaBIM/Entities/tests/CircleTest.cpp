// The circle and cylinder: its polygon by divisions, the base always the lower end, transforms
// (mirrors give a negative height), inversion, contacts, measures and its record by version.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Builds circles and cylinders through the constructors or from hand-assembled archive bytes, and
// compares them with values that can be worked out on paper. CircleRecord writes the bytes and
// LoadCircle reads them back; both must get the same version, or the fields no longer line up. The
// tests that read the base or top outline call BuildRenderPoints first. kUp is the normal most
// cases share, so heights are plain differences in z.
const CVector kUp(0, 0, 1);

// A circle record: the entity part as the version writes it, radius, height, from version 7 the
// divisions, then centre and normal.
std::vector<BYTE> CircleRecord(int version, int divisions) {
  // Serialize takes no version argument, so the scope supplies it and has to stay alive until
  // StoreBytes returns.
  CArchiveVersionScope scope(version);
  return kv::test::StoreBytes([&](CArchive& ar) {
    if (version < 8) {
      // Written field by field because the older entity layout differs from the one CEntity writes
      // from version 8. The explicit types fix each field's width in the stream; the 5 is what
      // VersionSixFileHasTwentyFiveDivisions reads back as the handle.
      ar << int(5) << DWORD(0) << short(7) << CString() << int(0);
      CBoundingCube().Serialize(ar);
    } else {
      CEntity().Serialize(ar);
    }
    // Radius, then height. Both must be double literals: an int here would be narrower and shift
    // everything after it.
    ar << 2.0 << 3.0;
    // Below that version the argument is dropped, so the 0 passed for version 6 never reaches the
    // bytes.
    if (version >= CCircle::kDivisionsVersion) ar << divisions;
    CVector(1, 2, 0).Serialize(ar);
    CVector(kUp).Serialize(ar);
  });
}

CCircle LoadCircle(const std::vector<BYTE>& bytes, int version) {
  // Declared before the load so that it covers it; when a damaged record throws, unwinding ends
  // the scope and the exception reaches the EXPECT_THROW of the caller.
  CArchiveVersionScope scope(version);
  CCircle back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  return back;
}

TEST(Circle, FourDivisionsAreASquareOnTheAxes) {
  // Four divisions put the points at 45, 135, 225 and 315 degrees, half a step off the axes. With
  // radius sqrt(2) each coordinate is sqrt(2) * cos(45°) = 1, so the corners come out as whole
  // numbers, counter-clockwise from (1, 1).
  CCircle circle(CVector(0, 0, 0), std::sqrt(2.0), kUp, 0, 4);
  ASSERT_EQ(circle.BuildRenderPoints(nullptr), 4);
  const CVector expected[4] = {{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(circle.GetBaseOutline()[i].IsEqual(expected[i], 1e-12)) << i;
}

TEST(Circle, DivisionsBelowOneGiveTheCentreAlone) {
  for (const int n : {0, -3}) {
    SCOPED_TRACE(n);
    // Starts from 25 so that a setter ignoring the bad value would be noticed: the result has to
    // be 1, neither 25 nor n.
    CCircle circle(CVector(1, 2, 3), 5, kUp, 0, 25);
    circle.SetDrawDivisions(n);
    EXPECT_EQ(circle.GetDrawDivisions(), 1);
    ASSERT_EQ(circle.BuildRenderPoints(nullptr), 1);
    EXPECT_TRUE(circle.GetBaseOutline()[0].IsEqual(CVector(1, 2, 3), 1e-12));
  }
  // The constructor raises the count to 1 just as the setter does.
  EXPECT_EQ(CCircle(CVector(), 1, kUp, 0, 0).GetDrawDivisions(), 1);
}

TEST(Circle, NegativeHeightKeepsTheBaseBelow) {
  // The centre is at z = 5 and the height of -3 runs down to z = 2, so the base outline lies at 2
  // and the top at 5. The volume is not made absolute: it keeps the sign of the height.
  CCircle cylinder(CVector(0, 0, 5), 1, kUp, -3, 8);
  cylinder.BuildRenderPoints(nullptr);
  EXPECT_NEAR(cylinder.GetBaseOutline()[0].z, 2, 1e-12);
  EXPECT_NEAR(cylinder.GetTopOutline()[0].z, 5, 1e-12);
  EXPECT_NEAR(cylinder.GetBox().m_min.z, 2, 1e-12);
  EXPECT_LT(cylinder.GetVolume(), 0);
}

// Both mirrors give height -4, but the solid lands in different places. Negating z keeps the
// normal up, so it spans -4 to 0; negating x turns the normal down, and -4 along (0, 0, -1) is +4,
// so it spans 0 to 4. The box limits tell the two apart.
TEST(Circle, MirrorsMakeTheHeightNegative) {
  struct Case {
    const char* name;
    int axis;  // the coordinate the mirror negates
    CVector normal;
    double boxMinZ, boxMaxZ;
  };
  const Case cases[] = {
      {"across its base plane", 2, CVector(0, 0, 1), -4, 0},
      {"across a plane through its axis", 0, CVector(0, 0, -1), 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCircle cylinder(CVector(0, 0, 0), 1, kUp, 4, 25);
    CMat4x4 mirror;
    // A default matrix is the identity, so one negated diagonal element makes the mirror.
    mirror.m[c.axis][c.axis] = -1;
    cylinder.Transform(mirror);
    EXPECT_TRUE(cylinder.GetNormalRef().IsEqual(c.normal, 1e-9));
    EXPECT_NEAR(cylinder.GetHeight(), -4, 1e-9);
    EXPECT_NEAR(cylinder.Radius(), 1, 1e-9);
    EXPECT_NEAR(cylinder.GetBox().m_min.z, c.boxMinZ, 1e-9);
    EXPECT_NEAR(cylinder.GetBox().m_max.z, c.boxMaxZ, 1e-9);
  }
}

// Scales x by 3, y by 1 and z by 2. The radius follows x alone, 2 * 3 = 6, although y would keep
// it at 2; the height takes the factor along the normal, 1 * 2 = 2, and the centre moves from x =
// 1 to 3.
TEST(Circle, UnevenScaleKeepsACircleByTheXAxis) {
  CCircle circle(CVector(1, 0, 0), 2, kUp, 1, 25);
  CMat4x4 scale;
  scale.m[0][0] = 3;
  scale.m[2][2] = 2;
  circle.Transform(scale);
  EXPECT_NEAR(circle.Radius(), 6, 1e-9);
  EXPECT_NEAR(circle.GetHeight(), 2, 1e-9);
  CVector centre;
  circle.GetReferencePoint(centre);
  EXPECT_TRUE(centre.IsEqual(CVector(3, 0, 0), 1e-9));
}

TEST(Circle, FromPointsAndInvert) {
  CCircle cylinder = CCircle::FromPoints(CVector(1, 1, 1), CVector(1, 1, 4), 2, 12);
  EXPECT_NEAR(cylinder.GetHeight(), 3, 1e-12);
  EXPECT_TRUE(cylinder.GetNormalRef().IsEqual(kUp, 1e-12));
  // Inverting swaps the ends: point 0, the base, moves to the old top at z = 4 and the normal
  // flips, so the cylinder fills the same space.
  ASSERT_TRUE(cylinder.Invert());
  CVector base, top;
  cylinder.GetPoint(0, base);
  cylinder.GetPoint(1, top);
  EXPECT_TRUE(base.IsEqual(CVector(1, 1, 4), 1e-9));
  EXPECT_TRUE(top.IsEqual(CVector(1, 1, 1), 1e-9));
  EXPECT_TRUE(cylinder.GetNormalRef().IsEqual(CVector(0, 0, -1), 1e-9));
}

TEST(Circle, TransformedCopyLeavesTheSource) {
  const CCircle source(CVector(0, 0, 0), 1, kUp, 2, 6);
  CMat4x4 move;
  // Translation sits in row 3 of the matrix, as for row vectors.
  move.m[3][0] = 10;
  const CCircle moved(source, move);
  CVector a, b;
  source.GetReferencePoint(a);
  moved.GetReferencePoint(b);
  EXPECT_TRUE(a.IsEqual(CVector(0, 0, 0), 1e-12));
  EXPECT_TRUE(b.IsEqual(CVector(10, 0, 0), 1e-12));
  // The shape comparison ignores position, while IsSameAs counts the move of 10 as a difference.
  EXPECT_TRUE(moved.IsSameShape(source));
  EXPECT_EQ(moved.IsSameAs(source), 0);
}

TEST(Circle, MeasuresAndNames) {
  // With radius 2, circumference and area are both 4 pi, and height 3 makes the volume 4 pi * 3 =
  // 12 pi. Height 0 or not also decides the type name and the image index.
  const CCircle flat(CVector(), 2, kUp, 0, 25), cylinder(CVector(), 2, kUp, 3, 25);
  EXPECT_NEAR(flat.GetLength(), 4 * kPi, 1e-12);
  EXPECT_NEAR(flat.GetArea(), 4 * kPi, 1e-12);
  EXPECT_EQ(flat.GetVolume(), 0);
  EXPECT_NEAR(cylinder.GetVolume(), 12 * kPi, 1e-12);
  EXPECT_EQ(flat.GetTypeName(), "Círculo");
  EXPECT_EQ(cylinder.GetTypeName(), "Cilindro");
  EXPECT_EQ(flat.GetImageIndex(), 96);
  EXPECT_EQ(cylinder.GetImageIndex(), 105);
  EXPECT_TRUE(flat.IsClosed());
  EXPECT_TRUE(flat.IsSmooth());
  // 25 divisions count as smooth and 24 do not, which pins the threshold.
  EXPECT_FALSE(CCircle(CVector(), 2, kUp, 0, 24).IsSmooth());
  CVector v;
  // The vertex is a corner of the square around the circle, (2, 2), lifted to the top at z = 3; it
  // is not a point on the ring. Level 2 does not exist and is refused.
  ASSERT_TRUE(cylinder.GetVertexAtLevel(1, 0, v));
  EXPECT_EQ(v, CVector(2, 2, 3));
  EXPECT_FALSE(cylinder.GetVertexAtLevel(2, 0, v));
}

// A two-point bar standing in for the model's line kinds.
class CSegment : public CEntity {
 public:
  CSegment(const CVector& a, const CVector& b) : m_a(a), m_b(b) {}
  bool IsBar() const override { return true; }
  bool GetPoint(int index, CVector& out) const override {
    // Other indexes are refused with out left untouched.
    if (index < 0 || index > 1) return false;
    out = index == 0 ? m_a : m_b;
    return true;
  }
  CVector m_a, m_b;
};

TEST(Circle, TouchesSegmentsWithinTheDistance) {
  struct Case {
    const char* name;
    CVector normal;
    CVector a, b;
    double distance;
    int touches;
  };
  const Case cases[] = {
      {"a chord", kUp, {-5, 0, 0}, {5, 0, 0}, 0, 1},
      {"a tangent line at 1", kUp, {-5, 1, 0}, {5, 1, 0}, 0, 1},
      {"1.5 away, distance 0.5", kUp, {-5, 1.5, 0}, {5, 1.5, 0}, 0.5, 1},
      {"1.5 away, distance 0.4", kUp, {-5, 1.5, 0}, {5, 1.5, 0}, 0.4, 0},
      {"a chord at another level", kUp, {-5, 0, 1e-7}, {5, 0, 1e-7}, 0, 0},
      {"inside, never reaching the ring", kUp, {-0.2, 0, 0}, {0.2, 0, 0}, 0, 0},
      {"an upright circle and a chord in its plane", CVector(1, 0, 0), {0, -5, 0}, {0, 5, 0}, 0, 1},
      {"an upright circle and a line across its plane", CVector(1, 0, 0), {-5, 0, 0}, {5, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The distance is measured to the ring, not to the disc. A line at y = 1.5 is 0.5 from radius
    // 1, so 0.5 touches, limit included, and 0.4 does not; a segment ending at x = 0.2 stays 0.8
    // inside.
    const CCircle circle(CVector(0, 0, 0), 1, c.normal, 0, 25);
    const CSegment segment(c.a, c.b);
    EXPECT_EQ(circle.TouchesEntity(segment, c.distance), c.touches);
    EXPECT_EQ(segment.m_a, c.a) << "the other stays where it is";
  }
}

// CObArray holds bare pointers and does not delete them, so the tests free what the circle handed
// over and then empty the array.
void DeleteAll(CObArray& objects) {
  for (INT_PTR i = 0; i < objects.GetSize(); ++i) delete objects[i];
  objects.RemoveAll();
}

TEST(Circle, ExplodesIntoLinesAndEdges) {
  struct Case {
    const char* name;
    double height;
    INT_PTR lines, edges;
  };
  // A flat square explodes into one closed outline; the tube gives two outlines plus 4 uprights, 6
  // lines. Counted as single edges that is 4, and 4 + 4 + 4 = 12.
  const Case cases[] = {{"a flat square", 0, 1, 4}, {"a square tube", 2, 2 + 4, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCircle circle(CVector(0, 0, 0), 1, kUp, c.height, 4);
    circle.SetColor(4);
    CObArray lines;
    // The 1 reports success; the number of lines is the array's size.
    EXPECT_EQ(circle.Explode(lines), 1);
    ASSERT_EQ(lines.GetSize(), c.lines);
    EXPECT_EQ(static_cast<CEntity*>(lines[0])->GetColor(), 4);
    EXPECT_TRUE(static_cast<CEntity*>(lines[0])->IsClosed());
    DeleteAll(lines);
    CObArray edges;
    EXPECT_EQ(circle.CollectEdgeLines(edges), c.edges);
    EXPECT_EQ(circle.CollectEdgeLines(edges), 0) << "each edge once";
    DeleteAll(edges);
  }
}

TEST(Circle, VersionSixFileHasTwentyFiveDivisions) {
  const CCircle back = LoadCircle(CircleRecord(6, 0), 6);
  EXPECT_EQ(back.GetDrawDivisions(), 25);
  EXPECT_DOUBLE_EQ(back.Radius(), 2);
  EXPECT_DOUBLE_EQ(back.GetHeight(), 3);
  EXPECT_EQ(back.GetHandle(), 5);
}

TEST(Circle, DivisionsOfTheRecord) {
  struct Case {
    int stored, loaded;
  };
  // Counts below 1 are raised to 1 on loading. 65536 is the largest accepted, and 65537 makes the
  // load throw instead of being cut down.
  const Case cases[] = {{12, 12}, {0, 1}, {-7, 1}, {65536, 65536}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(LoadCircle(CircleRecord(kModelArchiveVersion, c.stored), kModelArchiveVersion).GetDrawDivisions(),
              c.loaded);
  }
  EXPECT_THROW(LoadCircle(CircleRecord(kModelArchiveVersion, 65537), kModelArchiveVersion), CArchiveException);
}

TEST(Circle, ArchiveRoundTrip) {
  // The normal (1, 2, 2) has length 3 and the height is negative, so the round trip covers a
  // tilted axis and a base at the far end, which the box comparison checks.
  CCircle source(CVector(1, 2, 3), 4, CVector(1, 2, 2), -1.5, 9);
  source.AddFlags(CCircle::kOpen);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  const CCircle back = LoadCircle(bytes, kModelArchiveVersion);
  EXPECT_EQ(back.IsSameAs(source), 1);
  EXPECT_TRUE(back.IsOpen());
  EXPECT_TRUE(back.GetBox().m_min.IsEqual(source.GetBox().m_min, 1e-12));
  std::vector<BYTE> truncated = bytes;
  // Four bytes short, the last read runs past the end and must throw rather than return a
  // half-filled circle.
  truncated.resize(truncated.size() - 4);
  EXPECT_THROW(LoadCircle(truncated, kModelArchiveVersion), CArchiveException);
}

}  // namespace
