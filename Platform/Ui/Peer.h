#pragma once
// The toolkit side of a window. A window without a peer lives only in the window table and
// still receives messages; a window with one mirrors its state onto a toolkit widget. The
// toolkit runtime implements this interface, so the window core never includes toolkit headers.
#include <memory>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

class wxWindow;
class CWnd;

namespace kv {

class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  virtual wxWindow* Widget() const = 0;
  // rect is in the parent's client coordinates (the screen's for a top-level window).
  virtual void SetRect(const CRect& rect) = 0;
  virtual CRect GetRect() const = 0;
  virtual CRect GetClientRect() const = 0;
  virtual CPoint ClientOrigin() const = 0;  // the client area's top left on the screen
  virtual void SetText(const CString& text) = 0;
  virtual bool GetText(CString& text) const = 0;  // false when the widget keeps no text of its own
  virtual void Show(bool show) = 0;
  virtual void Enable(bool enable) = 0;
  virtual void Invalidate(const CRect* rect) = 0;
  virtual void Update() = 0;
  virtual void SetFocus() = 0;
  virtual bool HasFocus() const = 0;
  virtual void SetStyle(DWORD oldStyle, DWORD newStyle) { (void)oldStyle; (void)newStyle; }
  virtual void SetFont(const char* face, int pointSize) { (void)face; (void)pointSize; }
  // Shows the control's state (items, check mark, range) again after the layer changed it.
  virtual void Refresh() {}
  // Shows a scroll bar of the window's own (SB_HORZ or SB_VERT) as the layer holds it.
  virtual void ShowScrollBar(int bar) { (void)bar; }
  // Destroys the widget; called once, for the root of a destroyed subtree, after the window's
  // destroy messages (the toolkit destroys the children's widgets with it).
  virtual void Destroy() = 0;
  // The window is gone: the peer frees itself, at once or when its widget goes (the toolkit may
  // still deliver a widget's last events after its window was destroyed).
  virtual void Release() { delete this; }
};

// Makes the peer of a window whose class has no widget of its own; set by the toolkit runtime.
// Null while the toolkit is not running, so windows are created without peers.
using PeerFactory = std::unique_ptr<WindowPeer> (*)(CWnd& window, WindowPeer* parent);
void SetDefaultPeerFactory(PeerFactory factory);
PeerFactory DefaultPeerFactory();

// While a window handles WM_PAINT from the toolkit: the Cairo context (cairo_t*) that paints its
// client area and the rectangle to repaint; null otherwise. Device contexts draw through it.
void* CurrentPaintCairo(HWND hwnd, CRect* updateRect = nullptr);

}  // namespace kv
