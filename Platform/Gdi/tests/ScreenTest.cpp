// The screen target: a paint handler's Cairo context, with the toolkit's own offset and clip.
#include <cairo.h>
#include <gtest/gtest.h>

#include "Platform/Gdi/DC.h"

namespace {

std::uint32_t PixelAt(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                y * cairo_image_surface_get_stride(surface))[x] & 0xFFFFFF;
}

// A window's buffer as toolkits hand it over: a surface with a device offset, a translated
// context and an update area clipped.
struct PaintBuffer {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 100);
  cairo_t* cr = nullptr;
  PaintBuffer() {
    cairo_surface_set_device_offset(surface, 5, 5);
    cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_translate(cr, 10, 10);
    cairo_rectangle(cr, 0, 0, 50, 50);
    cairo_clip(cr);
  }
  ~PaintBuffer() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

TEST(Screen, DrawsInTheToolkitsCoordinatesAndGivesItsStateBack) {
  PaintBuffer buffer;
  cairo_matrix_t before;
  cairo_get_matrix(buffer.cr, &before);
  {
    CDC dc(buffer.cr, 80, 80);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 80);
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 50, 50));  // the update area
    dc.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 255));
    dc.SetROP2(R2_XORPEN);
    dc.SetBkMode(TRANSPARENT);  // gaps untouched
    CPen pen(PS_DOT, 1, RGB(255, 255, 0));
    dc.SelectObject(&pen);
    dc.MoveTo(2, 20);
    dc.LineTo(40, 20);
    dc.Detach();
  }
  cairo_matrix_t after;
  cairo_get_matrix(buffer.cr, &after);
  EXPECT_EQ(after.x0, before.x0);
  // Device (0, 0) is surface pixel (15, 15): translation 10 plus device offset 5.
  EXPECT_EQ(PixelAt(buffer.surface, 15, 15), 0x0000FFu);
  EXPECT_EQ(PixelAt(buffer.surface, 65, 65), 0xFFFFFFu);  // outside the update area
  EXPECT_EQ(PixelAt(buffer.surface, 14, 15), 0xFFFFFFu);
  // The dotted XOR line: three pixels on, three off, from device (2, 20).
  EXPECT_EQ(PixelAt(buffer.surface, 17, 35), 0xFFFFFFu);  // blue xor yellow
  EXPECT_EQ(PixelAt(buffer.surface, 19, 35), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(buffer.surface, 20, 35), 0x0000FFu);
  EXPECT_EQ(PixelAt(buffer.surface, 23, 35), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(buffer.surface, 17, 34), 0x0000FFu);
}

}  // namespace
