#pragma once
// CWnd: a window of ours, known to the rest of the system by its handle (HWND). The window's
// state (parent, children, id, text, style, position) lives in a process-wide window table keyed
// by the handle, and the CWnd object attached to it receives its messages, as on the original
// platform. A window created while the toolkit is not running has no peer; it still receives
// messages, so libraries and their tests run without a display.
#include <memory>
#include <vector>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"
#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Ui/CmdTarget.h"
#include "Platform/Ui/Messages.h"
#include "Platform/Ui/Styles.h"

class CDC;
class CDataExchange;
class CFont;
class CMenu;
class CScrollBar;
class wxWindow;

namespace kv {
class WindowPeer;

// Per-control state that lives with the handle, so an object attached later sees it.
struct ControlData {
  virtual ~ControlData() = default;
};
}  // namespace kv

struct CREATESTRUCT {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCTSTR lpszName;
  LPCTSTR lpszClass;
  DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct HELPINFO;

struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
using LPMSG = MSG*;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_FRAME = 0x0400;

// Scroll bar information.
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
struct SCROLLINFO {
  UINT cbSize;
  UINT fMask;
  int nMin;
  int nMax;
  UINT nPage;
  int nPos;
  int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPINT = int*;
// The parts of a scroll bar GetScrollBarInfo reports on, and their states.
constexpr LONG OBJID_HSCROLL = LONG(0xFFFFFFFA);
constexpr LONG OBJID_VSCROLL = LONG(0xFFFFFFFB);
constexpr DWORD STATE_SYSTEM_UNAVAILABLE = 0x00000001;
constexpr DWORD STATE_SYSTEM_INVISIBLE = 0x00008000;
constexpr DWORD STATE_SYSTEM_OFFSCREEN = 0x00010000;
constexpr int CCHILDREN_SCROLLBAR = 5;
// rgstate: the bar, the up (left) arrow, the page-up region, the thumb, the page-down region, the
// down (right) arrow.
struct SCROLLBARINFO {
  DWORD cbSize;
  RECT rcScrollBar;
  int dxyLineButton;
  int xyThumbTop;
  int xyThumbBottom;
  int reserved;
  DWORD rgstate[CCHILDREN_SCROLLBAR + 1];
};
using PSCROLLBARINFO = SCROLLBARINFO*;

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)
 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }

  // The object attached to a handle; null for a handle that is not a window.
  static CWnd* FromHandle(HWND hwnd);
  static CWnd* FromHandlePermanent(HWND hwnd) { return FromHandle(hwnd); }

  // Creation and destruction. The class name is kept for the toolkit runtime's choice of widget.
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      void* context = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, LPVOID param = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
  virtual BOOL DestroyWindow();

  // Attaching an object to an existing window (the window's state stays with the handle).
  BOOL Attach(HWND hwnd);
  HWND Detach();
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  // Messages. SendMessage calls the window procedure at once and may nest; PostMessage queues
  // the message for the UI loop (kv::PumpPostedMessages delivers it without one).
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE,
                                BOOL onlyPermanent = FALSE);
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // The default handling of the message being handled now.
  LRESULT Default();

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual void PreSubclassWindow() {}
  virtual void PostNcDestroy() {}
  BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;

  // Family.
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* newParent);
  CWnd* GetOwner() const;
  void SetOwner(CWnd* owner);
  CWnd* GetTopLevelParent() const;
  CWnd* GetWindow(UINT relation) const;
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  BOOL IsChild(const CWnd* window) const;
  CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
  CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;

  // State.
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  void SetWindowText(LPCTSTR text);
  int GetWindowText(LPTSTR buffer, int maxCount) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* SetCapture();
  static CWnd* GetCapture();

  // Dialog item helpers.
  void SetDlgItemText(int id, LPCTSTR text);
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  int GetCheckedRadioButton(int firstId, int lastId) const;

  // Geometry: window rectangles in the parent's client coordinates (the screen's for top-level).
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void GetWindowRect(LPRECT rect) const;  // screen coordinates
  void GetClientRect(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void CenterWindow(CWnd* alternateOwner = nullptr);

  // Painting.
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr, UINT flags = RDW_INVALIDATE | RDW_ERASE);
  void SetRedraw(BOOL redraw = TRUE);

  // Timers: WM_TIMER with the timer's id every elapse milliseconds, from the UI loop.
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void (*proc)(HWND, UINT, UINT_PTR, DWORD) = nullptr);
  BOOL KillTimer(UINT_PTR id);

  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = 0);

  // The window's font (ControlFonts.h): the caller keeps the font alive while the window uses it.
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;

  // Data exchange between the window's controls and its members: false when a value was refused.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx) { (void)dx; }

  // The window's own scroll bars (SB_HORZ, SB_VERT): range, page and position, kept with the handle.
  BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
  BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL) const;
  int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
  int GetScrollPos(int bar) const;
  void SetScrollRange(int bar, int min, int max, BOOL redraw = TRUE);
  void GetScrollRange(int bar, LPINT min, LPINT max) const;
  int GetScrollLimit(int bar) const;
  BOOL GetScrollBarInfo(LONG object, PSCROLLBARINFO info) const;
  // Shows or hides the window's own bars (SB_HORZ, SB_VERT, SB_BOTH) by their window style.
  void ShowScrollBar(UINT bar, BOOL show = TRUE);
  // Moves the client area's contents by the amounts: the toolkit repaints rather than copies
  // pixels, so the scrolled part (the whole client area, or the rectangle within the clip) is
  // invalidated and painted again at its new place.
  void ScrollWindow(int dx, int dy, LPCRECT rect = nullptr, LPCRECT clip = nullptr);

  // Asks target (this window when null) for the state of each child control standing for a command.
  void UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler);

  // The toolkit side; null for a window without one.
  kv::WindowPeer* GetPeer() const;
  wxWindow* GetWidget() const;

  // Makes the peer of this window when the toolkit runs; controls make their own widgets.
  virtual std::unique_ptr<kv::WindowPeer> CreatePeer(kv::WindowPeer* parent);

 protected:
  // Default message handlers, called by derived classes' handlers as on the original platform.
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  void OnNcDestroy();
  void OnClose();
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* dc);
  void OnSize(UINT type, int cx, int cy);
  void OnMove(int x, int y);
  void OnShowWindow(BOOL show, UINT status);
  void OnTimer(UINT_PTR id);
  void OnSetFocus(CWnd* oldWindow);
  void OnKillFocus(CWnd* newWindow);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnRButtonUp(UINT flags, CPoint point);
  void OnRButtonDblClk(UINT flags, CPoint point);
  void OnMButtonDown(UINT flags, CPoint point);
  void OnMButtonUp(UINT flags, CPoint point);
  void OnMButtonDblClk(UINT flags, CPoint point);
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnKeyUp(UINT key, UINT repeat, UINT flags);
  void OnChar(UINT key, UINT repeat, UINT flags);
  void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
  void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar);
  void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar);
  void OnContextMenu(CWnd* window, CPoint point);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnSysCommand(UINT id, LPARAM lParam);
  void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
  BOOL OnQueryNewPalette();
  void OnPaletteChanged(CWnd* focusWindow);
  void OnEnable(BOOL enable);
  HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor);  // ControlColors.h
  BOOL OnHelpInfo(HELPINFO* info);                          // HtmlHelp.h

  DECLARE_MESSAGE_MAP()

 private:
  friend struct WindowAccess;
  void Unhook();
};

