// The outline polygon: vertices appended without repeats or straight runs, an element's face as
// the outline, crossings of two polygons, and the outline read back in model coordinates and in
// its own plan.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Exchange/PointsCloudOutline.h"

namespace {

// A wall whose base and top rings are given in model coordinates.
class CWallDouble : public CEntity {
 public:
  CWallDouble(std::vector<CVector> bottom, double height) : m_bottom(std::move(bottom)), m_height(height) {}
  bool IsWall() const override { return true; }
  int GetPointCount() const override { return int(m_bottom.size()); }
  int BuildRenderArrays() override {
    const int n = int(m_bottom.size());
    m_baseOutline = std::make_unique<CVector[]>(std::size_t(n));
    m_topOutline = std::make_unique<CVector[]>(std::size_t(n));
    for (int i = 0; i < n; ++i) {
      m_baseOutline[i] = m_bottom[std::size_t(i)];
      m_topOutline[i] = m_bottom[std::size_t(i)] + CVector(0, 0, m_height);
    }
    m_renderPointCount = n;
    return n;
  }

 private:
  std::vector<CVector> m_bottom;
  double m_height;
};

std::vector<CVector> Points(const CPointsCloud::Polygon& polygon) {
  std::vector<CVector> points;
  for (const auto& v : polygon) points.push_back(*v);
  return points;
}

TEST(PointsCloudOutline, AppendKeepsOnlyTheEndsOfStraightRuns) {
  CPointsCloud::Polygon polygon;
  for (const double x : {0.0, 1.0, 2.0}) points_cloud::AppendOutlinePoint(x, 0, polygon);
  ASSERT_EQ(polygon.size(), 2u);
  EXPECT_EQ(polygon[1]->x, 2);
  EXPECT_EQ(points_cloud::AppendOutlinePoint(2, 0, polygon), nullptr);
  EXPECT_EQ(points_cloud::AppendOutlinePoint(0, 0, polygon), nullptr);
  EXPECT_NE(points_cloud::AppendOutlinePoint(2, 1, polygon), nullptr);
  EXPECT_EQ(polygon.size(), 3u);
}

TEST(PointsCloudOutline, WallFaceStartsAtItsLowestLeftCorner) {
  // Samples on the face y = 0 of a wall from x = 3 back to x = 0, 2 high; the cloud looks along -y,
  // so its working frame takes the face into plan coordinates.
  CPointsCloud cloud;
  cloud.AddPoint(std::make_unique<CPointsCloudPoint>(1, 0, 1, "", 0, 0));
  cloud.SetDirection(CVector(0, -1, 0));
  CWallDouble wall({CVector(3, 0, 0), CVector(0, 0, 0), CVector(0, 5, 0)}, 2);
  ASSERT_EQ(cloud.SetOutlineFromEntity(&wall, 0), 4);
  // The origin is the face's corner with the smallest x, then y, of the working frame.
  CPointsCloud::Polygon footprint;
  cloud.GetEntityFootprint(&wall, 0, footprint);
  const CMat4x4 frame = cloud.GetWorkingFrame();
  double lowest = 1e300;
  for (const auto& v : footprint) lowest = std::min(lowest, v->x);
  const CVector origin = cloud.GetOutlineOrigin() * frame;
  EXPECT_NEAR(origin.x, lowest, 1e-9);
  EXPECT_TRUE(cloud.GetOutlineVertex(0).IsEqual(CVector(0, 0, 0), 1e-9));
  // In model coordinates the outline is the face's four corners.
  double xyz[12];
  ASSERT_EQ(cloud.GetOutline3D(xyz, 4), 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(xyz[3 * k + 1], 0, 1e-9);
    EXPECT_TRUE(IsWithinRange(xyz[3 * k], 0, 3, 1e-9) && IsWithinRange(xyz[3 * k + 2], 0, 2, 1e-9));
  }
  // Asking for fewer vertices than it has touches only those.
  double two[6 + 1];
  two[6] = 42;
  EXPECT_EQ(cloud.GetOutline3D(two, 2), 2);
  EXPECT_EQ(two[6], 42);
  // Another kind of entity, or none, gives no outline.
  CEntity other;
  EXPECT_EQ(cloud.SetOutlineFromEntity(&other, 0), 0);
  EXPECT_EQ(cloud.SetOutlineFromEntity(nullptr, 0), 0);
  EXPECT_EQ(cloud.GetOutline3D(xyz, 4), 0);
}

TEST(PointsCloudOutline, CrossingsAreInsertedAfterEachVertex) {
  CPointsCloud cloud;
  CPointsCloud::Polygon square, bar;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}, {0.0, 2.0}})
    square.push_back(std::make_unique<CVector>(x, y, 0));
  for (const auto& [x, y] : {std::pair{1.0, -1.0}, {1.0, 3.0}, {1.5, 3.0}})
    bar.push_back(std::make_unique<CVector>(x, y, 0));
  cloud.InsertPolygonIntersections(square, bar);
  // The bar's closing edge crosses too; the crossings on one edge come in the bar's edge order.
  const std::vector<CVector> points = Points(square);
  ASSERT_EQ(points.size(), 8u);
  const CVector expected[] = {{0, 0, 0}, {1, 0, 0}, {1.125, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 2, 0}, {1.375, 2, 0}, {0, 2, 0}};
  for (std::size_t k = 0; k < 8; ++k) EXPECT_TRUE(points[k].IsEqual(expected[k], 1e-9)) << k;
}

