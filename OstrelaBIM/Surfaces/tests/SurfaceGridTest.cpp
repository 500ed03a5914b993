// Grids of sample points over a surface and its holes, and their caches.
#include <gtest/gtest.h>

#include <set>

#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// Runs ComputeGridPoints and expects status 1, even for shapes that yield no points. The points
// stay with the surface's cache, so callers read them while the surface lives and do not delete
// them unless they were taken with TakeGridPoints.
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
  // Points stand at the middle of each 1 by 1 cell: x from 0.5 to 9.5, y from 0.5 to 3.5, 10 * 4 =
  // 40. Forty points matching forty distinct pairs also rules out duplicates.
  std::set<std::pair<double, double>> expected, found;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 4; ++j) expected.insert({0.5 + i, 0.5 + j});
  for (const CVector* p : points) {
    // Rounded to 1e-9, as the set compares doubles exactly and the last bits of a computed
    // coordinate may differ.
    found.insert({std::round(p->x * 1e9) / 1e9, std::round(p->y * 1e9) / 1e9});
    EXPECT_DOUBLE_EQ(p->z, 2);
  }
  EXPECT_EQ(found, expected);
}

TEST(SurfaceGrid, TheCacheHoldsWhileTheSpacingDoes) {
  CSurface rectangle = Horizontal(Rectangle(0, 0, 10, 4));
  const std::vector<CVector*> first = Grid(rectangle, 0.95);
  // The vectors hold pointers, so equality here means the very same point objects, not points with
  // equal coordinates.
  EXPECT_EQ(Grid(rectangle, 0.95), first) << "the same points";
  EXPECT_EQ(Grid(rectangle, 0.95000001), first) << "within 1e-8";
  // A change of 1e-4 in the spacing is past the tolerance and replaces the cached points; the
  // pointers in first are not used from here on.
  const std::vector<CVector*> rebuilt = Grid(rectangle, 0.9501);
  ASSERT_FALSE(rebuilt.empty());
  EXPECT_DOUBLE_EQ(rectangle.GetBox().m_max.x, 10);

  std::vector<CVector*> taken;
  // Taking the points passes their ownership to the caller and leaves the cache without them. The
  // next request therefore builds a new set although the spacing is unchanged, and the test
  // deletes the taken ones itself.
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
  // Two vertices enclose no area: the grid is empty and its count 0, but it is still not reported
  // as an error.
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
  // Two points come from each hole. The second is 1 by 3 with its middle at y = 6.5, so half a
  // step away gives y = 6 and 7, and the next ones, 5 and 8, would fall on its border. The shafts'
  // points follow each other in the order the shafts were added.
  EXPECT_LT(holes.front()->x, 3) << "the first hole's first";
  EXPECT_GT(holes.back()->x, 5);
  std::vector<CVector*> one, again, none;
  EXPECT_EQ(slab.ComputeHoleGridPointsAt(1, 1, one, status), 2);
  EXPECT_EQ(slab.ComputeHoleGridPointsAt(1, 1, again, status), 2);
  // Pointer equality again: the second call hands out the points that the first one made.
  EXPECT_EQ(one, again) << "the shaft's cache";
  // Shaft indices start at 0, so 2 is one past the last of two shafts and gives no points.
  EXPECT_EQ(slab.ComputeHoleGridPointsAt(2, 1, none, status), 0);
  const std::vector<CVector*> grid = Grid(slab, 1);
  // The slab alone has 100 cell middles. The first hole covers two of them, (1.5, 1.5) and (2.5,
  // 1.5), and the second three, at x = 5.5 with y = 5.5, 6.5 and 7.5: 100 - 5 = 95.
  EXPECT_EQ(grid.size(), 95u) << "the grid leaves the holes out";
}

}  // namespace

