// The symbol library's list of blocks in real widgets: each block of a category with a thumbnail
// drawn off screen, turned in place from the first-quadrant view. Writes
// bin/screenshots/bim-block-list.png and bim-block-list-turned.png for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Render/BlockThumbnail.h"
#include "OstrelaBIM/Render/tests/WireBox.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Fits RenderThumbnail to the callback that the block table takes for filling and turning. The
// window colour is split into red, green and blue bytes so that the thumbnail's background matches
// the list.
std::unique_ptr<BTCImageData> Thumbnail(CBlock& block, int width, int height) {
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const BYTE background[3] = {GetRValue(window), GetGValue(window), GetBValue(window)};
  return RenderThumbnail(block, nullptr, width, height, background, 0);
}

void AddBlock(CBlockTable& table, const char* name, const CVector& high, short colour) {
  CObArray entities;
  entities.Add(new CWireBox(CVector(0, 0, 0), high, colour));
  entities.Add(new CWireBox(CVector(0, 0, 0), high * 0.5, colour));
  auto block = std::make_unique<CBlock>(name, CString(name) + " (descripción)", 1000, entities, nullptr);
  // The table owns the block only when it accepts it. The pointer is released after that, so a
  // refused block is still deleted here.
  if (table.AddBlock(block.get())) block.release();
}

TEST(GuiBlockLibrary, TheListShowsEachBlocksThumbnailAndTurnsIt) {
  CColorTable colours;
  CBlockTable owner, headers;
  owner.Reset();
  AddBlock(owner, "Plano", CVector(3, 2, 0), 1);
  AddBlock(owner, "Caja", CVector(1, 2, 3), 5);
  AddBlock(owner, "Torre", CVector(1, 1, 4), 3);
  // The blocks keep using the colour table by address, so it is declared before both block tables
  // and is destroyed after them.
  for (const auto& [handle, block] : owner.Blocks()) block->SetColorTable(&colours);
  owner.CopyTo(headers);

  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Librería de símbolos", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 420, 200, nullptr,
                             nullptr));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 400, 160), &frame, 1));
  CImageList images;
  // The expected 1 is not the number of blocks; that is checked next and is 3.
  ASSERT_EQ(headers.FillBlockList(list, images, *headers.Categories().Find(1000), owner, Thumbnail), 1);
  ASSERT_EQ(list.GetItemCount(), 3);
  // Item 1 is the second block added. In alphabetical order "Caja" would be item 0, so this also
  // checks that the order of adding is kept, and that the description is shown, not the name.
  EXPECT_EQ(list.GetItemText(1, 0), "Caja (descripción)");
  for (int i = 0; i < 3; ++i) {
    const std::vector<DWORD>& pixels = images.Image(list.GetItemImage(i));
    // The top byte is the alpha, so this counts the pixels that are not fully transparent.
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](DWORD p) { return p >> 24; }), 50) << i;
  }
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("bim-block-list.png")));

  // A copy, not a reference: the turned thumbnail takes the same place in the image list, and a
  // reference would compare the new picture with itself.
  const std::vector<DWORD> before = images.Image(list.GetItemImage(1));
  // The turning call takes no item number, so the block is chosen by selecting it first.
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  // Two calls add up to the 30 degrees named below, 15 for each.
  EXPECT_TRUE(headers.RotateBlockThumbnails(list, 2, Thumbnail));
  EXPECT_TRUE(headers.RotateBlockThumbnails(list, 2, Thumbnail));
  EXPECT_NE(images.Image(list.GetItemImage(1)), before) << "turned by 30 degrees";
  EXPECT_EQ(images.GetImageCount(), 3) << "turned in place";
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("bim-block-list-turned.png")));
  frame.DestroyWindow();
}

}  // namespace