// Standard window messages in message maps; each calls the handler of the same name.
#define KV_ON_WM(message, body) {message, 0, 0, 0, nullptr, KV_THUNK(body)},
#define KV_POINT_LPARAM CPoint(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam))
#define ON_WM_CREATE() KV_ON_WM(WM_CREATE, call.result = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(call.lParam)))
#define ON_WM_DESTROY() KV_ON_WM(WM_DESTROY, self->OnDestroy())
#define ON_WM_NCDESTROY() KV_ON_WM(WM_NCDESTROY, self->OnNcDestroy())
#define ON_WM_CLOSE() KV_ON_WM(WM_CLOSE, self->OnClose())
#define ON_WM_PAINT() KV_ON_WM(WM_PAINT, self->OnPaint())
#define ON_WM_ERASEBKGND() KV_ON_WM(WM_ERASEBKGND, call.result = self->OnEraseBkgnd(reinterpret_cast<CDC*>(call.wParam)))
#define ON_WM_SIZE() \
  KV_ON_WM(WM_SIZE, self->OnSize(UINT(call.wParam), LOWORD(DWORD(call.lParam)), HIWORD(DWORD(call.lParam))))
#define ON_WM_MOVE() KV_ON_WM(WM_MOVE, self->OnMove(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam)))
#define ON_WM_SHOWWINDOW() KV_ON_WM(WM_SHOWWINDOW, self->OnShowWindow(BOOL(call.wParam), UINT(call.lParam)))
#define ON_WM_TIMER() KV_ON_WM(WM_TIMER, self->OnTimer(UINT_PTR(call.wParam)))
#define ON_WM_SETFOCUS() KV_ON_WM(WM_SETFOCUS, self->OnSetFocus(CWnd::FromHandle(HWND(call.wParam))))
#define ON_WM_KILLFOCUS() KV_ON_WM(WM_KILLFOCUS, self->OnKillFocus(CWnd::FromHandle(HWND(call.wParam))))
#define ON_WM_ENABLE() KV_ON_WM(WM_ENABLE, self->OnEnable(BOOL(call.wParam)))
#define ON_WM_MOUSEMOVE() KV_ON_WM(WM_MOUSEMOVE, self->OnMouseMove(UINT(call.wParam), KV_POINT_LPARAM))
#define ON_WM_LBUTTONDOWN() KV_ON_WM(WM_LBUTTONDOWN, self->OnLButtonDown(UINT(call.wParam), KV_POINT_LPARAM))
#define ON_WM_LBUTTONUP() KV_ON_WM(WM_LBUTTONUP, self->OnLButtonUp(UINT(call.wParam), KV_POINT_LPARAM))
#define ON_WM_LBUTTONDBLCLK() KV_ON_WM(WM_LBUTTONDBLCLK, self->OnLButtonDblClk(UINT(call.wParam), KV_POINT_LPARAM))
#define ON_WM_RBUTTONDOWN() KV_ON_WM(WM_RBUTTONDOWN, self->OnRButtonDown(UINT(call.wParam), KV_POINT_LPARAM))
#define ON_WM_RBUTTONUP() KV_ON_WM(WM_RBUTTONUP, self->OnRButtonUp(UINT(call.wParam), KV_POINT_LPARAM))
#define ON_WM_RBUTTONDBLCLK() KV_ON_WM(WM_RBUTTONDBLCLK, self->OnRButtonDblClk(UINT(call.wParam), KV_POINT_LPARAM))
#define ON_WM_MBUTTONDOWN() KV_ON_WM(WM_MBUTTONDOWN, self->OnMButtonDown(UINT(call.wParam), KV_POINT_LPARAM))
#define ON_WM_MBUTTONUP() KV_ON_WM(WM_MBUTTONUP, self->OnMButtonUp(UINT(call.wParam), KV_POINT_LPARAM))
#define ON_WM_MBUTTONDBLCLK() KV_ON_WM(WM_MBUTTONDBLCLK, self->OnMButtonDblClk(UINT(call.wParam), KV_POINT_LPARAM))
#define ON_WM_MOUSEWHEEL()                                                                               \
  KV_ON_WM(WM_MOUSEWHEEL, call.result = self->OnMouseWheel(LOWORD(DWORD(call.wParam)),                   \
                                                           GET_WHEEL_DELTA_WPARAM(call.wParam), KV_POINT_LPARAM))
