/*
 * Keeps a window system in plain records: each handle maps to a WindowRecord in one shared state
 * table, with style, parent, children, text, rectangle, timers and perhaps a peer that fronts a
 * real widget. A sent message goes to the attached CWnd object, through its message map, and what
 * stays unhandled falls to the class procedure or the generic one. Posted messages wait in a queue
 * until pumped, and timers run on toolkit callbacks or on a simulated clock. A handler may destroy
 * windows, so a record pointer taken before a send can dangle after it and the handle is looked up
 * again. A mutex guards the table and the queue against workers that post.
 */
#include "Platform/Ui/Window.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Platform/Ui/ControlFonts.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/ErrorReport.h"
#include "Platform/Ui/HtmlHelp.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/Reflect.h"
#include "Platform/Ui/UiState.h"

using kv::FindRecord;
using kv::State;
using kv::WindowRecord;

namespace {

// The messages being handled on this thread, for CWnd::Default: a chain through the handlers'
// frames, innermost first. The thread's head is a plain pointer with nothing to destroy, so windows
// destroyed after the thread's own teardown (a library's objects freed at process exit) still
// handle their messages.
struct CurrentMessage {
  // The initialiser saves the previous head in outer before the body replaces it, so nested sends
  // stack up and unwind in order.
  CurrentMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
      : msg{hwnd, message, wParam, lParam, 0, {0, 0}}, outer(innermost) {
    innermost = this;
  }
  // Runs also when a handler throws, so a handler that sent another message finds its own message
  // current again afterwards.
  ~CurrentMessage() { innermost = outer; }
  // A copy's destructor would set the head a second time, perhaps to a frame that has already
  // returned.
  CurrentMessage(const CurrentMessage&) = delete;
  CurrentMessage& operator=(const CurrentMessage&) = delete;

  static thread_local CurrentMessage* innermost;
  // Time and point stay zero; Default() reads only the message number and its two parameters.
  const MSG msg;
  CurrentMessage* const outer;
};
thread_local CurrentMessage* CurrentMessage::innermost = nullptr;

// Without a peer there is no frame or caption, so the client area is the whole window moved to the
// origin: (10, 20, 110, 70) gives (0, 0, 100, 50).
CRect ClientRectOf(const WindowRecord& record) {
  if (record.peer) return record.peer->GetClientRect();
  return CRect(0, 0, record.rect.Width(), record.rect.Height());
}

// The client area's top left on the screen.
CPoint ClientOriginOf(const WindowRecord& record) {
  if (record.peer) return record.peer->ClientOrigin();
  CPoint origin = record.rect.TopLeft();
  // A child's rectangle is relative to its parent's client area, so the origins add up: a child at
  // (5, 5) in a parent at (100, 50) starts at (105, 55) on the screen.
  if (const WindowRecord* parent = FindRecord(record.parent)) origin += ClientOriginOf(*parent);
  return origin;
}

// Follows parent links and not owners, so a popup is no descendant of its owner; nor is a window
// its own descendant.
bool IsDescendant(HWND window, HWND ancestor) {
  for (const WindowRecord* r = FindRecord(window); r; r = FindRecord(r->parent))
    if (r->parent == ancestor) return true;
  return false;
}

// Sends WM_SIZE when the client size differs from the last one the window was told.
void NotifyClientSize(HWND hwnd) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return;
  const CRect client = ClientRectOf(*record);
  if (record->sentClientSize == client.Size()) return;
  // Stored before the send, so a WM_SIZE handler that leads back here with an unchanged size does
  // not trigger another WM_SIZE.
  record->sentClientSize = client.Size();
  ::SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(client.Width()), WORD(client.Height())));
}

// The toolkit's timers are stopped while their ids are still known. Without a timer runtime
// clearing is enough, because ElapseTimers looks only at these entries.
void KillAllTimers(WindowRecord& record) {
  if (State().stopTimer)
    for (const auto& [id, timer] : record.timers) State().stopTimer(record.handle, id);
  record.timers.clear();
}

// Destroys a window and its descendants: WM_DESTROY parent first, WM_NCDESTROY children first,
// then each object is detached and told (PostNcDestroy). Only the subtree's root destroys its
// widget; the toolkit destroys the children's widgets with it.
void DestroyTree(HWND hwnd, bool isRoot) {
  // Windows owned by this one go first, as on the original platform; a child's too, whose
  // widgets the toolkit would otherwise take with the parent's and leave their records behind.
  std::vector<HWND> owned;
  // The handles are collected first and destroyed afterwards, because destruction removes entries
  // from the table being walked.
  for (const auto& [handle, other] : State().windows)
    if (other->owner == hwnd && !(other->style & WS_CHILD)) owned.push_back(handle);
  for (HWND window : owned) ::DestroyWindow(window);
  // Looked up only now, since handlers of the owned windows may have destroyed this one as well.
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return;
  // From here DestroyWindow refuses this handle, so a WM_DESTROY handler that calls it again
  // cannot start a second teardown.
  record->destroying = true;
  auto& state = State();
  // Capture and focus are dropped before WM_DESTROY goes out, so its handlers no longer find this
  // window in either.
  if (state.capture == hwnd) state.capture = nullptr;
  if (state.focus == hwnd) state.focus = nullptr;
  ::SendMessage(hwnd, WM_DESTROY);

  record = FindRecord(hwnd);
  if (!record) return;
  // A copy, because each child erases itself from this list on its way out.
  const std::vector<HWND> children = record->children;
  for (HWND child : children) DestroyTree(child, false);

  ::SendMessage(hwnd, WM_NCDESTROY);
  record = FindRecord(hwnd);
  if (!record) return;
  KillAllTimers(*record);
  // A parent that is being destroyed too is still in the table here, since its own record goes
  // only after those of its children.
  if (WindowRecord* parent = FindRecord(record->parent)) std::erase(parent->children, hwnd);

  // Holds the record beyond its removal from the table: the peer and the object are still needed,
  // and their code must run after the lock is released, as it may create, post to or destroy
  // windows.
  std::unique_ptr<WindowRecord> gone;
  {
    std::lock_guard lock(state.mutex);  // workers posting messages read the table
    gone = std::move(state.windows.extract(hwnd).mapped());
  }
  if (gone->peer) {
    if (isRoot) gone->peer->Destroy();
    // Ownership leaves the unique_ptr first, so the record's end does not delete the peer on top
    // of its own Release.
    gone->peer.release()->Release();
  }
  CWnd* object = gone->object;
  // Cleared before PostNcDestroy, which then sees an object without a window. An override may
  // delete the object, so nothing touches it afterwards.
  if (object && object->m_hWnd == hwnd) object->m_hWnd = nullptr;
  // An object owned by the record is not told; it is deleted with the record when this function
  // returns.
  if (object && object != gone->ownedObject.get()) object->PostNcDestroy();
}

}  // namespace

