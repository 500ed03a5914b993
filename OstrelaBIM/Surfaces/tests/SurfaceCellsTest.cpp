// A waffle slab's cells and coffers: the layout over the plan rectangle, the orientation kept, the
// zone test near the border and the support axes, the coffer boxes and their queries.
#include <gtest/gtest.h>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::CModelOf;
using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// Sets up the slab only. No cell exists until the lines are rebuilt, which each test does for
// itself.
void MakeWaffle(CSurface& slab, double spacing) {
  slab.SetFlags(CSurface::kTwoWayLines | CSurface::kWaffleCells, true);
  slab.SetSpacings(spacing, spacing);
  slab.SetRenderLevels(0, -0.3, -0.3);
}

// Finds a cell by its first corner in plane coordinates, so z is 0 even for a slab at height 2.
// Null means that the table holds no such cell, as when all its coffers were refused.
const CSurfaceCell* CellAt(const CSurface& slab, double x, double y) {
  for (int i = 0; i < slab.GetCellsCount(); ++i) {
    const CSurfaceCell* cell = slab.GetCellsTable().GetCell(i);
    if (cell->GetCorners()[0].IsEqual(CVector(x, y, 0), 1e-9)) return cell;
  }
  return nullptr;
}

// The 0.6 zone of a 1 x 1 cell runs from 0.2 to 0.8 and is cut into strips of 0.2. At the left
// border a coffer must start at 0.5 or beyond: lying strips start at 0.2 and all fail, while of
// three upright ones the last, from 0.6, remains. So that cell keeps 3 columns and one coffer. In
// a corner cell both borders count and no strip passes, leaving 25 - 4 = 21 cells.
TEST(SurfaceCells, EachCellKeepsTheOrientationWithMoreCoffers) {
  CSurface slab = Horizontal(Rectangle(0, 0, 5, 5), 2);
  MakeWaffle(slab, 1);
  ASSERT_TRUE(slab.RebuildLines(false));
  // Coffers keep half a spacing from the border: the corner cells hold none.
  EXPECT_EQ(slab.GetCellsCount(), 21);
  EXPECT_EQ(CellAt(slab, 0, 0), nullptr);
  struct Case {
    double x, y;
    int cols, rows, coffers;
  };
  // The expected counts are those of the layout that won, while the coffer count says how many of
  // its places passed the zone test.
  const Case cases[] = {
      {2, 2, 1, 3, 3},  // inside: a tie, the 1 x 3 layout
      {1, 3, 1, 3, 3},
      {0, 2, 3, 1, 1},  // at the left border only the column farthest from it
      {4, 1, 3, 1, 1},
      {2, 0, 1, 3, 1},  // at the bottom the row farthest from it
  };
  for (const Case& c : cases) {
    const CSurfaceCell* cell = CellAt(slab, c.x, c.y);
    ASSERT_NE(cell, nullptr) << c.x << " " << c.y;
    EXPECT_EQ(cell->GetCols(), c.cols) << c.x << " " << c.y;
    EXPECT_EQ(cell->GetRows(), c.rows) << c.x << " " << c.y;
    EXPECT_EQ(cell->GetCofferCount(), c.coffers) << c.x << " " << c.y;
  }
  // The 0.6 zone centred in the 1 x 1 cell.
  const CSurfaceCell& inside = *CellAt(slab, 2, 2);
  // The margin is (1 - 0.6) / 2 = 0.2 on each side of the cell.
  EXPECT_NEAR(inside.GetGridPoints().front().x, 2.2, 1e-9);
  EXPECT_NEAR(inside.GetGridPoints().front().y, 2.2, 1e-9);
  EXPECT_NEAR(inside.GetGridPoints().back().x, 2.8, 1e-9);
  double quad[12] = {};
  // A coffer takes four corners of three coordinates, 12 doubles; with room for 11 the call gives
  // up before writing.
  EXPECT_EQ(slab.GetCoffer3D(0, 0, quad, 11), 0) << "too small a buffer";
  EXPECT_EQ(quad[0], 0) << "nothing written";
  ASSERT_EQ(slab.GetCoffer3D(0, 0, quad, 12), 1);
  EXPECT_DOUBLE_EQ(quad[2], 2 - 0.3) << "at the slab's lower level";
  EXPECT_EQ(slab.GetCoffer3D(0, 3, quad, 12), 0) << "past the cell's coffers";
  EXPECT_EQ(slab.GetCoffer3D(21, 0, quad, 12), 0) << "past the cells";
  EXPECT_EQ(slab.GetCoffersCount(21), 0);

  // The copy has its cells without a rebuild of its own.
  CSurface copy;
  copy.Copy(slab);
  EXPECT_EQ(copy.GetCellsCount(), 21);
}

