#pragma once
// CAutoRepeatButton: a push button that sends its command again and again while it is held, so a
// step button can be held to keep stepping: once at once, then every 50 ms while the mouse stays on
// it. A quick click sends one command, and nothing more follows the release. It draws itself, so
// that its widget reports the mouse to it.
#include "Platform/Ui/Controls.h"

class CAutoRepeatButton : public CButton {
 public:
  int m_nRepeats = 0;  // commands sent since the button was pressed

  // Any push-button style; the button is made owner-drawn.
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // A raised push button with its centred text, sunken while it shows pressed.
  void DrawItem(DRAWITEMSTRUCT* drawItem) override;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnTimer(UINT_PTR id);
  LRESULT OnReflectedCommand(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void SendCommand();

  bool m_bHeld = false;      // the left button went down on it and is not released yet
  bool m_bPressed = false;   // held with the mouse over it: the button shows pressed
  bool m_bSending = false;   // our own command passes the reflection
  bool m_bEatClick = false;  // the release's own click would be one too many
};
