#pragma once
// The one Pango context per thread that lays out and measures text, and the Pango font a LOGFONT
// names at a device pixel height.
#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "Platform/Gdi/GdiTypes.h"

namespace kv::gdi {

// Hinted metrics off and glyph positions unrounded, so a text measures the same on images, SVG and
// PDF. Pango is not thread-safe and its font map is per thread, hence one context per thread.
PangoContext* SharedContext();

struct FontDescriptionFree {
  void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};

struct SizedFont {
  std::unique_ptr<PangoFontDescription, FontDescriptionFree> description;  // at the em size
  double em = 0, ascent = 0, descent = 0, averageWidth = 0;                 // device pixels
};

// deviceHeight: the font's lfHeight converted to device pixels (sign kept: negative is the
// character height, positive the cell height, 0 the default).
SizedFont SizeFont(const LOGFONT& font, double deviceHeight);

// What SizeFont's answer depends on: the face, weight, style and the device height.
std::string SizedFontKey(const LOGFONT& font, double deviceHeight);

}  // namespace kv::gdi