// For a cell in range the result is 1 although nothing is written, so it tells only that the index
// is good. The sevens would show any write.
TEST(SurfaceCells, TheCellGeometryStubWritesNothing) {
  CSurface slab = Horizontal(Rectangle(0, 0, 6, 4));
  MakeWaffle(slab, 0.8);
  ASSERT_TRUE(slab.RebuildLines(false));
  ASSERT_GT(slab.GetCellsCount(), 0);
  double points[4] = {7, 7, 7, 7};
  int count = 7;
  EXPECT_EQ(slab.GetCellGeometry(0, points, &count, 3), 1);
  EXPECT_EQ(std::vector<double>(points, points + 4), std::vector<double>(4, 7));
  EXPECT_EQ(count, 7);
  EXPECT_EQ(slab.GetCellGeometry(slab.GetCellsCount(), points, &count, 3), 0) << "past the last cell";
  EXPECT_EQ(slab.GetCellGeometry(-1, points, &count, 3), 0);
}

TEST(SurfaceCells, ParametersAndSpacings) {
  CSurface slab = Horizontal(Rectangle(0, 0, 5, 5));
  MakeWaffle(slab, 1);
  slab.RebuildLines(false);
  // Passing the values already set reports no change and must not mark the lines, or the slab
  // would be rebuilt for nothing.
  EXPECT_FALSE(slab.SetCellInfo(0.6, 0.6, 0.25, 1, 3, 0)) << "the defaults";
  EXPECT_FALSE(slab.IsLinesDirty());
  // Two by two coffers and hollow, which changes the layout and so makes the next rebuild
  // necessary.
  ASSERT_TRUE(slab.SetCellInfo(0.6, 0.6, 0.25, 2, 2, 1));
  EXPECT_TRUE(slab.IsLinesDirty());
  slab.RebuildLines(false);
  ASSERT_GT(slab.GetCellsCount(), 0);
  const CSurfaceCell& full = *CellAt(slab, 2, 2);
  EXPECT_EQ(full.GetCofferCount(), 1) << "hollow coffers of a full cell make one";
  EXPECT_EQ(full.GetGridPoints().size(), 4u);
  // Here the columns run from 0.2 to 0.5 and from 0.5 to 0.8. Only the second keeps half a spacing
  // from the border, so two of four coffers remain and the cell is not merged.
  const CSurfaceCell& edge = *CellAt(slab, 0, 2);
  EXPECT_EQ(edge.GetCofferCount(), 2) << "a cell not full keeps its coffers";

  CSurfaceCellsTable table;
  CSurface flat = Horizontal(Rectangle(0, 0, 5, 5));
  EXPECT_FALSE(table.Build(flat)) << "no spacings";
  EXPECT_EQ(table.GetCellCount(), 0);
}

TEST(SurfaceCells, CoffersInsetByOnePercentOfTheirShorterSide) {
  // The shorter side is 0.2, so each corner moves inwards by 0.002 in both directions, also along
  // the side of 0.3.
  const CSurfaceCellCoffer coffer(CVector(0, 0, 0), CVector(0.2, 0, 0), CVector(0.2, 0.3, 0), CVector(0, 0.3, 0));
  EXPECT_TRUE(coffer.corners[0].IsEqual(CVector(0.002, 0.002, 0), 1e-12));
  EXPECT_TRUE(coffer.corners[1].IsEqual(CVector(0.198, 0.002, 0), 1e-12));
  EXPECT_TRUE(coffer.corners[2].IsEqual(CVector(0.198, 0.298, 0), 1e-12));
  EXPECT_TRUE(coffer.corners[3].IsEqual(CVector(0.002, 0.298, 0), 1e-12));
}

// The beam runs through the middle of the cells from y = 2 to 3. Upright strips cross it, and the
// nearest edge of the outer lying strips, at 2.4 and 2.6, is only about 0.1 away where 0.15 is
// required. All five cells of that row go: 21 - 5 = 16.
TEST(SurfaceCells, NoCoffersAlongASupport) {
  CModelOf model;
  CLine beam(CVector(0, 2.5, 0), CVector(5, 2.5, 0));
  beam.SetHandle(5);
  model.entities = {&beam};
  CSurface slab = Horizontal(Rectangle(0, 0, 5, 5));
  MakeWaffle(slab, 1);
  slab.SetDocument(&model);
  ASSERT_TRUE(slab.RebuildLines(false));
  EXPECT_EQ(slab.GetCellsCount(), 16) << "the row of cells the beam runs through holds none";
  for (int x = 0; x < 5; ++x) EXPECT_EQ(CellAt(slab, x, 2), nullptr) << x;
}

