// The import log over the progress window with its rich-text log.
#include "OstrelaBIM/Document/ImportLog.h"

#include "OstrelaBIM/UiKit/DlgTextProgress.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Ui/Runtime.h"

namespace {

// Holds the one replaceable maker, built on first use. While it is empty, OpenImportLog makes the
// progress window.
ImportLogMaker& Maker() {
  static ImportLogMaker maker;
  return maker;
}

class CImportLogWindow : public IImportLog {
 public:
  explicit CImportLogWindow(UINT captionId) : m_dialog(captionId) { m_dialog.m_bConfirmCancel = 1; }
  ~CImportLogWindow() override { m_dialog.DestroyWindow(); }

  // Must succeed before the log is used; the paragraph style is set only once the window exists.
  bool Create(CWnd* parent) {
    if (!m_dialog.Create(parent)) return false;
    m_dialog.SetParagraphStyle(0);
    return true;
  }
  void AppendText(const CString& text, int style) override { m_dialog.AddStyledText(text, style); }
  void SetProgressPos(int percent) override {
    m_dialog.m_Progress.SetPos(percent);
    m_dialog.ShowProgressPercent(percent);
  }
  bool IsCancelRequested() override { return m_dialog.IsCancelRequested() != FALSE; }
  void PumpMessages() override { m_dialog.PumpMessages(); }
  void SetRange(int upper) override {
    // The upper limit is kept in the dialog because Finish reads it to fill the bar.
    m_dialog.m_nLower = 0;
    m_dialog.m_nUpper = upper;
    m_dialog.m_Progress.SetRange32(0, upper);
    m_dialog.m_Progress.SetPos(0);
  }
  void Step() override {
    m_dialog.m_Progress.OffsetPos(1);
    m_dialog.ShowProgressPercent(m_dialog.m_Progress.GetPos());
  }
  // With the toolkit running, this does not return until the dialog's cancel flag is set, so the
  // caller waits here while the log can still be read.
  void Finish(std::time_t start, std::time_t end) override {
    m_dialog.AppendElapsedTime(start, end);
    m_dialog.m_Progress.SetPos(m_dialog.m_nUpper);
    m_dialog.SetFinished();
    // Without the toolkit nobody could close the window.
    if (kv::ToolkitRunning()) kv::RunLoopUntil([this] { return m_dialog.m_bCancel != 0; });
  }

 private:
  CDlgTextProgress m_dialog;
};

}  // namespace

void WriteImportHeader(IImportLog& log, const char* title, const CString& file, std::time_t start) {
  constexpr int kTitle = 1, kItem = 3;
  const struct {
    const char* format;
    CString value;
  } lines[] = {{"Fichero:\t%s\r\n", file},
               {"Fecha:\t%s\r\n", CTime(start).Format("%d / %m / %y")},
               {"Hora:\t%s\r\n", CTime(start).Format("%H : %M : %S")}};
  log.AppendText(title, kTitle);
  for (const auto& line : lines) {
    CString text;
    text.Format(line.format, line.value.GetString());
    log.AppendText(text, kItem);
    // Messages are handled after each line, so the window can respond while the header is being
    // written.
    log.PumpMessages();
  }
}

std::unique_ptr<IImportLog> OpenImportLog(UINT captionId, CWnd* parent) {
  // An installed maker replaces the window entirely, and the parent is then not used. Otherwise
  // null means that the window could not be created.
  if (Maker()) return Maker()(captionId);
  auto window = std::make_unique<CImportLogWindow>(captionId);
  if (!window->Create(parent)) return nullptr;
  return window;
}

ImportLogMaker SetImportLogMaker(ImportLogMaker maker) {
  // The old maker is handed back so that the caller can reinstall it later; passing an empty one
  // restores the progress window.
  ImportLogMaker previous = std::move(Maker());
  Maker() = std::move(maker);
  return previous;
}
