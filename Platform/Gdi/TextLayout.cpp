/*
 * Measures and draws text through Pango, and remembers measured extents per thread. MeasureText
 * asks RememberedMeasures for the entry of the font and device height, looks the text up there,
 * and on a miss shapes it alone or, where ShapedText gives no answer, builds a whole TextLayout.
 * The result goes back through Keep. A TextLayout owns one PangoLayout until its destructor and
 * converts Pango units to device pixels for width, height and baseline.
 */
#include "Platform/Gdi/TextLayout.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "Platform/Gdi/ShapedText.h"
#include "Platform/Gdi/TextFont.h"

namespace kv::gdi {
namespace {

constexpr std::size_t kTextsRemembered = 1 << 16;  // past this the measured texts start over
constexpr std::size_t kFontsRemembered = 256;      // past this the fonts start over

// The texts measured in one font, effects and device height.
struct FontMeasures {
  FontMeasures(const LOGFONT& font, double deviceHeight) : shaped(font, deviceHeight) {}
  std::unordered_map<std::string, TextExtents> texts;
  ShapedText shaped;
};

// Leaves out lfHeight, since For compares the device height separately and MeasureText takes its
// size from that.
bool SameMeasures(const LOGFONT& a, const LOGFONT& b) {
  return std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0 && a.lfWeight == b.lfWeight &&
         a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut;
}

class RememberedMeasures {
 public:
  // Texts come in runs of one font, so the last font's measures are found without a key.
  FontMeasures& For(const LOGFONT& font, double deviceHeight) {
    if (m_last && m_lastHeight == deviceHeight && SameMeasures(m_lastFont, font)) return *m_last;
    std::string key = SizedFontKey(font, deviceHeight);
    // Underline and strikeout are part of the key, to match SameMeasures on the quick path.
    key.push_back(char(font.lfUnderline));
    key.push_back(char(font.lfStrikeOut));
    auto found = m_fonts.find(key);
    if (found == m_fonts.end()) {
      if (m_fonts.size() >= kFontsRemembered) {
        // This destroys the object m_last points to, so a reference from an earlier call to For
        // ends here. m_last is set anew below before it is used.
        m_fonts.clear();
        m_texts = 0;
      }
      found = m_fonts.emplace(std::move(key), std::make_unique<FontMeasures>(font, deviceHeight)).first;
    }
    m_last = found->second.get();
    m_lastFont = font;
    m_lastHeight = deviceHeight;
    return *m_last;
  }

  void Keep(FontMeasures& measures, const std::string& utf8, TextExtents extents) {
    // Empties the text maps but keeps the FontMeasures, so the caller's reference stays valid for
    // the insertion below. Called after a failed lookup, so the count rises by one per new text.
    if (m_texts >= kTextsRemembered) {
      for (auto& entry : m_fonts) entry.second->texts.clear();
      m_texts = 0;
    }
    measures.texts.emplace(utf8, extents);
    ++m_texts;
  }

 private:
  std::unordered_map<std::string, std::unique_ptr<FontMeasures>> m_fonts;
  std::size_t m_texts = 0;  // in all fonts
  FontMeasures* m_last = nullptr;
  LOGFONT m_lastFont{};
  double m_lastHeight = 0;
};

}  // namespace

TextExtents MeasureText(const LOGFONT& font, double deviceHeight, const std::string& utf8) {
  // One store per thread, so the lookups need no lock.
  thread_local RememberedMeasures remembered;
  FontMeasures& measures = remembered.For(font, deviceHeight);
  if (const auto found = measures.texts.find(utf8); found != measures.texts.end()) return found->second;
  TextExtents extents;
  if (const std::optional<TextExtents> shaped = measures.shaped.Measure(utf8)) {
    extents = *shaped;
  } else {
    const TextLayout layout(font, deviceHeight, utf8);
    extents = {layout.Width(), layout.Height()};
  }
  remembered.Keep(measures, utf8, extents);
  return extents;
}

TextLayout::TextLayout(const LOGFONT& font, double deviceHeight, const std::string& utf8) {
  const SizedFont sized = SizeFont(font, deviceHeight);
  m_em = sized.em;
  m_ascent = sized.ascent;
  m_descent = sized.descent;
  m_averageWidth = sized.averageWidth;
  m_layout = pango_layout_new(SharedContext());
  pango_layout_set_font_description(m_layout, sized.description.get());
  if (font.lfUnderline || font.lfStrikeOut) {
    PangoAttrList* attributes = pango_attr_list_new();
    if (font.lfUnderline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.lfStrikeOut) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    // The layout takes its own reference to the list, so ours is released next. The list in turn
    // owns the attributes inserted into it.
    pango_layout_set_attributes(m_layout, attributes);
    pango_attr_list_unref(attributes);
  }
  pango_layout_set_text(m_layout, utf8.c_str(), int(utf8.size()));
}

TextLayout::~TextLayout() {
  if (m_layout) g_object_unref(m_layout);
}

double TextLayout::Width() const {
  PangoRectangle logical;
  pango_layout_get_extents(m_layout, nullptr, &logical);
  // Pango counts 1024 units to the pixel: 20480 units give 20.0.
  return logical.width / double(PANGO_SCALE);
}

double TextLayout::Height() const {
  PangoRectangle logical;
  pango_layout_get_extents(m_layout, nullptr, &logical);
  return logical.height / double(PANGO_SCALE);
}

double TextLayout::Baseline() const { return pango_layout_get_baseline(m_layout) / double(PANGO_SCALE); }

void TextLayout::Show(cairo_t* cr) const { pango_cairo_show_layout(cr, m_layout); }

}  // namespace kv::gdi
