#include "Platform/Ui/ScreenDpi.h"

#include <cmath>

#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxPch.h"

namespace kv {
namespace {

constexpr int kDefaultDpi = 96;
constexpr double kMillimetresPerInch = 25.4;

int PerInch(int pixels, int millimetres) {
  return millimetres > 0 ? int(std::lround(pixels * kMillimetresPerInch / millimetres)) : 0;
}

}  // namespace

CSize ScreenPixelsPerInch() {
  if (!ToolkitRunning()) return CSize(kDefaultDpi, kDefaultDpi);
  // The X screen's size in millimetres carries the resolution the server was given (an X server's
  // DPI setting, Xvfb's -dpi); the toolkit's own figure keeps to 96 there.
  const wxSize pixels = wxGetDisplaySize(), millimetres = wxGetDisplaySizeMM();
  CSize dpi(PerInch(pixels.x, millimetres.x), PerInch(pixels.y, millimetres.y));
  const wxSize toolkit = wxGetDisplayPPI();
  if (dpi.cx <= 0) dpi.cx = toolkit.x > 0 ? toolkit.x : kDefaultDpi;
  if (dpi.cy <= 0) dpi.cy = toolkit.y > 0 ? toolkit.y : kDefaultDpi;
  return dpi;
}

}  // namespace kv
