// The projection's log in the progress window: the window over the parent, its bar stepped one
// unit whenever the whole percentage grows, and a cancel the user confirms.
#include "OstrelaBIM/Exchange/ExchangeStrings.h"
#include "OstrelaBIM/Exchange/PolygonsList.h"
#include "OstrelaBIM/UiKit/DlgTextProgress.h"

namespace {

class CProjectionLogWindow : public IProjectionLog {
 public:
  CProjectionLogWindow() : m_dialog(exchange_ids::kProjectionTitle) { m_dialog.m_bConfirmCancel = 1; }

  bool Create(CWnd* parent) {
    if (!m_dialog.Create(parent)) return false;
    m_dialog.m_Progress.SetStep(1);
    return true;
  }
  void AppendText(const CString& text, int style) override { m_dialog.AddStyledText(text, style); }
  void SetRange(int lower, int upper) override {
    m_dialog.m_nLower = lower;
    m_dialog.m_nUpper = upper;
    m_dialog.m_Progress.SetRange32(lower, upper);
  }
  void Advance(int /*percent*/) override {
    m_dialog.m_Progress.OffsetPos(1);
    m_dialog.ShowProgressPercent(m_dialog.m_Progress.GetPos());
  }
  bool IsCancelRequested() override { return m_dialog.IsCancelRequested() != FALSE; }
  void PumpMessages() override { m_dialog.PumpMessages(); }

 private:
  CDlgTextProgress m_dialog;
};

}  // namespace

int CPolygonsList::BeginCapture(CWnd* parent) {
  CloseLog();
  auto window = std::make_unique<CProjectionLogWindow>();
  if (!window->Create(parent)) return 0;
  const int begun = BeginCapture(std::move(window));
  m_parent = parent;
  return begun;
}
