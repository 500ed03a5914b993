// The progress dialogs in the window layer, without a display.
#include <gtest/gtest.h>

#include "OstrelaDoc/DocByTemplate.h"
#include "OstrelaDoc/ProgressDlg.h"
#include "OstrelaDoc/res/Dialogs.h"
#include "OstrelaDoc/tests/DocTestSupport.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/FileDialog.h"

namespace {

CString TextOf(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text;
}

}  // namespace

// The percentage is cut, not rounded: 2 of 3 steps is 66.7 and must read 66%. The third step has
// to land on exactly 100%.
TEST(ProgressDlgTest, StepsShowTheirPercentage) {
  CProgressDlg dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_TRUE(dialog.IsWindowVisible());
  CString caption;
  dialog.GetWindowText(caption);
  EXPECT_EQ(caption, "Generando la documentación");

  dialog.SetRange(0, 3);
  dialog.SetStatus("Tuberías");
  EXPECT_EQ(TextOf(dialog, doc::IDC_PROGRESS_LABEL), "Tuberías");
  const char* expected[] = {"33%", "66%", "100%"};
  for (const char* percent : expected) {
    dialog.StepIt();
    EXPECT_EQ(TextOf(dialog, doc::IDC_PROGRESS_PERCENT), percent);
  }
  // The bar keeps the raw position, 3 of 3, while the label beside it shows the percentage.
  auto* bar = static_cast<CProgressCtrl*>(dialog.GetDlgItem(doc::IDC_PROGRESS_BAR));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetPos(), 3);
  // A new range is taken by the bar and by the percentage.
  dialog.SetRange(0, 200);
  // 150 of 200 gives 75%; measured against the old range of 3 it would be far above 100%.
  dialog.SetPos(150);
  EXPECT_EQ(TextOf(dialog, doc::IDC_PROGRESS_PERCENT), "75%");
  dialog.DestroyWindow();
}

// The dialog acts as modal without a modal loop: it disables its owner while it lives, and the
// working code polls for the cancel.
TEST(ProgressDlgTest, CancelRaisesAFlagAndKeepsTheDialog) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, WC_STATIC, "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  {
    // The inner block ends the dialog's life before the owner is checked again, so its destruction
    // is what must enable the owner.
    CProgressDlg dialog;
    ASSERT_TRUE(dialog.Create(&owner));
    EXPECT_FALSE(owner.IsWindowEnabled());
    EXPECT_FALSE(dialog.CheckCancelButton());
    // SendMessage returns only after the command is handled, so the flag can be read on the next
    // lines. The window must survive, because the work behind it is still running until it polls.
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_NE(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(dialog.CheckCancelButton());
    EXPECT_FALSE(dialog.CheckCancelButton());  // the flag is cleared once read
  }
  EXPECT_TRUE(owner.IsWindowEnabled());
  owner.DestroyWindow();
}

// No recording interface is installed here, so CREATE opens the real dialog. The loop runs 4 times
// and steps once per pass, which matches the total of 4.
TEST(ProgressDlgTest, TemplateBuildOpensAndClosesItsDialog) {
  docfixture::TempFolder folder;
  const std::string source = folder / "plantilla.txt";
  const std::string output = folder / "salida.txt";
  docfixture::WriteFile(source, "~P~CREATE~~FOR~1~~P~Fila~~P~STEPIT~x~ENDFOR~1~");
  CDocByTemplate doc;
  doc.AddValue(1, "4");
  doc.m_nProgressTotal = 4;
  // Counted before the documents are opened, so a dialog left behind by the build would show as a
  // higher count at the end.
  const int windows = kv::WindowCount();
  ASSERT_TRUE(doc.OpenDocuments(source.c_str(), output.c_str(), FALSE));
  EXPECT_TRUE(doc.BuildDocument());
  doc.CloseDocuments(FALSE);
  EXPECT_EQ(docfixture::ReadFile(output), "xxxx");
  EXPECT_EQ(kv::WindowCount(), windows);
}

TEST(ProgressDlgTest, ConversionDialogShowsThePhase) {
  std::unique_ptr<doc::IProgress> progress = doc::DocUi().CreateProgress(doc::ProgressKind::Pdf);
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->HasWindow());
  progress->SetStatus("Fase 2/6");
  progress->SetPos(40);
  progress->Hold(150);  // nothing on screen to hold without a display: returns at once
  EXPECT_FALSE(progress->CheckCancelButton());
}

TEST(ProgressDlgTest, SaveAsGoesThroughTheFileDialog) {
  docfixture::TempFolder folder;
  docfixture::WriteFile(folder / "Memoria.ht", "~R~1~");
  // Only compared with null afterwards: the dialog it points to belongs to the call that ran the
  // hook and may be gone by then.
  CFileDialog* asked = nullptr;
  CString chosen = (folder / "informe.htm").c_str();
  kv::FileDialogHook previous = kv::SetFileDialogHook([&](CFileDialog& dialog) {
    asked = &dialog;
    EXPECT_FALSE(dialog.IsOpenDialog());
    EXPECT_EQ(dialog.Filters().size(), 3u);
    dialog.SetChosenPaths({chosen});
    return INT_PTR(IDOK);
  });
  CDocByTemplate doc;
  doc.AddValue(1, "a&b");
  // The .rtf target is only a proposal. The hook's answer, informe.htm, replaces it, and the
  // output is then escaped as HTML.
  EXPECT_TRUE(doc.OpenDocuments((folder / "Memoria").c_str(), (folder / "salida.rtf").c_str(), TRUE));
  EXPECT_NE(asked, nullptr);
  EXPECT_TRUE(doc.BuildDocument());
  doc.CloseDocuments(FALSE);
  EXPECT_EQ(docfixture::ReadFile(folder / "informe.htm"), "a&amp;b");
  // The hook holds references to locals of this test, so it must be replaced before they go out of
  // scope. The checks above are EXPECTs, which let the test run on to this line after a failure.
  kv::SetFileDialogHook(std::move(previous));
}
