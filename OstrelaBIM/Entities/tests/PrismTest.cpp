// The prism: construction, copies and comparison, both record layouts, render points turned
// counter-clockwise, transforms, measures, vertex edits, containment and the base checks.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// A 2 × 3 rectangle, clockwise.
const double kClockwise[] = {0, 0, 0, 3, 2, 3, 2, 0};
// Counter-clockwise, so its stored order is already the order of the render points.
const double kSquare[] = {0, 0, 1, 0, 1, 1, 0, 1};
const double kTriangle[] = {0, 0, 1, 0, 0, 1};

// The base has area 6 and perimeter 10, so expected values in the tests follow from the height:
// the volume is 6 × height and the walls are 10 × height.
CPrism Box(double elevation, double height) { return CPrism(kClockwise, 4, elevation, height); }

// Shoelace formula over n pairs of x and y: the sum is twice the signed area, positive when the
// corners run counter-clockwise. The index (i + 1) % n closes the ring from the last corner to the
// first. kClockwise gives 0 - 6 - 6 + 0 = -12, hence false; an outline without area gives 0 and is
// false too.
bool IsCounterClockwise(const double* p, int n) {
  double twice = 0;
  for (int i = 0; i < n; ++i) twice += p[2 * i] * p[2 * ((i + 1) % n) + 1] - p[2 * ((i + 1) % n)] * p[2 * i + 1];
  return twice > 0;
}

// BuildRenderPoints turns the render outline and leaves the stored base clockwise. Transform
// stores the turned order, even with the default matrix, which moves nothing. Code that matches
// stored indices to render indices must therefore allow for the two orders to differ until a
// Transform.
TEST(Prism, ClockwiseBaseRendersCounterClockwise) {
  CPrism prism = Box(0, 1);
  prism.BuildRenderPoints(nullptr);
  const CVector* base = prism.GetBaseOutline();
  double render[8];
  for (int i = 0; i < 4; ++i) render[2 * i] = base[i].x, render[2 * i + 1] = base[i].y;
  EXPECT_TRUE(IsCounterClockwise(render, 4));
  EXPECT_FALSE(IsCounterClockwise(prism.GetBase(), 4));
  prism.Transform(CMat4x4());
  EXPECT_TRUE(IsCounterClockwise(prism.GetBase(), 4)) << "stored as rendered";
}

// Elevation 5 and height -3 span z 2 to 5. The render outlines go by level, base at 2 and top at
// 5, while the stored height keeps its sign, so the volume is 6 × -3 = -18. Transform rewrites the
// same body as elevation 2 and height 3, with the normal still pointing up.
TEST(Prism, NegativeHeightBecomesPositiveThroughTransform) {
  CPrism prism = Box(5, -3);
  prism.BuildRenderPoints(nullptr);
  EXPECT_NEAR(prism.GetBaseOutline()[0].z, 2, 1e-12);
  EXPECT_NEAR(prism.GetTopOutline()[0].z, 5, 1e-12);
  EXPECT_LT(prism.GetVolume(), 0);
  EXPECT_NEAR(prism.GetAbsVolume(), 18, 1e-12);
  prism.Transform(CMat4x4());
  EXPECT_NEAR(prism.GetHeight(), 3, 1e-12);
  EXPECT_NEAR(prism.GetElevation(), 2, 1e-12);
  EXPECT_TRUE(prism.GetNormalRef().IsEqual(CVector(0, 0, 1), 1e-12));
  EXPECT_NEAR(prism.GetVolume(), 18, 1e-12);
}

