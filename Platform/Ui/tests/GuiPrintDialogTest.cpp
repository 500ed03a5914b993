// The toolkit's print dialog on the screen: captured for a person to look at, then closed with
// Escape as a person would, which cancels it.
#include <gtest/gtest.h>

#include "Platform/Ui/PrintDialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/ActWhen.h"
#include "Platform/Ui/tests/ToolkitWindowShown.h"
#include "Platform/Ui/tests/UiTestSupport.h"

#include <wx/dcscreen.h>
#include <wx/uiaction.h>

namespace {

TEST(GuiPrintDialogTest, TheToolkitsDialogShowsAndEscapeCancelsIt) {
  if (kv::Unattended()) GTEST_SKIP() << "the toolkit's dialog is only shown to a person";
  const std::string png = kv::test::ScreenshotPath("print-dialog.png");
  bool captured = false;
  const auto drawn = [] { return kv::test::DrawnSinceAsked(kv::test::ShownToolkitWindow("GtkPrintUnixDialog")); };
  kv::test::ActWhen whenDrawn(drawn, [&] {
    const wxSize size = wxGetDisplaySize();
    wxBitmap screen(size.x, size.y);
    wxMemoryDC memory(screen);
    wxScreenDC dc;
    memory.Blit(0, 0, size.x, size.y, &dc, 0, 0);
    memory.SelectObject(wxNullBitmap);
    captured = screen.SaveFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG);
    // Without a window manager the dialog has no focus until it is clicked.
    wxUIActionSimulator person;
    person.MouseMove(40, 15);
    person.MouseClick();
    wxYield();
    person.Char(WXK_ESCAPE);
  });
  CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION);
  dialog.m_pd.nMaxPage = 3;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(captured);
}

}  // namespace
