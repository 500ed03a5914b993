// The camera moves of the navigation pads for a cursor offset, and the masked edit's texts.
#include <gtest/gtest.h>

#include "OstrelaBIM/UiKit/MaskedEdit.h"
#include "OstrelaBIM/UiKit/NavigationPads.h"

namespace {

// A tenth of a degree in radians, pi / 1800, so an offset of 10 turns the camera by one degree.
constexpr double kTenth = 0.0017453292519943296;

TEST(NavigationPads, MovesGrowWithTheOffsetFromTheCentre) {
  struct Case {
    UINT pad;
    int dx, dy;
    PadMove::Call call;
    double first, second, third;
  };
  // On kPadR 5 down gives -0.1, or -0.02 a unit; on kPadD both axes count 0.01 a unit with the
  // vertical one reversed, so -30 gives 0.3. kPadZ ignores dx and gives 1 + dy / 100: 20 gives 1.2
  // and -50 gives 0.5. A number that is no pad, 551, gives no move.
  const Case cases[] = {
      {kPadR, 10, 5, PadMove::kTurnAndMoveForward, 0, 10 * kTenth, -0.1},
      {kPadR, -20, 0, PadMove::kTurnAndMoveForward, 0, -20 * kTenth, 0},
      {kPadD, 10, -30, PadMove::kMoveSideways, 0.1, 0.3, 0},
      {kPadC, 6, 5, PadMove::kRotate, 0, 6 * kTenth, 0},   // across strictly the larger
      {kPadC, 5, 5, PadMove::kRotate, 5 * kTenth, 0, 0},   // a tie turns up and down
      {kPadC, -2, -7, PadMove::kRotate, -7 * kTenth, 0, 0},
      {kPadP, 4, -3, PadMove::kRotate, -3 * kTenth, 4 * kTenth, 0},
      {kPadZ, 9, 20, PadMove::kZoom, 0, 0, 1.2},
      {kPadZ, 0, -50, PadMove::kZoom, 0, 0, 0.5},
      {551, 3, 3, PadMove::kNone, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const PadMove move = NavigationPadMove(c.pad, c.dx, c.dy);
    EXPECT_EQ(move.call, c.call) << c.pad << " " << c.dx << "," << c.dy;
    EXPECT_DOUBLE_EQ(move.first, c.first) << c.pad;
    EXPECT_DOUBLE_EQ(move.second, c.second) << c.pad;
    EXPECT_DOUBLE_EQ(move.third, c.third) << c.pad;
  }
}

TEST(NavigationPads, PicturesByPad) {
  EXPECT_EQ(PadPictureOf(kPadR), PadPicture::kRings);
  EXPECT_EQ(PadPictureOf(kPadC), PadPicture::kRings);
  EXPECT_EQ(PadPictureOf(kPadD), PadPicture::kArrow);
  EXPECT_EQ(PadPictureOf(kPadP), PadPicture::kArrow);
  EXPECT_EQ(PadPictureOf(kPadZ), PadPicture::kZoomLines);
}

TEST(MaskedEdit, ShowsTheCompactTextThroughTheMaskAndBack) {
  struct Case {
    const char* mask;
    const char* compact;
    const char* shown;
    const char* back;
  };
  // Each # takes one character of the compact text and the > takes one in upper case, so "n" is
  // shown as "N" and comes back as "N". Stripping drops the mask's own signs but keeps blank
  // places: "36" returns padded to seven characters.
  const Case cases[] = {
      {"##° ##' ##''>", "364012n", "36° 40' 12''N", "364012N"},
      {"###° ##' ##''>", "  42924W", "  4° 29' 24''W", "  42924W"},
      {"##° ##' ##''>", "36", "36°   '   '' ", "36     "},  // a short text leaves blank places
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplyEditMask(c.mask, c.compact), c.shown) << c.compact;
    EXPECT_EQ(StripEditMask(c.mask, c.shown), c.back) << c.compact;
  }
}

}  // namespace
