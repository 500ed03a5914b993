#pragma once
// A push button with a drop-down menu: a click shows the menu under the button, and the command
// chosen (0 when none) is in m_nMenuResult when the parent hears the click.
#include "Platform/Ui/Controls.h"

class CMFCMenuButton : public CButton {
 public:
  HMENU m_hMenu = nullptr;  // the popup shown; the caller keeps it
  int m_nMenuResult = 0;

 protected:
  LRESULT OnReflectedCommand(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
