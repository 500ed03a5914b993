/*
 * Carries out the control's requests to the user with real windows: message boxes, file dialogs
 * and two kinds of progress dialog. Callers go through DocUi(), which gives the installed
 * interface or, when there is none, the window one defined here. CreateProgress builds the dialog
 * for the kind asked for and passes ownership to the caller, who sees it only as an IProgress.
 */
#include "OstrelaDoc/DocUi.h"

#include "OstrelaDoc/ProgressDlg.h"
#include "OstrelaDoc/res/Dialogs.h"
#include "OstrelaDoc/res/Strings.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"

namespace doc {
namespace {

// The template's progress dialog.
class TemplateProgress : public IProgress {
 public:
  bool Create() { return m_dialog.Create(AfxGetMainWnd()); }
  bool HasWindow() const override { return m_dialog.m_hWnd != nullptr; }
  void SetRange(int lower, int upper) override { m_dialog.SetRange(lower, upper); }
  void SetPos(int position) override { m_dialog.SetPos(position); }
  void StepIt() override { m_dialog.StepIt(); }
  void SetStatus(const CString& text) override { m_dialog.SetStatus(text); }
  bool CheckCancelButton() override { return m_dialog.CheckCancelButton(); }
  void Hold(int milliseconds) override { HoldWindow(m_dialog, milliseconds); }

  static void HoldWindow(CWnd& window, int milliseconds) {
    // Without a toolkit there is nothing on screen to read.
    if (window.GetPeer() && kv::ToolkitRunning()) kv::ProcessEvents(milliseconds);
  }

 private:
  CProgressDlg m_dialog;
};

// The conversion's dialog: a phase text and a bar from 0 to 100, no Cancel.
class PdfProgress : public IProgress {
 public:
  // False when the module has no such dialog or its window cannot be created; CreateProgress then
  // returns null.
  bool Create() {
    const kv::DialogTemplate* dialogTemplate = DocModule().FindDialog(IDD_HTMLTOPDF);
    if (!dialogTemplate || !m_dialog.CreateIndirect(*dialogTemplate)) return false;
    m_dialog.ShowWindow(SW_SHOW);
    m_dialog.CenterWindow();
    if (auto* bar = static_cast<CProgressCtrl*>(m_dialog.GetDlgItem(IDC_PROGRESS_BAR))) bar->SetRange32(0, 100);
    return true;
  }
  bool HasWindow() const override { return m_dialog.m_hWnd != nullptr; }
  void SetRange(int lower, int upper) override {
    // The bar is looked up at each call and may be absent, in which case the step is simply
    // skipped.
    if (auto* bar = Bar()) bar->SetRange32(lower, upper);
  }
  void SetPos(int position) override {
    if (auto* bar = Bar()) bar->SetPos(position);
  }
  void StepIt() override {
    if (auto* bar = Bar()) bar->StepIt();
  }
  void SetStatus(const CString& text) override { m_dialog.SetDlgItemText(IDC_PROGRESS_PERCENT, text); }
  bool CheckCancelButton() override {
    // There is nothing to cancel, but the call still handles waiting messages, so the dialog
    // repaints during a long conversion that polls it.
    kv::PumpPostedMessages();
    return false;
  }
  void Hold(int milliseconds) override { TemplateProgress::HoldWindow(m_dialog, milliseconds); }

 private:
  CProgressCtrl* Bar() const { return static_cast<CProgressCtrl*>(m_dialog.GetDlgItem(IDC_PROGRESS_BAR)); }
  CDialogEx m_dialog;
};

// Message boxes, dialogs and the system's default application through the window layer.
class WindowUi : public IDocUi {
 public:
  void ShowMessage(const CString& text) override { AfxMessageBox(text, MB_OK); }
  bool AskRetry(const CString& text, const CString& caption) override {
    // Cancel is the default, so a box nobody can answer ends the question.
    CWnd* owner = AfxGetMainWnd();
    // In CDocByTemplate::CheckFileFree this answer drives a loop without a limit, so a default of
    // Retry could repeat forever when nobody is there to answer.
    return ::MessageBox(owner ? owner->m_hWnd : nullptr, text, caption,
                        MB_RETRYCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDRETRY;
  }
  bool AskSaveAs(const CString& defaultExtension, const CString& filter, CString& path) override {
    CFileDialog dialog(FALSE, defaultExtension, path, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, filter,
                       AfxGetMainWnd());
    // On Cancel, path keeps the name it came with; it is replaced only by a confirmed choice.
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
    return true;
  }
  std::unique_ptr<IProgress> CreateProgress(ProgressKind kind) override {
    if (kind == ProgressKind::Template) {
      auto progress = std::make_unique<TemplateProgress>();
      // A dialog that could not be created is destroyed here and the caller gets null, so the
      // result must be tested before use.
      return progress->Create() ? std::move(progress) : nullptr;
    }
    auto progress = std::make_unique<PdfProgress>();
    return progress->Create() ? std::move(progress) : nullptr;
  }
  void OpenDocument(const CString& path) override {
    kv::OpenWithDesktop(kv::FromNativePath(kv::NativePath(path)));
  }
  void ShowAbout() override {
    // The dialog's icon is one of the module's pictures.
    kv::ModuleScope scope(DocModule());
    CDialog about;
    about.SetTemplate(DocModule().FindDialog(IDD_ABOUTBOX));
    about.DoModal();
  }
};

WindowUi g_windowUi;
IDocUi* g_ui = nullptr;

}  // namespace

// Asked anew at each call, so a newly installed interface serves the very next request. Do not
// keep the reference across a SetDocUi.
IDocUi& DocUi() { return g_ui ? *g_ui : g_windowUi; }

// Only the pointer is stored. An owner must install null or another interface before destroying
// its object, or the next DocUi() call would return a dangling reference.
void SetDocUi(IDocUi* ui) { g_ui = ui; }

}  // namespace doc
