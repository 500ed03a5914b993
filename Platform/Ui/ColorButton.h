#pragma once
// A push button that shows a colour and, when clicked, lets the user choose another one in the
// colour dialog; the parent hears the click once the colour is set (GetColor has the new one).
#include "Platform/Ui/OwnerDraw.h"

class CMFCColorButton : public CButton {
 public:
  COLORREF GetColor() const { return m_color; }
  void SetColor(COLORREF color);
  void DrawItem(DRAWITEMSTRUCT* drawItem) override;

 protected:
  LRESULT OnReflectedCommand(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  COLORREF m_color = 0;
};