namespace kv {

void SetDefaultPeerFactory(PeerFactory factory) { State().peerFactory = factory; }
PeerFactory DefaultPeerFactory() { return State().peerFactory; }

// Children count as well as top-level windows, so zero means that the whole table is empty.
int WindowCount() { return int(State().windows.size()); }

// The class procedure, found once at creation, takes the place of GenericWindowProc; for such a
// window the generic behaviour runs only where the class procedure calls it.
LRESULT DefaultWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowRecord* record = FindRecord(hwnd);
  if (!record) return 0;
  if (record->classProc) return record->classProc(hwnd, message, wParam, lParam);
  return GenericWindowProc(hwnd, message, wParam, lParam);
}

// The last stop for a message that neither the object nor a class procedure handled. Returning 0
// is the answer for unknown messages and for handles that are gone.
LRESULT GenericWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return 0;
  switch (message) {
    case WM_SETTEXT: {
      // The record keeps the text even with a peer, so it can serve as the starting value when the
      // text is read back.
      record->text = reinterpret_cast<LPCTSTR>(lParam);
      if (record->peer) record->peer->SetText(record->text);
      return TRUE;
    }
    case WM_GETTEXT: {
      CString text = record->text;
      // The peer may replace the stored text with what the widget holds now, such as something the
      // user typed.
      if (record->peer) record->peer->GetText(text);
      if (wParam == 0 || lParam == 0) return 0;
      // One place is kept for the terminator: with a buffer of 4, "Hello" copies 3 characters,
      // puts the zero at index 3 and returns 3.
      const int count = std::min<int>(text.GetLength(), int(wParam) - 1);
      std::memcpy(reinterpret_cast<char*>(lParam), text.GetString(), std::size_t(count));
      reinterpret_cast<char*>(lParam)[count] = '\0';
      return count;
    }
    case WM_GETTEXTLENGTH: {
      // Reads from the same source as WM_GETTEXT, so length plus one is a fitting buffer size for
      // it.
      CString text = record->text;
      if (record->peer) record->peer->GetText(text);
      return text.GetLength();
    }
    case WM_CLOSE:
      ::DestroyWindow(hwnd);
      return 0;
    case WM_SETFONT:
    case WM_GETFONT:
      return kv::FontMessage(hwnd, message, wParam, lParam);
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
    case WM_HELP:
      // Unhandled, these climb to the parent, as the original platform does.
      if ((record->style & WS_CHILD) && record->parent) return ::SendMessage(record->parent, message, wParam, lParam);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      // The parent may keep a cursor of its own over its children; otherwise the class cursor.
      if ((record->style & WS_CHILD) && record->parent && ::SendMessage(record->parent, message, wParam, lParam))
        return TRUE;
      kv::ShowClassCursor();
      // FALSE tells a child that forwarded the message here that no cursor was chosen, so the
      // child goes on to its own default.
      return FALSE;
    default:
      return 0;
  }
}

// Delivers in posting order, including what handlers post meanwhile, until the queue is empty or
// the limit is reached. The count leaves out quit requests and messages whose window is gone.
int PumpPostedMessages() {
  constexpr int kLimit = 100000;  // a handler that posts to itself forever must not hang the caller
  auto& state = State();
  int delivered = 0;
  while (delivered < kLimit) {
    PostedMessage next;
    {
      // Held only while one message is taken off: the handler called below may post, create or
      // destroy windows, and each of these takes the same lock.
      std::lock_guard lock(state.mutex);
      if (state.posted.empty()) break;
      next = state.posted.front();
      state.posted.pop_front();
    }
    // Checked before the window lookup, because a quit message has no window. It only records the
    // request; messages queued behind it are still delivered.
    if (next.message == WM_QUIT) {
      state.quit = true;
      state.quitCode = int(next.wParam);
      continue;
    }
    // The window may have gone between posting and delivery. Since handles are not reused, the
    // message cannot reach a different window by mistake.
    if (!FindRecord(next.hwnd)) continue;
    Guarded([&] { ::SendMessage(next.hwnd, next.message, next.wParam, next.lParam); });
    ++delivered;
  }
  return delivered;
}

// Reading does not use up the request; it stays set until ClearQuitRequest.
bool QuitRequested(int* exitCode) {
  if (exitCode) *exitCode = State().quitCode;
  return State().quit;
}

void ClearQuitRequest() {
  State().quit = false;
  State().quitCode = 0;
}

// Replaced under the lock because PostMessage reads it there, possibly on another thread.
void SetPostedMessageWakeup(void (*wakeup)()) {
  std::lock_guard lock(State().mutex);
  State().wakeup = wakeup;
}

}  // namespace kv

// ---- free functions --------------------------------------------------------------------------

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return 0;
  auto& state = kv::State();
  // The filter sees messages for the one tracked window before its object does; when it answers
  // true, no handler runs and the sender gets 0.
  if (hwnd == state.trackedWindow && state.trackFilter && state.trackFilter(message, wParam, lParam)) return 0;
  // Lives until this call returns, so handlers below can use Default(). A message swallowed by the
  // filter never becomes the current one.
  CurrentMessage current(hwnd, message, wParam, lParam);
  // An attached object decides through its WindowProc; a window without one goes straight to the
  // default behaviour.
  if (CWnd* object = record->object) return object->WindowProc(message, wParam, lParam);
  return kv::DefaultWindowProc(hwnd, message, wParam, lParam);
}

// Queues and returns without running a handler. A null window is accepted, which PostQuitMessage
// relies on.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& state = State();
  void (*wakeup)() = nullptr;
  {
    std::lock_guard lock(state.mutex);
    // A posted message to a window that is gone fails; the table is read under the queue's lock
    // because workers post too.
    if (hwnd && !state.windows.contains(hwnd)) return FALSE;
    state.posted.push_back(kv::PostedMessage{hwnd, message, wParam, lParam});
    wakeup = state.wakeup;
  }
  // Called after the lock is released, so a wakeup that posts or pumps at once can take the lock
  // itself.
  if (wakeup) wakeup();
  return TRUE;
}

