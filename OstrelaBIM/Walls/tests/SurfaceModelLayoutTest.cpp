// The surface models' layout values: columns and edge strips of a span, and the row module.
#include <gtest/gtest.h>

#include "OstrelaBIM/Walls/SurfaceModelLayout.h"
#include "OstrelaBIM/Walls/Wall.h"

TEST(SurfaceModelLayout, SplitPanelWidth) {
  CWall wall;
  wall.SetSurfaceModelModule(0.25, 1);
  struct Case {
    // Wider spans lose a strip at both ends before the columns are cut: 3.3 - 0.2 = 3.1 takes four
    // columns of 0.775. Spans up to 0.4 have no strips.
    double span, column, edge;
  };
  // Edge width 0.1 (the default), maximum width 1.
  const Case cases[] = {{0.2, 0.1, 0},  {0.3, 0.1, 0},   {0.4, 0.1, 0},     {0.5, 0.15, 0.1},
                        {3.2, 1.0, 0.1}, {3.3, 0.775, 0.1}, {0.12, 0.06, 0}, {2.2, 1.0, 0.1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    // Starting at -1 makes an output left unset fail.
    double column = -1, edge = -1;
    SplitPanelWidth(wall, c.span, column, edge);
    EXPECT_NEAR(column, c.column, 1e-12);
    EXPECT_NEAR(edge, c.edge, 1e-12);
  }
}

TEST(SurfaceModelLayout, RowModule) {
  struct Case {
    double rowHeight, wallHeight, module;
  };
  // Rows are grouped until they reach 0.5: two of 0.25, three of 0.2, one of 0.7. On the wall only
  // 0.2 high a single row stays.
  const Case cases[] = {{0.25, 3, 0.5}, {0.25, 0.2, 0.25}, {0.2, 3, 0.6}, {0.7, 3, 0.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rowHeight << " on " << c.wallHeight);
    CWall wall;
    wall.SetSurfaceModelModule(c.rowHeight, 1);
    wall.StoreHeight(c.wallHeight);
    EXPECT_NEAR(GetSurfaceModelRowModule(wall), c.module, 1e-12);
  }
}
