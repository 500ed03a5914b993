// The visual manager's bar colour on real tool bars and the outlook bar of a sheet.
#include <gtest/gtest.h>

#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/VisualManager.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/SamplePages.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Dark blue bars at start; green ones after the system's colours change.
class CDarkBarsManager : public CMFCVisualManagerOffice2007 {
  DECLARE_DYNCREATE(CDarkBarsManager)
 public:
  // The base refresh runs first, so the colour written here is the one that stands afterwards.
  void OnUpdateSystemColors() override {
    CMFCVisualManagerOffice2007::OnUpdateSystemColors();
    // The counter is read before it is raised: the first refresh finds 0 and gives dark blue, and
    // later ones find 1 or more and give green.
    GetGlobalData()->clrBarFace = m_refreshes++ == 0 ? RGB(8, 67, 126) : RGB(225, 241, 214);
  }

 private:
  int m_refreshes = 0;
};
IMPLEMENT_DYNCREATE(CDarkBarsManager, CMFCVisualManagerOffice2007)

constexpr UINT kButtons[] = {32931, 32932};

TEST(GuiVisualManagerTest, BarsTakeTheManagersColour) {
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CDarkBarsManager));
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Barra", WS_OVERLAPPEDWINDOW, CRect(40, 40, 240, 120), nullptr, 0));
  CImageList pictures;
  pictures.Create(16, 16, ILC_COLOR32, 2, 0);
  // Each picture is 16 x 16 = 256 pixels of one opaque colour.
  for (DWORD colour : {0xFFFFC107u, 0xFF4CAF50u}) pictures.Add(std::vector<DWORD>(256, colour));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  bar.LoadToolBar({16, 16, kButtons}, &pictures);
  CStatic note;
  note.Create("Tubería", WS_CHILD | WS_VISIBLE, CRect(8, 44, 180, 60), &frame);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  ASSERT_NE(bar.GetWidget(), nullptr);
  EXPECT_EQ(bar.GetWidget()->GetBackgroundColour(), wxColour(8, 67, 126));
  // The event goes to the frame's widget, not to the bar, so this also checks that the change
  // travels down to the bar.
  wxSysColourChangedEvent changed;
  frame.GetWidget()->ProcessWindowEvent(changed);
  EXPECT_EQ(bar.GetWidget()->GetBackgroundColour(), wxColour(225, 241, 214));
  frame.DestroyWindow();

  // The outlook bar of a sheet is drawn by the layer's list: it shows the colour.
  sample::CTabGeneral general;
  sample::CTabTexto texto;
  CMFCPropertySheet sheet("Opciones");
  sheet.SetLook(PropSheetLook_OutlookBar, 100);
  sheet.SetIconsList(kv::ImageListHandle(&pictures));
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  // DoModal blocks until the sheet closes, so the checks run from this hook, which must be set
  // beforehand. Pressing Cancel ends the modal loop. The sheet is expected green because the
  // colour change above has already happened.
  kv::test::ModalHookScope hook([&](CWnd&) {
    kv::WaitForIdle();
    EXPECT_EQ(sheet.GetTabControl()->GetWidget()->GetBackgroundColour(), wxColour(225, 241, 214));
    EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, kv::test::ScreenshotPath("visual_manager_outlook_bar.png")));
    sheet.PressButton(PSBTN_CANCEL);
  });
  sheet.DoModal();
}

}  // namespace
