/*
 * Draws through a CDC onto a Cairo image filled with the background colour, then copies it pixel
 * by pixel into a wxBitmap.
 */
#include <cairo.h>

#include <cstdint>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {

wxBitmap PaintOffScreen(const wxSize& size, const wxColour& background, const std::function<void(CDC&)>& draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, background.Red() / 255.0, background.Green() / 255.0, background.Blue() / 255.0);
  cairo_paint(cr);
  {
    // The inner scope ends the CDC before the Cairo context it draws on is destroyed.
    CDC dc(cr, size.x, size.y);
    draw(dc);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  wxImage image(size.x, size.y);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      // Each pixel is a native 32-bit word, red highest: 0x00FF8000 gives 255, 128, 0. Rows
      // advance by stride, which may exceed the width times 4.
      const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
  cairo_surface_destroy(surface);
  return wxBitmap(image);
}

}  // namespace kv
