#pragma once
// The modeless progress dialog of a template build: a label, a bar, its percentage and a Cancel
// button that only raises a flag, so the build stops at its next check.
#include <chrono>

#include "Platform/Ui/Dialog.h"

class CProgressDlg : public CDialog {
 public:
  explicit CProgressDlg(UINT captionId = 0);
  ~CProgressDlg() override;

  // Creates the dialog from its template. A given owner is disabled while the dialog lives.
  BOOL Create(CWnd* owner = nullptr);
  BOOL DestroyWindow() override;

  void SetRange(int lower, int upper);
  int SetStep(int step);
  int SetPos(int position);
  int OffsetPos(int delta);
  // Lets waiting messages through, advances by the step and shows the percentage.
  int StepIt();
  void SetStatus(LPCTSTR text);
  // Lets waiting messages through; true once after Cancel was pressed.
  BOOL CheckCancelButton();

  BOOL OnInitDialog() override;
  void OnCancel() override;

 private:
  void PumpMessages();
  void UpdatePercent(int position);

  UINT m_nCaptionID;
  BOOL m_bCancel = FALSE;
  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nStep = 1;
  CWnd* m_pOwner = nullptr;
  BOOL m_bParentDisabled = FALSE;
  std::chrono::steady_clock::time_point m_lastEvents;
};
