// The palette's cell layout, and its drawing of only the cells that changed.
#include <gtest/gtest.h>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/UiKit/ColorTableButton.h"
#include "Platform/Gdi/DC.h"

namespace {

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
      EXPECT_FALSE(common.IntersectRect(first, second)) << a << " and " << b;
    }
}

}  // namespace

// The palette drawn as its window does, on a fresh white surface each time: the cells not to be
// redrawn come from the palette's own copy of its last drawing.
class ColorTablePaletteDrawing : public ::testing::Test {
 protected:
  static constexpr int kWidth = 246, kHeight = 176;  // a 240 x 170 cell area
  void SetUp() override {
    palette.m_pColorTable = &table;
    Draw();
  }
  void Draw() {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    surface.DeleteObject();
    ASSERT_TRUE(surface.CreateBitmap(kWidth, kHeight, 1, 32, nullptr));
    CBitmap* old = dc.SelectObject(&surface);
    const CRect item(0, 0, kWidth, kHeight);
    dc.FillSolidRect(&item, RGB(255, 255, 255));
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_BUTTON;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.hDC = dc.GetSafeHdc();
    draw.rcItem = item;
    palette.DrawItem(&draw);
    dc.SelectObject(old);
  }
  // The colour in the middle of an index's cell, and at its top left corner (its edge).
  COLORREF Pixel(int index, bool edge = false) {
    CRect cell;
    CColorTableButton::GetCellRect(index, CRect(3, 3, kWidth - 3, kHeight - 3), cell);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&surface);
    const COLORREF pixel = edge ? dc.GetPixel(cell.left, cell.top) : dc.GetPixel(cell.CenterPoint().x, cell.CenterPoint().y);
    dc.SelectObject(old);
    return pixel;
  }

  CColorTable table;
  CColorTableButton palette;
  CBitmap surface;
};

TEST_F(ColorTablePaletteDrawing, OnlyTheMarkedCellsAreDrawnAgain) {
  EXPECT_TRUE(palette.m_aDirty.IsEmpty());
  EXPECT_EQ(Pixel(100), table.GetRGB(100)) << "a first drawing draws every cell";
  const COLORREF raised = Pixel(42, true), sunken = Pixel(7, true);
  ASSERT_NE(raised, sunken) << "the selection's edge is sunken";
  const COLORREF before = table.GetRGB(100);
  table.SetColor(100, RGB(1, 2, 3));  // changed behind the palette's back
  table.SetColor(42, RGB(4, 5, 6));

  palette.SelectIndex(42);
  ASSERT_EQ(palette.m_aDirty.GetSize(), 2);
  EXPECT_EQ(palette.m_aDirty[0], 7) << "the old selection";
  EXPECT_EQ(palette.m_aDirty[1], 42);
  Draw();
  EXPECT_TRUE(palette.m_aDirty.IsEmpty());
  EXPECT_EQ(Pixel(42), RGB(4, 5, 6));
  EXPECT_EQ(Pixel(42, true), sunken);
  EXPECT_EQ(Pixel(7, true), raised);
  EXPECT_EQ(Pixel(100), before) << "a cell not marked keeps its last drawing";

  palette.RedrawCell(100);
  Draw();
  EXPECT_EQ(Pixel(100), RGB(1, 2, 3));
  EXPECT_EQ(Pixel(42, true), sunken);
}
