// The part of an element that faces a relation, as points in the document's working cloud, and
// the share of them the model shades from the sun at one position or through a year.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "OstrelaBIM/Document/tests/BuildingFixture.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geo/WorldLocation.h"

namespace {

constexpr int kDayHours = 24;
constexpr DWORD kAllLayers = 8;

// Every test gets a building of its own, so the box that one test hangs above C's roof cannot
// shade the roof in another.
class DiscretizedPoints : public BuildingTest {
 protected:
  void SetUp() override { Build(); }
  // Returns -1 when the document has no working cloud at all, as distinct from 0 for a cloud
  // without points.
  int CloudPoints() const { return doc.m_pointsCloud ? doc.m_pointsCloud->GetPointCount() : -1; }
  // A small box 20 from the middle of C's roof towards the sun of that hour of day 172.
  void AddObstacleTowardsTheSunOf(int hour) {
    std::vector<double> altitudes(8760), azimuths(8760);
    // The 40 is the one Year passes as well; with another value the box would not stand where the
    // yearly computation finds the sun.
    CIGDoc::Compute24HoursDay365DaysYearSunPositions(40, altitudes.data(), azimuths.data(), 8760);
    // Days count from 0 in the arrays, so day 172 starts at 171 * 24 = 4104 and its hour 11 is
    // entry 4115.
    const std::size_t index = 171 * kDayHours + std::size_t(hour);
    CVector sun;
    ComputeSunDirection(altitudes[index], azimuths[index], 0, sun);
    const CVector at = CVector(2, 2, 2 * kStorey) + sun * 20;
    // A unit cube centred on the point: half a unit to each side here, and a base half a unit
    // below it with height 1 in the next line.
    const double box[8] = {at.x - 0.5, at.y - 0.5, at.x + 0.5, at.y - 0.5, at.x + 0.5, at.y + 0.5, at.x - 0.5, at.y + 0.5};
    doc.AddEntity(new CPrism(box, 4, at.z - 0.5, 1), false, calculation, 0);
  }
  // The document is told of n values while the array holds size of them, filled with -7, so a
  // write past n shows. The size must be at least n. The count returned by the call is left in
  // answer.
  std::vector<double> Year(int n, int size) {
    std::vector<double> values(std::size_t(size), -7.0);
    answer = doc.ComputeDiscretizedPointsRelationsShadowFcts(roomC, top, 0, 0, 0.5, 0.05, kAllLayers, 40, 0,
                                                             values.data(), n);
    return values;
  }
  int answer = -1;
};

}  // namespace

TEST_F(DiscretizedPoints, TheElementsPointsByRelation) {
  struct Case {
    const char* what;
    int space, element, other;
    double spacing;
    DWORD flags;
    int points;
  } cases[] = {
      {"the party wall against B, sampled at a quarter of the panel", roomA, party, roomB, 10, 8, 12},
      {"the façade panel facing nothing", roomA, facade, 0, 1, 8, 12},
      {"the façade panel against a wall it does not reach", roomA, facade, party, 1, 8, 0},
      {"a slab is neither a space nor a wall: nothing attributed", roomA, party, slab, 1, 8, 0},
      {"no space", 0, party, roomB, 1, 8, 0},
      {"no element", roomA, 0, roomB, 1, 8, 0},
      {"a refused element", roomA, roomB, 0, 1, 8, 0},
      {"a spacing that is not a number", roomA, party, roomB, std::numeric_limits<double>::quiet_NaN(), 8, 0},
      {"more samples than the cap", roomA, facade, 0, 1e-4, 8, 0},
  };
  for (const Case& c : cases) {
    doc.ComputeDiscretizedPointsRelations(c.space, c.element, 0, c.other, c.spacing, 0.05, c.flags);
    EXPECT_EQ(CloudPoints(), c.points) << c.what;
    // The refused cases also leave a cloud, empty but tagged with their flags, so a result from
    // the case before cannot linger.
    EXPECT_EQ(doc.m_pointsCloud->GetTag(), int(c.flags)) << c.what;
  }
  // The points stand on the element again and the cloud faces away from A.
  doc.ComputeDiscretizedPointsRelations(roomA, party, 0, roomB, 1, 0.05, 8);
  std::vector<CPointsCloudPoint*> points;
  doc.m_pointsCloud->AppendPointsTo(points);
  for (const CPointsCloudPoint* p : points) EXPECT_NEAR(p->x, 4, 1e-9);
  CVector normal;
  doc.m_pointsCloud->GetNormal(0, normal);
  // A lies on the low side of x = 4 and B beyond it, so away from A is +x.
  EXPECT_GT(normal.x, 0.99);
  EXPECT_TRUE(doc.m_pointsCloud->TestFlags(1)) << "no display list";
  // Its outline from the element's face, read back in model coordinates.
  EXPECT_GT(doc.ComputeDiscretizedPointsRelations(roomA, party, 0, roomB, 1, 0.05, 2 | 8), 0);
  // The capacity passed below counts points, each taking three doubles.
  double xyz[3 * 16] = {};
  EXPECT_GE(doc.GetDiscretizedPointsRelations3DPts(xyz, 16), 3);
}

