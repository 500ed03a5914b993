/*
 * Edits the text of one list cell and reports the result while its window is being destroyed.
 * Every way of ending leads to OnDestroy, where teclaFin decides: a key code sends the text to the
 * list's parent, 0 drops it. The object then deletes itself, so code that may end the edit must
 * not touch members afterwards.
 */
#include "OstrelaFIE/Dialogos/InPlaceEdit.h"

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/WidgetQueries.h"

namespace {

constexpr int kMargenTexto = 5;

bool TerminaEdicion(UINT key) { return key == VK_TAB || key == VK_RETURN || key == VK_UP || key == VK_DOWN; }

// Measures with the list's own font, or, when none is set, with one built from the face and size
// the window reports. CreatePointFont takes tenths of a point, so 9 points are passed as 90.
int AnchoTexto(CWnd& list, const CString& text) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont own;
  CFont* font = list.GetFont();
  if (!font) {
    CString face;
    int points = 0;
    kv::WindowFont(list.m_hWnd, face, points);
    own.CreatePointFont(points * 10, face);
    font = &own;
  }
  CFont* previous = dc.SelectObject(font);
  int width = dc.GetTextExtent(text).cx;
  // The former font goes back before own is destroyed, since a font must not be deleted while
  // selected in a device context.
  dc.SelectObject(previous);
  return width;
}

}  // namespace

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
  ON_WM_KILLFOCUS()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CInPlaceEdit::CInPlaceEdit(int item, int subitem, const CString& textoInicial)
    : item(item), subitem(subitem), textoInicial(textoInicial) {}

void CInPlaceEdit::Inicia() {
  if (CWnd* list = GetParent()) SetFont(list->GetFont());
  SetWindowText(textoInicial);
  SetSel(0, -1);
  SetFocus();
}

BOOL CInPlaceEdit::PreTranslateMessage(MSG* msg) {
  // Enter and Escape belong to the editor, never to the dialog's default and cancel buttons. Other
  // keys (Delete and the Control shortcuts too) the text box handles itself.
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
    // Enter ends the edit and the editor deletes itself: only its handle is asked after that.
    const HWND editor = m_hWnd;
    ::SendMessage(editor, WM_KEYDOWN, msg->wParam, msg->lParam);
    // Escape does not end the edit in OnKeyDown, so the window is still there and OnChar drops the
    // text. After Enter the window is gone and nothing more is sent.
    if (::IsWindow(editor)) ::SendMessage(editor, WM_CHAR, msg->wParam, msg->lParam);
    return TRUE;
  }
  return CEdit::PreTranslateMessage(msg);
}

void CInPlaceEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (!TerminaEdicion(key)) {
    CEdit::OnKeyDown(key, repeat, flags);
    return;
  }
  // Must be set before DestroyWindow, because OnDestroy runs inside that call and reads it.
  teclaFin = int(key);
  DestroyWindow();
}

void CInPlaceEdit::OnChar(UINT key, UINT repeat, UINT flags) {
  if (key == VK_ESCAPE || key == VK_RETURN) {
    if (CWnd* list = GetParent()) list->SetFocus();  // the focus loss ends the edit
    return;
  }
  CEdit::OnChar(key, repeat, flags);
  AjustaAncho();
}

void CInPlaceEdit::AjustaAncho() {
  CWnd* list = GetParent();
  if (!list) return;
  CString text;
  GetWindowText(text);
  // The box grows and never shrinks: text 60 wide asks for 65, so a box of 56 is widened to 65, or
  // up to the list's right edge if that comes first, while a box of 80 stays.
  int wanted = AnchoTexto(*list, text) + kMargenTexto;
  CRect box, client;
  GetWindowRect(&box);
  list->ScreenToClient(&box);
  if (wanted <= box.Width()) return;
  list->GetClientRect(&client);
  box.right = std::min(box.left + wanted, client.right);
  MoveWindow(&box);
}

void CInPlaceEdit::OnKillFocus(CWnd* newWindow) {
  CEdit::OnKillFocus(newWindow);
  // When the focus simply moves elsewhere teclaFin is still 0, so the text is dropped.
  if (m_hWnd) DestroyWindow();
}

void CInPlaceEdit::OnDestroy() {
  // Read first, while the window still exists.
  CString text;
  GetWindowText(text);
  CWnd* list = GetParent();
  CWnd* dialog = list ? list->GetParent() : nullptr;
  if (teclaFin && dialog) {
    NMLVDISPINFO info{};
    info.hdr.hwndFrom = list->m_hWnd;
    info.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    info.hdr.code = LVN_ENDLABELEDIT;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = item;
    info.item.iSubItem = subitem;
    info.item.pszText = text.GetBuffer();
    info.item.cchTextMax = text.GetLength();
    // Sent, not posted: the message points into text and info, which live just until this handler
    // returns.
    dialog->SendMessage(WM_NOTIFY, WPARAM(list->GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
    text.ReleaseBuffer();
  }
  CEdit::OnDestroy();
}

// Requires an editor created with new, as EditaCelda does.
void CInPlaceEdit::PostNcDestroy() { delete this; }
