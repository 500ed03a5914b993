#pragma once
// What the drawing objects hold, shared by the objects and the device contexts they are selected into.
#include <cairo.h>

#include <memory>
#include <vector>

#include "Platform/Gdi/GdiTypes.h"

namespace kv::gdi {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct RegionDeleter {
  void operator()(cairo_region_t* region) const { cairo_region_destroy(region); }
};
using RegionPtr = std::unique_ptr<cairo_region_t, RegionDeleter>;

struct PenData {
  int style = PS_SOLID;  // PS_SOLID ... PS_USERSTYLE
  int width = 0;         // logical units; 0 is one device pixel
  bool geometric = false;
  int endCap = PS_ENDCAP_ROUND;
  int join = PS_JOIN_ROUND;
  COLORREF color = 0;
  std::vector<DWORD> userStyle;  // dash, gap, dash, ... in logical units
};

struct BitmapData {
  SurfacePtr surface;  // CAIRO_FORMAT_ARGB32 or CAIRO_FORMAT_RGB24
  int bitsPerPixel = 32;
  CSize dimension;  // SetBitmapDimension's record, in 0.1 mm
};

struct BrushData {
  UINT style = BS_SOLID;
  COLORREF color = 0;
  int hatch = HS_HORIZONTAL;
  std::shared_ptr<BitmapData> pattern;  // BS_PATTERN
};

struct FontData {
  LOGFONT logFont{};
};

struct RegionData {
  RegionPtr region{cairo_region_create()};
};

}  // namespace kv::gdi
