// The palette's cell layout.
#include <gtest/gtest.h>

#include "OstrelaBIM/Ui/ColorTableButton.h"

namespace {

// The expected cells from 10 to 249 follow the index's digits. The tens give the column: 249 is
// column 23, x 230. An even last digit counts upwards, 8 at y 30 and 0 at y 82; an odd one
// downwards, 1 at y 102 and 9 at y 154.
TEST(ColorTableButton, CellsOfA240By170Area) {
  struct Row {
    int index;
    CRect cell;
  };
  // Column 10 wide; top strip 1..28; blocks of rows 13 high from y 30 (even) and y 102 (odd).
  const Row rows[] = {
      {1, CRect(0, 1, 20, 28)},      {9, CRect(160, 1, 180, 28)},    {10, CRect(0, 82, 10, 95)},
      {11, CRect(0, 102, 10, 115)},  {18, CRect(0, 30, 10, 43)},     {19, CRect(0, 154, 10, 167)},
      {20, CRect(10, 82, 20, 95)},   {249, CRect(230, 154, 240, 167)}, {250, CRect(210, 1, 220, 14)},
      {252, CRect(230, 1, 240, 14)}, {253, CRect(210, 15, 220, 28)}, {255, CRect(230, 15, 240, 28)},
  };
  const CRect area(0, 0, 240, 170);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    CRect cell;
    ASSERT_TRUE(CColorTableButton::GetCellRect(row.index, area, cell));
    EXPECT_EQ(cell, row.cell);
  }
}

TEST(ColorTableButton, NoCellOutsideTheEntries) {
  CRect cell;
  // Entries run from 1 to 255, so 0 and 256 are the nearest indices outside.
  for (int index : {-1, 0, 256}) EXPECT_FALSE(CColorTableButton::GetCellRect(index, CRect(0, 0, 240, 170), cell));
}

TEST(ColorTableButton, CellsFollowTheAreasOrigin) {
  CRect cell;
  ASSERT_TRUE(CColorTableButton::GetCellRect(1, CRect(3, 3, 243, 173), cell));
  EXPECT_EQ(cell, CRect(3, 4, 23, 31));
}

// Every entry has its own cell: no two cells overlap.
TEST(ColorTableButton, CellsDoNotOverlap) {
  const CRect area(0, 0, 480, 340);
  for (int a = 1; a <= 255; ++a)
    for (int b = a + 1; b <= 255; ++b) {
      CRect first, second, common;
      CColorTableButton::GetCellRect(a, area, first);
      CColorTableButton::GetCellRect(b, area, second);
      // Neighbours may share an edge: right and bottom lie outside a rectangle, so touching cells
      // have an empty intersection and IntersectRect returns false.
      EXPECT_FALSE(common.IntersectRect(first, second)) << a << " and " << b;
    }
}

}  // namespace
