// The point cloud's records: the point's layouts by record version, strips joined from segments,
// their closure, smoothing and batches, label decimals, and level copies.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Exchange/PointsCloudArchive.h"
#include "OstrelaBIM/Exchange/PointsCloudLevel.h"
#include "OstrelaBIM/Linear/Line.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// The z coordinate is passed a second time as the point's value, so a test that sets z also sets
// the value; the label stays empty and the flags zero.
CPointsCloudPoint At(double x, double y, double z = 0) { return CPointsCloudPoint(x, y, z, CString(), z, 0); }

// A level of segments between consecutive points.
CPointsCloudLevel Chain(const std::vector<CPointsCloudPoint>& points) {
  CPointsCloudLevel level(1);
  // Starting at 1 pairs each point with the one before it: n points give n - 1 segments, and an
  // empty or one-point list gives none.
  for (std::size_t i = 1; i < points.size(); ++i)
    level.AddSegment(new CPointsCloudLevelSegment(points[i - 1], points[i], nullptr));
  // Strips are built from the segments added so far, so this has to follow the loop.
  level.BuildStrips();
  return level;
}

TEST(PointsCloudPoint, VersionTwoRecordTakesValueFromZ) {
  const std::vector<BYTE> old = kv::test::StoreBytes([](CArchive& ar) {
    // The old layout is written by hand, three doubles and a label, because a point stored by the
    // current code would add its value and flags.
    const double xyz[3] = {1, 2, 3.5};
    ar.Write(xyz, sizeof xyz);
    ar << CString("p");
  });
  CPointsCloudPoint point;
  kv::test::LoadBytes(old, [&](CArchive& ar) {
    // The scope must be alive while the point is read: it tells Serialize to stop after the label
    // instead of reading a value and flags that these bytes do not hold.
    const points_cloud::RecordVersionScope scope(ar, 2);
    point.Serialize(ar);
  });
  EXPECT_EQ(point.GetValue(), 3.5);
  EXPECT_EQ(point.GetFlags(), 0);
  EXPECT_EQ(point.GetLabel(), "p");

  // Stored again it carries its value and flags: 24 + 2 + 8 + 4 bytes.
  point.SetFlags(0x81);
  const std::vector<BYTE> current = kv::test::StoreBytes([&](CArchive& ar) { point.Serialize(ar); });
  EXPECT_EQ(current.size(), 38u);
  CPointsCloudPoint back;
  kv::test::LoadBytes(current, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetValue(), 3.5);
  EXPECT_EQ(back.GetFlags(), 0x81);
}

TEST(PointsCloudPoint, TransformTurnsNormalAndKeepsItUnit) {
  CPointsCloudPoint point = At(1, 0, 0);
  point.SetNormalVector(CVector(0, 0, 1));
  CMat4x4 m;
  // A quarter turn about x carries the z normal onto the y axis, and the 5 is a shift along x,
  // taking the point from 1 to 6. The shift must not reach the normal, or it would gain an x part
  // and its y would no longer be 1. The sign of y is left open by fabs.
  m.SetRotationX(kPi / 2);
  m.m[3][0] = 5;
  point.Transform(m);
  EXPECT_NEAR(point.x, 6, 1e-12);
  EXPECT_NEAR(point.GetNormalVector().Length(), 1, 1e-12);
  EXPECT_NEAR(std::fabs(point.GetNormalVector().y), 1, 1e-12);
}

TEST(PointsCloudLevel, SegmentsSharingAnEndMakeOneStrip) {
  // Given out of order: the second segment joins the first at its end, the third at its start.
  CPointsCloudLevel level(0.5);
  level.AddSegment(new CPointsCloudLevelSegment(At(1, 0), At(2, 0), nullptr));
  // The 1e-9 in y checks that ends are matched within a tolerance, not by exact equality. This
  // segment also runs from 3 back to 2, so the strip has to walk it in reverse.
  level.AddSegment(new CPointsCloudLevelSegment(At(3, 0), At(2, 0 + 1e-9), nullptr));
  level.AddSegment(new CPointsCloudLevelSegment(At(0, 0), At(1, 0), nullptr));
  level.AddSegment(new CPointsCloudLevelSegment(At(7, 7), At(8, 8), nullptr));
  level.BuildStrips();
  ASSERT_EQ(level.GetStripCount(), 2);
  const auto& strip = level.GetStrip(0).Vertices();
  ASSERT_EQ(strip.size(), 4u);
  const double xs[] = {0, 1, 2, 3};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(strip[i]->x, xs[i], 1e-12) << i;
  EXPECT_NEAR(level.GetStrip(0).GetLength(), 3, 1e-8);
  // The vertices point into the segments.
  EXPECT_EQ(strip[0], &level.GetSegment(2)->Start());
  // Segment 1 was given from 3 to 2, so the strip's last vertex is that segment's start, not its
  // end.
  EXPECT_EQ(strip[3], &level.GetSegment(1)->Start());
  EXPECT_EQ(level.GetStrip(1).Vertices().size(), 2u);
}