#define ON_WM_KEYDOWN() \
  KV_ON_WM(WM_KEYDOWN, self->OnKeyDown(UINT(call.wParam), LOWORD(DWORD(call.lParam)), HIWORD(DWORD(call.lParam))))
#define ON_WM_KEYUP() \
  KV_ON_WM(WM_KEYUP, self->OnKeyUp(UINT(call.wParam), LOWORD(DWORD(call.lParam)), HIWORD(DWORD(call.lParam))))
#define ON_WM_CHAR() \
  KV_ON_WM(WM_CHAR, self->OnChar(UINT(call.wParam), LOWORD(DWORD(call.lParam)), HIWORD(DWORD(call.lParam))))
#define ON_WM_SYSKEYDOWN()                                                                      \
  KV_ON_WM(WM_SYSKEYDOWN,                                                                       \
           self->OnSysKeyDown(UINT(call.wParam), LOWORD(DWORD(call.lParam)), HIWORD(DWORD(call.lParam))))
#define ON_WM_HSCROLL()                                                                                      \
  KV_ON_WM(WM_HSCROLL, self->OnHScroll(LOWORD(DWORD(call.wParam)), UINT(SHORT(HIWORD(DWORD(call.wParam)))), \
                                       reinterpret_cast<CScrollBar*>(CWnd::FromHandle(HWND(call.lParam)))))
