// The toolkit's print dialog on the screen: captured for a person to look at, then answered as its
// Cancel button would. The toolkit's input simulator is not used: it asks the toolkit's own active
// window for its scale, and the print dialog is GTK's, not the toolkit's.
#include <gtest/gtest.h>

#include "Platform/Ui/PrintDialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/ActWhen.h"
#include "Platform/Ui/tests/ToolkitWindowShown.h"
#include "Platform/Ui/tests/UiTestSupport.h"

#include <wx/dcscreen.h>

namespace {

TEST(GuiPrintDialogTest, TheToolkitsDialogShowsAndCancelClosesIt) {
  if (kv::Unattended()) GTEST_SKIP() << "the toolkit's dialog is only shown to a person";
  const std::string png = kv::test::ScreenshotPath("print-dialog.png");
  bool captured = false;
  const auto dialogWindow = [] { return kv::test::ShownToolkitWindow("GtkPrintUnixDialog"); };
  const auto drawn = [&] { return kv::test::DrawnSinceAsked(dialogWindow()); };
  kv::test::ActWhen whenDrawn(drawn, [&] {
    const wxSize size = wxGetDisplaySize();
    wxBitmap screen(size.x, size.y);
    wxMemoryDC memory(screen);
    wxScreenDC dc;
    memory.Blit(0, 0, size.x, size.y, &dc, 0, 0);
    memory.SelectObject(wxNullBitmap);
    captured = screen.SaveFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG);
    constexpr int kCancel = -6;  // GTK_RESPONSE_CANCEL
    if (const auto respond = kv::test::GtkFunction<void (*)(void*, int)>("gtk_dialog_response"))
      respond(dialogWindow(), kCancel);
  });
  CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION);
  dialog.m_pd.nMaxPage = 3;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(captured);
}

}  // namespace
