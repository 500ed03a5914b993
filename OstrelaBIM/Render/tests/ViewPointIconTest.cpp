// The view-point icon's pick render, seen from straight above (an identity model view).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/ViewPointIcon.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

// Works on a view of 800 x 600, where the icon fills the 96 pixels at the top right. The hover
// word and the capabilities are shared between tests, so SetUp resets both.
class ViewPointIcon : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_context.Create(800, 600)) << m_context.LastError();
    GlCapabilities() = CGlCapabilities{};
    // Needs the current context and comes after the reset, which would otherwise wipe out what it
    // finds.
    LoadFrameBufferEntryPoints();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ViewPointIconHover() = 0;
  }
  kv::gl::COffscreenContext m_context;
};

TEST_F(ViewPointIcon, SideIsANinthOfTheViewAtLeast96) {
  // 800 / 9 is about 88 and 863 / 9 just under 96, so both are raised to the minimum; 1800 / 9 is
  // 200.
  EXPECT_EQ(ViewPointIconSide(800), 96);
  EXPECT_EQ(ViewPointIconSide(863), 96);
  EXPECT_EQ(ViewPointIconSide(1800), 200);
}

TEST_F(ViewPointIcon, PicksThePartUnderTheCursor) {
  // The pick must give the same parts with and without a frame buffer object. Its result tells
  // whether the hover changed, not whether something was hit.
  for (bool frameBuffer : {true, false}) {
    GlCapabilities().FrameBufferAvailable = frameBuffer;
    ViewPointIconHover() = 0;
    // The centre of the 96-pixel corner: the roof, seen from above.
    EXPECT_TRUE(PickViewPointIcon(0, 800, 600, 800 - 48, 48)) << frameBuffer;
    EXPECT_EQ(ViewPointIconHover(), 0x10) << frameBuffer;
    EXPECT_FALSE(PickViewPointIcon(0, 800, 600, 800 - 48, 48)) << "unchanged";
    // The north arrow, above the house in the picture.
    PickViewPointIcon(0, 800, 600, 800 - 48, 22);
    EXPECT_EQ(ViewPointIconHover(), 0x1000) << frameBuffer;
    // Turned by 180 degrees the third arrow points there.
    PickViewPointIcon(180, 800, 600, 800 - 48, 22);
    EXPECT_EQ(ViewPointIconHover(), 0x10000) << frameBuffer;
    // The white background in the icon's corner: no hover.
    EXPECT_TRUE(PickViewPointIcon(0, 800, 600, 800 - 2, 2));
    EXPECT_EQ(ViewPointIconHover(), 0);
  }
}

TEST_F(ViewPointIcon, OutsideTheCornerClearsTheHover) {
  PickViewPointIcon(0, 800, 600, 800 - 48, 48);
  ASSERT_NE(ViewPointIconHover(), 0);
  // The corner starts at column 704, so 703 is just outside it.
  EXPECT_TRUE(PickViewPointIcon(0, 800, 600, 800 - 97, 48));
  EXPECT_EQ(ViewPointIconHover(), 0);
  // Row 97 is below the corner, but the hover is already 0, so no change is reported.
  EXPECT_FALSE(PickViewPointIcon(0, 800, 600, 800 - 48, 97));
}

// Several bits together choose a view of their own, as 0x10 | 0x20 gives 10, but 0x200 | 0x80
// gives the same 3 as 0x80 alone. Shift takes the four arrows to views numbered 4 lower, such as
// 22 to 18. An empty or unknown word gives 0, as 0x10 alone does.
TEST_F(ViewPointIcon, HoverWordsSelectViews) {
  struct Case {
    int hover;
    bool shift;
    int view;
  };
  const Case cases[] = {
      {0x10 | 0x20, false, 10}, {0x10 | 0x40, false, 11}, {0x10 | 0x200, false, 12}, {0x10 | 0x80, false, 13},
      {0x10, false, 0},         {0x20 | 0x80, false, 14}, {0x20 | 0x40, false, 15},  {0x20, false, 1},
      {0x80, false, 3},         {0x40, false, 2},         {0x100, false, 4},         {0x200, false, 5},
      {0x200 | 0x80, false, 3}, {0x1000, false, 22},      {0x1000, true, 18},        {0x4000, false, 25},
      {0x4000, true, 21},       {0x10000, false, 24},     {0x10000, true, 20},       {0x40000, false, 23},
      {0x40000, true, 19},      {0, false, 0},            {0x8, true, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PredefinedViewOfHover(c.hover, c.shift), c.view) << std::hex << c.hover;
}

}  // namespace
