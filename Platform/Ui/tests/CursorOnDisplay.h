#pragma once
// The cursor the X display shows now, read back from the server, for tests of what windows set;
// the test binary links xfixes.
#include <cstddef>
#include <vector>

#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

// Last: the X headers' macros clash with the toolkit's names.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace kv::test {

struct ShownCursor {
  int width = 0, height = 0;
  std::vector<unsigned long> pixels;  // ARGB
  bool operator==(const ShownCursor&) const = default;
};

inline ShownCursor CursorOnDisplay() {
  ShownCursor shown;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return shown;
  if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
    shown.width = image->width;
    shown.height = image->height;
    shown.pixels.assign(image->pixels, image->pixels + std::size_t(image->width) * std::size_t(image->height));
    XFree(image);
  }
  XCloseDisplay(display);
  return shown;
}

// Four times its size, for a person to look at (bin/screenshots/<name>).
inline void SaveCursorPicture(const ShownCursor& shown, const char* name) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage picture(shown.width, shown.height);
  picture.InitAlpha();
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      const unsigned long p = shown.pixels[std::size_t(y) * std::size_t(shown.width) + std::size_t(x)];
      picture.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
      picture.SetAlpha(x, y, (p >> 24) & 0xFF);
    }
  picture.Rescale(shown.width * 4, shown.height * 4, wxIMAGE_QUALITY_NEAREST);
  picture.SaveFile(ScreenshotPath(name), wxBITMAP_TYPE_PNG);
}

}  // namespace kv::test