TEST(Prism, MeasuresAndFacesByInclination) {
  const CPrism prism = Box(0, 4);
  EXPECT_NEAR(prism.GetArea(), 6, 1e-12);
  EXPECT_NEAR(prism.GetLength(), 10, 1e-12);
  // Inclination runs from 0 for the face looking up, through kPi / 2 for a wall, to kPi for the
  // face looking down. The range limits stay clear of these three angles, so rounding cannot move
  // a face into another case.
  struct Case {
    const char* name;
    double low, high, area;
  };
  const Case cases[] = {
      {"everything", 0, kPi, 2 * 6 + 10 * 4},
      {"the walls", kPi / 3, 2 * kPi / 3, 40},
      {"the ceiling", 0, kPi / 6, 6},
      {"the floor", 5 * kPi / 6, kPi, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(prism.GetFacesAreaByInclination(c.low, c.high), c.area, 1e-9);
  }
  // Equals the full range above: 6 + 6 + 40.
  EXPECT_NEAR(prism.GetSurfaceArea(), 52, 1e-9);
}

TEST(Prism, VertexEdits) {
  CPrism triangle(kTriangle, 3, 0, 1);
  EXPECT_FALSE(triangle.CanRemoveVertex(CVector(0, 0, 0))) << "a triangle keeps its vertices";
  CPrism square(kSquare, 4, 0, 2);
  // A point picks a vertex by plan position and level together: z 2 is the top of vertex 2, while
  // z 1 belongs to neither level and picks nothing.
  EXPECT_TRUE(square.CanRemoveVertex(CVector(1, 1, 2)));
  EXPECT_FALSE(square.CanRemoveVertex(CVector(1, 1, 1))) << "between the levels";
  // At vertex 0: the midpoint of the closing edge, at index 0.
  EXPECT_EQ(square.InsertVertex(CVector(0, 0, 0)), 0);
  // The closing edge runs from (0, 1) to (0, 0), so the base is now (0, 0.5), (0, 0), (1, 0), (1,
  // 1), (0, 1), and the old vertices have each moved up one index.
  ASSERT_EQ(square.GetVertexCount(), 5);
  EXPECT_DOUBLE_EQ(square.GetBase()[0], 0);
  EXPECT_DOUBLE_EQ(square.GetBase()[1], 0.5);
  EXPECT_EQ(square.InsertVertex(CVector(7, 7, 0)), -1);
  EXPECT_EQ(square.GetVertexCount(), 5) << "nothing added at no vertex";
  // Removal returns the index it took out. This restores the square, so (1, 1) is vertex 2 again
  // for the moves below.
  EXPECT_EQ(square.RemoveVertex(CVector(0, 0.5, 0)), 0);
  EXPECT_EQ(square.GetVertexCount(), 4);
  // A top vertex one higher raises the top alone.
  EXPECT_EQ(square.MovePoint(CVector(1, 1, 2), CVector(1, 1, 3)), 1);
  EXPECT_DOUBLE_EQ(square.GetHeight(), 3);
  EXPECT_DOUBLE_EQ(square.GetElevation(), 0);
  // The top is at 3 by now, so z 1 still lies between the levels; the result 0 says that nothing
  // moved, where the top move returned 1.
  EXPECT_EQ(square.MovePoint(CVector(1, 1, 1), CVector(1, 1, 5)), 0);
  // Between the levels nothing moves, not even in plan.
  EXPECT_EQ(square.MovePoint(CVector(1, 1, 1), CVector(4, 4, 1)), 0);
  CVector corner;
  ASSERT_TRUE(square.GetPoint(2, corner));
  EXPECT_DOUBLE_EQ(corner.x, 1);
  EXPECT_DOUBLE_EQ(corner.y, 1);
}

// The boundary counts as inside, on the top face as well as on a side.
TEST(Prism, PointsInside) {
  const CPrism prism(kSquare, 4, 0, 2);
  struct Case {
    const char* name;
    CVector point;
    bool inside;
  };
  const Case cases[] = {
      {"the middle", {0.5, 0.5, 1}, true},
      {"on the top", {0.5, 0.5, 2}, true},
      {"on a side", {1, 0.5, 1}, true},
      {"above", {0.5, 0.5, 2.1}, false},
      {"beside", {1.5, 0.5, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(prism.IsPointInside(c.point), c.inside);
    EXPECT_EQ(static_cast<const CEntity&>(prism).ContainsPoint(c.point), c.inside) << "asked as any entity";
  }
}

// The two kinds of prism use different tolerances: the upright one accepts a point 0.005 below its
// base, the inclined one does not.
TEST(Prism, ClassifyPointsByUprightOrInclinedPrism) {
  const CPrism upright(kSquare, 4, 0, 2);
  // The same box tilted a little about X.
  CMat4x4 tilt;
  tilt.SetRotationX(0.1);
  const CPrism inclined(upright, tilt);
  // Against the upright box from z 0 to 2, the first two points are inside; the third is 0.02
  // above the top and the last is 2 to the side. The upright tolerance in height is thus at least
  // 0.005 but less than 0.02.
  const std::vector<CVector> points = {{0.5, 0.5, -0.005}, {0.5, 0.5, 1}, {0.5, 0.5, 2.02}, {3, 0.5, 1}};
  // The lists receive pointers into points, not copies, so that vector must outlive them and must
  // not grow while they are in use.
  std::vector<const CVector*> inside, outside;
  EXPECT_EQ(upright.ClassifyPoints(points, &inside, &outside), 2);
  ASSERT_EQ(inside.size(), 2u);
  EXPECT_EQ(inside[0], &points[0]) << "0.005 below an upright prism is inside";
  EXPECT_EQ(outside.size(), 2u);
  EXPECT_EQ(static_cast<const CEntity&>(upright).CountPointsInside(points), 2) << "asked as any entity";
  // Multiplying by the same matrix carries the point along with the box, so it is still 0.005
  // below the base in the box's own directions. Both lists may be null when just the count is
  // wanted.
  const std::vector<CVector> below = {CVector(0.5, 0.5, -0.005) * tilt};
  EXPECT_EQ(inclined.ClassifyPoints(below, nullptr, nullptr), 0) << "0.005 below an inclined one is not";
}

TEST(Prism, CheckGeometryReportsTheLastFault) {
  struct Case {
    const char* name;
    std::vector<double> base;
    int valid;
    UINT message;
  };
  const Case cases[] = {
      {"a square", {0, 0, 1, 0, 1, 1, 0, 1}, 1, 0},
      // Its edges meet at the repeated vertex too: the crossing, found last, is reported.
      {"a repeated vertex", {0, 0, 2, 0, 1, 0.5, 2, 0, 2, 2}, 0, CPrism::kCrossingEdges},
      {"crossing edges", {0, 0, 1, 1, 1, 0, 0, 1}, 0, CPrism::kCrossingEdges},
      {"both: the crossing wins", {0, 0, 2, 2, 2, 2, 2, 0, 0, 2}, 0, CPrism::kCrossingEdges},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bases are flat lists of x and y, so ten numbers make five vertices. The bow tie has
    // edges crossing at (0.5, 0.5); the last case repeats (2, 2) and also has edges crossing at
    // (1, 1).
    const CPrism prism(c.base.data(), int(c.base.size() / 2), 0, 1);
    CVector point;
    UINT message = 0;
    EXPECT_EQ(prism.CheckGeometry(1e-6, point, message), c.valid);
    EXPECT_EQ(message, c.message);
  }
}

TEST(Prism, DistancesToOtherVerticesAndEdges) {
  // The positions to compare are passed to the checks as points; other is there to be named in a
  // finding, which is why it may share the plan of prism.
  const CPrism prism(kSquare, 4, 0, 1), other(kSquare, 4, 5, 1);
  struct Case {
    const char* name;
    CVector p;
    bool edge;
    int ok;
    const char* code;
  };
  const Case cases[] = {
      {"a vertex 5 mm from the other", {1.005, 0, 0}, false, 0, "EG04"},
      {"a vertex 50 mm from it: beyond the range", {1.05, 0, 0}, false, 1, ""},
      {"a vertex 5 mm above the edge", {0.5, 0.005, 0}, true, 0, "EG05"},
      {"beside the edge's end, within half the range", {1.0005, 0.005, 0}, true, 0, "EG05"},
      {"far past the edge's end", {1.5, 0.005, 0}, true, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CPrism::DistanceFinding> findings;
    // A distance between 0.001 and 0.01 is a finding and returns 0: 1.005 - 1 = 0.005 is reported,
    // 1.05 - 1 = 0.05 is not. The edge check also takes points slightly past the end of the edge,
    // as at x 1.0005.
    const int ok = c.edge ? prism.CheckEdgeDistance(c.p, CVector(0, 0, 0), CVector(1, 0, 0), other, 0.001, 0.01, findings)
                          : prism.CheckVertexDistance(c.p, CVector(1, 0, 0), other, 0.001, 0.01, findings);
    EXPECT_EQ(ok, c.ok);
    // Asserted, because findings[0] is read below; a case that passes has no finding, so the loop
    // skips those reads.
    ASSERT_EQ(findings.size(), c.ok ? 0u : 1u);
    if (c.ok) continue;
    EXPECT_EQ(findings[0].other, &other);
    EXPECT_EQ(CString(findings[0].text).Left(4), c.code);
    EXPECT_NE(findings[0].text.Find("mm"), -1);
  }
}

TEST(Prism, EqualWithinAThousandthOfItsVertices) {
  const CPrism prism(kSquare, 4, 1, 2);
  struct Case {
    const char* name;
    double shift, elevation;
    bool equal;
  };
  const Case cases[] = {
      {"vertices 0.0005 off", 0.0005, 1, true},
      {"vertices 0.002 off", 0.002, 1, false},
      {"elevation 2e-8 off", 0, 1 + 2e-8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double moved[8];
    // The shift goes into both x and y, so a vertex moves by about 1.4 times the value. The
    // elevation is compared far more strictly: 2e-8 is already a difference.
    for (int i = 0; i < 8; ++i) moved[i] = kSquare[i] + c.shift;
    EXPECT_EQ(prism.IsEqual(CPrism(moved, 4, c.elevation, 2)), c.equal);
  }
}

// The first outline is off by 0.0005 at one corner and is still taken as level: the normal is
// exactly up and the elevation is 3, not an average of the corners. The second lies in the plane z
// = y, so its unit normal is (0, -1, 1) / √2.
TEST(Prism, FromWorldPointsFacesUpwards) {
  const std::vector<CVector> flatClockwise = {{0, 0, 3}, {0, 1, 3}, {1, 1, 3.0005}, {1, 0, 3}};
  const CPrism flat(flatClockwise, true, 1);
  EXPECT_TRUE(flat.GetNormalRef().IsEqual(CVector(0, 0, 1), 1e-12));
  EXPECT_NEAR(flat.GetElevation(), 3, 1e-12);
  // Clockwise seen from above on a slope: its Newell normal points down, the prism's up.
  const std::vector<CVector> slope = {{0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 0}};
  const CPrism inclined(slope, true, 1);
  EXPECT_GT(inclined.GetNormalRef().z, 0);
  EXPECT_NEAR(inclined.GetNormalRef().Length(), 1, 1e-12);
}

TEST(Prism, BarsPlacedByTheirOrigin) {
  const double section[] = {-0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5};
  // The section is relative to the origin point: its x of -0.5 lands at 3 - 0.5 = 2.5, and height
  // 2 along the normal reaches 5 + 2 = 7.
  const CPrism bar(CVector(3, 4, 5), section, 4, CVector(0, 0, 1), 2);
  EXPECT_NEAR(bar.GetElevation(), 5, 1e-12);
  EXPECT_NEAR(bar.GetBox().m_min.x, 2.5, 1e-12);
  EXPECT_NEAR(bar.GetBox().m_max.z, 7, 1e-12);
}

// The three ways to copy a prism treat strata differently: assignment keeps those of the target,
// Copy takes those of the source, and a stored record has none. IsEqual ignores them, since the
// loaded prism without strata equals the source with two.
TEST(Prism, StrataStayInMemory) {
  CPrism source = Box(0, 3);
  source.SetStrata({{1, 3, 0, 1}, {2, 5, 0, 1}});
  CPrism assigned = Box(0, 1);
  assigned.SetStrata({{0.5, 2, 0, 1}});
  assigned = source;
  ASSERT_EQ(assigned.GetStrata().size(), 1u) << "operator= leaves its own strata";
  CPrism copied;
  copied.Copy(source);
  EXPECT_EQ(copied.GetStrata().size(), 2u);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  CPrism back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_TRUE(back.GetStrata().empty());
  EXPECT_TRUE(back.IsEqual(source));
}

TEST(Prism, DefaultPrismRoundTrip) {
  CPrism source;
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  // Starts as a box with four vertices, so the zeros below can only come from loading.
  CPrism back = Box(1, 1);
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetVertexCount(), 0);
  EXPECT_EQ(back.GetHeight(), 0);
  EXPECT_EQ(back.GetElevation(), 0);
  EXPECT_TRUE(back.GetNormalRef().IsEqual(CVector(0, 0, 1), 0));
}

// A record as version 2 wrote it: after the entity part height, elevation, the base as vector
// objects, the normal.
std::vector<BYTE> VersionTwoRecord(const CPrism& prism) {
  // The scope sets the archive version for what is serialized until it ends, so the nested
  // Serialize calls write their version 2 form too.
  const CArchiveVersionScope scope(2);
  return kv::test::StoreBytes([&](CArchive& ar) {
    // The entity part before version 3: handle, flags, colour, label, box.
    ar << int(prism.GetHandle()) << DWORD(0) << short(7) << CString();
    CBoundingCube().Serialize(ar);
    ar << prism.GetHeight() << prism.GetElevation();
    // MFC archives recognise an object already written by its address and then store a reference
    // to it. The vertices are therefore collected first, so that each has an address of its own
    // while writing.
    std::vector<CVector> vertices;
    for (int i = 0; i < prism.GetVertexCount(); ++i) vertices.emplace_back(prism.GetBase()[2 * i], prism.GetBase()[2 * i + 1], 0);
    ar.WriteCount(vertices.size());
    for (const CVector& v : vertices) ar.WriteObject(&v);
    CVector(prism.GetNormalRef()).Serialize(ar);
  });
}

TEST(Prism, VersionTwoRecordEqualsTheCurrentOne) {
  const CPrism source(kClockwise, 4, 1.5, 2.5);
  CPrism older, current;
  {
    // Serialize picks its layout by the version in force, so loading needs the scope as well. The
    // braces end it before the current record is written and read.
    const CArchiveVersionScope scope(2);
    kv::test::LoadBytes(VersionTwoRecord(source), [&](CArchive& ar) { older.Serialize(ar); });
  }
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { const_cast<CPrism&>(source).Serialize(ar); });
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { current.Serialize(ar); });
  EXPECT_TRUE(older.IsEqual(current));
  EXPECT_TRUE(current.IsEqual(source));
}

TEST(Prism, BadRecordsAreArchiveErrors) {
  const CPrism source(kSquare, 4, 0, 1);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { const_cast<CPrism&>(source).Serialize(ar); });
  // One record ends too early; the other two carry an impossible vertex count directly after the
  // entity part, which is where the prism reads it.
  const std::vector<BYTE> truncated(bytes.begin(), bytes.end() - 30);
  const std::vector<BYTE> hugeCount = kv::test::StoreBytes([&](CArchive& ar) {
    CEntity().Serialize(ar);
    ar << int(0x7FFFFFFF);
  });
  const std::vector<BYTE> negativeCount = kv::test::StoreBytes([&](CArchive& ar) {
    CEntity().Serialize(ar);
    ar << int(-4);
  });
  for (const auto* bad : {&truncated, &hugeCount, &negativeCount}) {
    // Three vertices against the four in the source: a load that stored anything before failing
    // would show in the count.
    CPrism back(kTriangle, 3, 0, 1);
    EXPECT_THROW(kv::test::LoadBytes(*bad, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(back.GetVertexCount(), 3) << "nothing taken from a bad record";
  }
}

}  // namespace