TEST(PointsCloudOutline, PlanReadingStartsAtTheLongestEdgeCounterClockwise) {
  // A horizontal rectangle given clockwise, its long sides split; the third edge (2 → 3) is the
  // longest.
  CPointsCloud cloud;
  cloud.AddPoint(std::make_unique<CPointsCloudPoint>(0, 0, 0, "", 0, 0));
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, 2.0}, {0.5, 2.0}, {3.0, 2.0}, {3.0, 0.0}, {1.5, 0.0}})
    cloud.Outline().push_back(std::make_unique<CVector>(x, y, 0));
  CVector origin;
  double rotation = 0, tilt = 0, xy[12];
  ASSERT_EQ(cloud.GetOutline2D(origin, rotation, tilt, xy, 6), 6);
  EXPECT_TRUE(origin.IsEqual(CVector(0.5, 2, 0), 1e-9));
  EXPECT_NEAR(xy[0], 0, 1e-9);
  EXPECT_NEAR(xy[1], 0, 1e-9);
  double area = 0;
  for (int k = 0; k < 6; ++k) area += xy[2 * k] * xy[2 * ((k + 1) % 6) + 1] - xy[2 * ((k + 1) % 6)] * xy[2 * k + 1];
  EXPECT_GT(area, 0) << "counter-clockwise";
  // After the plan rotation the first edge lies along +x.
  EXPECT_NEAR(xy[3], 0, 1e-9);
  EXPECT_NEAR(tilt, 0, 1e-12);

  // A vertical plane: no start or plan rotation, tilt and rotation a right angle.
  CPointsCloud wall;
  wall.SetDirection(CVector(1, 0, 0));
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 3.0}})
    wall.Outline().push_back(std::make_unique<CVector>(x, y, 0));
  ASSERT_EQ(wall.GetOutline2D(origin, rotation, tilt, xy, 3), 3);
  EXPECT_NEAR(tilt, kPi / 2, 1e-12);
  EXPECT_NEAR(rotation, kPi / 2, 1e-12);
  EXPECT_EQ(CPointsCloud().GetOutline2D(origin, rotation, tilt, xy, 3), 0);
}

TEST(PointsCloudOutline, GridStepsOfRegularSamples) {
  CPointsCloud grid;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 3; ++j) grid.AddPoint(std::make_unique<CPointsCloudPoint>(0.5 * i, 0.25 * j, 0, "", 0, 0));
  CVector first, second;
  ASSERT_TRUE(grid.GetGridSteps(first, second));
  EXPECT_NEAR(first.Length(), 0.25, 1e-12);
  EXPECT_NEAR(second.Length(), 0.5, 1e-12);
}

}  // namespace
