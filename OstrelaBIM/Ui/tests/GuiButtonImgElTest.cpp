// The model preview button on a real screen: the wheel's zoom never reaches 0, a drag turns about
// the axis it went along most (across on a tie), and the picture of no entities is the background.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Ui/ButtonImgEl.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/WaitFor.h"

namespace {

using bim::CButtonImgEl;

class GuiButtonImgEl : public OffScreenViewTest {
 protected:
  GuiButtonImgEl() : OffScreenViewTest(320, 240) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(parent.CreateEx(0, "Frame", "Vista previa", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 300, nullptr,
                                nullptr));
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 120, 90), &parent, 701));
    button.m_pDoc = &doc;
  }
  void TearDown() override {
    if (parent.m_hWnd) parent.DestroyWindow();
    OffScreenViewTest::TearDown();
  }
  CWnd parent;
  CButtonImgEl button;
};

TEST_F(GuiButtonImgEl, TheWheelZoomsAndTurnsWithItsKeys) {
  button.m_dZoom = 0.5;
  button.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_DOUBLE_EQ(button.m_dZoom, 0.5) << "away from the user, never 0";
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
  button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(16, 5));
  EXPECT_DOUBLE_EQ(button.m_dAngleX, -CButtonImgEl::kDragTurn) << "up";
}

TEST_F(GuiButtonImgEl, NoEntitiesShowTheBackground) {
  button.SetEntities({});
  EXPECT_EQ(button.m_nFlags & 0x101u, 0x1u);
  CImageDC dc(120, 90);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.hDC = dc.GetSafeHdc();
  item.rcItem = RECT{0, 0, 120, 90};
  item.itemAction = ODA_DRAWENTIRE;
  button.DrawItem(&item);
  EXPECT_EQ(dc.GetPixel(60, 45), CButtonImgEl::kBackground);
  EXPECT_EQ(button.m_nFlags & 0x1u, 0u) << "drawn";
}

}  // namespace
