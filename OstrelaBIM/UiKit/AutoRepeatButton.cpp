/*
 * Repeats a button's WM_COMMAND from a timer while the left mouse button is held on it. A press
 * starts the timer and resets the state, mouse moves track whether the pointer is still over the
 * button, and the release stops the timer. Commands also come back reflected to this object, which
 * has to tell its own from the toolkit's click.
 */
#include "OstrelaBIM/UiKit/AutoRepeatButton.h"

#include "OstrelaBIM/UiKit/ColorBtn.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/Reflect.h"
#include "Platform/Ui/SysColors.h"

namespace {
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kRepeatMs = 50;
}  // namespace

BEGIN_MESSAGE_MAP(CAutoRepeatButton, CButton)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_TIMER()
  ON_MESSAGE(WM_REFLECT_BASE + WM_COMMAND, &CAutoRepeatButton::OnReflectedCommand)
END_MESSAGE_MAP()

BOOL CAutoRepeatButton::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  // Button types are values in the low bits, not separate flags, so the old type must be cleared
  // before the owner-drawn one is set.
  return CButton::Create(text, (style & ~DWORD(BS_TYPEMASK)) | BS_OWNERDRAW, rect, parent, id);
}

void CAutoRepeatButton::DrawItem(DRAWITEMSTRUCT* drawItem) {
  CDC& dc = *CDC::FromHandle(drawItem->hDC);
  CRect rect(drawItem->rcItem);
  const bool pressed = (drawItem->itemState & ODS_SELECTED) != 0;
  dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
  DrawSwatchEdge(dc, rect, pressed);
  if (pressed) rect.OffsetRect(1, 1);
  CString text;
  GetWindowText(text);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(::GetSysColor((drawItem->itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  dc.DrawText(text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The widget goes on to take the mouse and show itself pressed.
void CAutoRepeatButton::OnLButtonDown(UINT, CPoint) {
  // The zero delay brings the first tick at once; OnTimer then sets the same timer again with the
  // repeat interval.
  SetTimer(kRepeatTimer, 0, nullptr);
  m_nRepeats = 0;
  m_bHeld = m_bPressed = true;
  m_bEatClick = false;
}

void CAutoRepeatButton::OnMouseMove(UINT, CPoint point) {
  if (!m_bHeld) return;
  CRect client;
  GetClientRect(&client);
  m_bPressed = client.PtInRect(point);
}

void CAutoRepeatButton::OnTimer(UINT_PTR id) {
  // With the mouse off the button the timer is left running, so the commands resume when the mouse
  // comes back.
  if (id != kRepeatTimer || !m_bPressed) return;
  SetTimer(kRepeatTimer, kRepeatMs, nullptr);
  SendCommand();
  ++m_nRepeats;
}

// The toolkit's button clicks by itself when released over it: that click is the single command of
// a quick click, and is dropped once the timer has sent any.
void CAutoRepeatButton::OnLButtonUp(UINT, CPoint point) {
  KillTimer(kRepeatTimer);
  if (!m_bHeld) return;
  // Judges the release point itself, and must run while m_bHeld is still true, or OnMouseMove
  // would return early.
  OnMouseMove(0, point);
  m_bEatClick = m_nRepeats > 0 && m_bPressed;
  m_bHeld = m_bPressed = false;
}

LRESULT CAutoRepeatButton::OnReflectedCommand(WPARAM wParam, LPARAM) {
  // A command sent by SendCommand arrives here too and must pass, without using up m_bEatClick.
  if (HIWORD(DWORD(wParam)) != BN_CLICKED || m_bSending) return 0;
  const bool eat = m_bEatClick;
  m_bEatClick = false;
  return eat ? 1 : 0;
}

void CAutoRepeatButton::SendCommand() {
  CWnd* parent = GetParent();
  if (!parent) return;
  m_bSending = true;
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(GetDlgCtrlID()), BN_CLICKED), LPARAM(m_hWnd));
  m_bSending = false;
}
