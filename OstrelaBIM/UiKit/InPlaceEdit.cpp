#include "OstrelaBIM/UiKit/InPlaceEdit.h"

#include <algorithm>

#include "OstrelaBIM/UiKit/ListCtrlEx.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Menu.h"

namespace bimui {
namespace {

constexpr int kTextRoom = 5;

bool EndsEdit(UINT key) { return key == VK_TAB || key == VK_RETURN || key == VK_UP || key == VK_DOWN; }

}  // namespace

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
  ON_WM_KILLFOCUS()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CInPlaceEdit::CInPlaceEdit(int row, int column, const CString& initial, int validate)
    : InPlaceCell(row, column, initial), m_bValidate(validate) {}

void CInPlaceEdit::Start() {
  if (CWnd* list = GetParent()) SetFont(list->GetFont());
  SetWindowText(m_strInitial);
  SetSel(0, -1);
  SetFocus();
}

BOOL CInPlaceEdit::PreTranslateMessage(MSG* msg) {
  // The keys that end an edit belong to the box, never to the dialog (its default button, its
  // tab order). The box may be gone once a key is handled: only its handle is asked after that.
  if (msg->message == WM_KEYDOWN && (EndsEdit(UINT(msg->wParam)) || msg->wParam == VK_ESCAPE)) {
    const HWND box = m_hWnd;
    ::SendMessage(box, WM_KEYDOWN, msg->wParam, msg->lParam);
    if (::IsWindow(box) && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
      ::SendMessage(box, WM_CHAR, msg->wParam, msg->lParam);
    return TRUE;
  }
  return CEdit::PreTranslateMessage(msg);
}

void CInPlaceEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (!EndsEdit(key)) {
    CEdit::OnKeyDown(key, repeat, flags);
    return;
  }
  m_nLastKey = int(key);
  DestroyWindow();
}

void CInPlaceEdit::OnChar(UINT key, UINT repeat, UINT flags) {
  if (EndsWithChar(key, *this)) return;
  CEdit::OnChar(key, repeat, flags);
  FitText();
}

void CInPlaceEdit::FitText() {
  CWnd* list = GetParent();
  if (!list) return;
  CString text;
  GetWindowText(text);
  CImageDC dc(1, 1);
  if (CFont* font = list->GetFont()) dc.SelectObject(font);
  else dc.SelectStockObject(DEFAULT_GUI_FONT);
  const int needed = int(dc.GetTextExtent(text).cx) + kTextRoom;
  CRect box, client;
  GetWindowRect(&box);
  list->ScreenToClient(&box);
  if (box.Width() >= needed) return;
  list->GetClientRect(&client);
  box.right = std::min(box.left + needed, client.right);
  MoveWindow(&box);
}

void CInPlaceEdit::OnKillFocus(CWnd* newWindow) {
  CEdit::OnKillFocus(newWindow);
  if (m_hWnd) DestroyWindow();
}

void CInPlaceEdit::OnDestroy() {
  CString text;
  GetWindowText(text);
  auto* list = dynamic_cast<CListCtrlEx*>(GetParent());
  CEdit::OnDestroy();
  if (!list) return;
  bool moveOn = true;
  if (m_bEscape) {
    text = m_strInitial;
  } else if (m_bValidate && !list->Validate(text, m_nRow, m_nColumn)) {
    // Refused: the old text comes back and the same cell opens again once this box is gone.
    list->PostMessage(WM_EDIT_CELL, WPARAM(m_nRow), LPARAM(m_nColumn));
    text = m_strInitial;
    moveOn = false;
  }
  list->EndEdit(m_nRow, m_nColumn, text, UINT(m_nLastKey), moveOn);
}

void CInPlaceEdit::PostNcDestroy() { delete this; }

}  // namespace bimui
