#pragma once
// Helpers shared by the parts of the device context: colours, raster operations, pixel access.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Gdi/MetaRecorder.h"

namespace kv::gdi {

inline constexpr double kPi = 3.141592653589793;

// GDI keeps device coordinates as integers; logical values convert with halves away from zero.
inline int RoundHalfAway(double v) { return int(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

inline void SetColor(cairo_t* cr, COLORREF color, double alpha = 1.0) {
  cairo_set_source_rgba(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0, alpha);
}

inline std::uint32_t ToPixel(COLORREF color) {
  return 0xFF000000u | std::uint32_t(GetRValue(color)) << 16 | std::uint32_t(GetGValue(color)) << 8 | GetBValue(color);
}

inline COLORREF FromPixel(std::uint32_t pixel) {
  const unsigned alpha = pixel >> 24;
  auto channel = [&](int shift) {
    const unsigned value = (pixel >> shift) & 0xFF;
    return BYTE(alpha == 0 || alpha == 255 ? value : std::min(255u, value * 255 / alpha));
  };
  return RGB(channel(16), channel(8), channel(0));
}

// A binary raster operation on 24-bit colour bits: the result bit for pen bit p and destination bit d
// is bit (2p + d) of rop2 - 1.
inline std::uint32_t Rop2Bits(int rop2, std::uint32_t pen, std::uint32_t dest) {
  const unsigned table = unsigned(rop2 - 1);
  std::uint32_t out = 0;
  if (table & 1) out |= ~pen & ~dest;
  if (table & 2) out |= ~pen & dest;
  if (table & 4) out |= pen & ~dest;
  if (table & 8) out |= pen & dest;
  return out & 0xFFFFFF;
}

// A ternary raster operation: bit (4p + 2s + d) of the operation's index byte.
inline std::uint32_t Rop3Bits(DWORD rop, std::uint32_t pattern, std::uint32_t source, std::uint32_t dest) {
  const unsigned table = (rop >> 16) & 0xFF;
  std::uint32_t out = 0;
  for (int i = 0; i < 8; ++i) {
    if (!(table & (1u << i))) continue;
    const std::uint32_t p = (i & 4) ? pattern : ~pattern;
    const std::uint32_t s = (i & 2) ? source : ~source;
    const std::uint32_t d = (i & 1) ? dest : ~dest;
    out |= p & s & d;
  }
  return out & 0xFFFFFF;
}

inline bool UsesSource(DWORD rop) {
  const unsigned t = (rop >> 16) & 0xFF;
  return ((t >> 2) & 0x33) != (t & 0x33);
}

// The 8 x 8 hatch cells: a set bit draws in the brush colour.
inline bool HatchBit(int hatch, int x, int y) {
  switch (hatch) {
    case HS_HORIZONTAL: return y == 0;
    case HS_VERTICAL: return x == 0;
    case HS_FDIAGONAL: return x == y;
    case HS_BDIAGONAL: return x == 7 - y;
    case HS_CROSS: return x == 0 || y == 0;
    case HS_DIAGCROSS: return x == y || x == 7 - y;
    default: return false;
  }
}

inline void Record(MetaRecorder* recorder, MetaOp op, std::vector<int> values) {
  if (recorder) recorder->Record(MetaRecord{op, std::move(values)});
}

// A point of cr's user space as a pixel position of its target: the transformation and the
// surface's device offset (toolkits give window buffers one) both apply.
inline void UserToPixel(cairo_t* cr, double& x, double& y) {
  cairo_user_to_device(cr, &x, &y);
  double dx = 0, dy = 0;
  cairo_surface_get_device_offset(cairo_get_target(cr), &dx, &dy);
  x += dx;
  y += dy;
}

// Pixels of a surface that can be read and written in place: image surfaces directly, others
// (a window's surface) through a mapped image. Vector surfaces give none.
class PixelAccess {
 public:
  PixelAccess(cairo_surface_t* surface, const cairo_rectangle_int_t& area) : m_surface(surface) {
    if (!surface) return;
    const auto type = cairo_surface_get_type(surface);
    if (type == CAIRO_SURFACE_TYPE_PDF || type == CAIRO_SURFACE_TYPE_SVG || type == CAIRO_SURFACE_TYPE_RECORDING ||
        type == CAIRO_SURFACE_TYPE_PS)
      return;
    cairo_surface_flush(surface);
    if (type == CAIRO_SURFACE_TYPE_IMAGE) {
      m_image = surface;
      m_origin = {0, 0};
    } else {
      m_image = cairo_surface_map_to_image(surface, &area);
      m_mapped = true;
      m_origin = {area.x, area.y};
    }
    if (cairo_image_surface_get_format(m_image) != CAIRO_FORMAT_ARGB32 &&
        cairo_image_surface_get_format(m_image) != CAIRO_FORMAT_RGB24) {
      Finish();
      m_image = nullptr;
    }
  }
  ~PixelAccess() { Finish(); }
  bool Ok() const { return m_image != nullptr; }
  // Null outside the surface.
  std::uint32_t* At(int x, int y) const {
    x -= m_origin.x;
    y -= m_origin.y;
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(m_image) || y >= cairo_image_surface_get_height(m_image))
      return nullptr;
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(m_image) +
                                            y * cairo_image_surface_get_stride(m_image)) + x;
  }

 private:
  void Finish() {
    if (!m_image) return;
    if (m_mapped) cairo_surface_unmap_image(m_surface, m_image);
    else cairo_surface_mark_dirty(m_surface);
    m_image = nullptr;
  }
  cairo_surface_t* m_surface;
  cairo_surface_t* m_image = nullptr;
  bool m_mapped = false;
  POINT m_origin{0, 0};
};


}  // namespace kv::gdi
