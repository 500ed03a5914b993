#include "Platform/Ui/ScreenDpi.h"

#include <cmath>

#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxPch.h"

#include <X11/Xlib.h>  // last: its macros clash with names above

namespace kv {
namespace {

constexpr int kDefaultDpi = 96;
constexpr double kMillimetresPerInch = 25.4;

int PerInch(int pixels, int millimetres) {
  return millimetres > 0 ? int(std::lround(pixels * kMillimetresPerInch / millimetres)) : 0;
}

// The X screen's size in millimetres carries the resolution the server was given (an X server's
// DPI setting, Xvfb's -dpi); the toolkit keeps to 96 there.
CSize XScreenDpi() {
  const wxDisplayInfo info = wxGetDisplayInfo();
  if (info.type != wxDisplayX11 || !info.dpy) return CSize();
  auto* display = static_cast<Display*>(info.dpy);
  const int screen = DefaultScreen(display);
  return CSize(PerInch(DisplayWidth(display, screen), DisplayWidthMM(display, screen)),
               PerInch(DisplayHeight(display, screen), DisplayHeightMM(display, screen)));
}

}  // namespace

CSize ScreenPixelsPerInch() {
  if (!ToolkitRunning()) return CSize(kDefaultDpi, kDefaultDpi);
  CSize dpi = XScreenDpi();
  const wxSize toolkit = wxGetDisplayPPI();
  if (dpi.cx <= 0) dpi.cx = toolkit.x > 0 ? toolkit.x : kDefaultDpi;
  if (dpi.cy <= 0) dpi.cy = toolkit.y > 0 ? toolkit.y : kDefaultDpi;
  return dpi;
}

}  // namespace kv
