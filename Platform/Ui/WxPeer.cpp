/*
 * Translates between the toolkit's terms and the layer's: key codes, mouse state, colours,
 * pictures, and the place of a window on the screen. The Forward functions bind a widget's events,
 * turn each one into a message with these converters and send it to the handle the peer holds at
 * that moment. ForwardInput ends by calling ForwardKeys, so a widget is given one or the other:
 * with both, each key would arrive twice. The handlers keep the raw peer pointer, which works
 * because a peer deletes itself only after its widget has reported its own destruction.
 */
#include "Platform/Ui/WxPeer.h"

#include <algorithm>

#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/WheelNotches.h"

namespace kv {

UINT KeyCodeToVirtualKey(int code) {
  if (code >= 'A' && code <= 'Z') return UINT(code);
  if (code >= '0' && code <= '9') return UINT(code);
  // Both runs are consecutive on either side, so the distance from the first key carries over:
  // WXK_F1 + 4 becomes VK_F1 + 4, which is VK_F5.
  if (code >= WXK_F1 && code <= WXK_F12) return VK_F1 + UINT(code - WXK_F1);
  if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9) return VK_NUMPAD0 + UINT(code - WXK_NUMPAD0);
  switch (code) {
    case WXK_BACK: return VK_BACK;
    case WXK_TAB: return VK_TAB;
    case WXK_RETURN: case WXK_NUMPAD_ENTER: return VK_RETURN;
    case WXK_ESCAPE: return VK_ESCAPE;
    case WXK_SPACE: return VK_SPACE;
    case WXK_DELETE: case WXK_NUMPAD_DELETE: return VK_DELETE;
    case WXK_INSERT: case WXK_NUMPAD_INSERT: return VK_INSERT;
    case WXK_SHIFT: return VK_SHIFT;
    case WXK_CONTROL: return VK_CONTROL;
    case WXK_ALT: return VK_MENU;
    case WXK_LEFT: case WXK_NUMPAD_LEFT: return VK_LEFT;
    case WXK_RIGHT: case WXK_NUMPAD_RIGHT: return VK_RIGHT;
    case WXK_UP: case WXK_NUMPAD_UP: return VK_UP;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: return VK_DOWN;
    case WXK_PAGEUP: case WXK_NUMPAD_PAGEUP: return VK_PRIOR;
    case WXK_PAGEDOWN: case WXK_NUMPAD_PAGEDOWN: return VK_NEXT;
    case WXK_HOME: case WXK_NUMPAD_HOME: return VK_HOME;
    case WXK_END: case WXK_NUMPAD_END: return VK_END;
    case WXK_MULTIPLY: case WXK_NUMPAD_MULTIPLY: return VK_MULTIPLY;
    case WXK_ADD: case WXK_NUMPAD_ADD: return VK_ADD;
    case WXK_SUBTRACT: case WXK_NUMPAD_SUBTRACT: return VK_SUBTRACT;
    case WXK_DECIMAL: case WXK_NUMPAD_DECIMAL: return VK_DECIMAL;
    case WXK_DIVIDE: case WXK_NUMPAD_DIVIDE: return VK_DIVIDE;
    // The main keys' characters are not virtual keys: '-' would read as VK_INSERT, '.' as VK_DELETE.
    case '+': case '=': return VK_OEM_PLUS;
    // Shifted and unshifted characters share a case because a virtual key names the key, not the
    // character typed.
    case '-': case '_': return VK_OEM_MINUS;
    case ',': case '<': return VK_OEM_COMMA;
    case '.': case '>': return VK_OEM_PERIOD;
    case ';': case ':': return VK_OEM_1;
    case '/': case '?': return VK_OEM_2;
    case '`': case '~': return VK_OEM_3;
    case '[': case '{': return VK_OEM_4;
    case '\\': case '|': return VK_OEM_5;
    case ']': case '}': return VK_OEM_6;
    case '\'': case '"': return VK_OEM_7;
    // A code not listed keeps its low eight bits, so the result stays within 0 to 255: 300 (0x12C)
    // gives 0x2C.
    default: return UINT(code) & 0xFF;
  }
}

