/*
 * Carries a drop-down editor from Start to its own deletion. Return, Tab, the arrows and the focus
 * loss go through Close, which posts WM_CLOSE_EDITOR; destroying the window then makes OnDestroy
 * give the text to the list's EndEdit, and PostNcDestroy frees the object. Esc reaches the same
 * end through OnChar and the focus loss.
 */
#include "OstrelaBIM/UiKit/InPlaceCombo.h"

#include "OstrelaBIM/UiKit/ListCtrlEx.h"
#include "Platform/Ui/Menu.h"

namespace bimui {

BEGIN_MESSAGE_MAP(CInPlaceCombo, CComboBox)
  ON_WM_CHAR()
  ON_WM_KILLFOCUS()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_CLOSE_EDITOR, &CInPlaceCombo::OnCloseEditor)
END_MESSAGE_MAP()

CInPlaceCombo::CInPlaceCombo(int row, int column, const CString& initial)
    : InPlaceCell(row, column, initial) {}

void CInPlaceCombo::Start() {
  if (CWnd* list = GetParent()) SetFont(list->GetFont());
  SetFocus();
}

void CInPlaceCombo::Close(UINT key) {
  // A focus loss passes 0, which must not erase an earlier key: EndEdit picks the next cell by it.
  if (key) m_nLastKey = int(key);
  PostMessage(WM_CLOSE_EDITOR);
}

BOOL CInPlaceCombo::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return CComboBox::PreTranslateMessage(msg);
  const UINT key = UINT(msg->wParam);
  switch (key) {
    case VK_RETURN:
    case VK_TAB:
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT: Close(key); return TRUE;
    case VK_ESCAPE: {
      const HWND box = m_hWnd;
      ::SendMessage(box, WM_CHAR, msg->wParam, msg->lParam);
      return TRUE;
    }
    case VK_F2: ShowDropDown(TRUE); return TRUE;
    case VK_DELETE: return FALSE;
    default: ShowDropDown(TRUE); return FALSE;
  }
}

void CInPlaceCombo::OnChar(UINT key, UINT repeat, UINT flags) {
  if (EndsWithChar(key, *this)) return;
  CComboBox::OnChar(key, repeat, flags);
}

void CInPlaceCombo::OnKillFocus(CWnd* newWindow) {
  CComboBox::OnKillFocus(newWindow);
  Close(0);
}

LRESULT CInPlaceCombo::OnCloseEditor(WPARAM, LPARAM) {
  if (m_hWnd) DestroyWindow();
  return 0;
}

void CInPlaceCombo::OnDestroy() {
  CString text;
  // Read before the base handler runs, while the window still has its text; after Esc the initial
  // text replaces it.
  GetWindowText(text);
  if (m_bEscape) text = m_strInitial;
  auto* list = dynamic_cast<CListCtrlEx*>(GetParent());
  CComboBox::OnDestroy();
  if (list) list->EndEdit(m_nRow, m_nColumn, text, UINT(m_nLastKey), !m_bEscape);
}

void CInPlaceCombo::PostNcDestroy() { delete this; }

}  // namespace bimui
