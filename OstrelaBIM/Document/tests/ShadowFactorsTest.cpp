// The sun's hourly positions over a year and the shaded share of a face: no sun at night or behind
// the face, nothing shaded without obstacles, a prism over half the face shading half of it, and
// the series written hour by hour from the first day asked.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Prism.h"

namespace {


// A face of four sample points on the unit square at z = 0 with the normal it is given; -1 as the
// face index cannot be sampled.
class CSampledFace : public CEntity {
 public:
  explicit CSampledFace(const CVector& faceNormal) : normal(faceNormal) {}
  int Discretize(int face, double, std::vector<CVector*>& points, CVector& out, bool& borrowed, int) override {
    if (face < 0) return 0;
    for (double x : {0.25, 0.75})
      for (double y : {0.25, 0.75}) points.push_back(new CVector(x, y, 0));
    out = normal;
    borrowed = false;
    return 1;
  }
  CVector normal;
};

class ShadowFactors : public DocumentTest {
 protected:
  int AddFace(const CVector& normal) {
    auto* face = new CSampledFace(normal);
    return doc.AddEntity(face, false, calculation, 0);
  }
  // A prism over the half x < 0.5 of the face, 1 to 2 above it.
  void AddRoof(CLayer* layer) {
    static constexpr double kHalf[8] = {-1, -1, 0.5, -1, 0.5, 2, -1, 2};
    doc.AddEntity(new CPrism(kHalf, 4, 1, 1), false, layer, 0);
  }
  std::vector<double> Series(int handle, DWORD flags, int n, int size) {
    std::vector<double> values(std::size_t(size), -1.0);
    answer = doc.ComputeEntityShadowFcts(handle, 0, 0.5, flags, 40, 0, values.data(), n);
    return values;
  }
  int answer = -1;
  CLayer* drawing = doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible);
};

}  // namespace

TEST_F(ShadowFactors, SunPositionsOfTheYear) {
  std::vector<double> altitudes(9000, -7), azimuths(9000, -7);
  EXPECT_EQ(CIGDoc::Compute24HoursDay365DaysYearSunPositions(40, altitudes.data(), azimuths.data(), 9000), 8760);
  EXPECT_EQ(altitudes[8760], -7) << "nothing past the year";
  // Day 172, hour index 11 (11:30 solar time) at latitude 40, by hand: declination 23.4489,
  // altitude 72.2797 and azimuth -23.1677 degrees (before noon).
  const std::size_t index = 171 * 24 + 11;
  EXPECT_NEAR(altitudes[index] * 180 / kPi, 72.2797, 1e-4);
  EXPECT_NEAR(azimuths[index] * 180 / kPi, -23.1677, 1e-4);
  EXPECT_NEAR(azimuths[index + 1], -azimuths[index], 1e-12) << "12:30 mirrors 11:30";
  EXPECT_LT(altitudes[0], 0) << "below the horizon written as it is";
  EXPECT_EQ(CIGDoc::Compute24HoursDay365DaysYearSunPositions(40, altitudes.data(), azimuths.data(), 5), 5);
}

