// The point cloud: construction from host arrays (twins merged, ranges, given triangles,
// directions), its record by version, copies, measures, triangulation and contour levels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Holds the input arrays by value so that a test can name just what it needs, in the order points,
// values, flags, triangles. Points take three doubles each and triangles three point indices each.
struct Cloud {
  std::vector<double> points{};
  std::vector<double> values{};
  std::vector<int> flags{};
  std::vector<int> triangles{};
  CVector direction{0, 0, 1};
  int cloudFlags = 0;
  double minimum = 0, maximum = 0;

  // Hands the cloud addresses into this object and into the local d. Both may be gone right after
  // the call, as with Cloud{...}.Make(), so the constructor has to take what it needs before it
  // returns.
  std::unique_ptr<CPointsCloud> Make() const {
    PointsCloudArrays a;
    a.points = points.data();
    a.count = int(points.size() / 3);
    // An empty array is passed as null, meaning not given; data() of an empty vector is not
    // guaranteed to be null.
    a.values = values.empty() ? nullptr : values.data();
    a.flags = flags.empty() ? nullptr : flags.data();
    a.triangles = triangles.empty() ? nullptr : triangles.data();
    a.triangleCount = int(triangles.size() / 3);
    const double d[3] = {direction.x, direction.y, direction.z};
    a.direction = d;
    a.cloudFlags = cloudFlags;
    a.minimum = minimum;
    a.maximum = maximum;
    return std::make_unique<CPointsCloud>(a);
  }
};

// The unit square at z = 0, its corners counterclockwise seen from above; tests refer to them by
// index 0 to 3.
const std::vector<double> kSquare = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};

// The cloud is taken by non-const reference because the same Serialize both stores and loads.
std::vector<BYTE> Store(CPointsCloud& cloud) {
  return kv::test::StoreBytes([&](CArchive& ar) { cloud.Serialize(ar); });
}

TEST(PointsCloud, TwinsWithinTheToleranceAreMerged) {
  // The fourth point lies 1e-9 from the first, so three remain. With no labels given, the points
  // are labelled by their index: "0", "1", "2".
  const auto cloud = Cloud{{0, 0, 0, 1, 0, 0, 0, 1, 0, 1e-9, 0, 0}, {}, {0, 0, 0, 4}}.Make();
  ASSERT_EQ(cloud->GetPointCount(), 3);
  for (int i = 0; i < 3; ++i) {
    CString label;
    label.Format("%d", i);
    EXPECT_EQ(cloud->GetPointAt(i)->GetLabel(), label);
  }
  // The twin's flags go to the point it merged into.
  EXPECT_EQ(cloud->GetPointAt(0)->GetFlags(), 4);
}

TEST(PointsCloud, FixedRangeKeepsTheGivenValues) {
  Cloud fixed{kSquare, {1, 2, 3, 4}};
  // The values 1 to 4 all lie outside 10 to 20, so a range worked out from the data could not
  // pass. The scale is 1 / (20 - 10) = 0.1.
  fixed.cloudFlags = cloud_flags::kFixedRange;
  fixed.minimum = 10;
  fixed.maximum = 20;
  const auto kept = fixed.Make();
  EXPECT_EQ(kept->GetValuesMinimum(), 10);
  EXPECT_EQ(kept->GetValuesMaximum(), 20);
  EXPECT_DOUBLE_EQ(kept->GetValueScale(), 0.1);
  // Without the flag the same minimum and maximum are ignored and the range comes from the values.
  fixed.cloudFlags = 0;
  const auto own = fixed.Make();
  EXPECT_EQ(own->GetValuesMinimum(), 1);
  EXPECT_EQ(own->GetValuesMaximum(), 4);
}

TEST(PointsCloud, OneGivenTriangleIsIgnoredTwoAreUsed) {
  const auto one = Cloud{kSquare, {}, {}, {0, 1, 2}}.Make();
  EXPECT_EQ(one->GetTriangleCount(), 2);  // triangulated
  // Four sides and one diagonal, the diagonal counted once although both triangles use it.
  EXPECT_EQ(one->GetDistanceCount(), 5);
  // Two given triangles, one naming a point that is not there: the other is kept, no edges.
  const auto two = Cloud{kSquare, {}, {}, {0, 1, 2, 0, 2, 9}}.Make();
  ASSERT_EQ(two->GetTriangleCount(), 1);
  EXPECT_EQ(two->GetDistanceCount(), 0);
  // Triangles refer to the cloud's own points by address, so the pointers themselves are compared.
  EXPECT_EQ(two->GetTriangle(0).GetPoint(2), two->GetPointAt(2));
}

