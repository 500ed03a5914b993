#pragma once
// "Información": plays a short silent clip in a loop at start-up to present a new feature, with
// the choice not to show it again. A clip that does not open closes the dialog at once, as OK.
#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/Dialog.h"

class CDlgInfoVideo : public CDialogEx {
 public:
  explicit CDlgInfoVideo(CWnd* parent = nullptr);

  CString m_strVideo;   // the clip's file
  CString m_strTitulo;  // the window's caption
  int m_bNoMostrar = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CAnimateCtrl m_animacion;
};