WPARAM MouseFlags(const wxMouseState& m) {
  WPARAM flags = 0;
  if (m.LeftIsDown()) flags |= MK_LBUTTON;
  if (m.RightIsDown()) flags |= MK_RBUTTON;
  if (m.MiddleIsDown()) flags |= MK_MBUTTON;
  if (m.ShiftDown()) flags |= MK_SHIFT;
  if (m.ControlDown()) flags |= MK_CONTROL;
  return flags;
}

// The casts to 16 bits keep the sign of a coordinate left of or above the window and stop it
// spilling into the other half: (-5, 10) packs as 0x000AFFFB.
LPARAM PointParam(int x, int y) { return MAKELPARAM(WORD(SHORT(x)), WORD(SHORT(y))); }

// A COLORREF has red in its low byte, the reverse of the layer's pixels, so 0x000000FF is red here
// but blue in a picture.
wxColour ToColour(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Both conversions go through the image's buffers: its per-pixel accessors cost a call each.
wxImage ToWxImage(const std::vector<DWORD>& pixels, int width, int height) {
  // The buffer is left uncleared because the loop writes every byte. The vector must hold at least
  // width * height pixels.
  wxImage image(width, height, false);
  // Alpha has to be allocated before GetAlpha, which otherwise returns null.
  image.InitAlpha();
  unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  const std::size_t count = std::size_t(width) * std::size_t(height);
  for (std::size_t i = 0; i < count; ++i) {
    const DWORD p = pixels[i];
    // A pixel 0x80FF4000 is stored as red 255, green 64, blue 0 and alpha 128.
    rgb[3 * i] = BYTE(p >> 16);
    rgb[3 * i + 1] = BYTE(p >> 8);
    rgb[3 * i + 2] = BYTE(p);
    alpha[i] = BYTE(p >> 24);
  }
  return image;
}

// Row by row through pointers: a strip of a hundred pictures is converted on every start.
std::vector<DWORD> FromWxImage(const wxImage& image, int left, int width, COLORREF transparent) {
  const std::size_t stride = std::size_t(image.GetWidth());
  const int height = image.GetHeight();
  // A negative width counts as no columns and gives an empty result. The range left to left +
  // width is not checked against the image, so the caller must keep it inside.
  const std::size_t columns = std::size_t(std::max(width, 0));
  std::vector<DWORD> pixels(columns * std::size_t(height));
  const unsigned char* rgb = image.GetData();
  const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
  // RGB() leaves the top byte zero, so no real colour can equal the "none" value.
  const bool keyed = transparent != 0xFFFFFFFF;
  DWORD* out = pixels.data();
  for (int y = 0; y < height; ++y) {
    // Counted in pixels of the whole image, not of the columns taken: with a 48-pixel-wide strip
    // and left 16, row 2 starts at pixel 112, byte 336.
    const std::size_t first = std::size_t(y) * stride + std::size_t(left);
    const unsigned char* p = rgb + 3 * first;
    const unsigned char* a = alpha ? alpha + first : nullptr;
    for (std::size_t x = 0; x < columns; ++x, p += 3) {
      const DWORD colour = (DWORD(p[0]) << 16) | (DWORD(p[1]) << 8) | p[2];
      // The colour key wins over the image's own alpha. A cleared pixel keeps its colour bits, and
      // an image without alpha is opaque elsewhere.
      const bool clear = keyed && RGB(p[0], p[1], p[2]) == transparent;
      const DWORD opacity = clear ? 0 : a ? a[x] : 255;
      *out++ = (opacity << 24) | colour;
    }
  }
  return pixels;
}

wxImageList* ToWxImages(const CImageList* images) {
  if (!images || images->GetImageCount() == 0) return nullptr;
  const CSize size = images->GetImageSize();
  auto* list = new wxImageList(size.cx, size.cy, true, images->GetImageCount());
  // Added in order, so a picture's index is the same in both lists.
  for (int i = 0; i < images->GetImageCount(); ++i) list->Add(wxBitmap(ToWxImage(images->Image(i), size.cx, size.cy)));
  return list;
}

void ForwardInput(wxWindow* widget, WxPeer* peer) {
  auto send = [peer](UINT message, WPARAM w, LPARAM l) {
    Guarded([&] {
      // Checked at each event because the peer's handle becomes null when the window is destroyed
      // or released, while the widget can live a little longer and still report events.
      if (IsWindow(peer->Handle())) ::SendMessage(peer->Handle(), message, w, l);
    });
  };
  auto mouse = [widget, send](UINT message) {
    return [widget, send, message](wxMouseEvent& e) {
      // A press takes the focus before its message is sent. Double clicks need no such step, since
      // the first press has already done it.
      if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) widget->SetFocus();
      send(message, MouseFlags(e), PointParam(e.GetX(), e.GetY()));
      // Skipping lets the toolkit do its own handling of the click or move as well.
      e.Skip();
    };
  };
  widget->Bind(wxEVT_MOTION, mouse(WM_MOUSEMOVE));
  widget->Bind(wxEVT_LEFT_DOWN, mouse(WM_LBUTTONDOWN));
  widget->Bind(wxEVT_LEFT_UP, mouse(WM_LBUTTONUP));
  widget->Bind(wxEVT_LEFT_DCLICK, mouse(WM_LBUTTONDBLCLK));
  widget->Bind(wxEVT_RIGHT_DOWN, mouse(WM_RBUTTONDOWN));
  widget->Bind(wxEVT_RIGHT_DCLICK, mouse(WM_RBUTTONDBLCLK));
  widget->Bind(wxEVT_MIDDLE_DOWN, mouse(WM_MBUTTONDOWN));
  widget->Bind(wxEVT_MIDDLE_UP, mouse(WM_MBUTTONUP));
  widget->Bind(wxEVT_MIDDLE_DCLICK, mouse(WM_MBUTTONDBLCLK));
  widget->Bind(wxEVT_LEAVE_WINDOW, [send](wxMouseEvent& e) {
    send(WM_MOUSELEAVE, 0, 0);
    e.Skip();
  });
  widget->Bind(wxEVT_RIGHT_UP, [widget, peer, send](wxMouseEvent& e) {
    // The button message uses client coordinates and the menu message after it screen coordinates.
    // If handling the first destroys the window, the second is dropped by the handle check in
    // send.
    send(WM_RBUTTONUP, MouseFlags(e), PointParam(e.GetX(), e.GetY()));
    const wxPoint screen = widget->ClientToScreen(e.GetPosition());
    // The window clicked goes along, so a parent that receives the message knows whose menu it is.
    send(WM_CONTEXTMENU, WPARAM(peer->Handle()), PointParam(screen.x, screen.y));
  });
  widget->Bind(wxEVT_MOUSEWHEEL, [widget, peer, send](wxMouseEvent& e) {
    const int delta = WheelDeltaForWindow(peer->Handle(), e);
    // No message goes out for a zero delta. The event is not skipped in either case, so the
    // toolkit does not scroll the widget itself.
    if (delta == 0) return;
    const wxPoint screen = widget->ClientToScreen(e.GetPosition());
    // The flags go in the low word and the signed delta in the high one: -120 with Ctrl held gives
    // 0xFF880008.
    send(WM_MOUSEWHEEL, MAKEWPARAM(WORD(MouseFlags(e)), WORD(SHORT(delta))), PointParam(screen.x, screen.y));
  });
  ForwardKeys(widget, peer);
}

