// Blits: copying, stretching and alpha-blending pixels between contexts, with raster operations.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/DCInternal.h"
#include "Platform/Gdi/DCState.h"

using namespace kv::gdi;

namespace {

// Tells BlitSurface and StretchPixels that the target keeps drawing commands instead of pixels.
// Recording surfaces count too, so drawing into one takes the same path as PDF, SVG and
// PostScript.
bool IsVector(cairo_t* cr) {
  const auto type = cairo_surface_get_type(cairo_get_target(cr));
  return type == CAIRO_SURFACE_TYPE_PDF || type == CAIRO_SURFACE_TYPE_SVG || type == CAIRO_SURFACE_TYPE_RECORDING ||
         type == CAIRO_SURFACE_TYPE_PS;
}

}  // namespace

// Applies a ternary operation over dest (device units) with the current brush as pattern and
// `source` (already the size of dest, or null) as source.
bool CDC::ApplyRop3(cairo_surface_t* source, const RECT& dest, DWORD rop) {
  // Reads each destination pixel, combines it with pattern and source, and writes it back, so it
  // returns false where PixelAccess cannot reach the target's pixels. The source is indexed by row
  // and column without a bounds check, so it has to cover the whole of dest.
  if (!m_cr) return false;
  CRect r(dest);
  r.NormalizeRect();
  double ox = 0, oy = 0;
  UserToPixel(m_cr, ox, oy);
  // The rectangle is in device units while PixelAccess works in surface pixels; ox and oy are the
  // distance between the two. With r.left = 10 and ox = 5, the area starts at surface column 15.
  const cairo_rectangle_int_t area{r.left + int(ox), r.top + int(oy), r.Width(), r.Height()};
  // An empty rectangle leaves nothing to do and counts as success.
  if (area.width <= 0 || area.height <= 0) return true;
  PixelAccess pixels(cairo_get_target(m_cr), area);
  if (!pixels.Ok()) return false;
  const BrushData* brush = m_state->brushData.get();
  // With no brush selected the pattern is 0, which is black.
  const std::uint32_t solid = brush ? ToPixel(brush->color) & 0xFFFFFF : 0;
  const std::uint32_t back = ToPixel(m_state->bkColor) & 0xFFFFFF;
  const BYTE* src = nullptr;
  int srcStride = 0;
  if (source) {
    // Pending Cairo drawing has to reach the image memory before its bytes are read directly.
    cairo_surface_flush(source);
    src = cairo_image_surface_get_data(source);
    srcStride = cairo_image_surface_get_stride(source);
  }
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      // Direct writes bypass Cairo's own clipping, so the clip region is tested per pixel. It is
      // held in device units, hence r.left + x here and area.x + x for the pixel itself.
      if (m_state->clip && !cairo_region_contains_point(m_state->clip->region.get(), r.left + x, r.top + y)) continue;
      std::uint32_t* pixel = pixels.At(area.x + x, area.y + y);
      if (!pixel) continue;
      std::uint32_t pattern = solid;
      if (brush && brush->style == BS_HATCHED) {
        // Position within the 8 by 8 hatch cell, counted from the brush origin. The second modulo
        // keeps it in 0 to 7 left of or above the origin: column 1 with origin 3 gives -2, then 6.
        const int hx = ((r.left + x - m_state->brushOrg.x) % 8 + 8) % 8, hy = ((r.top + y - m_state->brushOrg.y) % 8 + 8) % 8;
        pattern = HatchBit(brush->hatch, hx, hy) ? solid : back;
      }
      // The top byte is masked off the operands and set to 0xFF in the result, so every pixel
      // written is opaque whatever the operation does to the colour bits.
      const std::uint32_t s = src ? reinterpret_cast<const std::uint32_t*>(src + y * srcStride)[x] & 0xFFFFFF : 0;
      *pixel = 0xFF000000u | Rop3Bits(rop, pattern, s, *pixel & 0xFFFFFF);
    }
  }
  return true;
}