// The quit travels through the queue, so messages posted earlier are delivered before it takes
// effect.
void PostQuitMessage(int exitCode) { PostMessage(nullptr, WM_QUIT, WPARAM(exitCode), 0); }

BOOL IsWindow(HWND hwnd) { return FindRecord(hwnd) != nullptr; }

// A child answers with its parent and a popup with its owner. A window with neither style answers
// null, even when its record names an owner.
HWND GetParent(HWND hwnd) {
  const WindowRecord* record = FindRecord(hwnd);
  if (!record) return nullptr;
  if (record->style & WS_CHILD) return record->parent;
  if (record->style & WS_POPUP) return record->owner;
  return nullptr;
}

// Searches direct children only. With duplicate ids the first in the child list wins.
HWND GetDlgItem(HWND hwnd, int id) {
  const WindowRecord* record = FindRecord(hwnd);
  if (!record) return nullptr;
  for (HWND child : record->children)
    if (const WindowRecord* c = FindRecord(child); c && c->id == id) return child;
  return nullptr;
}

// Top-level windows are created with id 0, so 0 can mean such a window as well as a missing one.
int GetDlgCtrlID(HWND hwnd) {
  const WindowRecord* record = FindRecord(hwnd);
  return record ? record->id : 0;
}

BOOL IsWindowVisible(HWND hwnd) {
  // Visible only when it and every ancestor are.
  for (const WindowRecord* r = FindRecord(hwnd); r; r = FindRecord(r->parent)) {
    if (!(r->style & WS_VISIBLE)) return FALSE;
    // A top-level window ends the walk: whether its owner is visible does not matter.
    if (!(r->style & WS_CHILD)) return TRUE;
  }
  return FALSE;
}

// Looks at the window's own flag only, so a child of a disabled parent can still answer TRUE.
BOOL IsWindowEnabled(HWND hwnd) {
  const WindowRecord* record = FindRecord(hwnd);
  return record && !(record->style & WS_DISABLED);
}

// Returns whether the window was disabled before the call, not whether the call succeeded; a
// missing window also gives FALSE.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return FALSE;
  const BOOL wasDisabled = (record->style & WS_DISABLED) != 0;
  // The state already fits, so neither the peer nor the window is told. Enabling an enabled window
  // compares true with !FALSE and stops here.
  if (bool(enable) == !wasDisabled) return wasDisabled;
  if (enable) record->style &= ~WS_DISABLED;
  else record->style |= WS_DISABLED;
  if (record->peer) record->peer->Enable(enable != 0);
  // Focus inside a disabled window is dropped too, not only focus on the window itself.
  if (!enable && (State().focus == hwnd || IsDescendant(State().focus, hwnd))) State().focus = nullptr;
  SendMessage(hwnd, WM_ENABLE, WPARAM(enable != 0));
  return wasDisabled;
}

// Each command other than SW_HIDE simply means show. Returns the earlier visibility, and repeating
// the current state sends no message.
BOOL ShowWindow(HWND hwnd, int command) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return FALSE;
  const BOOL wasVisible = (record->style & WS_VISIBLE) != 0;
  const bool show = command != SW_HIDE;
  if (show == bool(wasVisible)) return wasVisible;
  // The style changes before the peer and the handlers are called, so that they already read the
  // new visibility.
  if (show) record->style |= WS_VISIBLE;
  else record->style &= ~WS_VISIBLE;
  if (record->peer) record->peer->Show(show);
  SendMessage(hwnd, WM_SHOWWINDOW, WPARAM(show), 0);
  return wasVisible;
}

BOOL DestroyWindow(HWND hwnd) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record || record->destroying) return FALSE;
  DestroyTree(hwnd, true);
  return TRUE;
}

BOOL SetWindowText(HWND hwnd, LPCTSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  // Null is turned into an empty string here, because the WM_SETTEXT case assigns from the pointer
  // as it comes.
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

int GetWindowText(HWND hwnd, LPTSTR buffer, int maxCount) {
  if (!IsWindow(hwnd) || !buffer || maxCount <= 0) return 0;
  return int(SendMessage(hwnd, WM_GETTEXT, WPARAM(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
  (void)erase;
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return FALSE;
  if (record->peer) {
    // While redraw is off the request is dropped; SetRedraw(TRUE) later invalidates the whole
    // window to make up for it.
    if (record->redraw) record->peer->Invalidate(rect ? reinterpret_cast<const CRect*>(rect) : nullptr);
    return TRUE;
  }
  const CRect area = rect ? CRect(*rect) : ClientRectOf(*record);
  // A headless window keeps one bounding box of what is dirty: (0, 0, 10, 10) and then (50, 50,
  // 60, 60) leave (0, 0, 60, 60).
  record->invalid.UnionRect(record->invalid, area);
  return TRUE;
}

// Reports the box gathered by InvalidateRect, which adds to it only for windows without a peer.
// TRUE means that something is still dirty.
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL /*erase*/) {
  const WindowRecord* record = FindRecord(hwnd);
  if (!record) return FALSE;
  if (rect) *rect = record->invalid;
  return record->invalid.IsRectEmpty() ? FALSE : TRUE;
}

BOOL ValidateRect(HWND hwnd, LPCRECT /*rect*/) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return FALSE;
  record->invalid.SetRectEmpty();
  return TRUE;
}

// Without a peer this only confirms that the window exists; no WM_PAINT is sent and the dirty box
// stays.
BOOL UpdateWindow(HWND hwnd) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return FALSE;
  if (record->peer) record->peer->Update();
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  const WindowRecord* record = FindRecord(hwnd);
  if (!record || !rect) return FALSE;
  *rect = ClientRectOf(*record);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  const WindowRecord* record = FindRecord(hwnd);
  if (!record || !rect) return FALSE;
  CRect r = record->peer ? record->peer->GetRect() : record->rect;
  // A child's rectangle is relative to the parent's client area and needs the shift; that of a
  // top-level window is on the screen already.
  if (const WindowRecord* parent = FindRecord(record->parent); parent && (record->style & WS_CHILD))
    r.OffsetRect(ClientOriginOf(*parent));
  *rect = r;
  return TRUE;
}

HWND SetFocus(HWND hwnd) {
  auto& state = State();
  const HWND previous = state.focus;
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  // Asking again for the window that has the focus sends nothing, also when the call comes from
  // inside its own focus change.
  if (hwnd == previous) return previous;
  // Set before either message goes out, so GetFocus already names the new window while the old one
  // handles WM_KILLFOCUS.
  state.focus = hwnd;
  if (previous) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd));
  // The WM_KILLFOCUS handler may have moved the focus elsewhere or destroyed this window, which
  // clears the focus. In both cases the window must not be told that it got it.
  if (hwnd && state.focus == hwnd) {
    if (WindowRecord* record = FindRecord(hwnd); record && record->peer) record->peer->SetFocus();
    SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous));
  }
  return previous;
}

