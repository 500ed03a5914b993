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

}  // namespace