TEST(PointsCloud, DirectionGivesValuesAndDefaults) {
  Cloud down{{0, 0, 1, 1, 0, 2, 0, 1, 3}};
  down.direction = CVector(0, 0, -1);
  const auto cloud = down.Make();
  // With no values given, a point's value is its position measured along the direction: z = 2
  // against (0, 0, -1) gives -2.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(cloud->GetPointAt(i)->GetValue(), -(i + 1), 1e-12);
  Cloud null{kSquare};
  // A null direction cannot order the points, so it is replaced by the z axis.
  null.direction = CVector(0, 0, 0);
  EXPECT_TRUE(null.Make()->GetDirection().IsEqual(CVector(0, 0, 1), 0));
}

TEST(PointsCloud, HeronAreaAndVertexDeletion) {
  const auto triangle = Cloud{{0, 0, 0, 3, 0, 0, 0, 4, 0}}.Make();
  // Sides 3, 4 and 5 have half perimeter 6, and the root of 6 * 3 * 2 * 1 is 6.
  EXPECT_NEAR(triangle->GetAreaValue(), 6, 1e-12);
  // Three points are the least that form a triangle, so a vertex may go from the square but not
  // from here.
  EXPECT_FALSE(triangle->CanDeleteVertex());
  EXPECT_TRUE(Cloud{kSquare}.Make()->CanDeleteVertex());
}

TEST(PointsCloud, StoreLoadStoreIsByteIdentical) {
  Cloud data{{0, 0, 0, 1, 0, 0.5, 1, 1, 1, 0, 1, 0.25, 0.5, 0.5, 2}};
  data.cloudFlags = cloud_flags::kLevelsVisible;
  auto cloud = data.Make();
  // Stops the test if there are no levels, since the comparisons below would then say nothing
  // about how levels are stored.
  ASSERT_GT(cloud->GetLevelCount(), 0);
  const std::vector<BYTE> first = Store(*cloud);
  CPointsCloud back;
  kv::test::LoadBytes(first, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetPointCount(), cloud->GetPointCount());
  EXPECT_EQ(back.GetTriangleCount(), cloud->GetTriangleCount());
  EXPECT_EQ(back.GetLevelCount(), cloud->GetLevelCount());
  EXPECT_EQ(back.GetLevel(0).GetStripCount(), cloud->GetLevel(0).GetStripCount());
  // Comparing whole records also covers fields that the counts above do not look at.
  EXPECT_EQ(Store(back), first);
  // The copy has its own records, the same bytes.
  CObArray copies;
  cloud->CloneTransformed(copies, CMat4x4());
  auto* copy = static_cast<CPointsCloud*>(copies[0]);
  // The handle is made equal first so that it cannot be what makes the two records differ.
  copy->SetHandle(cloud->GetHandle());
  EXPECT_EQ(Store(*copy), first);
  // Equal bytes do not show separate ownership; this checks that the copy's triangles use its own
  // points and not the source's.
  EXPECT_NE(copy->GetTriangle(0).GetPoint(0), cloud->GetTriangle(0).GetPoint(0));
  // The array does not own the clone, so it is deleted here.
  delete copy;
}

TEST(PointsCloud, VersionOneRecordLoadsTheDefaults) {
  const std::vector<BYTE> bytes = kv::test::StoreBytes([](CArchive& ar) {
    CEntity().Serialize(ar);
    // The record version follows the entity part, and the loader chooses the layout of the rest by
    // it, points included.
    ar << int(1);
    ar.WriteCount(1);
    const CPointsCloudPoint point(1, 2, 3, "a", 0, 0);
    // A version-1 point: position and label only.
    ar.WriteClass(CPointsCloudPoint::GetThisClass());
    // The body is written field by field because the point's own Serialize would add the value and
    // flags that version 1 lacks.
    const double xyz[3] = {1, 2, 3};
    ar.Write(xyz, sizeof xyz);
    ar << CString("a");
    // Two empty lists end the record. The version 5 record built further down has four counts
    // where this one has three, as version 1 holds no levels.
    ar.WriteCount(0);
    ar.WriteCount(0);
  });
  CPointsCloud cloud;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { cloud.Serialize(ar); });
  EXPECT_EQ(cloud.GetLevelInterval(), 0.5);
  EXPECT_EQ(cloud.GetCloudFlags(), 0x800);
  // The range stays at its default 0 to 1 although the point's value is 3: loading does not work
  // it out from the points.
  EXPECT_EQ(cloud.GetValuesMinimum(), 0);
  EXPECT_EQ(cloud.GetValuesMaximum(), 1);
  ASSERT_EQ(cloud.GetPointCount(), 1);
  EXPECT_EQ(cloud.GetPointAt(0)->GetValue(), 3);
  EXPECT_EQ(cloud.GetLevelCount(), 0);
}

