// Grids of sample points over a surface and its holes, and their caches.
#include <gtest/gtest.h>

#include <set>

#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

std::vector<CVector*> Grid(CSurface& surface, double spacing, int* count = nullptr) {
  std::vector<CVector*> points;
  CVector normal;
  int status = 0;
  const int n = surface.ComputeGridPoints(spacing, points, normal, status);
  EXPECT_EQ(status, 1);
  if (count) *count = n;
  return points;
}

TEST(SurfaceGrid, ARectangleAtOne) {
  CSurface rectangle = Horizontal(Rectangle(0, 0, 10, 4), 2);
  const std::vector<CVector*> points = Grid(rectangle, 1);
  ASSERT_EQ(points.size(), 40u);
  std::set<std::pair<double, double>> expected, found;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 4; ++j) expected.insert({0.5 + i, 0.5 + j});
  for (const CVector* p : points) {
    found.insert({std::round(p->x * 1e9) / 1e9, std::round(p->y * 1e9) / 1e9});
    EXPECT_DOUBLE_EQ(p->z, 2);
  }
  EXPECT_EQ(found, expected);
}

TEST(SurfaceGrid, TheCacheHoldsWhileTheSpacingDoes) {
  CSurface rectangle = Horizontal(Rectangle(0, 0, 10, 4));
  const std::vector<CVector*> first = Grid(rectangle, 0.95);
  EXPECT_EQ(Grid(rectangle, 0.95), first) << "the same points";
  EXPECT_EQ(Grid(rectangle, 0.95000001), first) << "within 1e-8";
  const std::vector<CVector*> rebuilt = Grid(rectangle, 0.9501);
  ASSERT_FALSE(rebuilt.empty());
  EXPECT_DOUBLE_EQ(rectangle.GetBox().m_max.x, 10);

  std::vector<CVector*> taken;
  rectangle.TakeGridPoints(taken);
  EXPECT_EQ(taken, rebuilt);
  const std::vector<CVector*> after = Grid(rectangle, 0.9501);
  EXPECT_EQ(after.size(), taken.size()) << "rebuilt at the same spacing";
  for (CVector* p : taken) delete p;
}

TEST(SurfaceGrid, OddShapes) {
  const std::vector<double> triangle{0, 0, 4, 0, 0, 4};
  CSurface surface = Horizontal(triangle);
  EXPECT_GT(Grid(surface, 0.5).size(), 0u);
  const std::vector<double> two{0, 0, 1, 0};
  CSurface line = Horizontal(two);
  int count = -1;
  EXPECT_TRUE(Grid(line, 0.5, &count).empty());
  EXPECT_EQ(count, 0);
}

TEST(SurfaceGrid, HolesInTheirOrder) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 10));
  slab.AddShaftFromLocalPoints(Rectangle(1, 1, 3, 2).data(), 4);
  slab.AddShaftFromLocalPoints(Rectangle(5, 5, 6, 8).data(), 4);
  std::vector<CVector*> holes;
  int status = 0;
  // The second hole's second family starts half a step from the middle of its 3 long side.
  ASSERT_EQ(slab.ComputeHoleGridPoints(1, holes, status), 4);
  EXPECT_LT(holes.front()->x, 3) << "the first hole's first";
  EXPECT_GT(holes.back()->x, 5);
  std::vector<CVector*> one, again, none;
  EXPECT_EQ(slab.ComputeHoleGridPointsAt(1, 1, one, status), 2);
  EXPECT_EQ(slab.ComputeHoleGridPointsAt(1, 1, again, status), 2);
  EXPECT_EQ(one, again) << "the shaft's cache";
  EXPECT_EQ(slab.ComputeHoleGridPointsAt(2, 1, none, status), 0);
  const std::vector<CVector*> grid = Grid(slab, 1);
  EXPECT_EQ(grid.size(), 95u) << "the grid leaves the holes out";
}

}  // namespace
