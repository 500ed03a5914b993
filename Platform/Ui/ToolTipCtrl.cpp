/*
 * Answers the tool-tip messages from the control's own fields and passes the tools' texts on to
 * kv::SetToolTip. The header's setters send a message to the control's window, and the message map
 * leads it to a handler here, so callers of the class and senders of raw messages take the same
 * path. Adding a tool, changing its text and switching activation all end in ShowTool, which picks
 * the text or an empty one by m_active.
 */
#include "Platform/Ui/ToolTipCtrl.h"

#include <utility>

#include "Platform/Ui/Peer.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/ToolTip.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BEGIN_MESSAGE_MAP(CToolTipCtrl, CWnd)
  ON_MESSAGE(TTM_ACTIVATE, &CToolTipCtrl::OnActivate)
  ON_MESSAGE(TTM_RELAYEVENT, &CToolTipCtrl::OnRelayEvent)
  ON_MESSAGE(TTM_SETDELAYTIME, &CToolTipCtrl::OnSetDelayTime)
  ON_MESSAGE(TTM_GETDELAYTIME, &CToolTipCtrl::OnGetDelayTime)
  ON_MESSAGE(TTM_SETTIPBKCOLOR, &CToolTipCtrl::OnSetTipBkColor)
  ON_MESSAGE(TTM_SETTIPTEXTCOLOR, &CToolTipCtrl::OnSetTipTextColor)
  ON_MESSAGE(TTM_GETTIPBKCOLOR, &CToolTipCtrl::OnGetTipBkColor)
  ON_MESSAGE(TTM_GETTIPTEXTCOLOR, &CToolTipCtrl::OnGetTipTextColor)
  ON_MESSAGE(TTM_SETMAXTIPWIDTH, &CToolTipCtrl::OnSetMaxTipWidth)
  ON_MESSAGE(TTM_GETMAXTIPWIDTH, &CToolTipCtrl::OnGetMaxTipWidth)
  ON_MESSAGE(TTM_SETMARGIN, &CToolTipCtrl::OnSetMargin)
  ON_MESSAGE(TTM_GETMARGIN, &CToolTipCtrl::OnGetMargin)
END_MESSAGE_MAP()

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  return CreateEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, CRect(0, 0, 0, 0), parent, 0);
}

std::unique_ptr<kv::WindowPeer> CToolTipCtrl::CreatePeer(kv::WindowPeer* parent) {
  (void)parent;
  return nullptr;
}

BOOL CToolTipCtrl::AddTool(CWnd* window, const CString& text, const RECT& rect, UINT_PTR id) {
  // The pair of window and id is the key: a null window, one without a handle or a pair already
  // present gives FALSE and leaves the list as it was.
  if (!window || !window->GetSafeHwnd() || FindTool(window->GetSafeHwnd(), id)) return FALSE;
  ShowTool(m_tools.emplace_back(Tool{window->GetSafeHwnd(), id, text, rect}));
  return TRUE;
}

void CToolTipCtrl::UpdateTipText(const CString& text, CWnd* window, UINT_PTR id) {
  if (Tool* tool = window ? FindTool(window->GetSafeHwnd(), id) : nullptr) {
    tool->text = text;
    // While the control is inactive this sends an empty text; the new one waits in the tool until
    // OnActivate shows it.
    ShowTool(*tool);
  }
}

void CToolTipCtrl::SetToolRect(CWnd* window, UINT_PTR id, const RECT& rect) {
  if (Tool* tool = window ? FindTool(window->GetSafeHwnd(), id) : nullptr) tool->rect = rect;
}

CString CToolTipCtrl::GetToolText(CWnd* window, UINT_PTR id) const {
  const Tool* tool = window ? FindTool(window->GetSafeHwnd(), id) : nullptr;
  return tool ? tool->text : CString();
}

// The pointer leads into m_tools, so it must not be kept across AddTool, which may move the
// elements.
CToolTipCtrl::Tool* CToolTipCtrl::FindTool(HWND window, UINT_PTR id) {
  return const_cast<Tool*>(std::as_const(*this).FindTool(window, id));
}

