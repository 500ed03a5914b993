/*
 * Runs the single modeless wait window, from its creation to its deletion. The show function
 * creates the dialog, which disables its owner; a cancel only raises a flag, and the close
 * function destroys the window and frees the object. The global pointer is what ties the two
 * functions together.
 */
#include "OstrelaBIM/UiKit/TimelessProcessDlg.h"

#include "OstrelaBIM/UiKit/Helpers.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DataExchange.h"

CTimelessProcessDlg* TheTimelessProcessDlg = nullptr;

namespace {
constexpr UINT kClip = 300;
}  // namespace

CTimelessProcessDlg::CTimelessProcessDlg(BOOL hideAnimation) : m_bHideAnimation(hideAnimation) {}

CTimelessProcessDlg::~CTimelessProcessDlg() {
  if (m_hWnd) DestroyWindow();
}

BOOL CTimelessProcessDlg::Create(CWnd* parent) {
  CWnd* owner = parent ? parent->GetTopLevelParent() : nullptr;
  // Only an owner that was enabled is disabled and remembered, so closing never enables a window
  // that something else had disabled.
  if (owner && owner->IsWindowEnabled()) {
    owner->EnableWindow(FALSE);
    m_pOwner = owner;
    m_bOwnerDisabled = 1;
  }
  if (CDialog::Create(bimui::IDD_TIMELESS_PROCESS, parent)) return TRUE;
  if (m_bOwnerDisabled) m_pOwner->EnableWindow(TRUE);
  m_bOwnerDisabled = 0;
  return FALSE;
}

BOOL CTimelessProcessDlg::DestroyWindow() {
  // The owner is enabled while this window still exists, so that Windows can activate it again
  // when the window goes. Clearing the flag makes a repeated call leave the owner alone.
  if (m_bOwnerDisabled && m_pOwner) m_pOwner->EnableWindow(TRUE);
  m_bOwnerDisabled = 0;
  return CDialog::DestroyWindow();
}

BOOL CTimelessProcessDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_animation.SubclassDlgItem(bimui::IDC_PROCESS_ANIMATION, this);
  if (CWnd* stop = GetDlgItem(IDCANCEL)) stop->ShowWindow(SW_HIDE);
  CenterWindow(AfxGetMainWnd());
  if (m_bHideAnimation) {
    m_animation.ShowWindow(SW_HIDE);
  } else if (m_animation.Open(kClip)) {
    // From the first frame to the last, repeated without end.
    m_animation.Play(0, 0xFFFF, UINT(-1));
  }
  return TRUE;
}

// The job looks at the flag between its steps; the window stays until the job closes it.
void CTimelessProcessDlg::OnCancel() { m_bStopRequested = 1; }

int ShowTimelessProcessDlg(UINT textId, BOOL hideAnimation) {
  if (TheTimelessProcessDlg) return 0;
  const CString text = LoadResourceString(textId);
  CWnd* main = AfxGetMainWnd();
  TheTimelessProcessDlg = new CTimelessProcessDlg(hideAnimation);
  if (TheTimelessProcessDlg->Create(main)) TheTimelessProcessDlg->SetDlgItemText(bimui::IDC_PROCESS_TEXT, text);
  return 1;
}

int CloseTimelessProcessDlg() {
  if (CTimelessProcessDlg* dialog = TheTimelessProcessDlg) {
    // Cleared first, so code that runs during the destruction no longer finds the dialog.
    TheTimelessProcessDlg = nullptr;
    dialog->DestroyWindow();
    delete dialog;
  }
  return 1;
}
