// A slider's tick marks as the toolkit draws them: set ticks show beside the trough and go again
// when cleared. The screenshots are written for a person to look at (bin/screenshots/slider-*.png).
#include <gtest/gtest.h>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Compares pictures of one slider without ticks, with ticks and after clearing them. Shot captures
// the whole dialog and cuts the slider out of it, and DifferentPixels counts the pixels that
// changed between two such cuts. The plain picture is the reference for both later ones, so range
// and thumb position must be the same in all three.
constexpr int kSliderId = 100;
constexpr kv::DialogItem kItems[] = {
    kv::Control("", kSliderId, TRACKBAR_CLASS, TBS_HORZ | WS_TABSTOP, 7, 7, 150, 24),
};
constexpr kv::DialogTemplate kTemplate = {"Marcas", 0, 0, 164, 38, DS_SETFONT | WS_POPUP | WS_CAPTION, 0,
                                          "MS Shell Dlg", 8, kItems};

// The slider's pixels in the dialog's screenshot.
wxImage Shot(CDialog& dialog, CWnd& slider, const char* name) {
  // Lets pending painting finish, or the capture could show the slider as it was before the last
  // change.
  kv::WaitForIdle();
  const std::string path = kv::test::ScreenshotPath(name);
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, path));
  // wxImage reads PNG only with its handler registered. This runs for each picture, so it is added
  // just once; wxImage owns it from then on.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage image(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
  CRect rect;
  slider.GetWindowRect(&rect);
  // The cut needs coordinates within the dialog, not on the screen. An image that failed to load
  // is returned whole, as a part can be taken only from a valid one.
  dialog.ScreenToClient(&rect);
  return image.IsOk() ? image.GetSubImage(wxRect(rect.left, rect.top, rect.Width(), rect.Height())) : image;
}

int DifferentPixels(const wxImage& a, const wxImage& b) {
  // -1 fails both "greater than 0" and "equal to 0", so a lost or wrongly sized picture can't pass
  // for either result.
  if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return -1;
  int count = 0;
  for (int y = 0; y < a.GetHeight(); ++y)
    for (int x = 0; x < a.GetWidth(); ++x)
      count += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) || a.GetBlue(x, y) != b.GetBlue(x, y);
  return count;
}

TEST(GuiSlider, SetTicksAreDrawnAndClearedTicksGo) {
  CDialog dialog;
  ASSERT_TRUE(dialog.CreateIndirect(kTemplate));
  dialog.ShowWindow(SW_SHOW);
  auto* slider = static_cast<CSliderCtrl*>(dialog.GetDlgItem(kSliderId));
  ASSERT_NE(slider, nullptr);
  slider->SetRange(0, 100);
  slider->SetPos(30);
  const wxImage plain = Shot(dialog, *slider, "slider-plain.png");
  // Nine ticks, at 10 to 90; the ends of the range get none.
  for (int at = 10; at < 100; at += 10) slider->SetTic(at);
  const wxImage ticked = Shot(dialog, *slider, "slider-ticks.png");
  EXPECT_GT(DifferentPixels(plain, ticked), 0) << "the ticks show";
  slider->ClearTics(TRUE);
  // The same position as in the plain picture, so a moved thumb can't add to the count.
  slider->SetPos(30);
  EXPECT_EQ(DifferentPixels(plain, Shot(dialog, *slider, "slider-cleared.png")), 0) << "and go";
  dialog.DestroyWindow();
}

}  // namespace