HWND GetFocus() { return State().focus; }

UINT RegisterWindowMessage(LPCTSTR name) {
  if (!name || !*name) return 0;
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::string key(name);
  // Lower case makes the name's spelling irrelevant: "MyMsg" and "MYMSG" share one number.
  for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
  auto [it, inserted] = state.registeredMessages.try_emplace(key, 0);
  // The new entry is already counted in size(), hence the minus one: the first name gets 0xC000
  // and the second 0xC001. A known name keeps its number.
  if (inserted) it->second = UINT(0xC000 + state.registeredMessages.size() - 1);
  return it->second;
}

// ---- CWnd ------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// By now the derived parts of the object are gone, so messages sent from here reach CWnd's own
// handlers only. A derived class whose WM_DESTROY handler matters must destroy its window earlier.
CWnd::~CWnd() {
  if (m_hWnd && IsWindow(m_hWnd)) {
    WindowRecord* record = FindRecord(m_hWnd);
    if (record && record->object == this) {
      // The object goes away with its window: destroy it rather than leave a handle that
      // reaches a dead object.
      const HWND hwnd = m_hWnd;
      ::DestroyWindow(hwnd);
      // DestroyWindow refuses when the teardown is already running, and then the record is still
      // there. It must forget this object, so that the remaining messages go to the default
      // procedure.
      if (WindowRecord* left = FindRecord(hwnd); left && left->object == this) left->object = nullptr;
    }
  }
}

// Gives the attached object or else the one the record owns. No temporary object is made, so null
// can also mean a living window without an object.
CWnd* CWnd::FromHandle(HWND hwnd) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return nullptr;
  return record->object ? record->object : record->ownedObject.get();
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* context) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID param) {
  const CRect rect(x, y, x + width, y + height);
  // The menu parameter carries a child's id, so it is narrowed back to a number here.
  return CreateEx(exStyle, className, windowName, style, rect, FromHandle(parent),
                  UINT(reinterpret_cast<UINT_PTR>(idOrMenu)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param) {
  // One object stands for one window at a time; it must detach or destroy the first before
  // creating another.
  if (m_hWnd) return FALSE;
  // The fields follow the platform's order, with height before width and y before x.
  CREATESTRUCT cs{param,
                  nullptr,
                  reinterpret_cast<HMENU>(UINT_PTR(id)),
                  parent ? parent->m_hWnd : nullptr,
                  int(rect.bottom - rect.top),
                  int(rect.right - rect.left),
                  int(rect.top),
                  int(rect.left),
                  LONG(style),
                  windowName,
                  className,
                  exStyle};
  // PreCreateWindow may change what is in cs, so from here on the values are read from cs and not
  // from the parameters.
  if (!PreCreateWindow(cs)) {
    // Lets an object that deletes itself in PostNcDestroy do so although no window came to be; the
    // caller must not count on such an object after FALSE.
    PostNcDestroy();
    return FALSE;
  }
  const bool child = (DWORD(cs.style) & WS_CHILD) != 0;
  if (child && !IsWindow(cs.hwndParent)) return FALSE;  // a child needs a living parent
  if (cs.hwndParent && !IsWindow(cs.hwndParent)) return FALSE;

  auto& state = State();
  auto record = std::make_unique<WindowRecord>();
  const HWND hwnd = reinterpret_cast<HWND>(state.nextHandle);
  state.nextHandle += 4;  // handles are never reused, so a stale one is never a window again
  record->handle = hwnd;
  record->object = this;
  // hwndParent means the parent for a child and the owner for a top-level window, so a new record
  // has at most one of the two.
  record->parent = child ? cs.hwndParent : nullptr;
  record->owner = child ? nullptr : cs.hwndParent;
  // Only a child's hMenu field is an id; for a top-level window it would be a menu.
  record->id = child ? int(reinterpret_cast<UINT_PTR>(cs.hMenu)) : 0;
  record->className = cs.lpszClass ? cs.lpszClass : "";
  record->classProc = kv::FindClassProc(record->className);  // every message asks, so only once
  record->text = cs.lpszName ? cs.lpszName : "";
  record->style = DWORD(cs.style);
  record->exStyle = cs.dwExStyle;
  record->rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
  // Stays valid when the new entry is added, because the table holds pointers to records and not
  // the records themselves.
  WindowRecord* parentRecord = FindRecord(record->parent);
  {
    std::lock_guard lock(state.mutex);  // workers posting messages read the table
    state.windows.emplace(hwnd, std::move(record));
  }
  // The place in this list is also the tab order and the order in which GetWindow walks siblings.
  if (parentRecord) parentRecord->children.push_back(hwnd);
  // Set before the peer is made and before WM_CREATE, so that both can already use the window.
  m_hWnd = hwnd;

  // A child of a window without a peer has none either; a top-level window gets one when the
  // toolkit runs.
  kv::WindowPeer* parentPeer = parentRecord ? parentRecord->peer.get() : nullptr;
  if (!parentRecord || parentPeer) {
    std::unique_ptr<kv::WindowPeer> peer = CreatePeer(parentPeer);
    if (peer) {
      if (cs.style & LONG(WS_DISABLED)) peer->Enable(false);
      if (child && !(cs.style & LONG(WS_VISIBLE))) peer->Show(false);
    }
    // Looked up again in case making the widget ended the window; the new peer is then dropped
    // with its unique_ptr.
    if (WindowRecord* self = FindRecord(hwnd)) self->peer = std::move(peer);
  }

  PreSubclassWindow();
  // An answer of -1 from WM_CREATE cancels the creation. The window is destroyed in the usual way,
  // PostNcDestroy included.
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    ::DestroyWindow(hwnd);
    return FALSE;
  }
  // The handler may have destroyed the window and, through PostNcDestroy, this object too. The
  // code from here on uses the local handle and no members.
  if (!IsWindow(hwnd)) return FALSE;
  NotifyClientSize(hwnd);
  // Comes after WM_CREATE and the first WM_SIZE, so their handlers have run when the peer is told
  // to show. The style is read from the record because those handlers may have changed it.
  if (WindowRecord* self = FindRecord(hwnd); self && self->peer && (self->style & WS_VISIBLE)) self->peer->Show(true);
  return TRUE;
}

// With no factory set the window runs headless, answering from its record alone.
std::unique_ptr<kv::WindowPeer> CWnd::CreatePeer(kv::WindowPeer* parent) {
  if (kv::PeerFactory factory = kv::DefaultPeerFactory()) return factory(*this, parent);
  return nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  (void)cs;
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::Attach(HWND hwnd) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record || m_hWnd) return FALSE;
  if (record->object && record->object != record->ownedObject.get()) return FALSE;  // attached elsewhere
  // The record's own object steps aside but lives on. Without a handle, its destructor would not
  // take the window down; Detach gives the window back to it.
  if (record->ownedObject) record->ownedObject->m_hWnd = nullptr;
  record->object = this;
  m_hWnd = hwnd;
  return TRUE;
}