TEST_F(DiscretizedPoints, ShadowFactorAtOneSunPosition) {
  double factor = -7;
  // Space and element are both 0 here, yet the answer is 1 with full shade: the height of the sun
  // is looked at before either handle.
  EXPECT_EQ(doc.ComputeDiscretizedPointsRelationsShadowFct(0, 0, 0, 0, 0.5, 0.05, kAllLayers, 0, 0, 1, &factor), 1)
      << "the sun down: nothing sampled";
  EXPECT_EQ(factor, 100);
  factor = -7;
  // The roof over C is 4 by 4, and a spacing of 0.5 gives 8 * 8 = 64 points, the number returned.
  EXPECT_EQ(doc.ComputeDiscretizedPointsRelationsShadowFct(roomC, top, 0, 0, 0.5, 0.05, kAllLayers, 0, 1.2, 0.3, &factor),
            64);
  EXPECT_EQ(factor, 0) << "nothing above the roof";
  factor = -7;
  EXPECT_EQ(doc.ComputeDiscretizedPointsRelationsShadowFct(roomC, 0, 0, 0, 0.5, 0.05, kAllLayers, 0, 1.2, 0.3, &factor), 0);
  EXPECT_EQ(factor, -7) << "no points: the factor is not written";
  // No call in this test has made a working cloud, and the shadow computation does not leave its
  // own points there.
  EXPECT_EQ(CloudPoints(), -1) << "the working cloud untouched";
}

TEST_F(DiscretizedPoints, ShadowFactorsThroughTheYear) {
  // The box has to be in the model before the year is computed, since the factors come from what
  // stands there at that moment.
  AddObstacleTowardsTheSunOf(11);
  // The 40 entries beyond the year keep their -7 unless the document writes too far.
  const std::vector<double> year = Year(8760, 8800);
  EXPECT_EQ(answer, 64);
  EXPECT_EQ(year[0], 100) << "midnight of 1 January";
  EXPECT_EQ(year[8759], 100) << "the last hour of the year";
  EXPECT_EQ(year[8760], -7) << "nothing past the array";
  const std::size_t summer = 171 * kDayHours;
  // Only some shade is asked for, not 100, because a box one unit wide cannot be counted on to
  // cover the whole roof.
  EXPECT_GT(year[summer + 11], 0) << "the sun east of south at 11:30 is behind the box";
  EXPECT_EQ(year[summer + 12], 0) << "west of south at 12:30 it is not";
  // A shorter array gets the beginning of the same year, hour for hour, and the two spare entries
  // show that writing stops at ten.
  const std::vector<double> ten = Year(10, 12);
  EXPECT_EQ(std::vector<double>(ten.begin(), ten.begin() + 10), std::vector<double>(year.begin(), year.begin() + 10));
  EXPECT_EQ(ten[10], -7);
  const std::vector<double> longer = Year(9000, 9000);
  EXPECT_EQ(longer[8759], 100);
  EXPECT_EQ(longer[8760], 0) << "past the year the values stay 0";
  EXPECT_EQ(longer[8999], 0);
  // Year always asks for the roof, so the call with element 0 is written out here. Unlike the
  // single factor, which stays unwritten when there are no points, the array is cleared: the -7
  // values turn to 0.
  const std::vector<double> none = [&] {
    std::vector<double> values(4, -7.0);
    answer = doc.ComputeDiscretizedPointsRelationsShadowFcts(roomC, 0, 0, 0, 0.5, 0.05, kAllLayers, 40, 0,
                                                             values.data(), 4);
    return values;
  }();
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(none, std::vector<double>(4, 0.0)) << "without points the array is left at zero";
}
