// Owner-drawn buttons: a plain widget that asks the program to draw it (WM_DRAWITEM) with a device
// context on the toolkit's Cairo context, and acts as a push button: pressed while the left button
// is held over it, clicked when it is released there or when Space or Enter is pressed.
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ControlPeers.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {
namespace {

class OwnerDrawnButton : public wxWindow {
 public:
  OwnerDrawnButton(wxWindow* parent, const CRect& r)
      : wxWindow(parent, wxID_ANY, wxPoint(r.left, r.top), wxSize(r.Width(), r.Height()), wxBORDER_NONE | wxWANTS_CHARS) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &OwnerDrawnButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
      e.Skip();
      m_held = m_pressed = true;
      SetFocus();
      CaptureMouse();
      Refresh(false);
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
      e.Skip();
      if (!m_held) return;
      const bool inside = GetClientRect().Contains(e.GetPosition());
      if (inside != m_pressed) {
        m_pressed = inside;
        Refresh(false);
      }
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
      e.Skip();
      if (!m_held) return;
      m_held = false;
      if (HasCapture()) ReleaseMouse();
      const bool click = m_pressed;
      m_pressed = false;
      Refresh(false);
      if (click) Guarded([&] { ClickButton(hwnd); });
    });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_held = m_pressed = false; });
    Bind(wxEVT_KEY_UP, [this](wxKeyEvent& e) {
      e.Skip();
      const int key = e.GetKeyCode();
      if (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) Guarded([&] { ClickButton(hwnd); });
    });
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
      e.Skip();
      Refresh(false);
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
      e.Skip();
      Refresh(false);
    });
  }
  HWND hwnd = nullptr;

 private:
  // Drawn off screen and then shown: the program draws in the button's own coordinates.
  void OnPaint(wxPaintEvent&) {
    wxPaintDC paint(this);
    Guarded([&] {
      const WindowRecord* record = FindRecord(hwnd);
      const wxSize size = GetClientSize();
      if (!record || size.x <= 0 || size.y <= 0) return;
      paint.DrawBitmap(PaintOffScreen(size, GetParent()->GetBackgroundColour(), [&](CDC& dc) { Draw(*record, dc, size); }), 0, 0);
    });
  }

  void Draw(const WindowRecord& record, CDC& dc, const wxSize& size) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = UINT(record.id);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (m_pressed ? ODS_SELECTED : 0) | (HasFocus() ? ODS_FOCUS : 0) |
                     ((record.style & WS_DISABLED) ? ODS_DISABLED : 0);
    item.hwndItem = hwnd;
    item.hDC = dc.GetSafeHdc();
    item.rcItem = RECT{0, 0, size.x, size.y};
    // The device context comes with the button's font, as the platform's does.
    CWnd* window = CWnd::FromHandle(hwnd);
    CFont* font = window ? window->GetFont() : nullptr;
    CFont* previous = font ? dc.SelectObject(font) : nullptr;
    // The parent draws it, or leaves it to the button (the framework's reflection).
    if (!::SendMessage(record.parent, WM_DRAWITEM, WPARAM(record.id), reinterpret_cast<LPARAM>(&item)))
      if (auto* button = dynamic_cast<CButton*>(window)) button->DrawItem(&item);
    if (previous) dc.SelectObject(previous);
  }

  bool m_held = false;
  bool m_pressed = false;
};

class OwnerDrawButtonPeer : public WxPeer {
 public:
  OwnerDrawButtonPeer(HWND hwnd, OwnerDrawnButton* button) : WxPeer(hwnd, button, false) {
    button->hwnd = hwnd;
    ForwardInput(button, this);  // the program's button may want the wheel or the mouse
  }
  void Refresh() override { m_widget->Refresh(false); }
  void SetText(const CString&) override { m_widget->Refresh(false); }
};

}  // namespace

std::unique_ptr<WindowPeer> MakeOwnerDrawButtonPeer(HWND hwnd, const WindowRecord& record, wxWindow* parent) {
  return std::make_unique<OwnerDrawButtonPeer>(hwnd, new OwnerDrawnButton(parent, record.rect));
}

}  // namespace kv
