#pragma once
// CTimelessProcessDlg: the small modeless window shown while a job that cannot report progress
// runs (an outside program converting a file): an endless animation over "Procesando...", its
// owner disabled meanwhile. One exists at a time, shown and closed by the two functions below.
#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/Dialog.h"

class CTimelessProcessDlg : public CDialog {
 public:
  explicit CTimelessProcessDlg(BOOL hideAnimation);
  ~CTimelessProcessDlg() override;

  // Disables the parent's owner while the window is up; false (the owner enabled again) when the
  // window could not be made.
  BOOL Create(CWnd* parent);
  // Enables the owner again, then destroys the window.
  BOOL DestroyWindow() override;

  int m_bStopRequested = 0;  // the user pressed Esc or the stop button
  int m_bOwnerDisabled = 0;
  int m_bHideAnimation = 0;
  CWnd* m_pOwner = nullptr;

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override;

 private:
  CAnimateCtrl m_animation;
};

// The single wait window (null when none).
extern CTimelessProcessDlg* TheTimelessProcessDlg;

// Shows the wait window with the text of a string id; 0, changing nothing, when one is up already.
int ShowTimelessProcessDlg(UINT textId, BOOL hideAnimation);
// Closes the wait window when there is one; always 1.
int CloseTimelessProcessDlg();