const CToolTipCtrl::Tool* CToolTipCtrl::FindTool(HWND window, UINT_PTR id) const {
  for (const Tool& tool : m_tools)
    if (tool.window == window && tool.id == id) return &tool;
  return nullptr;
}

void CToolTipCtrl::ShowTool(const Tool& tool) const { kv::SetToolTip(tool.window, m_active ? tool.text : CString()); }

LRESULT CToolTipCtrl::OnActivate(WPARAM active, LPARAM) {
  // Views deactivate their tip at every pointer move that shows none: only a change reaches the
  // toolkit.
  if (m_active == (active != 0)) return 0;
  // Set before the loop, because ShowTool reads m_active to choose between text and nothing.
  m_active = active != 0;
  for (const Tool& tool : m_tools) ShowTool(tool);
  return 0;
}

// A negative time restores the default of the duration named. TTDT_AUTOMATIC derives the other two
// from the initial delay: 200 gives 200, 2000 and 40 milliseconds, and -1 gives 500, 5000 and 100.
// An unknown duration changes nothing.
LRESULT CToolTipCtrl::OnSetDelayTime(WPARAM duration, LPARAM milliseconds) {
  const int time = int(milliseconds);
  switch (duration) {
    case TTDT_AUTOMATIC:  // all three from the initial delay
      m_initial = time < 0 ? kDoubleClickTime : time;
      m_autoPop = 10 * m_initial;
      m_reshow = m_initial / 5;
      break;
    case TTDT_INITIAL: m_initial = time < 0 ? kDoubleClickTime : time; break;
    case TTDT_AUTOPOP: m_autoPop = time < 0 ? 10 * kDoubleClickTime : time; break;
    case TTDT_RESHOW: m_reshow = time < 0 ? kDoubleClickTime / 5 : time; break;
    default: break;
  }
  return 0;
}

LRESULT CToolTipCtrl::OnGetDelayTime(WPARAM duration, LPARAM) {
  switch (duration) {
    case TTDT_RESHOW: return m_reshow;
    case TTDT_AUTOPOP: return m_autoPop;
    case TTDT_INITIAL:
    case TTDT_AUTOMATIC: return m_initial;
    default: return 0;
  }
}

LRESULT CToolTipCtrl::OnSetTipBkColor(WPARAM colour, LPARAM) {
  m_background = COLORREF(colour);
  return 0;
}

LRESULT CToolTipCtrl::OnSetTipTextColor(WPARAM colour, LPARAM) {
  m_text = COLORREF(colour);
  return 0;
}

LRESULT CToolTipCtrl::OnGetTipBkColor(WPARAM, LPARAM) {
  // The system colour is looked up at each call rather than stored, so an unset colour follows a
  // change of the system's.
  return m_background == CLR_INVALID ? GetSysColor(COLOR_INFOBK) : m_background;
}

LRESULT CToolTipCtrl::OnGetTipTextColor(WPARAM, LPARAM) {
  return m_text == CLR_INVALID ? GetSysColor(COLOR_INFOTEXT) : m_text;
}

LRESULT CToolTipCtrl::OnSetMaxTipWidth(WPARAM, LPARAM width) {
  const int previous = m_maxWidth;
  // Every negative width is stored as -1, the mark for no limit. On a new control, setting 300
  // returns -1, and setting -5 after that returns 300.
  m_maxWidth = int(width) < 0 ? -1 : int(width);
  return previous;
}

LRESULT CToolTipCtrl::OnGetMaxTipWidth(WPARAM, LPARAM) { return m_maxWidth; }

LRESULT CToolTipCtrl::OnSetMargin(WPARAM, LPARAM margins) {
  // The margins are copied out of the caller's RECT during the call; a null pointer leaves them
  // unchanged.
  if (margins) m_margins = *reinterpret_cast<const RECT*>(margins);
  return 0;
}

LRESULT CToolTipCtrl::OnGetMargin(WPARAM, LPARAM margins) {
  if (margins) *reinterpret_cast<RECT*>(margins) = m_margins;
  return 0;
}