// The window lives on. If its record owns an object, that one takes over again; otherwise messages
// go straight to the default procedure.
HWND CWnd::Detach() {
  const HWND hwnd = m_hWnd;
  if (WindowRecord* record = FindRecord(hwnd); record && record->object == this) {
    record->object = record->ownedObject.get();
    if (record->ownedObject) record->ownedObject->m_hWnd = hwnd;
  }
  m_hWnd = nullptr;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  // Runs after attaching, so an override can use the handle. The window exists already, so no
  // WM_CREATE arrives and setup for subclassed controls belongs in PreSubclassWindow.
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  return SubclassWindow(::GetDlgItem(parent->m_hWnd, int(id)));
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

void CWnd::Unhook() { m_hWnd = nullptr; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Stopped here because the free function accepts a null window and would queue a message that
  // belongs to nobody.
  if (!m_hWnd) return FALSE;
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep, BOOL onlyPermanent) {
  (void)onlyPermanent;  // every window here has a permanent object
  const WindowRecord* record = FindRecord(m_hWnd);
  if (!record) return;
  // A copy, since a handler may add or remove children. One destroyed by an earlier sibling's
  // handler is skipped by the check below.
  const std::vector<HWND> children = record->children;
  for (HWND child : children) {
    if (!IsWindow(child)) continue;
    ::SendMessage(child, message, wParam, lParam);
    if (deep)
      if (CWnd* window = FromHandle(child)) window->SendMessageToDescendants(message, wParam, lParam, TRUE, onlyPermanent);
  }
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(::GetDlgItem(m_hWnd, id), message, wParam, lParam);
}

// Passes the message being handled on to the default procedure without going through the message
// map again, which would call the same handler forever. Outside a message it returns 0.
LRESULT CWnd::Default() {
  if (!CurrentMessage::innermost) return 0;
  const MSG& msg = CurrentMessage::innermost->msg;
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// The message map comes first; the default procedure runs only when OnWndMsg reports the message
// as unhandled.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return kv::DefaultWindowProc(m_hWnd, message, wParam, lParam);
}

// Commands and notifications are routed by control id through OnCmdMsg, everything else by message
// number. The result is written even when nothing handled the message, and is then normally 0.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT answer = 0;
  BOOL handled = FALSE;
  if (message == WM_COMMAND) {
    handled = OnCommand(wParam, lParam);
    answer = handled ? 1 : 0;
  } else if (message == WM_NOTIFY) {
    handled = OnNotify(wParam, lParam, &answer);
  } else {
    kv::MessageCall call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    handled = DispatchWindowMessage(call);
    answer = call.result;
  }
  if (result) *result = answer;
  return handled;
}

namespace {

// Finds whether an update handler disables a command, before a menu or accelerator runs it.
class CommandStateProbe : public CCmdUI {
 public:
  // Stays true when no update handler answers, so a command without one counts as enabled.
  bool enabled = true;
  void Enable(BOOL on) override {
    enabled = on != 0;
    m_bEnableChanged = TRUE;
  }
  // Checks and texts are ignored, because the probe stands for no real menu item.
  void SetCheck(int) override {}
  void SetText(LPCTSTR) override {}
};

}  // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word is the id and the high word the notification code: 0x00010064 is id 100 with code
  // 1.
  const UINT id = LOWORD(DWORD(wParam));
  int code = HIWORD(DWORD(wParam));
  // The control that sent the command is asked first, through the reflected message. A nonzero
  // answer ends it there and the parent's map is not searched.
  if (const HWND control = reinterpret_cast<HWND>(lParam); control && control != m_hWnd &&
      ::SendMessage(control, WM_REFLECT_BASE + WM_COMMAND, wParam, lParam))
    return TRUE;
  if (lParam == 0) {
    code = CN_COMMAND;  // a menu item or an accelerator (code 1): a plain command
    CommandStateProbe probe;
    probe.m_nID = id;
    // The update handler runs now, so an accelerator obeys the same condition as the menu item
    // even if the menu was never opened.
    OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe, nullptr);
    if (!probe.enabled) return TRUE;  // a disabled command is swallowed
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  (void)wParam;
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  // As with commands, the sending control gets the first say. If it takes the notification, the
  // sender receives 0 whatever the control answered.
  if (header->hwndFrom && header->hwndFrom != m_hWnd && IsWindow(header->hwndFrom) &&
      ::SendMessage(header->hwndFrom, WM_REFLECT_BASE + WM_NOTIFY, wParam, lParam)) {
    if (result) *result = 0;
    return TRUE;
  }
  kv::NotifyCall notify{header, result};
  // Both numbers are packed into one int so that the map can tell notifications from command
  // codes: WM_NOTIFY goes in the high word and a code of -2 becomes 0xFFFE in the low word.
  return OnCmdMsg(UINT(header->idFrom), int(MAKELONG(WORD(header->code), WM_NOTIFY)), &notify, nullptr);
}