TEST(PointsCloudLevel, ClosedWithinAThousandth) {
  const struct {
    double gap;
    bool closed;
  } cases[] = {{0.0009, true}, {0.001, true}, {0.002, false}};
  for (const auto& c : cases) {
    // The path goes round a unit square and stops short of its first point by the gap, so the gap
    // alone decides closure. A gap equal to 0.001 still counts as closed.
    const CPointsCloudLevel level = Chain({At(0, 0), At(1, 0), At(1, 1), At(0, 1), At(c.gap, 0)});
    ASSERT_EQ(level.GetStripCount(), 1);
    EXPECT_EQ(level.GetStrip(0).IsClosed(CPointsCloudLevelStrip::kClosedTolerance), c.closed) << c.gap;
  }
}

TEST(PointsCloudLevel, SixtyFourVerticesSmoothToTwoBatches) {
  std::vector<CPointsCloudPoint> points;
  // Steps of 0.05 radians reach 63 * 0.05 = 3.15, about half a circle, so the strip stays open.
  for (int i = 0; i < 64; ++i) points.push_back(At(std::cos(i * 0.05), std::sin(i * 0.05)));
  const CPointsCloudLevel level = Chain(points);
  ASSERT_EQ(level.GetStripCount(), 1);
  const std::vector<CVector> smoothed = level.GetStrip(0).SmoothedPoints();
  // 504 is 8 points for each of the 63 intervals between 64 vertices.
  ASSERT_EQ(smoothed.size(), 504u);
  EXPECT_TRUE(smoothed.front().IsEqual(points.front(), 1e-12));
  // A tolerance of zero asks for the last vertex itself, not a computed value close to it.
  EXPECT_TRUE(smoothed.back().IsEqual(points.back(), 0));
  const auto batches = CPointsCloudLevelStrip::BatchRanges(504);
  ASSERT_EQ(batches.size(), 2u);
  // The pairs are first and last index, both included. Index 499 ends one batch and begins the
  // next, so the drawn line has no gap between them.
  EXPECT_EQ(batches[0], std::make_pair(0, 499));
  EXPECT_EQ(batches[1], std::make_pair(499, 503));
  EXPECT_EQ(CPointsCloudLevelStrip::BatchRanges(499).size(), 1u);
  // Two vertices are never smoothed.
  EXPECT_TRUE(Chain({At(0, 0), At(1, 0)}).GetStrip(0).SmoothedPoints().empty());
}

TEST(PointsCloudLevel, LabelDecimals) {
  // The size of the value without its sign picks the decimals: four below 10, two from 10, none
  // from 100. The limits 10 and 100 belong to the coarser side.
  const struct {
    double value;
    int decimals;
  } cases[] = {{9.99, 4}, {10, 2}, {100, 0}, {-12.5, 2}, {-9.5, 4}, {99.99, 2}};
  for (const auto& c : cases) EXPECT_EQ(CPointsCloudLevel::LabelDecimals(c.value), c.decimals) << c.value;
}

TEST(PointsCloudLevel, CopyPointsIntoItsOwnSegments) {
  const CPointsCloudLevel level = Chain({At(0, 0), At(1, 0), At(2, 1)});
  const CPointsCloudLevel copy(level);
  ASSERT_EQ(copy.GetStripCount(), 1);
  ASSERT_EQ(copy.GetSegmentCount(), 2);
  // Strips hold addresses of segment ends, so a copy that took them over unchanged would point
  // into the source level and dangle once that is destroyed.
  for (const CPointsCloudPoint* v : copy.GetStrip(0).Vertices()) {
    const bool own = v == &copy.GetSegment(0)->Start() || v == &copy.GetSegment(0)->End() ||
                     v == &copy.GetSegment(1)->Start() || v == &copy.GetSegment(1)->End();
    EXPECT_TRUE(own);
  }
}

TEST(PointsCloudLevel, ExplodesOnlyStripsOfMoreThanTwoVertices) {
  CObArray out;
  Chain({At(0, 0), At(1, 0)}).Explode(out);
  EXPECT_EQ(out.GetSize(), 0);
  Chain({At(0, 0), At(1, 0), At(1, 1)}).Explode(out);
  ASSERT_EQ(out.GetSize(), 1);
  EXPECT_EQ(static_cast<CLine*>(out[0])->GetVertexCount(), 3);
  // CObArray does not delete the objects it points to, so the exploded line is released here.
  delete out[0];
}

}  // namespace