// Stretches `source` (its rectangle sx, sy, sw, sh) into the device rectangle dx, dy, dw, dh.
bool CDC::BlitSurface(cairo_surface_t* source, double dx, double dy, double dw, double dh, double sx, double sy,
                      double sw, double sh, DWORD rop, double alpha, bool blend) {
  // Negative extents are valid and mirror the picture; zero ones are refused because sw / dw and
  // sh / dh must be finite and invertible.
  if (!m_cr || dw == 0 || dh == 0 || sw == 0 || sh == 0) return false;
  // Copying within one surface reads a snapshot, so overlapping areas do not smear.
  SurfacePtr snapshot;
  if (source == cairo_get_target(m_cr)) {
    const int w = int(std::ceil(std::fabs(sw))), h = int(std::ceil(std::fabs(sh)));
    snapshot.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_t* copy = cairo_create(snapshot.get());
    cairo_set_source_surface(copy, source, -std::min(sx, sx + sw), -std::min(sy, sy + sh));
    cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
    cairo_paint(copy);
    cairo_destroy(copy);
    // The snapshot starts at the lower edge of the source range, so the start moves to 0, or to
    // the far end when mirrored. With sx = 10 and sw = -4 it holds columns 6 to 9, and reading
    // runs from 4 down to 0.
    sx = sw < 0 ? w : 0;
    sy = sh < 0 ? h : 0;
    source = snapshot.get();
  }
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
  cairo_matrix_t matrix;
  // A Cairo pattern matrix maps destination to source, and the last call applies first: subtract
  // dx, scale, add sx. With dx = 100, dw = 50, sx = 10 and sw = 25, destination 120 reads source
  // 20.
  cairo_matrix_init_translate(&matrix, sx, sy);
  cairo_matrix_scale(&matrix, sw / dw, sh / dh);
  cairo_matrix_translate(&matrix, -dx, -dy);
  cairo_pattern_set_matrix(pattern, &matrix);
  // At equal size the nearest filter is kept even in HALFTONE mode, so unscaled pixels are not
  // softened.
  const bool smooth = m_state->stretchBltMode == HALFTONE && (std::fabs(sw) != std::fabs(dw) || std::fabs(sh) != std::fabs(dh));
  cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  // Samples past the source's edge repeat the border pixel; otherwise smoothing would mix
  // transparency into the outer rows and columns.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  const double left = std::min(dx, dx + dw), top = std::min(dy, dy + dh), width = std::fabs(dw), height = std::fabs(dh);

  // Blending and vector targets come this way whatever rop says, since ApplyRop3 needs pixels it
  // can read back.
  if (rop == SRCCOPY || blend || IsVector(m_cr)) {
    cairo_save(m_cr);
    // The padded pattern covers the whole plane, so this clip is what confines the paint to the
    // destination. Save and restore keep the clip, source and operator from leaking into later
    // drawing.
    cairo_rectangle(m_cr, left, top, width, height);
    cairo_clip(m_cr);
    cairo_set_source(m_cr, pattern);
    // A copy replaces the pixels; blending (AlphaBlend) and vector targets paint over.
    cairo_set_operator(m_cr, blend || IsVector(m_cr) ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    cairo_paint_with_alpha(m_cr, alpha);
    cairo_restore(m_cr);
    cairo_pattern_destroy(pattern);
    return true;
  }
  // Other operations first scale the source into an image of the destination's size, which
  // ApplyRop3 can then read pixel for pixel.
  SurfacePtr stretched(cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(width), int(height)));
  cairo_t* cr = cairo_create(stretched.get());
  // This has to come before cairo_set_source, which fixes the pattern to the user space in effect
  // at that moment. It puts the destination's top-left corner at pixel 0, 0.
  cairo_translate(cr, -left, -top);
  cairo_set_source(cr, pattern);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_pattern_destroy(pattern);
  return ApplyRop3(stretched.get(), RECT{int(left), int(top), int(left + width), int(top + height)}, rop);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
  // An operation that ignores the source goes to PatBlt, so a null source is accepted for it.
  if (!UsesSource(rop)) return PatBlt(x, y, width, height, rop);
  if (!source) return FALSE;
  // The source's logical extent that maps to the same device size.
  CSize size(width, height);
  // If this context has 2 device pixels per unit and the source has 1, a width of 100 becomes 200
  // pixels and then 200 source units, so the copy is not scaled.
  LPtoDP(&size);
  source->DPtoLP(&size);
  return StretchBlt(x, y, width, height, source, xSrc, ySrc, size.cx, size.cy, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int widthSrc,
                     int heightSrc, DWORD rop) {
  if (!UsesSource(rop)) return PatBlt(x, y, width, height, rop);
  if (!source || !source->m_cr) return FALSE;
  cairo_surface_t* surface = source->GetSurface();
  if (!surface) return FALSE;
  // Both corners are converted rather than the size, so a mapping that flips an axis gives a
  // negative extent and BlitSurface mirrors accordingly.
  const DevicePoint d0 = ToDevice(x, y), d1 = ToDevice(x + width, y + height);
  const DevicePoint s0 = source->ToDevice(xSrc, ySrc), s1 = source->ToDevice(xSrc + widthSrc, ySrc + heightSrc);
  double ox = 0, oy = 0;
  // Surface patterns are addressed in surface pixels, so the offset of the source's user space
  // within its surface is added to its coordinates below.
  cairo_user_to_device(source->m_cr, &ox, &oy);
  if (m_recorder) {
    // A metafile keeps the picture as pixels: read the source rectangle out.
    const int pw = int(std::fabs(s1.x - s0.x)), ph = int(std::fabs(s1.y - s0.y));
    if (pw > 0 && ph > 0) {
      SurfacePtr copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
      cairo_t* cr = cairo_create(copy.get());
      cairo_set_source_surface(cr, surface, -(std::min(s0.x, s1.x) + ox), -(std::min(s0.y, s1.y) + oy));
      cairo_paint(cr);
      cairo_destroy(cr);
      cairo_surface_flush(copy.get());
      std::vector<BYTE> pixels(std::size_t(pw) * std::size_t(ph) * 4);
      for (int row = 0; row < ph; ++row)
        std::memcpy(&pixels[std::size_t(row) * std::size_t(pw) * 4],
                    cairo_image_surface_get_data(copy.get()) + row * cairo_image_surface_get_stride(copy.get()),
                    std::size_t(pw) * 4);
      // The destination is recorded in logical units, before mapping. The 0 sits where
      // StretchPixels records its alpha flag.
      MetaRecord record{MetaOp::StretchPixels, {x, y, width, height, pw, ph, 0, int(rop)}};
      // Points into a local buffer that is gone when this block ends.
      record.pixels = pixels.data();
      m_recorder->Record(record);
    }
  }
  return BlitSurface(surface, d0.x, d0.y, d1.x - d0.x, d1.y - d0.y, s0.x + ox, s0.y + oy, s1.x - s0.x, s1.y - s0.y, rop,
                     1.0, false);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  if (!m_cr) return FALSE;
  CRect r(x, y, x + width, y + height);
  LPtoDP(&r);
  r.NormalizeRect();
  // Without a brush this draws nothing and still reports success.
  if (rop == PATCOPY) {
    if (m_state->brushData) {
      if (m_recorder) {
        MetaRecord record{MetaOp::FillRect, {x, y, x + width, y + height}};
        record.brush = m_state->brushData.get();
        m_recorder->Record(record);
      }
      FillDeviceRect(r, *m_state->brushData);
    }
    return TRUE;
  }
  // These results depend on neither brush nor destination, so a plain fill replaces the per-pixel
  // work.
  if (rop == BLACKNESS || rop == WHITENESS) {
    BrushData solid;
    solid.color = rop == BLACKNESS ? RGB(0, 0, 0) : RGB(255, 255, 255);
    FillDeviceRect(r, solid);
    return TRUE;
  }
  return ApplyRop3(nullptr, r, rop);
}

BOOL CDC::AlphaBlend(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int widthSrc,
                     int heightSrc, BLENDFUNCTION blend) {
  if (!source || !source->m_cr || !m_cr || blend.BlendOp != AC_SRC_OVER) return FALSE;
  if (width < 0 || height < 0 || widthSrc < 0 || heightSrc < 0) return FALSE;
  cairo_surface_t* surface = source->GetSurface();
  const DevicePoint d0 = ToDevice(x, y), d1 = ToDevice(x + width, y + height);
  const DevicePoint s0 = source->ToDevice(xSrc, ySrc), s1 = source->ToDevice(xSrc + widthSrc, ySrc + heightSrc);
  double ox = 0, oy = 0;
  cairo_user_to_device(source->m_cr, &ox, &oy);
  SurfacePtr opaque;
  // Both formats use four bytes per pixel and RGB24 ignores the top one, so copying rows unchanged
  // is enough. The whole surface is copied so that the source coordinates stay valid.
  if (!(blend.AlphaFormat & AC_SRC_ALPHA) && cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) {
    // Without per-pixel alpha the source's alpha bytes are ignored: blend it as opaque.
    opaque.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(surface),
                                            cairo_image_surface_get_height(surface)));
    cairo_surface_flush(surface);
    cairo_surface_flush(opaque.get());
    const int h = cairo_image_surface_get_height(surface);
    const int bytes = cairo_image_surface_get_width(surface) * 4;
    for (int row = 0; row < h; ++row)
      std::memcpy(cairo_image_surface_get_data(opaque.get()) + row * cairo_image_surface_get_stride(opaque.get()),
                  cairo_image_surface_get_data(surface) + row * cairo_image_surface_get_stride(surface), std::size_t(bytes));
    cairo_surface_mark_dirty(opaque.get());
    surface = opaque.get();
  }
  // The constant alpha scales the whole source: 255 gives 1.0, 128 about 0.5. SRCCOPY is a
  // placeholder, as blending ignores the operation.
  return BlitSurface(surface, d0.x, d0.y, d1.x - d0.x, d1.y - d0.y, s0.x + ox, s0.y + oy, s1.x - s0.x, s1.y - s0.y,
                     SRCCOPY, blend.SourceConstantAlpha / 255.0, true);
}

