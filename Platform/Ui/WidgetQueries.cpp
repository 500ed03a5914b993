/*
 * Reads the mouse position and font of a window's toolkit widget, and replaces what the keypad's
 * decimal key types. The queries reach the widget through CWnd::FromHandle and allow for a window
 * without one. The key is handled by a single application-wide event filter, which
 * SetKeypadDecimalText installs, replaces or removes.
 */
#include "Platform/Ui/WidgetQueries.h"

#include "Platform/Ui/Window.h"
#include "Platform/Ui/WxPch.h"

namespace kv {
namespace {

wxWindow* WidgetOf(HWND window) {
  CWnd* wnd = CWnd::FromHandle(window);
  return wnd ? wnd->GetWidget() : nullptr;
}

// Takes the keypad's decimal key before the text entry does; the entry then never sees it.
class KeypadDecimalFilter : public wxEventFilter {
 public:
  explicit KeypadDecimalFilter(std::function<CString()> text) : m_text(std::move(text)) {}
  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_KEY_DOWN && type != wxEVT_CHAR) return Event_Skip;
    auto& key = static_cast<wxKeyEvent&>(event);
    if (key.GetKeyCode() != WXK_NUMPAD_DECIMAL || key.HasAnyModifiers()) return Event_Skip;
    auto* entry = dynamic_cast<wxTextEntry*>(event.GetEventObject());
    if (!entry || !entry->IsEditable()) return Event_Skip;
    // Writes on key down only; a char event for the key is swallowed without writing, so the text
    // goes in once. m_text is called at each press, so a changed answer takes effect at once.
    if (type == wxEVT_KEY_DOWN) entry->WriteText(wxString::FromUTF8(m_text().ToUtf8()));
    return Event_Processed;
  }

 private:
  std::function<CString()> m_text;
};

KeypadDecimalFilter* g_keypadFilter = nullptr;

}  // namespace

bool MousePositionIn(HWND window, CPoint& point) {
  wxWindow* widget = WidgetOf(window);
  if (!widget) return false;
  const wxPoint at = widget->ScreenToClient(wxGetMousePosition());
  point = CPoint(at.x, at.y);
  return true;
}

void WindowFont(HWND window, CString& face, int& points) {
  // These defaults stand when there is no widget or its font is not valid.
  face = "MS Shell Dlg";
  points = 8;
  wxWindow* widget = WidgetOf(window);
  if (!widget) return;
  const wxFont font = widget->GetFont();
  if (!font.IsOk()) return;
  face = CString::FromUtf8(font.GetFaceName().utf8_string());
  points = font.GetPointSize();
}

void SetKeypadDecimalText(std::function<CString()> text) {
  if (g_keypadFilter) {
    // The filter must leave the toolkit's chain before it is deleted, because the chain holds a
    // plain pointer to it.
    wxEvtHandler::RemoveFilter(g_keypadFilter);
    delete g_keypadFilter;
    g_keypadFilter = nullptr;
  }
  if (!text) return;
  g_keypadFilter = new KeypadDecimalFilter(std::move(text));
  wxEvtHandler::AddFilter(g_keypadFilter);
}

bool KeypadDecimalTextSet() { return g_keypadFilter != nullptr; }

}  // namespace kv