void ForwardKeys(wxWindow* widget, WxPeer* peer) {
  auto send = [peer](UINT message, WPARAM w, LPARAM l) {
    Guarded([&] {
      if (IsWindow(peer->Handle())) ::SendMessage(peer->Handle(), message, w, l);
    });
  };
  widget->Bind(wxEVT_KEY_DOWN, [send](wxKeyEvent& e) {
    // Lives until the handler returns, so code run by the message sees this event's modifiers, and
    // a nested key event puts them back when it ends.
    const KeyEventScope modifiers(e);
    // With Alt held the key goes out as a system key. The lParam of 1 is a repeat count of one.
    send(e.AltDown() ? WM_SYSKEYDOWN : WM_KEYDOWN, KeyCodeToVirtualKey(e.GetKeyCode()), 1);
    e.Skip();
  });
  widget->Bind(wxEVT_KEY_UP, [send](wxKeyEvent& e) {
    const KeyEventScope modifiers(e);
    // Bits 30 and 31 mark a key that was down and is now released, as the platform sets them for a
    // key-up.
    send(e.AltDown() ? WM_SYSKEYUP : WM_KEYUP, KeyCodeToVirtualKey(e.GetKeyCode()), 1 | (3u << 30));
    e.Skip();
  });
  widget->Bind(wxEVT_CHAR, [send](wxKeyEvent& e) {
    const KeyEventScope modifiers(e);
    const wxChar c = e.GetUnicodeKey();
    // The message carries one byte of the system's Windows-1252 text, reached through UTF-8: 'é'
    // (U+00E9) is sent as 0xE9. Keys without a character and characters from 256 up send nothing.
    if (c != WXK_NONE && c < 256) send(WM_CHAR, WPARAM(BYTE(CString::FromUtf8(wxString(c).utf8_string())[0])), 1);
    e.Skip();
  });
}

