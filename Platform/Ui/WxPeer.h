#pragma once
// The common toolkit side of a window: a wxWidgets widget that mirrors the window's state (rect,
// text, visibility, focus) and reports size and focus changes as the window's messages. The peers
// of the controls derive from it. Internal to Platform/Ui.
#include <functional>
#include <string>
#include <vector>

#include "Platform/Ui/ErrorReport.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"

class CDC;
class CImageList;

namespace kv {

// The platform's virtual-key code of a toolkit key code.
UINT KeyCodeToVirtualKey(int code);
wxColour ToColour(COLORREF c);
// Pixels of the layer (0xAARRGGBB, rows top-down) as a toolkit image with alpha.
wxImage ToWxImage(const std::vector<DWORD>& pixels, int width, int height);
// The columns [left, left + width) of a toolkit image as the layer's pixels (0xAARRGGBB, rows
// top-down); pixels of the colour transparent (0xFFFFFFFF: none) get alpha 0.
std::vector<DWORD> FromWxImage(const wxImage& image, int left, int width, COLORREF transparent = 0xFFFFFFFF);
// The layer's pictures as a toolkit image list (owned by the caller); null when there are none.
wxImageList* ToWxImages(const CImageList* images);
// What a widget shows on the screen, written to a PNG file.
bool CaptureWidget(wxWindow* widget, const std::string& pngPath);
// The toolkit's modal task dialog (TaskDialog.h).
int PresentTaskDialog(const struct TaskDialogRequest& request);

class WxPeer : public WindowPeer {
 public:
  WxPeer(HWND hwnd, wxWindow* widget, bool topLevel) : m_hwnd(hwnd), m_widget(widget), m_topLevel(topLevel) {
    m_widget->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
      e.Skip();
      Guarded([&] { FocusArrived(); });
    });
    m_widget->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
      e.Skip();
      Guarded([&] { FocusLeft(); });
    });
    m_widget->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
      e.Skip();
      Guarded([&] { Resized(); });
    });
    m_widget->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
      e.Skip();
      if (e.GetEventObject() != m_widget) return;
      m_widgetGone = true;
      if (m_released) delete this;
    });
  }

  void Release() override {
    m_hwnd = nullptr;
    m_released = true;
    if (m_widgetGone) delete this;
  }

  wxWindow* Widget() const override { return m_widget; }
  HWND Handle() const { return m_hwnd; }

  void SetRect(const CRect& r) override {
    if (m_topLevel) {
      m_widget->SetPosition(wxPoint(r.left, r.top));
      m_widget->SetClientSize(wxSize(r.Width(), r.Height()));
    } else {
      m_widget->SetSize(r.left, r.top, r.Width(), r.Height());
    }
  }
  CRect GetRect() const override {
    const wxPoint p = m_widget->GetPosition();
    const wxSize s = m_topLevel ? m_widget->GetClientSize() : m_widget->GetSize();
    return CRect(p.x, p.y, p.x + s.x, p.y + s.y);
  }
  CRect GetClientRect() const override {
    const wxSize s = m_widget->GetClientSize();
    return CRect(0, 0, s.x, s.y);
  }
  CPoint ClientOrigin() const override;
  void SetText(const CString& text) override { m_widget->SetLabel(ToWx(text)); }
  bool GetText(CString&) const override { return false; }
  void Show(bool show) override { m_widget->Show(show); }
  void Enable(bool enable) override { m_widget->Enable(enable); }
  void Invalidate(const CRect* r) override {
    if (r) {
      wxRect area(r->left, r->top, r->Width(), r->Height());
      m_widget->RefreshRect(area);
    } else {
      m_widget->Refresh();
    }
  }
  void Update() override { m_widget->Update(); }
  void SetFocus() override {
    if (!m_widget->HasFocus()) m_widget->SetFocus();
  }
  bool HasFocus() const override { return m_widget->HasFocus(); }
  void SetFont(const char* face, int pointSize) override {
    m_widget->SetFont(wxFont(wxFontInfo(pointSize > 0 ? pointSize : 8).FaceName(MapFontFace(face))));
  }
  void Destroy() override {
    m_hwnd = nullptr;
    if (m_widgetGone) return;
    // A control may be destroyed from inside one of its own events (an editor closed when it
    // loses the focus): the toolkit deletes it once that event is over.
    if (!m_widget->IsTopLevel() && wxTheApp) {
      m_widget->Hide();
      wxTheApp->ScheduleForDestruction(m_widget);
      return;
    }
    m_widget->Destroy();
  }

 protected:
  virtual void FocusArrived() {
    if (!IsWindow(m_hwnd) || State().focus == m_hwnd) return;
    const HWND previous = State().focus;
    State().focus = m_hwnd;
    if (previous) ::SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_hwnd));
    if (IsWindow(m_hwnd)) ::SendMessage(m_hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous));
  }
  virtual void FocusLeft() {}
  void Resized() {
    WindowRecord* record = FindRecord(m_hwnd);
    if (!record) return;
    record->rect = GetRect();
    const CRect client = GetClientRect();
    if (record->sentClientSize == client.Size()) return;
    record->sentClientSize = client.Size();
    ::SendMessage(m_hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(client.Width()), WORD(client.Height())));
  }

  HWND m_hwnd;
  wxWindow* m_widget;
  bool m_topLevel;
  bool m_released = false;
  bool m_widgetGone = false;
};

// A picture the program draws through a device context, on the given background, for a widget to
// show: the program draws in the picture's own coordinates, whatever the widget's context is.
wxBitmap PaintOffScreen(const wxSize& size, const wxColour& background, const std::function<void(CDC&)>& draw);

// The platform's mouse-message flags (MK_) of a mouse state, and a client point as lParam.
WPARAM MouseFlags(const wxMouseState& m);
LPARAM PointParam(int x, int y);

// Sends the widget's mouse and key events to the peer's window as its messages.
void ForwardInput(wxWindow* widget, WxPeer* peer);
// Only the keys: WM_KEYDOWN, WM_KEYUP and WM_CHAR (text boxes, whose clicks the toolkit keeps).
void ForwardKeys(wxWindow* widget, WxPeer* peer);

// Keeps a key event's modifiers for GetKeyState while the event is handled.
class KeyEventScope {
 public:
  explicit KeyEventScope(const wxKeyEvent& e) : m_previous(State().keyModifiers) {
    State().keyModifiers = e.GetModifiers();
  }
  ~KeyEventScope() { State().keyModifiers = m_previous; }
  KeyEventScope(const KeyEventScope&) = delete;
  KeyEventScope& operator=(const KeyEventScope&) = delete;

 private:
  int m_previous;
};
// Scroll-bar events of the widget with the platform's scroll code of each.
void ForwardScrolls(wxWindow* widget, const std::function<void(wxScrollWinEvent&, UINT)>& scrolled);

}  // namespace kv
