#include "Platform/Ui/MousePreTranslate.h"

#include <utility>

#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WheelNotches.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {
namespace {

// The layer's window a widget (or a widget inside a composite control) belongs to.
HWND WindowOfWidget(wxWindow* widget) {
  for (; widget; widget = widget->GetParent())
    for (const auto& [hwnd, record] : State().windows)
      if (record->peer && record->peer->Widget() == widget) return hwnd;
  return nullptr;
}

UINT MouseMessage(wxEventType type) {
  static const std::pair<wxEventType, UINT> kMessages[] = {
      {wxEVT_LEFT_DOWN, WM_LBUTTONDOWN},     {wxEVT_LEFT_UP, WM_LBUTTONUP},       {wxEVT_LEFT_DCLICK, WM_LBUTTONDBLCLK},
      {wxEVT_RIGHT_DOWN, WM_RBUTTONDOWN},    {wxEVT_RIGHT_UP, WM_RBUTTONUP},      {wxEVT_RIGHT_DCLICK, WM_RBUTTONDBLCLK},
      {wxEVT_MIDDLE_DOWN, WM_MBUTTONDOWN},   {wxEVT_MIDDLE_UP, WM_MBUTTONUP},     {wxEVT_MIDDLE_DCLICK, WM_MBUTTONDBLCLK},
      {wxEVT_MOUSEWHEEL, WM_MOUSEWHEEL},
  };
  for (const auto& [event, message] : kMessages)
    if (event == type) return message;
  return 0;
}

constexpr UINT kHitClient = 1;  // the hit-test code of a window's client area

// Before each mouse message the window under the pointer chooses the cursor, unless a window holds
// the mouse: the wheel goes to the focus, not to the window under the pointer.
void AskForCursor(HWND hwnd, UINT message) {
  if (message == WM_MOUSEWHEEL || State().capture || wxWindow::GetCapture()) return;
  ::SendMessage(hwnd, WM_SETCURSOR, WPARAM(hwnd), MAKELPARAM(WORD(kHitClient), WORD(message)));
}

class MouseFilter : public wxEventFilter {
 public:
  int FilterEvent(wxEvent& event) override {
    const bool moved = event.GetEventType() == wxEVT_MOTION;
    const UINT message = moved ? WM_MOUSEMOVE : MouseMessage(event.GetEventType());
    auto* widget = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!message || !widget) return Event_Skip;
    bool taken = false;
    Guarded([&] {
      const HWND hwnd = WindowOfWidget(widget);
      if (!hwnd) return;
      AskForCursor(hwnd, message);
      if (moved || !IsWindow(hwnd)) return;  // moves are not pre-translated
      auto& mouse = static_cast<wxMouseEvent&>(event);
      MSG msg{hwnd, message, MouseFlags(mouse), 0, 0, {0, 0}};
      if (message == WM_MOUSEWHEEL) {
        const int delta = WheelDeltaForFilter(hwnd, mouse);
        // Part of a notch: nothing reaches the windows yet.
        if (delta == 0) return;
        const wxPoint screen = widget->ClientToScreen(mouse.GetPosition());
        msg.wParam = MAKEWPARAM(WORD(msg.wParam), WORD(SHORT(delta)));
        msg.lParam = PointParam(screen.x, screen.y);
      } else {
        msg.lParam = PointParam(mouse.GetX(), mouse.GetY());
      }
      for (HWND h = hwnd; h && !taken;) {
        const WindowRecord* record = FindRecord(h);
        if (!record) break;
        CWnd* window = record->object;
        h = (record->style & WS_CHILD) ? record->parent : nullptr;  // read before the window may go
        if (window) taken = window->PreTranslateMessage(&msg) != 0;
      }
    });
    return taken ? Event_Processed : Event_Skip;
  }
};

MouseFilter* g_filter = nullptr;

}  // namespace

void InstallMousePreTranslation() {
  if (g_filter) return;
  g_filter = new MouseFilter;
  wxEvtHandler::AddFilter(g_filter);
}

void RemoveMousePreTranslation() {
  if (!g_filter) return;
  wxEvtHandler::RemoveFilter(g_filter);
  delete g_filter;
  g_filter = nullptr;
}

}  // namespace kv

namespace kv {
namespace {

bool ShownAt(HWND hwnd, const wxPoint& at) {
  const WindowRecord* record = FindRecord(hwnd);
  wxWindow* widget = record && record->peer ? record->peer->Widget() : nullptr;
  return widget && widget->IsShownOnScreen() && widget->GetScreenRect().Contains(at);
}

// The innermost shown child under the point; the later of two overlapping siblings lies on top.
HWND DeepestAt(HWND hwnd, const wxPoint& at) {
  const WindowRecord* record = FindRecord(hwnd);
  if (!record) return hwnd;
  for (auto child = record->children.rbegin(); child != record->children.rend(); ++child)
    if (ShownAt(*child, at)) return DeepestAt(*child, at);
  return hwnd;
}

}  // namespace
}  // namespace kv

HWND WindowFromPoint(POINT point) {
  if (!kv::ToolkitRunning()) return nullptr;
  const wxPoint at(point.x, point.y);
  HWND found = nullptr;
  for (const auto& [hwnd, record] : kv::State().windows) {
    if ((record->style & WS_CHILD) || !kv::ShownAt(hwnd, at)) continue;
    // Of overlapping windows the active one is on top.
    auto* top = dynamic_cast<wxTopLevelWindow*>(record->peer->Widget());
    if (!found || (top && top->IsActive())) found = hwnd;
  }
  return found ? kv::DeepestAt(found, at) : nullptr;
}
