// The document control's dialogs with real widgets; screenshots are written for a person to look at.
#include <gtest/gtest.h>

#include "Platform/Ui/tests/UiTestSupport.h"

#include <filesystem>

#include "OstrelaDoc/DocByTemplate.h"
#include "OstrelaDoc/ProgressDlg.h"
#include "OstrelaDoc/res/Dialogs.h"
#include "OstrelaDoc/res/Strings.h"
#include "OstrelaDoc/tests/DocTestSupport.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

}  // namespace

TEST(GuiDialogsTest, TemplateProgressDialog) {
  CProgressDlg dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_NE(dialog.GetPeer(), nullptr);
  dialog.SetRange(0, 8);
  dialog.SetStatus("Calculando tuberías");
  // Three steps of 8 are 37.5 %, and the dialog shows the whole part, 37%.
  for (int i = 0; i < 3; ++i) dialog.StepIt();
  kv::WaitForIdle();
  CString percent;
  dialog.GetDlgItemText(doc::IDC_PROGRESS_PERCENT, percent);
  EXPECT_EQ(percent, "37%");
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, ScreenshotPath("ostreladoc-progress.png")));

  // Cancel pressed in the widget raises the flag the build reads.
  CWnd* cancel = dialog.GetDlgItem(IDCANCEL);
  ASSERT_NE(cancel, nullptr);
  // Click goes through the real button, so this also covers the path from the widget to the flag.
  static_cast<CButton*>(cancel)->Click();
  kv::WaitForIdle();
  EXPECT_TRUE(dialog.CheckCancelButton());
  dialog.DestroyWindow();
}

TEST(GuiDialogsTest, ConversionProgressDialog) {
  // The control's own dialog runs through the interface; its template is shown here to be seen.
  std::unique_ptr<doc::IProgress> progress = doc::DocUi().CreateProgress(doc::ProgressKind::Pdf);
  // Made and dropped again at once: this part checks that the real interface supplies a progress
  // object with a window.
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->HasWindow());
  progress.reset();

  CDialogEx dialog;
  const kv::DialogTemplate* dialogTemplate = doc::DocModule().FindDialog(doc::IDD_HTMLTOPDF);
  ASSERT_NE(dialogTemplate, nullptr);
  // A plain dialog made straight from the template has no code that fills it, so the phase text
  // and the bar's position are set by hand.
  ASSERT_TRUE(dialog.CreateIndirect(*dialogTemplate));
  dialog.ShowWindow(SW_SHOW);
  dialog.SetDlgItemText(doc::IDC_PROGRESS_PERCENT, "Fase 1/6");
  auto* bar = static_cast<CProgressCtrl*>(dialog.GetDlgItem(doc::IDC_PROGRESS_BAR));
  ASSERT_NE(bar, nullptr);
  bar->SetRange32(0, 100);
  bar->SetPos(60);
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, ScreenshotPath("ostreladoc-htmltopdf.png")));
  dialog.DestroyWindow();
}

TEST(GuiDialogsTest, AboutBox) {
  // The hook has to be in place before ShowAbout, which returns only after the hook has ended the
  // dialog.
  ModalHookScope hook([](CWnd& dialog) {
    kv::WaitForIdle();
    EXPECT_NE(static_cast<CStatic*>(dialog.GetWindow(GW_CHILD))->GetIcon(), nullptr);
    EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, ScreenshotPath("ostreladoc-about.png")));
    static_cast<CDialog&>(dialog).EndDialog(IDOK);
  });
  doc::DocUi().ShowAbout();
}

TEST(GuiDialogsTest, BuildWithProgressBarRunsToTheEnd) {
  docfixture::TempFolder folder;
  const std::string source = folder / "plantilla.txt";
  const std::string output = folder / "salida.txt";
  // The loop runs 50 times, as value 1 says, with one bar step and one "x" per turn. The ~P~
  // commands write nothing to the output, so 50 letters are what remains.
  docfixture::WriteFile(source, "~P~CREATE~~FOR~1~~P~Fila~~P~STEPIT~x~ENDFOR~1~");
  CDocByTemplate doc;
  doc.AddValue(1, "50");
  // The total is set directly on the object here; at 0 the bar's range would be null and the build
  // would fail.
  doc.m_nProgressTotal = 50;
  ASSERT_TRUE(doc.OpenDocuments(source.c_str(), output.c_str(), FALSE));
  EXPECT_TRUE(doc.BuildDocument());
  doc.CloseDocuments(FALSE);
  EXPECT_EQ(docfixture::ReadFile(output), std::string(50, 'x'));
}
