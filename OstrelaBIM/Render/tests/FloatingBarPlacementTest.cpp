// The floating bar's placement in the profile.
#include <gtest/gtest.h>

#include "OstrelaBIM/Render/FloatingBarPlacement.h"
#include "Platform/Core/Profile.h"
#include "TempConfigHome.h"

namespace {

TEST(FloatingBarPlacement, TenNumbersOrNothing) {
  CTempConfigHome home;
  kv::Profile profile{"Ostrela", "OstrelaBIM"};
  struct Case {
    const char* text;
    bool read;
  };
  const Case cases[] = {
      {"", false},
      {"0,1,-1,-1,-1,-1,10,20,300", false},  // nine numbers
      {"0,1,-1,-1,-1,-1,10,20,300,400", true},
      {"0,1,-1,-1,-1,-1,10,20,300,x", false},
  };
  for (const Case& c : cases) {
    profile.WriteProfileString("Settings", "FloatingBarPos", c.text);
    WINDOWPLACEMENT placement{};
    placement.rcNormalPosition.left = 77;
    EXPECT_EQ(ReadFloatingBarPlacement(profile, placement), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(placement.length, 44u);
      EXPECT_EQ(placement.showCmd, 1u);
      EXPECT_EQ(placement.ptMinPosition.x, -1);
      EXPECT_EQ(placement.rcNormalPosition.bottom, 400);
    } else {
      EXPECT_EQ(placement.rcNormalPosition.left, 77) << "left as it was";
    }
  }
}

TEST(FloatingBarPlacement, WrittenAsReadBack) {
  CTempConfigHome home;
  kv::Profile profile{"Ostrela", "OstrelaBIM"};
  WINDOWPLACEMENT placement{44, 2, 1, {-32000, -32000}, {-1, -1}, {5, 6, 405, 306}};
  ASSERT_TRUE(WriteFloatingBarPlacement(profile, placement));
  EXPECT_EQ(profile.GetProfileString("Settings", "FloatingBarPos", ""), "2,1,-32000,-32000,-1,-1,5,6,405,306");
  WINDOWPLACEMENT back{};
  ASSERT_TRUE(ReadFloatingBarPlacement(profile, back));
  EXPECT_EQ(back.rcNormalPosition.right, 405);
  EXPECT_EQ(back.flags, 2u);
}

// A bar of 200 x 100 on a screen of 1000 x 800: the stored corner with the bar's size, kept only
// below the top and with enough of the bar on the screen.
TEST(FloatingBarPlacement, KeptOnlyWhenEnoughOfTheBarIsOnScreen) {
  struct Case {
    RECT stored;
    bool kept;
  };
  const Case cases[] = {
      {{50, 60, 70, 80}, true},        // the size is the bar's, not the stored one
      {{50, 0, 250, 100}, false},      // top at the screen's edge
      {{50, -5, 250, 95}, false},      // above the screen
      {{-99, 60, 101, 160}, true},     // 101 of 200 across
      {{-100, 60, 100, 160}, false},   // exactly half across
      {{899, 60, 1099, 160}, true},
      {{900, 60, 1100, 160}, false},
      {{50, 750, 250, 850}, true},     // 50 of 100 down
      {{50, 751, 250, 851}, false},
  };
  for (const Case& c : cases) {
    WINDOWPLACEMENT placement{};
    placement.rcNormalPosition = c.stored;
    EXPECT_EQ(FitFloatingBarPlacement(placement, CSize(200, 100), CSize(1000, 800)), c.kept) << c.stored.left << "," << c.stored.top;
    EXPECT_EQ(placement.rcNormalPosition.left, c.stored.left);
    EXPECT_EQ(placement.rcNormalPosition.top, c.stored.top);
    EXPECT_EQ(placement.rcNormalPosition.right - placement.rcNormalPosition.left, 200);
    EXPECT_EQ(placement.rcNormalPosition.bottom - placement.rcNormalPosition.top, 100);
  }
}

}  // namespace