// The callback is copied into each binding, so it may be a temporary, but what it captures must
// outlast the widget. It receives the event itself, and so can read the orientation and decide
// whether to skip it.
void ForwardScrolls(wxWindow* widget, const std::function<void(wxScrollWinEvent&, UINT)>& scrolled) {
  struct ScrollEvent {
    wxEventTypeTag<wxScrollWinEvent> type;
    UINT code;
  };
  // The codes serve both bars, because the platform gives the horizontal ones the same values:
  // SB_LINELEFT equals SB_LINEUP.
  static const ScrollEvent kScrollEvents[] = {
      {wxEVT_SCROLLWIN_LINEUP, SB_LINEUP},         {wxEVT_SCROLLWIN_LINEDOWN, SB_LINEDOWN},
      {wxEVT_SCROLLWIN_PAGEUP, SB_PAGEUP},         {wxEVT_SCROLLWIN_PAGEDOWN, SB_PAGEDOWN},
      {wxEVT_SCROLLWIN_THUMBTRACK, SB_THUMBTRACK}, {wxEVT_SCROLLWIN_THUMBRELEASE, SB_THUMBPOSITION},
      {wxEVT_SCROLLWIN_TOP, SB_TOP},               {wxEVT_SCROLLWIN_BOTTOM, SB_BOTTOM},
  };
  for (const ScrollEvent& event : kScrollEvents)
    widget->Bind(event.type, [scrolled, code = event.code](wxScrollWinEvent& e) { scrolled(e, code); });
}

// The toolkit has no screen place for a window whose top level was never shown (it logs a
// complaint for each ask): a window laid out before its first showing adds up the positions up to
// its top level's, as the screen will have them.
CPoint WxPeer::ClientOrigin() const {
  const wxWindow* top = wxGetTopLevelParent(m_widget);
  wxPoint p;
  if (top && top->IsShown()) {
    p = m_widget->ClientToScreen(wxPoint(0, 0));
  } else {
    // The top level's own position is added before the walk stops. With no client offsets, a child
    // at (10, 20) in a frame at (100, 50) gives (110, 70).
    for (const wxWindow* w = m_widget; w; w = w->IsTopLevel() ? nullptr : w->GetParent())
      p += w->GetPosition() + w->GetClientAreaOrigin();
  }
  return CPoint(p.x, p.y);
}

}  // namespace kv
