#pragma once
// The text box laid over a cell of a CListCtrlEx while it is edited. Tab, Return, Up and Down end
// the edit and move to the neighbouring cell; Esc brings the old text back; losing the focus ends
// it where it is. It widens to its text, and deletes itself with its window.
#include "OstrelaBIM/UiKit/InPlaceCell.h"
#include "Platform/Ui/Controls.h"

namespace bimui {

class CInPlaceEdit : public CEdit, public InPlaceCell {
 public:
  CInPlaceEdit(int row, int column, const CString& initial, int validate);

  // The list's font, the cell's text all selected, and the focus.
  void Start();
  BOOL PreTranslateMessage(MSG* msg) override;

  int m_bValidate;

 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnChar(UINT key, UINT repeat, UINT flags);
  void OnKillFocus(CWnd* newWindow);
  void OnDestroy();
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  void FitText();
};

// An edit box with nothing of its own, used by dialogs as an in-place field.
class CInPlaceCtrlDlgEdit : public CEdit {};

}  // namespace bimui
