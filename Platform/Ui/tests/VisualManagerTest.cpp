// Visual managers: a program's manager made the default by class sets the bar colours at start,
// after the framework's own, and the system colours answer without a display.
#include <gtest/gtest.h>

#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/VisualManager.h"

namespace {

constexpr COLORREF kDarkBlue = RGB(8, 67, 126);

class CThemeManager : public CMFCVisualManagerOffice2007 {
  DECLARE_DYNCREATE(CThemeManager)
 public:
  int refreshes = 0;
  COLORREF gradientLight() const { return m_clrBarGradientLight; }
  void OnUpdateSystemColors() override {
    CMFCVisualManagerOffice2007::OnUpdateSystemColors();
    ++refreshes;
    GetGlobalData()->clrBarFace = kDarkBlue;
  }
};
IMPLEMENT_DYNCREATE(CThemeManager, CMFCVisualManagerOffice2007)

TEST(VisualManagerTest, TheDefaultManagerIsMadeByClassAndSetsTheBarColours) {
  CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_Silver);
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CThemeManager));
  auto* manager = dynamic_cast<CThemeManager*>(CMFCVisualManager::GetInstance());
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->refreshes, 1);
  EXPECT_EQ(GetGlobalData()->clrBarFace, kDarkBlue);
  EXPECT_EQ(manager->gradientLight(), RGB(239, 241, 245));  // the silver style's
  EXPECT_EQ(GetGlobalData()->clrBarText, GetSysColor(COLOR_BTNTEXT));
  CDockingManager::SetDockingMode(DT_SMART);
  EXPECT_EQ(CDockingManager::GetDockingMode(), DT_SMART);
}

TEST(VisualManagerTest, SystemColoursWithoutADisplayAreThePlatformsStandardOnes) {
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
  EXPECT_EQ(GetSysColor(-3), 0u);
}

}  // namespace