TEST(PointsCloud, DamagedRecordsEndInAnErrorAndChangeNothing) {
  auto cloud = Cloud{kSquare}.Make();
  const std::vector<BYTE> good = Store(*cloud);
  // Every truncation fails cleanly.
  for (std::size_t size = 0; size < good.size(); size += 7) {
    CPointsCloud target;
    // The cuts fall at 0, 7, 14 and so on, all shorter than the full record, so the loader runs
    // out of bytes at many different fields.
    EXPECT_FALSE(kv::test::TryLoadBytes(good.data(), size, [&](CArchive& ar) { target.Serialize(ar); })) << size;
    // Points read before the failure must not stay in the target.
    EXPECT_EQ(target.GetPointCount(), 0);
  }
  // A triangle naming a point of another cloud read before is refused.
  const std::vector<BYTE> two = kv::test::StoreBytes([&](CArchive& ar) {
    cloud->Serialize(ar);
    CEntity().Serialize(ar);
    ar << 5 << 0.5 << 0x800 << 1.0 << 0.0 << 1.0;
    CVector(0, 0, 1).Serialize(ar);
    ar << CString();
    ar.WriteCount(0);
    ar.WriteCount(0);
    ar.WriteCount(1);
    // Its points were already written with the first cloud in this same archive, so they are
    // stored as references to those objects. On loading they resolve to points of the first cloud,
    // which the second does not own.
    CPointsCloudTriangle foreign(cloud->GetPointAt(0), cloud->GetPointAt(1), cloud->GetPointAt(2));
    ar.WriteObject(&foreign);
    ar.WriteCount(0);
  });
  CPointsCloud first, second;
  // Both clouds are read through one archive, since the references in the second record mean
  // something only after the first has been read.
  EXPECT_FALSE(kv::test::TryLoadBytes(two.data(), two.size(), [&](CArchive& ar) {
    first.Serialize(ar);
    second.Serialize(ar);
  }));
  EXPECT_EQ(second.GetTriangleCount(), 0);
}

// Found by the fuzzer: a level's segment list naming a segment another level owns.
TEST(PointsCloud, ASegmentReferencedTwiceIsRefusedNotDeletedTwice) {
  std::ifstream in(std::string(KV_TEST_DATA_DIR) + "/cloud_segment_referenced_twice.bin", std::ios::binary);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened gives no bytes and stops here; otherwise size() - 1 below
  // would wrap round to a huge length.
  ASSERT_GT(bytes.size(), 1u);
  CPointsCloud cloud;
  EXPECT_FALSE(kv::test::TryLoadBytes(bytes.data() + 1, bytes.size() - 1, [&](CArchive& ar) { cloud.Serialize(ar); }));
  EXPECT_EQ(cloud.GetLevelCount(), 0);
}

