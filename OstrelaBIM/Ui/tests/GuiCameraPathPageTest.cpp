// The camera path's property sheet on a real screen (bin/screenshots/camera-path-page.png for a
// person to look at): the page shows the path's speed; OK and "Aplicar y ejecutar el recorrido >>"
// hand it the speed typed, the second asking for the path to be played; a speed of 0 or less is
// refused with the sheet left open; Cancel changes nothing.
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Entities/DlgTabCameraPath.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using Page = CDlgTabCameraPath;

CDlgTabCameraPath& PageOf(CWnd& window) { return kv::test::KindPageOf<CDlgTabCameraPath>(window); }

void Click(CWnd& window, int id) {
  window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(window.GetDlgItem(id)->m_hWnd));
}

TEST(GuiCameraPathPage, ShowsTheSpeedAndTakesTheOneTyped) {
  struct Case {
    const char* name;
    CWnd& (*clicked)(CWnd& sheet);
    int button;
    INT_PTR code;
  };
  const Case cases[] = {
      {"OK", [](CWnd& sheet) -> CWnd& { return sheet; }, IDOK, IDOK},
      {"apply and play", [](CWnd& sheet) -> CWnd& { return PageOf(sheet); }, Page::kIdApplyAndPlay,
       Page::kApplyAndPlay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCameraPath path;
    path.SetSpeed(1.5);
    ModalHookScope hook([&](CWnd& window) {
      kv::WaitForIdle();
      CDlgTabCameraPath& page = PageOf(window);
      CString text;
      page.GetDlgItemText(Page::kIdSpeed, text);
      EXPECT_EQ(text, nuConvertFltToIntlStr(1.5, 2, 2));
      page.SetDlgItemText(Page::kIdSpeed, nuConvertFltToIntlStr(4.25, 2, 2));
      kv::WaitForIdle();
      if (c.button == IDOK) {
        EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("camera-path-page.png")));
      }
      Click(c.clicked(window), c.button);
    });
    EXPECT_EQ(path.EditSpeed(), c.code);
    EXPECT_DOUBLE_EQ(path.GetSpeed(), 4.25);
  }
}

TEST(GuiCameraPathPage, RefusesASpeedOfZeroOrLessAndCancelKeepsThePath) {
  for (const double speed : {0.0, -2.0}) {
    for (const int button : {int(IDOK), Page::kIdApplyAndPlay}) {
      SCOPED_TRACE(testing::Message() << speed << " " << button);
      CCameraPath path;
      path.SetSpeed(3);
      kv::MessageBoxScript boxes;
      boxes.Answer(IDOK);
      bool stayedOpen = false;
      ModalHookScope hook([&](CWnd& window) {
        kv::WaitForIdle();
        CDlgTabCameraPath& page = PageOf(window);
        page.SetDlgItemText(Page::kIdSpeed, nuConvertFltToIntlStr(speed, 2, 2));
        Click(button == IDOK ? window : static_cast<CWnd&>(page), button);
        stayedOpen = ::IsWindow(window.m_hWnd) && window.IsWindowVisible();
        Click(window, IDCANCEL);
      });
      EXPECT_FALSE(path.EditProperties(0));
      EXPECT_TRUE(stayedOpen);
      EXPECT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_DOUBLE_EQ(path.GetSpeed(), 3);
    }
  }
}

}  // namespace
