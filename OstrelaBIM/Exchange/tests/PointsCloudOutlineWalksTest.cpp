// Outlines of sample grids: the empty-circle contact outline and the walk along triangulation
// edges, and the small filters over edges and items.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Exchange/PointsCloud.h"

namespace {

// Runs two ways of finding an outline, by contact and by edge walk, on the same grid of samples
// one unit apart, then tries the filters on hand-made edges. Grid can leave out its middle sample,
// so that a hole inside must not change the outer square. Both computations store the outline in
// the cloud, and ExpectSquare reads it back through Corners, so one of them has to run first.
std::unique_ptr<CPointsCloud> Grid(int n, bool withCentre) {
  auto cloud = std::make_unique<CPointsCloud>();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (withCentre || i != n / 2 || j != n / 2)
        cloud->AddPoint(std::make_unique<CPointsCloudPoint>(i, j, 0, "", 0, 0));
  return cloud;
}

// The outline's vertices in model coordinates.
std::vector<CVector> Corners(const CPointsCloud& cloud) {
  std::vector<double> xyz(std::size_t(3 * cloud.GetOutlineCount()));
  cloud.GetOutline3D(xyz.data(), cloud.GetOutlineCount());
  std::vector<CVector> corners;
  for (std::size_t k = 0; k + 2 < xyz.size(); k += 3) corners.emplace_back(xyz[k], xyz[k + 1], xyz[k + 2]);
  return corners;
}

// The corners may come in any order or direction. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void ExpectSquare(const CPointsCloud& cloud, double side) {
  const std::vector<CVector> corners = Corners(cloud);
  ASSERT_EQ(corners.size(), 4u);
  for (const CVector& expected : {CVector(0, 0, 0), CVector(side, 0, 0), CVector(side, side, 0), CVector(0, side, 0)}) {
    bool found = false;
    for (const CVector& c : corners) found |= c.IsEqual(expected, 1e-9);
    EXPECT_TRUE(found) << expected.x << ", " << expected.y;
  }
  EXPECT_TRUE(cloud.GetOutlineOrigin().IsEqual(CVector(0, 0, 0), 1e-9));
}

TEST(PointsCloudContactOutline, GridGivesItsSquareWithOrWithoutTheCentre) {
  for (const bool centre : {true, false}) {
    auto grid = Grid(5, centre);
    // The 16 samples on the boundary reduce to 4 corners, because those along a straight side are
    // dropped; five samples a side span 4 units.
    EXPECT_EQ(grid->ComputeContactOutline(1, nullptr, 0, {}), 4) << centre;
    ExpectSquare(*grid, 4);
    EXPECT_EQ(grid->GetPointCount(), centre ? 25 : 24) << "the samples stay";
  }
  // Two samples enclose no area, so there is no outline.
  auto pair = std::make_unique<CPointsCloud>();
  pair->AddPoint(std::make_unique<CPointsCloudPoint>(0, 0, 0, "", 0, 0));
  pair->AddPoint(std::make_unique<CPointsCloudPoint>(1, 0, 0, "", 0, 0));
  EXPECT_EQ(pair->ComputeContactOutline(1, nullptr, 0, {}), 0);
}

TEST(PointsCloudEdgeWalk, GridGivesItsSquare) {
  for (const bool centre : {true, false}) {
    auto grid = Grid(5, centre);
    EXPECT_EQ(grid->ComputeOutlineByEdgeWalk(1, nullptr, 0), 4) << centre;
    ExpectSquare(*grid, 4);
    // The nine interior samples had eight neighbours nearer than 1.5 (with the centre).
    if (centre) {
      // Taking 9 from 25 leaves the 16 on the boundary. Without the centre, the eight samples
      // around the hole have only seven such neighbours each, so no count is checked.
      EXPECT_EQ(grid->GetPointCount(), 16);
    }
  }
}

TEST(PointsCloudEdgeWalk, TurnAngleAndFilters) {
  // A left turn comes out negative: going along +x and then +y gives minus a right angle.
  EXPECT_NEAR(CPointsCloud::GetTurnAngle(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)), -kPi / 2, 1e-12);
  std::vector<int> items{0, 1, 2, 3, 4, 5, 6};
  CPointsCloud::KeepEveryNthItem(items, 3);
  EXPECT_EQ(items, (std::vector<int>{0, 3, 6}));

  // The edges refer to these points by address, so the points must outlive them.
  CPointsCloudPoint a(0, 0, 0, "", 0, 0), b(1, 0, 0, "", 0, 0), c(1, 1, 0, "", 0, 0), d(5, 5, 0, "", 0, 0);
  std::vector<std::unique_ptr<CPointsCloudDistance>> edges;
  for (const double length : {1.000000005, 1.1, 0.5}) {
    edges.push_back(std::make_unique<CPointsCloudDistance>(&a, &b));
    edges.back()->SetSquaredLength(length);
  }
  // The limit has a small slack: 1.000000005 stays, 1.1 goes, and the remaining edges keep their
  // order.
  CPointsCloud::RemoveLongEdges(edges, 1);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(edges[0]->GetSquaredLength(), 1.000000005);

  // a-b, b-c, c-a and c-d: c is touched by three records.
  std::vector<std::unique_ptr<CPointsCloudDistance>> star;
  for (const auto& [p, q] : {std::pair{&a, &b}, {&b, &c}, {&c, &a}, {&c, &d}})
    star.push_back(std::make_unique<CPointsCloudDistance>(p, q));
  // Reaching the limit is enough: c has three edges, so all three go, and only a-b is left, whose
  // ends have two each.
  CPointsCloud::RemoveBusyEdges(star, 3, false);
  ASSERT_EQ(star.size(), 1u);
  EXPECT_EQ(star[0]->GetA(), &a);
}

}  // namespace
