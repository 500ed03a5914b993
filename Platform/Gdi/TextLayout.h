#pragma once
// A line or block of text laid out with Pango for a font at a device pixel size, in the context of
// TextFont.h.
#include <pango/pangocairo.h>

#include <string>

#include "Platform/Gdi/GdiTypes.h"

namespace kv::gdi {

struct TextExtents {
  double width = 0, height = 0;  // the logical extents, device pixels
};

// The logical extents of a text laid out as TextLayout lays it, remembered per thread: drawings
// measure the same few texts thousands of times. Each thread's context is fixed once it is made,
// so a remembered answer is the one a new layout would give. A text a layout would make one item
// of is measured by shaping it alone (ShapedText.h), with the same answer.
TextExtents MeasureText(const LOGFONT& font, double deviceHeight, const std::string& utf8);

class TextLayout {
 public:
  // deviceHeight: the font's lfHeight converted to device pixels (sign kept: negative is the
  // character height, positive the cell height, 0 the default).
  TextLayout(const LOGFONT& font, double deviceHeight, const std::string& utf8);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  PangoLayout* Get() const { return m_layout; }
  double Width() const;
  double Height() const;
  double Baseline() const;  // from the top of the first line
  double Ascent() const { return m_ascent; }
  double Descent() const { return m_descent; }
  double EmSize() const { return m_em; }
  double AverageCharWidth() const { return m_averageWidth; }
  // Draws with the layout's top-left corner at the current point of cr.
  void Show(cairo_t* cr) const;

 private:
  PangoLayout* m_layout = nullptr;
  double m_ascent = 0, m_descent = 0, m_em = 0, m_averageWidth = 0;
};

}  // namespace kv::gdi
