#pragma once
// The drop-down list laid over a cell of a CListCtrlEx while it is edited. Return, Tab and the
// arrows end the edit and move to the neighbouring cell; Esc brings the old text back; F2 or any
// other key drops the list. While the toolkit's list is dropped it takes the keys itself, so a key
// that reaches the editor finds it closed. It closes by a message to itself (so that no handler
// runs on a window already gone) and deletes itself with its window.
#include "OstrelaBIM/UiKit/InPlaceCell.h"
#include "Platform/Ui/Controls.h"

namespace bimui {

class CInPlaceCombo : public CComboBox, public InPlaceCell {
 public:
  CInPlaceCombo(int row, int column, const CString& initial);

  // The list's font and the focus.
  void Start();
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void OnChar(UINT key, UINT repeat, UINT flags);
  void OnKillFocus(CWnd* newWindow);
  void OnDestroy();
  LRESULT OnCloseEditor(WPARAM, LPARAM);
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  void Close(UINT key);
};

}  // namespace bimui