TEST(PointsCloudTriangulation, UnitSquare) {
  const auto cloud = Cloud{kSquare}.Make();
  ASSERT_EQ(cloud->GetTriangleCount(), 2);
  ASSERT_EQ(cloud->GetDistanceCount(), 5);
  int sides = 0;
  // Adds one for each edge of squared length 1. The diagonal's is 2, so the sum is the number of
  // outer sides.
  for (int i = 0; i < 5; ++i) sides += cloud->GetDistance(i).GetSquaredLength() == 1;
  EXPECT_EQ(sides, 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(cloud->GetPointAt(i)->GetNormalVector().IsEqual(CVector(0, 0, 1), 1e-12));
  Cloud down{kSquare};
  down.direction = CVector(0, 0, -1);
  const auto turned = down.Make();
  ASSERT_EQ(turned->GetTriangleCount(), 2);
  CVector n;
  // The triangles are wound to face the cloud's direction, so turning the direction down turns the
  // normal to -z.
  turned->GetTriangle(0).GetNormal(n);
  EXPECT_NEAR(n.z, -1, 1e-12);
}

TEST(PointsCloudTriangulation, FlaggedTriangleIsAHole) {
  // A square around a centre: the triangle of three bit-3 points is left out.
  Cloud data{{0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0, 1, 1, 0}, {}, {8, 8, 0, 0, 8}};
  const auto cloud = data.Make();
  // The centre makes four triangles with the square's sides. Points 0, 1 and 4 carry 8, which is
  // bit 3, so their triangle is dropped and three remain.
  EXPECT_EQ(cloud->GetTriangleCount(), 3);
}

TEST(PointsCloudTriangulation, DegenerateInputs) {
  // Same plan position: the later point enters, the earlier one keeps a null normal.
  const auto stacked = Cloud{{0, 0, 0, 0, 0, 5, 1, 0, 0, 0, 1, 0}}.Make();
  // Points 0 and 1 share the plan position (0, 0), which leaves three positions and so one
  // triangle.
  EXPECT_EQ(stacked->GetTriangleCount(), 1);
  EXPECT_TRUE(stacked->GetPointAt(0)->GetNormalVector().IsNull());
  const auto line = Cloud{{0, 0, 0, 1, 0, 0, 2, 0, 0}}.Make();
  EXPECT_EQ(line->GetTriangleCount(), 0);
  EXPECT_EQ(line->GetDistanceCount(), 0);
  // A repeated point does not make a bent cloud straight.
  const auto bent = Cloud{{0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0}}.Make();
  // Points 1 and 2 share the plan position (1, 0) and give no direction between them; point 3 at
  // (1, 1) is what shows the bend.
  EXPECT_FALSE(bent->IsStraight());
}

TEST(PointsCloudLevels, ThreePointExample) {
  // The values are given apart from z, which is 0 throughout, so the levels must follow the values
  // and not the heights.
  Cloud data{{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1}};
  auto cloud = data.Make();
  cloud->SetLevelInterval(0.5);
  // The return value 1 means success and is not the number of levels, which is 2. Value 1 touches
  // the triangle only at point 2 and gives no level.
  ASSERT_EQ(cloud->ComputeLevels(), 1);
  ASSERT_EQ(cloud->GetLevelCount(), 2);
  EXPECT_EQ(cloud->GetLevel(0).GetValue(), 0);
  EXPECT_EQ(cloud->GetLevel(1).GetValue(), 0.5);
  const CPointsCloudLevelSegment& bottom = *cloud->GetLevel(0).GetSegment(0);
  EXPECT_TRUE(bottom.Start().IsEqual(CVector(0, 0, 0), 1e-12));
  // At level 0 the whole edge between points 0 and 1 lies on the level, so that edge becomes the
  // segment.
  EXPECT_TRUE(bottom.End().IsEqual(CVector(1, 0, 0), 1e-12));
  const CPointsCloudLevelSegment& middle = *cloud->GetLevel(1).GetSegment(0);
  // Level 0.5 cuts the two edges that rise from value 0 to value 1 at their middle, which is y =
  // 0.5.
  EXPECT_NEAR(middle.Start().y, 0.5, 1e-12);
  EXPECT_NEAR(middle.End().y, 0.5, 1e-12);

  // A fixed range wider than the data: step 0.5, only 0 and 0.5 give levels.
  cloud->SetValuesRange(-10, 10);
  EXPECT_TRUE(cloud->TestCloudFlags(cloud_flags::kFixedRange));
  ASSERT_EQ(cloud->GetLevelCount(), 2);
  EXPECT_NEAR(cloud->GetLevel(1).GetValue(), 0.5, 1e-12);
  // The same range again recomputes nothing.
  cloud->RemoveCloudFlags(cloud_flags::kFixedRange);
  cloud->SetValuesRange(-10, 10);
  EXPECT_FALSE(cloud->TestCloudFlags(cloud_flags::kFixedRange));
}

TEST(PointsCloudLevels, SharedEdgeOnALevelIsAddedOnce) {
  // Both triangles of the square hold the diagonal 1-3 at value 1.
  const auto cloud = Cloud{kSquare, {0, 1, 2, 1}, {}, {0, 1, 3, 1, 2, 3}}.Make();
  // The values run from 0 at corner 0 to 2 at corner 2, so a step of 1 makes 0, 1 and 2 the
  // candidates.
  cloud->SetLevelInterval(1);
  cloud->ComputeLevels();
  // Levels 0 and 2 only touch a corner.
  ASSERT_EQ(cloud->GetLevelCount(), 1);
  EXPECT_EQ(cloud->GetLevel(0).GetValue(), 1);
  EXPECT_EQ(cloud->GetLevel(0).GetSegmentCount(), 1);
}

TEST(PointsCloudLevels, TinyStepsEnd) {
  auto cloud = Cloud{kSquare, {0, 1, 2, 1}}.Make();
  // Over values 0 to 2 this step asks for 20 million levels; the call still succeeds and the count
  // stays within kMaxLevels.
  cloud->SetLevelInterval(1e-7);
  EXPECT_EQ(cloud->ComputeLevels(), 1);
  EXPECT_LE(cloud->GetLevelCount(), CPointsCloud::kMaxLevels);
  // Adding 1e-300 to a value such as 1 leaves a double unchanged, so stepping by it would never
  // end; the call returns 0 instead.
  cloud->SetLevelInterval(1e-300);
  EXPECT_EQ(cloud->ComputeLevels(), 0);
}

}  // namespace