BOOL CWnd::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
  return CCmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CWnd::PreTranslateMessage(MSG* msg) {
  (void)msg;
  return FALSE;
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* newParent) {
  WindowRecord* record = FindRecord(m_hWnd);
  if (!record) return nullptr;
  CWnd* previous = FromHandle(record->parent ? record->parent : record->owner);
  const HWND parentHwnd = newParent ? newParent->m_hWnd : nullptr;
  if (record->style & WS_CHILD) {
    // The child lists must change together with the parent link: id lookup, tab order and
    // destruction walk the lists, while coordinates and IsChild follow the link.
    if (WindowRecord* old = FindRecord(record->parent)) std::erase(old->children, m_hWnd);
    record->parent = parentHwnd;
    if (WindowRecord* now = FindRecord(parentHwnd)) now->children.push_back(m_hWnd);
  } else {
    record->owner = parentHwnd;
  }
  return previous;
}

// An owner set explicitly wins; a child without one answers with its parent.
CWnd* CWnd::GetOwner() const {
  const WindowRecord* record = FindRecord(m_hWnd);
  if (!record) return nullptr;
  return FromHandle(record->owner ? record->owner : record->parent);
}

// On a child this changes what GetOwner answers but not its lifetime: DestroyTree skips children
// when it gathers owned windows.
void CWnd::SetOwner(CWnd* owner) {
  if (WindowRecord* record = FindRecord(m_hWnd)) record->owner = owner ? owner->m_hWnd : nullptr;
}

// Climbs only while the window is a child, so it stops at a popup and does not go on to the
// popup's owner. A top-level window answers with itself.
CWnd* CWnd::GetTopLevelParent() const {
  HWND hwnd = m_hWnd;
  for (const WindowRecord* r = FindRecord(hwnd); r && (r->style & WS_CHILD) && r->parent; r = FindRecord(hwnd))
    hwnd = r->parent;
  return FromHandle(hwnd);
}

CWnd* CWnd::GetWindow(UINT relation) const {
  const WindowRecord* record = FindRecord(m_hWnd);
  if (!record) return nullptr;
  if (relation == GW_CHILD) return record->children.empty() ? nullptr : FromHandle(record->children.front());
  if (relation == GW_OWNER) return FromHandle(record->owner);
  // The remaining relations are read from the parent's child list, so a window without a parent
  // has no siblings here. Neither end wraps around.
  const WindowRecord* parent = FindRecord(record->parent);
  if (!parent) return nullptr;
  const auto& siblings = parent->children;
  const auto at = std::find(siblings.begin(), siblings.end(), m_hWnd);
  switch (relation) {
    case GW_HWNDFIRST: return FromHandle(siblings.front());
    case GW_HWNDLAST: return FromHandle(siblings.back());
    case GW_HWNDNEXT: return at + 1 < siblings.end() ? FromHandle(*(at + 1)) : nullptr;
    case GW_HWNDPREV: return at != siblings.begin() ? FromHandle(*(at - 1)) : nullptr;
    default: return nullptr;
  }
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

int CWnd::SetDlgCtrlID(int id) {
  WindowRecord* record = FindRecord(m_hWnd);
  if (!record) return 0;
  const int previous = record->id;
  record->id = id;
  return previous;
}

BOOL CWnd::IsChild(const CWnd* window) const { return window && IsDescendant(window->m_hWnd, m_hWnd); }

namespace {

// Checks the window's own flags and not those of its ancestors.
bool IsTabCandidate(HWND hwnd) {
  const WindowRecord* r = FindRecord(hwnd);
  return r && (r->style & WS_VISIBLE) && !(r->style & WS_DISABLED);
}

}  // namespace

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  const WindowRecord* record = FindRecord(m_hWnd);
  if (!record || record->children.empty()) return nullptr;
  const auto& items = record->children;
  const int count = int(items.size());
  // -1 stands for no starting control: forward then begins at the first item and backward at the
  // last.
  int start = -1;
  if (control) start = int(std::find(items.begin(), items.end(), control->m_hWnd) - items.begin());
  // Takes as many steps as there are items, so the starting control is tried last and is the
  // answer when it is the only stop.
  for (int step = 1; step <= count; ++step) {
    // Wraps at both ends. With 4 items, forward from 3 gives (3 + 1 + 4) % 4 = 0, and backward
    // from 0 gives (0 - 1 + 8) % 4 = 3. The added multiples of count keep the left side from going
    // negative.
    const int index = previous ? ((start < 0 ? count : start) - step + 2 * count) % count : (start + step + count) % count;
    const HWND candidate = items[std::size_t(index)];
    const WindowRecord* r = FindRecord(candidate);
    if (r && (r->style & WS_TABSTOP) && IsTabCandidate(candidate)) return FromHandle(candidate);
  }
  return nullptr;
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
  const WindowRecord* record = FindRecord(m_hWnd);
  if (!record || !control) return nullptr;
  const auto& items = record->children;
  const auto at = std::find(items.begin(), items.end(), control->m_hWnd);
  if (at == items.end()) return nullptr;
  // The group runs from the item with WS_GROUP up to the next item with WS_GROUP.
  auto first = at;
  while (first != items.begin() && !(FindRecord(*first)->style & WS_GROUP)) --first;
  // Starts behind the control, so its own WS_GROUP does not end its group.
  auto last = at + 1;
  while (last != items.end() && !(FindRecord(*last)->style & WS_GROUP)) ++last;
  const auto size = last - first;
  auto index = at - first;
  for (int step = 1; step <= size; ++step) {
    // Moves in a circle inside the group: with 3 items, forward from 2 gives 0, and backward from
    // 0 gives (0 - 1 + 3) % 3 = 2.
    index = previous ? (index - 1 + size) % size : (index + 1) % size;
    // WS_TABSTOP plays no part here, unlike in the tab search. The last step returns to the
    // control itself.
    if (IsTabCandidate(*(first + index))) return FromHandle(*(first + index));
  }
  return nullptr;
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowText(m_hWnd, text); }
int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const { return ::GetWindowText(m_hWnd, buffer, maxCount); }

void CWnd::GetWindowText(CString& text) const {
  const int length = GetWindowTextLength();
  std::string buffer(std::size_t(length) + 1, '\0');
  const int copied = ::GetWindowText(m_hWnd, buffer.data(), length + 1);
  // Cuts the terminator and anything not filled, in case fewer characters were copied than the
  // length promised.
  buffer.resize(std::size_t(std::max(copied, 0)));
  text = CString(std::move(buffer));
}

int CWnd::GetWindowTextLength() const {
  return int(::SendMessage(m_hWnd, WM_GETTEXTLENGTH));
}

DWORD CWnd::GetStyle() const {
  const WindowRecord* record = FindRecord(m_hWnd);
  return record ? record->style : 0;
}

