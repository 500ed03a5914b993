#include "OstrelaDoc/ProgressDlg.h"

#include "OstrelaDoc/DocIds.h"
#include "OstrelaDoc/res/Dialogs.h"
#include "OstrelaDoc/res/Strings.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Runtime.h"

using namespace doc;

CProgressDlg::CProgressDlg(UINT captionId) : m_nCaptionID(captionId ? captionId : UINT(IDS_PROGRESS_CAPTION)) {}

CProgressDlg::~CProgressDlg() {
  if (m_hWnd) DestroyWindow();
}

BOOL CProgressDlg::Create(CWnd* owner) {
  m_pOwner = owner;
  if (m_pOwner && m_pOwner->IsWindowEnabled()) {
    m_pOwner->EnableWindow(FALSE);
    m_bParentDisabled = TRUE;
  }
  const kv::DialogTemplate* dialogTemplate = DocModule().FindDialog(IDD_PROGRESS);
  if (!dialogTemplate || !CreateIndirect(*dialogTemplate)) {
    if (m_bParentDisabled) m_pOwner->EnableWindow(TRUE);
    m_bParentDisabled = FALSE;
    return FALSE;
  }
  return TRUE;
}

BOOL CProgressDlg::DestroyWindow() {
  if (m_bParentDisabled && m_pOwner) m_pOwner->EnableWindow(TRUE);
  m_bParentDisabled = FALSE;
  return CDialog::DestroyWindow();
}

BOOL CProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetRange(m_nLower, m_nUpper);
  SetStep(m_nStep);
  SetPos(m_nLower);
  SetWindowText(DocString(m_nCaptionID));
  return TRUE;
}

void CProgressDlg::OnCancel() { m_bCancel = TRUE; }

void CProgressDlg::SetRange(int lower, int upper) {
  m_nLower = lower;
  m_nUpper = upper;
  if (auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS_BAR))) bar->SetRange32(lower, upper);
}

int CProgressDlg::SetStep(int step) {
  m_nStep = step;
  auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS_BAR));
  return bar ? bar->SetStep(step) : 0;
}

int CProgressDlg::SetPos(int position) {
  PumpMessages();
  auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS_BAR));
  const int previous = bar ? bar->SetPos(position) : 0;
  UpdatePercent(position);
  return previous;
}

int CProgressDlg::OffsetPos(int delta) {
  PumpMessages();
  auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS_BAR));
  const int previous = bar ? bar->OffsetPos(delta) : 0;
  UpdatePercent(previous + delta);
  return previous;
}

int CProgressDlg::StepIt() {
  PumpMessages();
  auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS_BAR));
  if (!bar) return 0;
  const int previous = bar->StepIt();
  UpdatePercent(bar->GetPos());
  return previous;
}

void CProgressDlg::SetStatus(LPCTSTR text) { SetDlgItemText(IDC_PROGRESS_LABEL, text); }

BOOL CProgressDlg::CheckCancelButton() {
  PumpMessages();
  const BOOL cancelled = m_bCancel;
  m_bCancel = FALSE;
  return cancelled;
}

void CProgressDlg::PumpMessages() {
  if (!kv::ToolkitRunning()) {
    kv::PumpPostedMessages();
    return;
  }
  // The build checks after every template byte; the toolkit's queue is looked at every few
  // milliseconds, which keeps the Cancel button answering without slowing the build down.
  const auto now = std::chrono::steady_clock::now();
  if (now - m_lastEvents < std::chrono::milliseconds(20)) return;
  m_lastEvents = now;
  kv::ProcessEvents(0);
}

void CProgressDlg::UpdatePercent(int position) {
  const int range = m_nUpper - m_nLower;
  if (range == 0) return;
  int percent = (position - m_nLower) * 100 / range;
  if (percent != 100) percent %= 100;
  CString text;
  text.Format("%d%c", percent, '%');
  CString shown;
  GetDlgItemText(IDC_PROGRESS_PERCENT, shown);
  if (shown != text) SetDlgItemText(IDC_PROGRESS_PERCENT, text);
}
