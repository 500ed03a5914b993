#pragma once
// The shared progress dialog of long jobs on the user-interface thread: a bar, its percentage and
// a Cancel button that only raises a flag. Modeless; it disables its owner while it is up and
// lets pending messages through whenever the job calls it. The job builds it on its stack.
#include "Platform/Ui/Dialog.h"

namespace kv {

class CProgressDlg : public CDialog {
 public:
  static constexpr UINT kCaptionProgreso = 15001;  // "Progreso" in the module's string table
  explicit CProgressDlg(UINT unused = 0);
  ~CProgressDlg() override;

  BOOL Create(CWnd* parent = nullptr);
  BOOL DestroyWindow() override;
  BOOL OnInitDialog() override;
  // Cancel and Esc only raise the flag; the dialog stays.
  void OnCancel() override { m_bCancel = TRUE; }

  void SetCaption(UINT id);
  // The range always starts at 0; the first argument is not used.
  void SetRange(int lower, int upper);
  int SetStep(int step);
  // Pumps messages; the bar's previous position (a repeated position changes nothing).
  int SetPos(int pos);
  int StepBar();
  // Advances by the step; only when the whole percentage changes does it pump messages, show it and
  // answer (then clear) the Cancel flag, else 0.
  BOOL StepIt();
  void PumpMessages();
  void UpdatePercent(int pos);
  int GetPos() const { return m_nPos; }
  BOOL IsCancelled() const { return m_bCancel; }
  // The Cancel flag, cleared: a later press counts again.
  BOOL TakeCancel() {
    const BOOL pressed = m_bCancel;
    m_bCancel = FALSE;
    return pressed;
  }

  static constexpr int kIdBarra = 645, kIdPorcentaje = 646;

 private:
  UINT m_nCaptionID = kCaptionProgreso;
  int m_nLower = 0, m_nUpper = 100, m_nStep = 1, m_nPos = 0;
  int m_nLastPercent = -1, m_nLastPos = -1;
  BOOL m_bCancel = FALSE;
  BOOL m_bParentDisabled = FALSE;
  HWND m_hWndParent = nullptr;
};

}  // namespace kv
