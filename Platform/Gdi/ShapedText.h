#pragma once
// A one-line text measured by shaping it with HarfBuzz on the font Pango would choose, without a
// layout: a layout itemizes, finds break opportunities and breaks lines, which costs several times
// the shaping a short text needs.
#include <memory>
#include <optional>
#include <string>

#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Gdi/TextLayout.h"

namespace kv::gdi {

class ShapingFace;

// The texts of one font at one device height that a layout makes one item of: left-to-right
// Latin and common characters, none upright in vertical text, all in the face's first font, no
// line breaks, tabs or controls, not only spaces. Measure gives the extents TextLayout gives those;
// any other text is nullopt, for a layout to measure.
class ShapedText {
 public:
  ShapedText(const LOGFONT& font, double deviceHeight);
  ~ShapedText();
  ShapedText(const ShapedText&) = delete;
  ShapedText& operator=(const ShapedText&) = delete;

  std::optional<TextExtents> Measure(const std::string& utf8);

 private:
  LOGFONT m_font;
  double m_deviceHeight;
  std::unique_ptr<ShapingFace> m_common, m_latin;  // made on first use: each script has its own
};

}  // namespace kv::gdi
