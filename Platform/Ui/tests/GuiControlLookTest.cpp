// Fonts, colours and pictures of controls as the toolkit shows them; the screenshot is checked
// pixel by pixel where the pictures are and written for a person to look at.
#include <gtest/gtest.h>

#include "Platform/Ui/tests/UiTestSupport.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "Platform/Ui/ControlColors.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"

namespace {

using kv::test::ScreenshotPath;

// Shows a dialog with an icon, a bitmap and two texts, and checks the result both in the widgets
// and in a screenshot. The dialog's colour handler turns one text red, while the test sets the
// pictures and a bold font from outside. The second text is left alone to show that neither change
// spreads. The dialog must be shown and idle before the widgets are read and the picture is taken.
enum : int { IDC_ICON = 100, IDC_PICTURE = 101, IDC_WARNING = 102, IDC_NOTE = 103 };

constexpr kv::DialogItem kItems[] = {
    kv::Control("", IDC_ICON, WC_STATIC, SS_ICON, 7, 7, 21, 20),
    kv::Control("", IDC_PICTURE, WC_STATIC, SS_BITMAP, 40, 7, 21, 20),
    kv::LText("Aviso en rojo y negrita", IDC_WARNING, 7, 34, 150, 10),
    kv::LText("Nota normal", IDC_NOTE, 7, 48, 150, 10),
};
constexpr kv::DialogTemplate kTemplate = {"Controles con imagen", 0, 0, 170, 66, DS_SETFONT | WS_POPUP | WS_CAPTION, 0,
                                          "MS Shell Dlg", 8, kItems};

constexpr COLORREF kWarningColour = RGB(200, 0, 0);
constexpr COLORREF kPictureColour = RGB(0, 160, 0);

class CLookDialog : public CDialogEx {
 protected:
  // Called for the dialog's controls, so the id picks out the one to colour. The base class runs
  // first and its brush is returned as it is; only the text colour changes.
  HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) {
    const HBRUSH brush = CDialogEx::OnCtlColor(dc, window, ctlColor);
    if (window->GetDlgCtrlID() == IDC_WARNING) dc->SetTextColor(kWarningColour);
    return brush;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLookDialog, CDialogEx)
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

wxColour PixelAt(const wxImage& image, const CPoint& p) {
  return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
}

TEST(GuiControlLook, PicturesBoldTextAndColoursShow) {
  std::ifstream in(KV_TEST_DATA_DIR "/Icono.png", std::ios::binary);
  const std::vector<unsigned char> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  kv::IconPtr icon(kv::CreateIconFromPng(png, 32));
  ASSERT_TRUE(icon);
  std::vector<BYTE> bits(32 * 32 * 4);
  // Here i counts pixels of four bytes, in the order blue, green, red, alpha. Pixel 1 fills bytes
  // 4 to 7 with 0, 160, 0, 255.
  for (std::size_t i = 0; i < bits.size() / 4; ++i) {
    bits[i * 4] = GetBValue(kPictureColour);
    bits[i * 4 + 1] = GetGValue(kPictureColour);
    bits[i * 4 + 2] = GetRValue(kPictureColour);
    bits[i * 4 + 3] = 255;
  }
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(32, 32, 1, 32, bits.data()));

  CLookDialog dialog;
  ASSERT_TRUE(dialog.CreateIndirect(kTemplate));
  // The statics get plain handles. The icon and the bitmap stay with the locals above, which live
  // until after the dialog's window is destroyed.
  static_cast<CStatic*>(dialog.GetDlgItem(IDC_ICON))->SetIcon(icon.get());
  static_cast<CStatic*>(dialog.GetDlgItem(IDC_PICTURE))->SetBitmap(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
  LOGFONT logFont{};
  // Starts from the control's own font and changes the weight alone, so face and size stay as the
  // template gave them.
  dialog.GetDlgItem(IDC_WARNING)->GetFont()->GetLogFont(&logFont);
  logFont.lfWeight = FW_BOLD;
  CFont bold;
  ASSERT_TRUE(bold.CreateFontIndirect(&logFont));
  dialog.GetDlgItem(IDC_WARNING)->SetFont(&bold);
  dialog.ShowWindow(SW_SHOW);
  kv::WaitForIdle();

  const wxWindow* warning = dialog.GetDlgItem(IDC_WARNING)->GetWidget();
  EXPECT_EQ(warning->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(warning->GetForegroundColour(), wxColour(200, 0, 0));
  EXPECT_NE(dialog.GetDlgItem(IDC_NOTE)->GetWidget()->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);

  const std::string shot = ScreenshotPath("ui-control-look.png");
  ASSERT_TRUE(kv::CaptureWindow(dialog.m_hWnd, shot));
  wxImage image;
  ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG));
  // The centre of each picture static shows its picture: the icon's opaque middle, the green bitmap.
  auto centreOf = [&](int id) {
    CRect r;
    dialog.GetDlgItem(id)->GetWindowRect(&r);
    dialog.ScreenToClient(&r);
    // Sixteen pixels in from the corner is the middle of a 32 by 32 picture. The rectangle was
    // turned from screen into client coordinates first, which are the ones used to read the
    // screenshot.
    return CPoint(r.left + 16, r.top + 16);
  };
  // Row 16, column 16 of a 32-pixel-wide icon is element 528. The pixel holds red in bits 16 to
  // 23, green in 8 to 15 and blue in 0 to 7, hence the shifts below.
  const DWORD middle = icon->pixels[16 * 32 + 16];
  EXPECT_EQ(PixelAt(image, centreOf(IDC_ICON)), wxColour(BYTE(middle >> 16), BYTE(middle >> 8), BYTE(middle)));
  EXPECT_EQ(PixelAt(image, centreOf(IDC_PICTURE)), wxColour(0, 160, 0));
  dialog.DestroyWindow();
}

}  // namespace
