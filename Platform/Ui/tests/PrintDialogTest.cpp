// The print dialog without a display: a hook answers it, nobody answering cancels it, and the
// printer context prints on the file chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Platform/Ui/PrintDialog.h"

namespace {

struct PrintHook {
  explicit PrintHook(kv::PrintDialogHook hook) : previous(kv::SetPrintDialogHook(std::move(hook))) {}
  ~PrintHook() { kv::SetPrintDialogHook(std::move(previous)); }
  kv::PrintDialogHook previous;
};

TEST(PrintDialogTest, WithoutAnAnswerItIsCancelledAndGivesNoContext) {
  CPrintDialog dialog(FALSE);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.CreatePrinterDC(), nullptr);  // neither a printer nor a file
}

TEST(PrintDialogTest, TheHooksChoicesAreWhatThePrinterContextPrintsOn) {
  const auto file = std::filesystem::temp_directory_path() / "kv_print_dialog.pdf";
  std::filesystem::remove(file);
  PrintHook hook([&](CPrintDialog& d) {
    EXPECT_EQ(d.m_pd.nCopies, 1);
    EXPECT_TRUE(d.PrintAll());
    d.m_pd.Flags |= PD_PAGENUMS | PD_PRINTTOFILE;
    d.m_pd.nFromPage = 2;
    d.m_pd.nToPage = 3;
    d.m_pd.nCopies = 2;
    d.SetFileName(file.string().c_str());
    d.SetPaper(297, 210);
    d.SetResolution(300);
    return INT_PTR(IDOK);
  });
  CPrintDialog dialog(FALSE, PD_ALLPAGES);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(dialog.PrintRange());
  EXPECT_EQ(dialog.GetFromPage(), 2);
  EXPECT_EQ(dialog.GetToPage(), 3);
  EXPECT_EQ(dialog.GetCopies(), 2);
  std::unique_ptr<CPrinterDC> dc = dialog.CreatePrinterDC();
  ASSERT_NE(dc, nullptr);
  // A printer's resolution and the page of the paper chosen, in its pixels.
  EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSX), 300);
  EXPECT_EQ(dc->GetDeviceCaps(HORZSIZE), 297);
  EXPECT_EQ(dc->GetDeviceCaps(HORZRES), 3508);
  dc->StartPage();
  dc->Rectangle(100, 100, 400, 300);
  dc->EndPage();
  EXPECT_EQ(dc->EndDoc(), 1);
  std::ifstream written(file, std::ios::binary);
  std::string head(5, '\0');
  written.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

TEST(PrintDialogTest, APrinterThatTheSpoolerDoesNotKnowFailsTheDocument) {
  CPrintDialog dialog(FALSE);
  dialog.SetPrinter("kv-no-such-printer");
  std::unique_ptr<CPrinterDC> dc = dialog.CreatePrinterDC();
  ASSERT_NE(dc, nullptr);
  dc->StartPage();
  dc->EndPage();
  EXPECT_EQ(dc->EndDoc(), -1);
}

}  // namespace