DWORD CWnd::GetExStyle() const {
  const WindowRecord* record = FindRecord(m_hWnd);
  return record ? record->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  (void)flags;
  WindowRecord* record = FindRecord(m_hWnd);
  if (!record) return FALSE;
  const DWORD old = record->style;
  // Removal comes first, so a bit named in both ends up set: old 6, remove 4, add 1 gives 3.
  const DWORD now = (old & ~remove) | add;
  // FALSE also means that nothing changed, not just that the window is missing.
  if (now == old) return FALSE;
  record->style = now;
  if (record->peer) record->peer->SetStyle(old, now);
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
  (void)flags;
  WindowRecord* record = FindRecord(m_hWnd);
  if (!record) return FALSE;
  const DWORD now = (record->exStyle & ~remove) | add;
  if (now == record->exStyle) return FALSE;
  record->exStyle = now;
  return TRUE;
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

CWnd* CWnd::SetCapture() {
  const HWND previous = State().capture;
  // An object without a window leaves the present capture as it is.
  if (IsWindow(m_hWnd)) State().capture = m_hWnd;
  return FromHandle(previous);
}

CWnd* CWnd::GetCapture() { return FromHandle(State().capture); }

BOOL ReleaseCapture() {
  State().capture = nullptr;
  return TRUE;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) { ::SetWindowText(::GetDlgItem(m_hWnd, id), text); }

int CWnd::GetDlgItemText(int id, CString& text) const {
  // Emptied first, so a missing item leaves an empty text and not the caller's old one.
  text.Empty();
  CWnd* item = GetDlgItem(id);
  if (!item) return 0;
  item->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  CString text;
  if (isSigned) text.Format("%d", int(value));
  else text.Format("%u", value);
  SetDlgItemText(id, text);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  // Set first, so that each early return below reports failure; the returned 0 alone could also be
  // a real zero.
  if (translated) *translated = FALSE;
  CString text;
  if (!GetDlgItem(id)) return 0;
  GetDlgItemText(id, text);
  text.Trim();
  const std::string digits = text.str();
  if (digits.empty()) return 0;
  std::size_t used = 0;
  long long value = 0;
  try {
    // stoll stops at the first character that does not fit and throws when there is no number or
    // it is too large. For "12ab" it uses 2 of 4 characters, which the comparison below rejects.
    value = std::stoll(digits, &used, 10);
  } catch (const std::exception&) {
    return 0;  // not a number: translated stays false
  }
  if (used != digits.size()) return 0;
  // The range is checked in 64 bits before narrowing. Signed, -1 passes and is returned as
  // 0xFFFFFFFF; unsigned, 4294967295 passes and -1 does not.
  if (isSigned ? (value < INT32_MIN || value > INT32_MAX) : (value < 0 || value > UINT32_MAX)) return 0;
  if (translated) *translated = TRUE;
  return UINT(value);
}

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, BM_SETCHECK, check); }

UINT CWnd::IsDlgButtonChecked(int id) const {
  return UINT(::SendMessage(::GetDlgItem(m_hWnd, id), BM_GETCHECK));
}

// Works by number, so the group needs consecutive ids. A checkId outside the range leaves the
// whole group unchecked.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
  for (int id = firstId; id <= lastId; ++id)
    if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
  return 0;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | (repaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  (void)insertAfter;
  WindowRecord* record = FindRecord(m_hWnd);
  if (!record) return FALSE;
  // The peer is asked first because the user may have moved or sized the widget since the record
  // was written.
  CRect rect = record->peer ? record->peer->GetRect() : record->rect;
  const CPoint oldOrigin = rect.TopLeft();
  // The move must come before the sizing, because right and bottom are worked out from the new
  // left and top.
  if (!(flags & SWP_NOMOVE)) rect.MoveToXY(x, y);
  if (!(flags & SWP_NOSIZE)) {
    // A negative size becomes zero, so the rectangle is never turned inside out.
    rect.right = rect.left + std::max(cx, 0);
    rect.bottom = rect.top + std::max(cy, 0);
  }
  record->rect = rect;
  if (record->peer) record->peer->SetRect(rect);
  // Copied because the handlers called below may destroy the window, which clears the member or
  // even deletes the object.
  const HWND hwnd = m_hWnd;
  if (!(rect.TopLeft() == oldOrigin)) ::SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(WORD(rect.left), WORD(rect.top)));
  NotifyClientSize(hwnd);
  if (flags & SWP_SHOWWINDOW) ::ShowWindow(hwnd, SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ::ShowWindow(hwnd, SW_HIDE);
  return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }

void CWnd::ClientToScreen(LPPOINT point) const {
  const WindowRecord* record = FindRecord(m_hWnd);
  if (!record || !point) return;
  const CPoint origin = ClientOriginOf(*record);
  point->x += origin.x;
  point->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT rect) const {
  const WindowRecord* record = FindRecord(m_hWnd);
  if (!record || !rect) return;
  static_cast<CRect*>(rect)->OffsetRect(ClientOriginOf(*record));
}

void CWnd::ScreenToClient(LPPOINT point) const {
  const WindowRecord* record = FindRecord(m_hWnd);
  if (!record || !point) return;
  const CPoint origin = ClientOriginOf(*record);
  point->x -= origin.x;
  point->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT rect) const {
  const WindowRecord* record = FindRecord(m_hWnd);
  if (!record || !rect) return;
  static_cast<CRect*>(rect)->OffsetRect(-ClientOriginOf(*record));
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  CWnd* over = alternateOwner ? alternateOwner : GetOwner();
  CRect area;
  if (over) over->GetWindowRect(area);
  else area = CRect(0, 0, 1600, 1200);
  CRect mine;
  GetWindowRect(mine);
  // Half of the spare room goes on each side: an area starting at 100 and 800 wide puts a 300 wide
  // window at 100 + 500 / 2 = 350. A window larger than the area sticks out evenly.
  int x = area.left + (area.Width() - mine.Width()) / 2;
  int y = area.top + (area.Height() - mine.Height()) / 2;
  // The result so far is in screen coordinates, but SetWindowPos places a child relative to its
  // parent's client area.
  if (const WindowRecord* record = FindRecord(m_hWnd); record && (record->style & WS_CHILD) && record->parent) {
    CPoint p(x, y);
    FromHandle(record->parent)->ScreenToClient(&p);
    x = p.x;
    y = p.y;
  }
  SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT rect, void* region, UINT flags) {
  (void)region;
  if (!IsWindow(m_hWnd)) return FALSE;
  if (flags & RDW_INVALIDATE) ::InvalidateRect(m_hWnd, rect, (flags & RDW_ERASE) != 0);
  if (flags & RDW_UPDATENOW) ::UpdateWindow(m_hWnd);
  return TRUE;
}

