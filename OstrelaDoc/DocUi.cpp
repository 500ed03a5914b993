#include "OstrelaDoc/DocUi.h"

#include <cstdio>

#include "Platform/Core/Shell.h"

namespace doc {
namespace {

class WindowlessProgress : public IProgress {
 public:
  bool HasWindow() const override { return false; }
  void SetRange(int, int) override {}
  void SetPos(int) override {}
  void StepIt() override {}
  void SetStatus(const CString&) override {}
  bool CheckCancelButton() override { return false; }
  void Hold(int) override {}
};

class WindowlessUi : public IDocUi {
 public:
  void ShowMessage(const CString& text, const CString& caption) override {
    std::fprintf(stderr, "%s: %s\n", caption.ToUtf8().c_str(), text.ToUtf8().c_str());
  }
  bool AskRetry(const CString& text, const CString& caption) override {
    ShowMessage(text, caption);
    return false;
  }
  bool AskSaveAs(const CString&, const CString&, CString&) override { return false; }
  std::unique_ptr<IProgress> CreateProgress(ProgressKind) override { return std::make_unique<WindowlessProgress>(); }
  void OpenDocument(const CString& path) override { kv::RunProcess({"xdg-open", path}, false); }
  void ShowAbout() override {}
};

WindowlessUi g_windowless;
IDocUi* g_ui = nullptr;

}  // namespace

IDocUi& DocUi() { return g_ui ? *g_ui : g_windowless; }

void SetDocUi(IDocUi* ui) { g_ui = ui; }

}  // namespace doc
