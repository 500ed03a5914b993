#pragma once
// A list control that colours each row by a rule on its item texts, asked by the list's custom
// draw at each row's pre-paint (sub-items are not coloured apart).
#include "Platform/Ui/ListCtrl.h"

class CListaColoreada : public CListCtrl {
 protected:
  // The text and background of the item; both come in as the item's own.
  virtual void Colorear(int item, COLORREF& texto, COLORREF& fondo) const = 0;

 private:
  LRESULT OnCustomDrawReflejado(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

// Black, the text of uncoloured rows.
inline constexpr COLORREF kNegro = RGB(0, 0, 0);