void CWnd::SetRedraw(BOOL redraw) {
  WindowRecord* record = FindRecord(m_hWnd);
  if (!record) return;
  // Must be set before the Invalidate call below, which would otherwise be dropped for a window
  // with a peer.
  record->redraw = redraw != 0;
  if (!redraw) return;
  if (record->peer) record->peer->Refresh();  // what changed meanwhile, in one go
  Invalidate();
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void (*proc)(HWND, UINT, UINT_PTR, DWORD)) {
  WindowRecord* record = FindRecord(m_hWnd);
  // Id 0 is refused because 0 is the answer for failure.
  if (!record || id == 0) return 0;
  auto& state = State();
  // An id already in use gives the existing entry, so setting it again changes and restarts that
  // timer instead of adding one.
  kv::TimerRecord& timer = record->timers[id];
  // The lower bound also keeps ElapseTimers finite, since a timer with no interval would stay due
  // at the same moment forever.
  timer.elapse = std::max<UINT>(elapse, 10);
  timer.proc = proc;
  timer.nextDueMs = state.timerClockMs + timer.elapse;
  if (state.startTimer) state.startTimer(m_hWnd, id, timer.elapse);
  return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
  WindowRecord* record = FindRecord(m_hWnd);
  if (!record || !record->timers.erase(id)) return FALSE;
  if (State().stopTimer) State().stopTimer(m_hWnd, id);
  return TRUE;
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    // A failed check is thrown as CUserException and ends the exchange at that field, so fields
    // handled before it keep their new values. Other exceptions pass through to the caller.
    DoDataExchange(&dx);
    return TRUE;
  } catch (const CUserException&) {
    return FALSE;  // the exchange already told the user and put the focus back
  }
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) { return ::MessageBox(m_hWnd, text, caption, type); }

void CWnd::UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler) {
  if (!target) target = this;
  const WindowRecord* record = FindRecord(m_hWnd);
  if (!record) return;
  // A copy, because update handlers run inside the loop and may change the children.
  const std::vector<HWND> children = record->children;
  for (HWND child : children) {
    CWnd* control = FromHandle(child);
    const WindowRecord* c = FindRecord(child);
    // Skips controls that have no command id of their own; an id stored as 65535 counts as the
    // 16-bit form of -1.
    if (!control || !c || c->id == 0 || c->id == IDC_STATIC || LOWORD(DWORD(c->id)) == 0xFFFF) continue;
    CCmdUI state;
    state.m_nID = UINT(c->id);
    state.m_pOther = control;
    // Only push buttons are greyed for want of a handler; check boxes, radios and group boxes
    // keep working on their own.
    bool disable = disableIfNoHandler != 0;
    if (disable) {
      const bool isButton = (control->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) != 0 ||
                            c->className.CompareNoCase("Button") == 0;
      // The type bits mean a button kind only for buttons, which is why isButton is tested first.
      const DWORD kind = c->style & BS_TYPEMASK;
      if (!isButton || kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE || kind == BS_GROUPBOX ||
          kind == BS_AUTORADIOBUTTON)
        disable = false;
    }
    state.DoUpdate(target, disable);
  }
}

kv::WindowPeer* CWnd::GetPeer() const {
  const WindowRecord* record = FindRecord(m_hWnd);
  return record ? record->peer.get() : nullptr;
}

wxWindow* CWnd::GetWidget() const {
  kv::WindowPeer* peer = GetPeer();
  return peer ? peer->Widget() : nullptr;
}

// Default handlers: each does what the window would do had nobody handled the message.
int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
// The arguments are unused because Default() replays the message as it was sent; an override that
// passes other values to the base changes nothing.
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return BOOL(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return BOOL(Default()); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }

namespace kv {

// Moves the simulated clock forward and fires what falls due on the way, without waiting. A timer
// of 100 ms set at 0 fires at 100 and 200 when 250 elapse.
void ElapseTimers(UINT milliseconds) {
  auto& state = State();
  const long long until = state.timerClockMs + milliseconds;
  // Fire timers in due order, one tick at a time, so a handler that kills or sets timers is seen.
  for (;;) {
    HWND dueWindow = nullptr;
    UINT_PTR dueId = 0;
    // One past the end together with the strict comparison lets a timer due exactly at the end
    // still fire. Among timers due at the same moment, the first one found goes first.
    long long dueAt = until + 1;
    for (const auto& [hwnd, record] : state.windows)
      for (const auto& [id, timer] : record->timers)
        if (timer.nextDueMs < dueAt) {
          dueAt = timer.nextDueMs;
          dueWindow = hwnd;
          dueId = id;
        }
    if (!dueWindow) break;
    // Set before firing, so a timer started by the handler counts from this moment and not from
    // the end of the whole span.
    state.timerClockMs = dueAt;
    WindowRecord* record = FindRecord(dueWindow);
    TimerRecord& timer = record->timers[dueId];
    // Rescheduled before firing, because the handler may kill the timer or its window and leave
    // this reference dangling.
    timer.nextDueMs = dueAt + timer.elapse;
    FireTimer(dueWindow, dueId);
  }
  // The clock ends at the full span even when the last timer fired earlier, so later calls add up
  // correctly.
  state.timerClockMs = until;
}

void FireTimer(HWND hwnd, UINT_PTR id) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return;
  const auto found = record->timers.find(id);
  if (found == record->timers.end()) return;
  // Copied out because the callback may kill its own timer, and the entry with it.
  auto* proc = found->second.proc;
  Guarded([&] {
    // A callback takes the place of WM_TIMER; the window is sent the message only when there is
    // none.
    if (proc) proc(hwnd, WM_TIMER, id, DWORD(State().timerClockMs));
    else ::SendMessage(hwnd, WM_TIMER, id, 0);
  });
}

// Null pointers leave timers to ElapseTimers alone, as the callers test before calling. Timers set
// earlier are not passed to a new runtime; only later SetTimer calls reach it.
void SetTimerRuntime(void (*start)(HWND, UINT_PTR, UINT), void (*stop)(HWND, UINT_PTR)) {
  State().startTimer = start;
  State().stopTimer = stop;
}

}  // namespace kv
