// The user's options as each new document reads them from the profile, and the module's help file.
#include <gtest/gtest.h>

#include "OstrelaBIM/Control/ControlModule.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/ConfigurationOpts.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/tests/TempConfigHome.h"
#include "Platform/Core/Registry.h"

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

TEST(Options, WithoutACommonComponentsFolderTheHelpFileIsABackslashAndItsName) {
  CTempConfigHome home;
  // The module's start runs once, with the first control of the process; no folder is set.
  COstrelaBIMCtrl control;
  EXPECT_EQ(bim::HelpFilePath(), "\\Ayuda\\Ostrela.chm");
  EXPECT_EQ(bim::CommonComponentsFolder(), "\\");
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes",
                                        "C:\\Ostrela\\Comun"));
  EXPECT_EQ(bim::CommonComponentsFolder(), "C:\\Ostrela\\Comun\\");
}
