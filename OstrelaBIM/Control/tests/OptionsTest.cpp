// The user's options as each new document reads them from the profile.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/ConfigurationOpts.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/tests/TempConfigHome.h"

namespace {

const kv::Profile kProfile{"Ostrela", "OstrelaBIM"};

std::vector<int> Values(const CConfigurationOpts& o) {
  return {o.showViewPointIcon, o.cursorLines, o.mouseWheelZoomMode, o.dynamicViewRotationSpeed, o.navStepsCount,
          o.selectionStyle, o.selectionCursor, o.minPixelsToDrawVertices, o.maxSelectionCountToDrawVertices};
}

}  // namespace

TEST(Options, AnEmptyProfileGivesTheDefaultsAndTheViewPointIconStartsOffWithEveryDocument) {
  CTempConfigHome home;
  EXPECT_EQ(Values(CConfigurationOpts{}), (std::vector<int>{1, 0, 1, 10, 12, 1, 0, 4, 200}));
  CConfigurationOpts loaded;
  loaded.Load(kProfile);
  EXPECT_EQ(Values(loaded), (std::vector<int>{0, 0, 1, 10, 12, 1, 0, 4, 200}));

  // Stored as 1 by the options sheet, the icon is still off once a document has been made.
  CConfigurationOpts chosen;
  chosen.navStepsCount = 5;
  chosen.maxSelectionCountToDrawVertices = 50;
  ASSERT_TRUE(chosen.Save(kProfile));
  EXPECT_EQ(kProfile.GetProfileInt("Settings\\Configuration", "ShowViewPointIcon", -1), 1u);
  CIGDoc document;
  EXPECT_EQ(ConfigurationOpts().showViewPointIcon, 0);
  EXPECT_FALSE(document.SceneSettings().showViewPointIcon);
  EXPECT_EQ(ConfigurationOpts().navStepsCount, 5);
  EXPECT_EQ(ConfigurationOpts().maxSelectionCountToDrawVertices, 50);
}