TEST_F(ShadowFactors, PointsAgainstTheSunAndTheObstacles) {
  const std::vector<CVector> points = {CVector(0.25, 0.5, 0), CVector(0.75, 0.5, 0)};
  CBoundingCube box;
  box.SetFromPoints(points.data(), nullptr, 2);
  const CVector up(0, 0, 1);
  AddRoof(calculation);
  std::vector<CEntity*> obstacles;
  ASSERT_EQ(doc.CollectObstacleEntities(0, obstacles), 1);
  struct Case {
    const char* what;
    CVector sun, normal;
    bool withObstacles;
    double percentage;
  };
  const Case cases[] = {
      {"sun at the horizon", CVector(1, 0, 1e-9), up, true, 100},
      {"behind the face", CVector(0, 0, 1), CVector(0, 0, -1), true, 100},
      {"square to the face", CVector(0, 0, 1), CVector(1, 0, 0), true, 100},
      {"no obstacles", CVector(0, 0, 1), up, false, 0},
      {"the roof over half", CVector(0, 0, 3), up, true, 50},
      {"low in the west, the roof clear", CVector(1, 0, 0.2), up, true, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(doc.ComputePointsShadowFactor(points, box, c.normal,
                                                   c.withObstacles ? obstacles : std::vector<CEntity*>{}, c.sun),
                     c.percentage)
        << c.what;
  EXPECT_EQ(doc.ComputePointsShadowFactor({}, box, up, obstacles, up), 0) << "no points";
  // The sun's view: the sun far along its direction, looking back along -sun.
  const CVector origin = CVector(0, 0, 0).CopyAsPoint() * doc.m_sunSpace;
  EXPECT_NEAR(origin.z, 10000, 1e-6);
}

TEST_F(ShadowFactors, ObstaclesByFlags) {
  AddRoof(calculation);
  AddRoof(drawing);
  auto* hidden = new CPrism(std::vector<CVector>{CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)}, true, 1);
  doc.AddEntity(hidden, false, calculation, 0);
  hidden->SetFlags(entity_flags::kHidden, true);
  Add(700, {CVector(0, 0, 0)}, calculation);  // not an obstacle kind
  struct Case {
    DWORD flags;
    int answer;
    std::size_t appended;
  };
  const Case cases[] = {{0, 2, 2}, {CIGDoc::kObstacleAllLayers, 3, 3}, {CIGDoc::kObstacleDisplayedOnly, 0, 1},
                        {CIGDoc::kObstacleDisplayedOnly | CIGDoc::kObstacleAllLayers, 0, 2}};
  for (const Case& c : cases) {
    std::vector<CEntity*> out;
    EXPECT_EQ(doc.CollectObstacleEntities(c.flags, out), c.answer) << c.flags;
    EXPECT_EQ(out.size(), c.appended) << c.flags;
  }
  const int ids[] = {hidden->GetHandle()};
  doc.SetWorkEntitiesGroup(ids, 1);
  std::vector<CEntity*> work;
  EXPECT_EQ(doc.CollectObstacleEntities(CIGDoc::kObstacleWorkEntities, work), 1);
  ASSERT_EQ(work.size(), 1u);
  EXPECT_EQ(work[0], hidden);
}

TEST_F(ShadowFactors, TheFaceNowFromTheSite) {
  const int face = AddFace(CVector(0, 0, 1));
  CWorldLocation& site = doc.GetWorldLocation();
  site.m_latitude = 40;
  site.m_siteDate = COleDateTime(2026, 6, 21, 0, 0, 0);
  site.m_solarTime = COleDateTime(1899, 12, 30, 0, 0, 0);
  site.UpdateSunDirection();
  double percentage = -1;
  EXPECT_EQ(doc.ComputeEntityShadowFactor(face, -1, percentage, 0.5), 1) << "at night nothing is sampled";
  EXPECT_EQ(percentage, 100);
  site.m_solarTime = COleDateTime(1899, 12, 30, 12, 0, 0);
  site.UpdateSunDirection();
  EXPECT_EQ(doc.ComputeEntityShadowFactor(face, 0, percentage, 0.5), 1);
  EXPECT_EQ(percentage, 0) << "no obstacles";
  AddRoof(drawing);
  EXPECT_EQ(doc.ComputeEntityShadowFactor(face, 0, percentage, 0.5), 1);
  EXPECT_NEAR(percentage, 50, 1e-9) << "every layer's obstacles at noon in June";
  EXPECT_EQ(doc.ComputeEntityShadowFactor(face, -1, percentage, 0.5), 0) << "a face that cannot be sampled";
  EXPECT_EQ(doc.ComputeEntityShadowFactor(face + 1000, 0, percentage, 0.5), 0);
}

TEST_F(ShadowFactors, YearSeries) {
  const int up = AddFace(CVector(0, 0, 1));
  const int down = AddFace(CVector(0, 0, -1));
  // 1 January at latitude 40: the sun is up from hour index 7 (7:30) to 16.
  std::vector<double> ten = Series(up, 0, 10, 12);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(std::vector<double>(ten.begin(), ten.begin() + 7), std::vector<double>(7, 100.0)) << "night";
  EXPECT_EQ(std::vector<double>(ten.begin() + 7, ten.begin() + 10), std::vector<double>(3, 0.0)) << "no obstacles";
  EXPECT_EQ(ten[10], -1) << "only the ten asked";
  EXPECT_EQ(ten[11], -1);

  const std::vector<double> year = Series(down, 0, 8760, 8760);
  for (double value : year) ASSERT_EQ(value, 100) << "a face looking down never sees the sun";

  // With the representative days the series stops after 288 values.
  const std::vector<double> days = Series(up, CIGDoc::kObstacleRepresentativeDays, 300, 300);
  EXPECT_EQ(days[287], 100) << "17 December, 23:30";
  EXPECT_EQ(days[288], 0) << "left as set";
  EXPECT_EQ(days[12], 0) << "17 January at noon";

  std::vector<double> missing = Series(up + 1000, 0, 5, 5);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(missing, std::vector<double>(5, 0.0)) << "every value 0";
}

// Each hour looks only at the obstacles a sun that high could put in the way: a wall 1 high 30 to
// the east and west still shades the lowest suns, and only those; one below the face never does.
TEST_F(ShadowFactors, DistantObstaclesShadeOnlyTheLowSun) {
  const int face = AddFace(CVector(0, 0, 1));
  static constexpr double kEast[8] = {30, -200, 31, -200, 31, 200, 30, 200};
  static constexpr double kWest[8] = {-30, -200, -29, -200, -29, 200, -30, 200};
  static constexpr double kBelow[8] = {-5, -5, 5, -5, 5, 5, -5, 5};
  doc.AddEntity(new CPrism(kEast, 4, 0, 1), false, calculation, 0);
  doc.AddEntity(new CPrism(kWest, 4, 0, 1), false, calculation, 0);
  doc.AddEntity(new CPrism(kBelow, 4, -3, 2), false, calculation, 0);
  std::vector<double> altitudes(8760), azimuths(8760);
  CIGDoc::Compute24HoursDay365DaysYearSunPositions(40, altitudes.data(), azimuths.data(), 8760);
  const std::vector<double> values = Series(face, 0, 8760, 8760);
  // The walls rise atan(1 / 29), about 2 degrees, seen from the face; the margin takes the samples'
  // spread across it.
  const double reach = std::atan(1.0 / 28.75);
  int shaded = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (altitudes[i] <= 1e-8) continue;
    if (values[i] > 0) {
      ++shaded;
      EXPECT_LE(altitudes[i], reach) << "hour " << i;
    }
  }
  EXPECT_GT(shaded, 0);
}
