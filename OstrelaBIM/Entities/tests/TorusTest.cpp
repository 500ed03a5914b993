// The torus: sweep and stations, the facet walk with its caps, transforms that keep it a torus
// (mirrors included), the wire and solid bodies, and its record.
#include <gtest/gtest.h>

#include <cmath>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

const CVector kUp(0, 0, 1);

// Counts the callbacks of the facet walk without a matrix, caps included.
int CountFacets(const CTorus& torus) {
  int count = 0;
  torus.ForEachFacet([&](const CVector*, short) { ++count; }, nullptr);
  return count;
}

TEST(Torus, SweepAndStations) {
  struct Case {
    double start, end, sweep;
    int stations;
  };
  // Equal angles mean a full turn, and an end below the start wraps round: pi/2 to 0 sweeps 3
  // pi/2. Stations are the sweep's share of 25 rounded down, but at least 1: a quarter gives 6.25
  // and so 6, three quarters 18.75 and so 18, and 0.1 radians 0.4 and so 1.
  const Case cases[] = {
      {0, 0, 2 * kPi, 25}, {-kPi / 4, kPi / 4, kPi / 2, 6}, {kPi / 2, 0, 3 * kPi / 2, 18}, {0, 0.1, 0.1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
    const CTorus torus(kUp, 5, 1, 1, c.start, c.end);
    EXPECT_NEAR(torus.GetSweepAngle(), c.sweep, 1e-12);
    EXPECT_EQ(torus.GetStationCount(), c.stations);
  }
}

TEST(Torus, FacetsOfSurfacesAndCaps) {
  struct Case {
    const char* name;
    double inner, start, end;
    int facets;  // (stations + 1) strips of 12 per surface, 12 per cap
  };
  // A quarter has 6 stations, so 7 strips of 12 make 84 facets and the two caps add 24. An inner
  // radius equal to the outer one gives a single surface, a smaller one adds a second. The full
  // turn has 25 stations, hence 26 strips.
  const Case cases[] = {
      {"a thin quarter", 1, 0, kPi / 2, 7 * 12 + 2 * 12},
      {"a hollow quarter", 0.5, 0, kPi / 2, 2 * 7 * 12 + 2 * 12},
      {"a full turn has no caps", 1, 0, 0, 26 * 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CTorus torus(kUp, 5, 1, c.inner, c.start, c.end);
    EXPECT_EQ(CountFacets(torus), c.facets);
  }
  double worst = 0;
  CTorus(kUp, 5, 1, 1, 0, kPi / 2).ForEachFacet(
      [&](const CVector* corners, short) {
        for (int i = 0; i < 4; ++i) {
          const CVector p = corners[i];
          // The inner hypot measures the distance from the axis; less the torus radius 5 and
          // combined with z it is the distance from the tube's centre line, which must be the tube
          // radius 1.
          const double ring = std::hypot(std::hypot(p.x, p.y) - 5, p.z);
          worst = std::max(worst, std::abs(ring - 1));
        }
      },
      nullptr);
  EXPECT_LT(worst, 1e-12) << "every corner of a thin tube lies on its surface";
}

TEST(Torus, NoTubeDivisionsOrRingsDrawNothing) {
  if (!EnsureGlContext()) GTEST_SKIP() << "no off-screen GL context";
  for (const short divisions : {short(0), short(-3)}) {
    CTorus torus(kUp, 5, 1, 1, 0, kPi / 2);
    torus.SetRings(25, divisions);
    EXPECT_EQ(CountFacets(torus), 0);
    // With no facets to measure, the box must still hold finite numbers.
    EXPECT_TRUE(std::isfinite(torus.GetBox().m_max.x));
    EXPECT_TRUE(CaptureDrawing([&] { torus.DrawTorusMesh(CTorus::kWire); }).empty());
  }
  CTorus torus(kUp, 5, 1, 1, 0, kPi / 2);
  // Valid divisions do not help when there are no rings.
  torus.SetRings(0, 12);
  EXPECT_EQ(CountFacets(torus), 0);
}

TEST(Torus, BoxOfTheOuterSurface) {
  // Tube angles pi/12 + (j + 1) pi/6: the highest at 7pi/12, the outermost at 23pi/12.
  const CTorus torus(kUp, 5, 1, 1, 0, 0);
  // The box follows the facets' corners, not the ideal surface. No corner falls at the very top or
  // outermost point, so it reaches about 0.966 and 5.966 instead of 1 and 6.
  EXPECT_NEAR(torus.GetBox().m_max.z, std::sin(7 * kPi / 12), 1e-12);
  EXPECT_NEAR(torus.GetBox().m_max.x, 5 + std::cos(kPi / 12), 1e-12);
}

TEST(Torus, TransformsKeepATorus) {
  CTorus quarter(kUp, 5, 1, 0.5, 0, kPi / 2);
  CMat4x4 mirror;  // in the plane x = 0, through the axis
  mirror.m[0][0] = -1;
  // The mirror carries the quarter from 0..pi/2 to pi/2..pi and reverses its direction. Were the
  // ends not exchanged, the sweep would come out as 3 pi/2.
  quarter.Transform(mirror);
  EXPECT_NEAR(quarter.GetSweepAngle(), kPi / 2, 1e-9);
  EXPECT_NEAR(quarter.GetTorusRadius(), 5, 1e-9);
  EXPECT_NEAR(quarter.GetRingInnerRadius(), 0.5, 1e-9);

  CTorus moved(kUp, 5, 1, 1, 0, kPi / 2);
  CVector start;
  moved.FindPointInRect(start, RECT{});
  // The drag shifts by (1, 1, 2), and the centre, which starts at the origin, must end exactly
  // there.
  ASSERT_EQ(moved.MovePoint(CVector(5, 0, 0), CVector(6, 1, 2)), 1);
  EXPECT_TRUE(moved.GetCentre().IsEqual(CVector(1, 1, 2), 1e-9)) << "the whole torus moves";
  EXPECT_NEAR(moved.GetSweepAngle(), kPi / 2, 1e-9);
}

TEST(Torus, PlanesAndSameness) {
  CTorus torus(kUp, 5, 1, 1, 0, kPi / 2);
  CMat4x4 up;
  up.m[3][2] = 3;
  torus.Transform(up);
  const auto plane = [](double a, double b, double c, double d) {
    CPlane p;
    p.Set(a, b, c, d);
    return p;
  };
  // The plane z = 3 holds the torus whichever way its normal points; an offset of 0.002 is already
  // too far.
  EXPECT_EQ(torus.IsInPlane(plane(0, 0, 1, -3)), 1);
  EXPECT_EQ(torus.IsInPlane(plane(0, 0, -1, 3)), 1);
  EXPECT_EQ(torus.IsInPlane(plane(0, 0, 1, -3.002)), 0);
  CTorus copy(torus, CMat4x4());
  EXPECT_EQ(copy.IsSameAs(torus), 1);
  // Sameness includes the ring count, so 26 rings instead of 25 make another torus of the same
  // shape.
  copy.SetRings(26, 12);
  EXPECT_EQ(copy.IsSameAs(torus), 0);
  EXPECT_EQ(torus.IsSameAs(CEntity()), 0);
}

TEST(Torus, WireAndSolidBodies) {
  if (!EnsureGlContext()) GTEST_SKIP() << "no off-screen GL context";
  const auto lines = [](double inner) {
    const CTorus torus(kUp, 3, 1, inner, 0, kPi / 2);
    return CountLines(CaptureDrawing([&] { torus.DrawTorusMesh(CTorus::kWire); }));
  };
  // Asserted first, because with no lines at all the doubling below would hold as 0 = 0.
  ASSERT_GT(lines(1), 0);
  EXPECT_EQ(lines(0.5), 2 * lines(1)) << "a thin tube draws one set of lines";
  const CTorus thin(kUp, 3, 1, 1, 0, kPi / 2);
  const int solid = CountPolygons(CaptureDrawing([&] { thin.DrawTorusMesh(0); }));
  // That makes 182 triangles for the outer surface alone.
  const int outerOnly = 7 * 13 * 2;  // strips of 13 quads in triangles, the first of no width
  EXPECT_GT(solid, outerOnly) << "the inner surface and the caps are drawn too";
}

TEST(Torus, Record) {
  const std::vector<BYTE> entityPart = kv::test::StoreBytes([](CArchive& ar) { CEntity().Serialize(ar); });
  CTorus fresh;
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { fresh.Serialize(ar); });
  // The layout written out field by field: a version, five doubles, two shorts and two vectors, 4
  // + 40 + 4 + 48 = 96 bytes after the base part. Comparing with it catches a reordered field,
  // which a round trip through the same Serialize would miss.
  const std::vector<BYTE> expected = kv::test::StoreBytes([&](CArchive& ar) {
    CEntity().Serialize(ar);
    ar << int(1) << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << short(25) << short(12);
    CVector(0, 0, 0).Serialize(ar);
    CVector(0, 0, 1).Serialize(ar);
  });
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(bytes.size(), entityPart.size() + 96);

  CTorus source(CVector(0, 1, 1), 4, 0.5, 0.25, 0.5, 2);
  const std::vector<BYTE> stored = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  CTorus back;
  kv::test::LoadBytes(stored, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.IsSameAs(source), 1);
  // Rings and divisions beyond any tool's and angles that are no number are a damaged record.
  for (const auto& [rings, start] : {std::pair<short, double>{short(30000), 0.0}, {short(25), std::nan("")},
                                     {short(25), -1e300}}) {
    const std::vector<BYTE> damaged = kv::test::StoreBytes([&](CArchive& ar) {
      CEntity().Serialize(ar);
      ar << int(1) << 1.0 << 0.2 << 0.1 << start << 1.0 << rings << short(30000);
      CVector(0, 0, 0).Serialize(ar);
      CVector(0, 0, 1).Serialize(ar);
    });
    EXPECT_THROW(kv::test::LoadBytes(damaged, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
  }
  // A large but finite angle is accepted and reduced: fmod leaves a value above -2 pi and at most
  // 0, and one turn more makes it positive. At 1e9 a double has few digits left for the fraction,
  // hence the wide tolerance.
  EXPECT_NEAR(CTorus(CVector(0, 0, 1), 1, 0.1, 0.1, 1e9, 0).GetSweepAngle(), std::fmod(-1e9, 2 * kPi) + 2 * kPi,
              1e-6);
  std::vector<BYTE> truncated(stored.begin(), stored.end() - 8);
  EXPECT_THROW(kv::test::LoadBytes(truncated, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

}  // namespace