#define ON_WM_VSCROLL()                                                                                      \
  KV_ON_WM(WM_VSCROLL, self->OnVScroll(LOWORD(DWORD(call.wParam)), UINT(SHORT(HIWORD(DWORD(call.wParam)))), \
                                       reinterpret_cast<CScrollBar*>(CWnd::FromHandle(HWND(call.lParam)))))
#define ON_WM_CONTEXTMENU() \
  KV_ON_WM(WM_CONTEXTMENU, self->OnContextMenu(CWnd::FromHandle(HWND(call.wParam)), KV_POINT_LPARAM))
#define ON_WM_SETCURSOR()                                                                                  \
  KV_ON_WM(WM_SETCURSOR, call.result = self->OnSetCursor(CWnd::FromHandle(HWND(call.wParam)),              \
                                                         LOWORD(DWORD(call.lParam)), HIWORD(DWORD(call.lParam))))
#define ON_WM_GETMINMAXINFO() \
  KV_ON_WM(WM_GETMINMAXINFO, self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(call.lParam)))
#define ON_WM_SYSCOMMAND() KV_ON_WM(WM_SYSCOMMAND, self->OnSysCommand(UINT(call.wParam), call.lParam))
#define ON_WM_INITMENUPOPUP()                                                                      \
  KV_ON_WM(WM_INITMENUPOPUP, self->OnInitMenuPopup(reinterpret_cast<CMenu*>(call.wParam),          \
                                                   LOWORD(DWORD(call.lParam)), HIWORD(DWORD(call.lParam))))
#define ON_WM_QUERYNEWPALETTE() KV_ON_WM(WM_QUERYNEWPALETTE, call.result = self->OnQueryNewPalette())
#define ON_WM_PALETTECHANGED() \
  KV_ON_WM(WM_PALETTECHANGED, self->OnPaletteChanged(CWnd::FromHandle(HWND(call.wParam))))

// The free functions of the window table, for code that holds only a handle.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int exitCode);
BOOL IsWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
HWND GetDlgItem(HWND hwnd, int id);
int GetDlgCtrlID(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL ShowWindow(HWND hwnd, int command);
BOOL DestroyWindow(HWND hwnd);
BOOL SetWindowText(HWND hwnd, LPCTSTR text);
int GetWindowText(HWND hwnd, LPTSTR buffer, int maxCount);
BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
// A window without a toolkit peer never paints: the bounds of its invalid area stay until the
// whole window is validated (a given rectangle validates the whole window too).
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, LPCRECT rect);
BOOL GetClientRect(HWND hwnd, LPRECT rect);
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
BOOL ReleaseCapture();
UINT RegisterWindowMessage(LPCTSTR name);

namespace kv {

// Delivers the messages posted so far (and those they post in turn) to their windows, in order;
// messages to windows destroyed meanwhile are dropped. Returns how many were delivered.
// The UI loop calls it; so do tests that run without one.
int PumpPostedMessages();
// True once PostQuitMessage was called; the exit code it gave.
bool QuitRequested(int* exitCode = nullptr);
void ClearQuitRequest();

// Called (from any thread) when a message is posted, so the UI loop wakes up; set by the runtime.
void SetPostedMessageWakeup(void (*wakeup)());

// What a window does with a message nobody handled: its class's procedure (controls), else the
// generic handling (text, close, context menus climbing to the parent).
LRESULT DefaultWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT GenericWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Timers without the UI loop: ElapseTimers moves the layer's clock on and delivers WM_TIMER for
// every timer that falls due meanwhile, in order; FireTimer delivers one at once.
void ElapseTimers(UINT milliseconds);
void FireTimer(HWND hwnd, UINT_PTR id);
// The toolkit runtime's real timers; set while the UI loop runs.
void SetTimerRuntime(void (*start)(HWND, UINT_PTR, UINT), void (*stop)(HWND, UINT_PTR));

// Number of windows alive in the table (for tests that check nothing leaks).
int WindowCount();

}  // namespace kv
