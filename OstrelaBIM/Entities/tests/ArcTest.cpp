// The arc: its render points by sweep, its own coordinate system, transforms (mirrors keep the
// sweep), the plane test, snap-free queries and its archive record.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/Line.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

const CVector kUp(0, 0, 1);

TEST(Arc, RenderPointsBySweep) {
  struct Case {
    const char* name;
    double start, end;
    int points;
  };
  // The step depends on the sweep. A half turn holds 12.5 steps of 2pi/25, so 13 points fall on
  // multiples 0 to 12 and the exact end makes 14; a full turn is 25 steps and 26 points. From
  // 3pi/2 to pi/2 the sweep is pi again, hence 14.
  const Case cases[] = {
      {"a quarter: ten segments of pi/20", 0, kPi / 2, 11},
      {"a half: thirteen steps of 2pi/25, then the end", 0, kPi, 14},
      {"a full turn from 0 to 2pi", 0, 2 * kPi, 26},
      {"equal angles: a full turn, as the sweep says", 1, 1, 26},
      {"end below start: through zero", 3 * kPi / 2, kPi / 2, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CArc arc(CVector(0, 0, 0), 2, c.start, c.end, kUp, 0);
    EXPECT_EQ(arc.BuildRenderPoints(nullptr), c.points);
    EXPECT_EQ(arc.GetCurvePointCount(), c.points);
    const CVector* points = arc.GetBaseOutline();
    EXPECT_TRUE(points[0].IsEqual(CVector(2 * std::cos(c.start), 2 * std::sin(c.start), 0), 1e-9));
    // The last point is the exact end angle, not the last whole step. For a full turn it coincides
    // with the first point, which is therefore stored twice.
    EXPECT_TRUE(points[c.points - 1].IsEqual(CVector(2 * std::cos(c.end), 2 * std::sin(c.end), 0), 1e-9));
    arc.FreeRenderArrays();
  }
}

TEST(Arc, SweepOfEqualOrReversedAngles) {
  EXPECT_DOUBLE_EQ(CArc(CVector(), 1, 2, 2, kUp, 0).GetSweepAngle(), 2 * kPi);
  // An end below the start gains a full turn: 0 - 1 + 2pi. Equal angles mean 2pi and not an empty
  // arc.
  EXPECT_DOUBLE_EQ(CArc(CVector(), 1, 1, 0, kUp, 0).GetSweepAngle(), 2 * kPi - 1);
  EXPECT_DOUBLE_EQ(CArc(CVector(), 1, 0, 1, kUp, 0).GetSweepAngle(), 1);
}

TEST(Arc, DownwardNormalIsItsOwnSystem) {
  // The arbitrary-axis rule turns the own X axis of -Z onto world -X.
  CArc arc(CVector(1, 0, 0), 1, 0, kPi / 2, CVector(0, 0, -1), 0);
  CVector centre;
  arc.GetReferencePoint(centre);
  // The constructor takes the centre in the arc's own system, so own (1, 0, 0) is world (-1, 0,
  // 0). The start, one radius further along own X, lies at x = -2 and sets the box's minimum.
  EXPECT_TRUE(centre.IsEqual(CVector(-1, 0, 0), 1e-9));
  EXPECT_TRUE(arc.GetBox().m_min.IsEqual(CVector(-2, 0, 0), 1e-9));
}

TEST(Arc, PlaneTestTakesEitherOrientation) {
  const CArc arc(CVector(0, 0, 3), 1, 0, kPi, kUp, 0);
  struct Case {
    const char* name;
    double a, b, c, d;
    int inPlane;
  };
  // The scaled and reversed rows require the distance to be independent of the length and sign of
  // (a, b, c). A distance of 0.0005 still counts as in the plane and 0.01 does not.
  const Case cases[] = {
      {"z = 3", 0, 0, 1, -3, 1},
      {"z = 3 scaled", 0, 0, 2, -6, 1},
      {"the same plane reversed", 0, 0, -1, 3, 1},
      {"z = 3.0005", 0, 0, 1, -3.0005, 1},
      {"z = 3.01", 0, 0, 1, -3.01, 0},
      {"a vertical plane", 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPlane plane;
    plane.a = c.a, plane.b = c.b, plane.c = c.c, plane.d = c.d;
    EXPECT_EQ(arc.IsInPlane(plane), c.inPlane);
  }
}

TEST(Arc, MirrorReversesNormalAndKeepsSweep) {
  CArc arc(CVector(1, 1, 0), 2, 0, kPi / 2, kUp, 0);
  CMat4x4 mirrorY;  // y -> -y
  mirrorY.m[1][1] = -1;
  ASSERT_EQ(arc.Transform(mirrorY), 1);
  // A mirror turns a counterclockwise run into a clockwise one. Reversing the normal lets the arc
  // still run from start to end over the same pi/2, instead of covering the other three quarters.
  EXPECT_TRUE(arc.GetNormalRef().IsEqual(CVector(0, 0, -1), 1e-9));
  EXPECT_NEAR(arc.GetSweepAngle(), kPi / 2, 1e-9);
  EXPECT_NEAR(arc.GetRadius(), 2, 1e-9);
  CVector centre, start, end;
  arc.GetWorldEndPoints(centre, start, end, 0);
  EXPECT_TRUE(centre.IsEqual(CVector(1, -1, 0), 1e-9));
  // Before the mirror the ends were (3, 1, 0) and (1, 3, 0). Both change the sign of y and keep
  // their roles as start and end.
  EXPECT_TRUE(start.IsEqual(CVector(3, -1, 0), 1e-9));
  EXPECT_TRUE(end.IsEqual(CVector(1, -3, 0), 1e-9));
}

TEST(Arc, ThickArcTransformsItsThickness) {
  CArc arc(CVector(0, 0, 0), 1, 0, kPi, kUp, 2);
  CMat4x4 scale;
  scale.m[0][0] = scale.m[1][1] = scale.m[2][2] = 3;
  // Translation sits in the fourth row, as points are multiplied as row vectors. The centre goes
  // to x = 5 and the radius to 3, so the box starts at x = 2.
  scale.m[3][0] = 5;
  arc.Transform(scale);
  EXPECT_NEAR(arc.GetThickness(), 6, 1e-9);
  EXPECT_NEAR(arc.GetRadius(), 3, 1e-9);
  EXPECT_TRUE(arc.GetNormalRef().IsEqual(kUp, 1e-9));
  EXPECT_NEAR(arc.GetBox().m_max.z, 6, 1e-9);
  EXPECT_NEAR(arc.GetBox().m_min.x, 2, 1e-9);
}

TEST(Arc, GripMovesTheWholeArc) {
  CArc arc(CVector(0, 0, 0), 1, 0, kPi, kUp, 0);
  // The grip is the arc's start point. Its displacement, (1, 3, 4), is applied to the centre, so
  // neither radius nor sweep changes.
  arc.MovePoint(CVector(1, 0, 0), CVector(2, 3, 4));
  CVector centre;
  arc.GetReferencePoint(centre);
  EXPECT_TRUE(centre.IsEqual(CVector(1, 3, 4), 1e-9));
  EXPECT_NEAR(arc.GetSweepAngle(), kPi, 1e-9);
}

TEST(Arc, DegenerateAndFlat) {
  // Either a zero radius or a zero normal is enough to make the arc degenerate.
  EXPECT_TRUE(CArc(CVector(), 0, 0, 1, kUp, 0).IsDegenerate());
  EXPECT_TRUE(CArc(CVector(), 1, 0, 1, CVector(0, 0, 0), 0).IsDegenerate());
  EXPECT_FALSE(CArc(CVector(), 1, 0, 1, kUp, 0).IsDegenerate());
  EXPECT_TRUE(CArc(CVector(), 1, 0, 1, kUp, 0).IsFlat());
  EXPECT_FALSE(CArc(CVector(), 1, 0, 1, kUp, 1).IsFlat());
}

TEST(Arc, ExplodesIntoAnOpenLine) {
  CArc arc(CVector(0, 0, 0), 1, 0, kPi / 2, kUp, 0);
  arc.SetColor(6);
  // The closed flag is set on the source on purpose: the line must take over the colour but not
  // this flag, or it would gain a chord between its ends.
  arc.AddFlags(entity_flags::kClosed);
  CObArray lines;
  ASSERT_EQ(arc.Explode(lines), 1);
  ASSERT_EQ(lines.GetSize(), 1);
  auto* line = static_cast<CLine*>(lines[0]);
  EXPECT_EQ(line->GetColor(), 6);
  EXPECT_FALSE(line->IsClosed());
  EXPECT_EQ(line->GetVertexCount(), 11);
  // The array holds plain pointers and does not delete them, so the exploded line belongs to the
  // caller.
  delete line;
}

TEST(Arc, ArchiveRoundTripAndCopies) {
  // A slanted normal and a thickness that is not zero make the record carry values that differ
  // from a default arc's.
  CArc source(CVector(1, 2, 3), 4, 0.5, 2.5, CVector(1, 1, 1), 0.75);
  source.SetColor(3);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  CArc back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.IsSameAs(source), 1);
  EXPECT_EQ(back.GetColor(), 3);
  EXPECT_TRUE(back.GetBox().m_min.IsEqual(source.GetBox().m_min, 1e-12));

  CArc copy;
  copy.Copy(source);
  EXPECT_EQ(copy.IsSameAs(source), 1);
  // Differs from the source in the centre alone, which separates the two comparisons: IsSameAs
  // takes position into account, IsSameShape does not.
  CArc moved(CVector(9, 2, 3), 4, 0.5, 2.5, CVector(1, 1, 1), 0.75);
  EXPECT_EQ(moved.IsSameAs(source), 0);
  EXPECT_TRUE(moved.IsSameShape(source));
}

TEST(Arc, TruncatedRecordIsAnArchiveError) {
  const CArc source(CVector(1, 2, 3), 4, 0.5, 2.5, kUp, 0);
  // Serialize is one non-const method for both directions, so storing a const arc needs the cast.
  std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { const_cast<CArc&>(source).Serialize(ar); });
  // Eight bytes short, the reader runs out of data inside the record and must throw rather than
  // leave a half-read arc unnoticed.
  bytes.resize(bytes.size() - 8);
  CArc back;
  EXPECT_THROW(kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

}  // namespace