// No side of the outline lies on a grid line, and the grid is counted from (2, 2), not from 0. The
// top at 4.2 is 2.2 above the origin, so it goes up three spacings to 5.
TEST(SurfaceCells, PlanRectangleOnTheGrid) {
  CSurface slab = Horizontal(Rectangle(0.3, 0.3, 4.7, 4.2));
  slab.SetSpacings(1, 1);
  slab.SetAxis(CVector(2, 2, 0), CVector(1, 0, 0));
  double l1 = 0, l2 = 0, corners[8];
  slab.GetPlanRectangle(l1, l2, corners);
  EXPECT_DOUBLE_EQ(l1, 5);
  EXPECT_DOUBLE_EQ(l2, 5);
  const double expected[8] = {0, 0, 5, 0, 5, 5, 0, 5};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(corners[i], expected[i], 1e-12) << i;
}

TEST(SurfaceCells, TemporaryLinesStopAtTheCoffers) {
  CSurface slab = Horizontal(Rectangle(0, 0, 5, 5));
  MakeWaffle(slab, 1);
  ASSERT_TRUE(slab.RebuildLines(false));
  // The last argument decides whether the coffers cut the lines: without it five whole lines come
  // back, with it more and shorter pieces.
  ASSERT_EQ(slab.ComputeTempLines(CVector(1, 0, 0), 1, 0.5, 0, 0), 5);
  const int cut = slab.ComputeTempLines(CVector(1, 0, 0), 1, 0.5, 0, 1);
  EXPECT_GT(cut, 5);
  for (const CLineSurface* line : slab.GetLineList(CSurface::kTempLines)) {
    EXPECT_EQ(line->GetCount(), 2) << "compacted";
    const double mx = (line->GetPoint(0)->dX + line->GetPoint(1)->dX) / 2;
    const double my = (line->GetPoint(0)->dY + line->GetPoint(1)->dY) / 2;
    // The grids are rebuilt on a copy, so the slab's own table stays as the next line's crossings
    // need it.
    CSurfaceCellsTable spread(slab.GetCellsTable());
    spread.RebuildGridsOverCells();
    // The middle of a piece is tested because its ends may lie on a coffer's edge, where the
    // answer would hang on rounding.
    EXPECT_FALSE(spread.IsPointInAnyCoffer(mx, my)) << mx << " " << my;
  }
}

// A zone found clear skips the point tests of its coffers: every point in it passes them.
TEST(SurfaceCells, AClearZoneHasOnlyPointsThatPass) {
  // An outline with a notch, a shaft and a drop panel, so that zones come near each kind of
  // obstacle except a support line.
  CSurface slab = Horizontal({0, 0, 9, 0, 9, 9, 4, 9, 4, 6, 0, 6});
  slab.SetHandle(1);
  MakeWaffle(slab, 0.8);
  slab.AddShaftFromLocalPoints(Rectangle(6, 1, 7.3, 2.1).data(), 4);
  CSurfaceContainedAbacus panel(CVector(0, 0, 1), 0, {{1, 1, 0}, {2.5, 1, 0}, {2.5, 2.5, 0}, {1, 2.5, 0}});
  panel.AttachToSurface(&slab);
  slab.AddContained(&panel);
  int clear = 0, tested = 0;
  // The zones start outside the outline, and the step of 0.15 is finer than the 0.6 zone, so they
  // meet the edges in many positions.
  for (double x = -0.5; x < 9.5; x += 0.15)
    for (double y = -0.5; y < 9.5; y += 0.15) {
      ++tested;
      const std::array<CVector, 4> zone{CVector(x, y, 0), CVector(x + 0.6, y, 0), CVector(x + 0.6, y + 0.6, 0),
                                        CVector(x, y + 0.6, 0)};
      // Refused zones prove nothing and are skipped: the quick test may say no where the points
      // would pass, but never the other way round. The tolerance 0.4 is half the spacing.
      if (!slab.IsCellZoneClear(zone, 0.4)) continue;
      ++clear;
      // Seven by seven points 0.1 apart, the zone's own border included.
      for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
          ASSERT_TRUE(slab.IsPointInCellZone(x + 0.1 * i, y + 0.1 * j, 0.4)) << x + 0.1 * i << " " << y + 0.1 * j;
    }
  // Without a lower bound, a quick test that refused each zone would pass this test with nothing
  // checked.
  EXPECT_GT(clear, tested / 5) << "most of the slab's inside is clear";
}

}  // namespace
