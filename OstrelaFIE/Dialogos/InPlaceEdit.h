#pragma once
// The text box laid over one cell of a CListCtrlMP while it is edited. Tab, Enter, Up and Down
// end the edit keeping the text (told to the list's parent as LVN_ENDLABELEDIT); Escape, a click
// elsewhere or anything else that takes the focus drops it. It deletes itself with its window.
#include "Platform/Ui/Controls.h"

class CInPlaceEdit : public CEdit {
 public:
  CInPlaceEdit(int item, int subitem, const CString& textoInicial);

  // Creation: the list's font, the cell's text all selected, and the keyboard focus.
  void Inicia();
  BOOL PreTranslateMessage(MSG* msg) override;

  int item;
  int subitem;
  CString textoInicial;
  int teclaFin = 0;

 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnChar(UINT key, UINT repeat, UINT flags);
  void OnKillFocus(CWnd* newWindow);
  void OnDestroy();
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  // Widens the box to its text, within the list's client area.
  void AjustaAncho();
};