BOOL CDC::StretchPixels(int x, int y, int width, int height, const BYTE* pixels, int pixelWidth, int pixelHeight,
                        bool alpha, DWORD rop) {
  // Rows must be packed at pixelWidth * 4 bytes with no padding. With alpha set, Cairo expects
  // colours already multiplied by their alpha.
  if (!m_cr || !pixels || pixelWidth <= 0 || pixelHeight <= 0) return FALSE;
  const cairo_format_t format = alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
  const std::size_t rowBytes = std::size_t(pixelWidth) * 4;
  SurfacePtr surface;
  if (IsVector(m_cr)) {
    // A vector target may keep its sources until the page ends: it gets pixels of its own.
    surface.reset(cairo_image_surface_create(format, pixelWidth, pixelHeight));
    // A failed surface has no data to copy into, so the status is checked before the rows are
    // written.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return FALSE;
    cairo_surface_flush(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int row = 0; row < pixelHeight; ++row)
      std::memcpy(cairo_image_surface_get_data(surface.get()) + row * stride, pixels + std::size_t(row) * rowBytes, rowBytes);
    cairo_surface_mark_dirty(surface.get());
  } else {
    // The rows are laid out as a surface of four-byte pixels already: Cairo reads them in place
    // rather than from a copy, which for a photo costs more than the scaling.
    surface.reset(cairo_image_surface_create_for_data(const_cast<BYTE*>(pixels), format, pixelWidth, pixelHeight,
                                                      int(rowBytes)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return FALSE;
  }
  if (m_recorder) {
    MetaRecord record{MetaOp::StretchPixels, {x, y, width, height, pixelWidth, pixelHeight, alpha ? 1 : 0, int(rop)}};
    record.pixels = pixels;
    m_recorder->Record(record);
  }
  const DevicePoint d0 = ToDevice(x, y), d1 = ToDevice(x + width, y + height);
  // The alpha flag also selects blending, so rop affects the drawing only for opaque pixels.
  return BlitSurface(surface.get(), d0.x, d0.y, d1.x - d0.x, d1.y - d0.y, 0, 0, pixelWidth, pixelHeight, rop,
                     1.0, alpha);
}
