// The model preview button on a real screen: the wheel's zoom never reaches 0, a drag turns about
// the axis it went along most (across on a tie), the picture of no entities is the background, and
// a block's preview turns with the drags (bin/screenshots/block-preview.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Ui/BlockPreviewSource.h"
#include "OstrelaBIM/Ui/ButtonImgEl.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using bim::CButtonImgEl;

// Drives a CButtonImgEl inside a visible frame window with mouse messages, and calls its DrawItem
// on a memory picture, then checks its angle, zoom and flag members and the pixels drawn. SetUp
// creates the frame before the button, which is its child, and lends the button the fixture's
// document. Drawn returns the picture as one row-by-row vector, so a test can compare two whole
// pictures or look up a single pixel.
class GuiButtonImgEl : public OffScreenViewTest {
 protected:
  GuiButtonImgEl() : OffScreenViewTest(320, 240) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    // The base SetUp can skip the test, but that only ends the base function; without this return
    // the windows would still be created.
    if (IsSkipped()) return;
    ASSERT_TRUE(parent.CreateEx(0, "Frame", "Vista previa", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 300, nullptr,
                                nullptr));
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 120, 90), &parent, 701));
    button.m_pDoc = &doc;
  }
  void TearDown() override {
    // The frame is missing when SetUp was skipped. Destroying it takes the child button's window
    // along, before the base class clears up.
    if (parent.m_hWnd) parent.DestroyWindow();
    OffScreenViewTest::TearDown();
  }
  // What the button draws into a picture of its size, first filled with the colour.
  std::vector<COLORREF> Drawn(COLORREF fill = RGB(1, 2, 3)) {
    CImageDC dc(kWidth, kHeight);
    dc.FillSolidRect(0, 0, kWidth, kHeight, fill);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.hDC = dc.GetSafeHdc();
    item.rcItem = RECT{0, 0, kWidth, kHeight};
    item.itemAction = ODA_DRAWENTIRE;
    button.DrawItem(&item);
    std::vector<COLORREF> pixels;
    // Pixel (x, y) lands at y * kWidth + x, so 45 * 120 + 60 = 5460 is the middle of the picture.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
  }
  static constexpr int kWidth = 120, kHeight = 90;
  CWnd parent;
  CButtonImgEl button;
};

TEST_F(GuiButtonImgEl, TheWheelZoomsAndTurnsWithItsKeys) {
  button.m_dZoom = 0.5;
  button.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_DOUBLE_EQ(button.m_dZoom, 0.5) << "away from the user, never 0";
  // The wheel's movement is the signed high word of wParam; the cast keeps -120 as 16 bits, to be
  // read back as negative.
  button.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), 0);
  EXPECT_DOUBLE_EQ(button.m_dZoom, 1.0);
  button.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, WORD(-WHEEL_DELTA)), 0);
  EXPECT_DOUBLE_EQ(button.m_dAngleX, 0.1);
  button.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), 0);
  EXPECT_DOUBLE_EQ(button.m_dAngleY, -0.1);
  button.SendMessage(WM_MBUTTONDBLCLK, 0, 0);
  EXPECT_DOUBLE_EQ(button.m_dZoom, 1.0);
}

TEST_F(GuiButtonImgEl, ADragTurnsAboutTheAxisItWentAlongMost) {
  button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(15, 15));
  EXPECT_DOUBLE_EQ(button.m_dAngleX, 0);
  EXPECT_DOUBLE_EQ(button.m_dAngleY, CButtonImgEl::kDragTurn) << "a tie turns about the second axis";
  // From (15, 15) to (16, 5) is 1 across and 10 up, so the vertical part wins. The turn is one
  // kDragTurn, the same for 10 pixels as for the 5 before.
  button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(16, 5));
  EXPECT_DOUBLE_EQ(button.m_dAngleX, -CButtonImgEl::kDragTurn) << "up";
}

TEST_F(GuiButtonImgEl, NoEntitiesShowTheBackground) {
  button.SetEntities({});
  // The mask checks two bits at once: 0x1 must be set and 0x100 clear. Drawing then clears 0x1.
  EXPECT_EQ(button.m_nFlags & 0x101u, 0x1u);
  EXPECT_EQ(Drawn()[45 * kWidth + 60], CButtonImgEl::kBackground);
  EXPECT_EQ(button.m_nFlags & 0x1u, 0u) << "drawn";
}

TEST_F(GuiButtonImgEl, ABlocksPreviewTurnsWithTheDragsAndLeavesTheBlocksAngles) {
  const int handle = doc.AddEntity(new CLine(CVector(0, 0, 0), CVector(1, 1, 1)), false, nullptr, 0);
  doc.SelectEntityByHandle(&handle);
  std::vector<std::unique_ptr<CVector>> none;
  std::unique_ptr<CBlock> block = doc.CreateBlock("Tramo", "Inclinado", 0, CVector(0, 0, 0), &doc.m_selection, none);
  ASSERT_NE(block, nullptr);
  // Angles other than 0, so that the checks at the end would notice a reset as well as a turn
  // written back to the block.
  block->SetThumbnailAngles(0.2, 0.1);
  CBlockPreviewSource source(*block);
  button.m_pImageSource = &source;
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const std::vector<COLORREF> before = Drawn();
  EXPECT_EQ(before.front(), RGB(220, 220, 220)) << "framed, as the button's flags ask";
  // Index kWidth + 1 is pixel (1, 1), just inside the one-pixel frame.
  EXPECT_EQ(before[kWidth + 1], window) << "on the window colour";
  EXPECT_TRUE(std::any_of(before.begin(), before.end(), [&](COLORREF c) { return c != window; })) << "the block";
  button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  // Ten moves of 5 pixels each at the same height, so they all turn about the same axis.
  for (int x = 15; x <= 60; x += 5) button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 10));
  EXPECT_NE(Drawn(), before) << "turned";
  EXPECT_DOUBLE_EQ(block->GetThumbnailSpin(), 0.2);
  EXPECT_DOUBLE_EQ(block->GetThumbnailTilt(), 0.1);
  button.Invalidate();
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(parent.m_hWnd, kv::test::ScreenshotPath("block-preview.png")));
  button.m_pDoc = nullptr;
  EXPECT_EQ(Drawn(RGB(1, 2, 3)), std::vector<COLORREF>(kWidth * kHeight, RGB(1, 2, 3))) << "no document, no picture";
  // The button belongs to the fixture and outlives the local source and block, so it must let go
  // of them here.
  button.m_pImageSource = nullptr;
}

}  // namespace