namespace {

// Coordinates are kept unrounded and in the order the lines store them, so comparing two results
// checks the order of the points as well as their exact values.
std::vector<std::pair<double, double>> PointsOf(const std::vector<CLineSurface*>& lines) {
  std::vector<std::pair<double, double>> points;
  for (const CLineSurface* line : lines)
    for (int i = 0; i < line->GetCount(); ++i) points.emplace_back(line->GetPoint(i)->dX, line->GetPoint(i)->dY);
  return points;
}

// The crossings of two families land on each line where the lines' own crossing step puts them.
TEST(SurfaceGrid, ListCrossingsAsTheLinesAddThem) {
  const std::vector<double> l{0, 0, 6, 0, 6, 2, 2, 2, 2, 5, 0, 5};
  CSurface surface(l.data(), 6, CVector(0, 0, 1), 0);
  // Builds one pair of crossing families over the L. The directions (0.8, 0.6) and (-0.6, 0.8) are
  // unit vectors at right angles and slanted to every edge of the contour.
  const auto families = [&](std::vector<CLineSurface*>& along, std::vector<CLineSurface*>& across) {
    surface.BuildLineFamily(along, CVector(0, 0, 0), CVector(0.8, 0.6, 0), CVector(-0.6, 0.8, 0), 0.7, 0.2, 0, false);
    surface.BuildLineFamily(across, CVector(0, 0, 0), CVector(-0.6, 0.8, 0), CVector(0.8, 0.6, 0), 0.45, 0.1, 0, false);
  };
  std::vector<CLineSurface*> along, across, alongByLines, acrossByLines;
  families(along, across);
  // A second, identical pair is needed because adding crossings changes the lines themselves.
  families(alongByLines, acrossByLines);
  ASSERT_GT(along.size(), 3u);
  CSurface::AddListCrossings(along, across);
  // The reference result: each line along takes its crossings with each line across, one pair at a
  // time. AddListCrossings has to leave the same points in the same order on both families.
  for (CLineSurface* a : alongByLines)
    for (CLineSurface* b : acrossByLines) a->AddCrossing(*b);
  EXPECT_EQ(PointsOf(along), PointsOf(alongByLines));
  EXPECT_EQ(PointsOf(across), PointsOf(acrossByLines));
  for (auto* list : {&along, &across, &alongByLines, &acrossByLines}) surface.DeleteLineList(*list);
}

}  // namespace

namespace {

// The grid as the two families give it once their crossings are added to the lines.
TEST(SurfaceGrid, TheGridIsTheCrossingsOfTheFamilies) {
  const std::vector<double> l{0, 0, 7, 0, 7, 2.3, 2.1, 2.3, 2.1, 5, 0, 5};
  CSurface surface(l.data(), 6, CVector(0, 0, 1), 0);
  surface.AddShaftFromLocalPoints(Rectangle(3, 0.6, 4.1, 1.7).data(), 4);
  const double s = 0.3;
  // The longest edge runs from (0, 0) to (7, 0).
  std::vector<CLineSurface*> along, across;
  // (3.5, 0) is the middle of that longest edge. Both families start from it, half a step to the
  // side, which is what the grid has to reproduce.
  surface.BuildLineFamily(along, CVector(3.5, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0), s, s / 2, 0, false);
  surface.BuildLineFamily(across, CVector(3.5, 0, 0), CVector(0, 1, 0), CVector(1, 0, 0), s, s / 2, 0, false);
  CSurface::AddListCrossings(along, across);
  std::vector<std::pair<double, double>> expected;
  // Each crossing lies on a line of both families, so reading one family is enough and also fixes
  // the expected order. Points within 0.001 of the border are no grid points and are left out.
  for (const CLineSurface* line : along)
    for (int i = 0; i < line->GetCount(); ++i)
      if (!surface.IsOnBorder2D(line->GetPoint(i)->dX, line->GetPoint(i)->dY, 0.001))
        expected.emplace_back(line->GetPoint(i)->dX, line->GetPoint(i)->dY);
  surface.DeleteLineList(along);
  surface.DeleteLineList(across);
  std::vector<std::pair<double, double>> grid;
  for (const CVector* p : Grid(surface, s)) grid.emplace_back(p->x, p->y);
  // Guards against two empty lists agreeing. The net area is 16.1 + 5.67 - 1.21 = 20.56, about 228
  // cells of 0.3 by 0.3.
  ASSERT_GT(expected.size(), 100u);
  EXPECT_EQ(grid, expected);
}

}  // namespace
