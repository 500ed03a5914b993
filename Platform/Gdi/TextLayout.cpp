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

constexpr std::size_t kTextsRemembered = 1 << 16;  // per font; past this its texts start over
constexpr std::size_t kFontsRemembered = 256;      // past this the fonts start over

// The texts measured in one font, effects and device height.
struct FontMeasures {
  FontMeasures(const LOGFONT& font, double deviceHeight) : shaped(font, deviceHeight) {}
  std::unordered_map<std::string, TextExtents> texts;
  ShapedText shaped;
};

bool SameMeasures(const LOGFONT& a, const LOGFONT& b) {
  return std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0 && a.lfWeight == b.lfWeight &&
         a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut;
}

// Texts come in runs of one font, so the last font's measures are found without a key.
FontMeasures& MeasuresFor(const LOGFONT& font, double deviceHeight) {
  thread_local std::unordered_map<std::string, std::unique_ptr<FontMeasures>> fonts;
  thread_local struct {
    LOGFONT font;
    double deviceHeight;
    FontMeasures* measures = nullptr;
  } last;
  if (last.measures && last.deviceHeight == deviceHeight && SameMeasures(last.font, font)) return *last.measures;
  std::string key = SizedFontKey(font, deviceHeight);
  key.push_back(char(font.lfUnderline));
  key.push_back(char(font.lfStrikeOut));
  auto found = fonts.find(key);
  if (found == fonts.end()) {
    if (fonts.size() >= kFontsRemembered) fonts.clear();
    found = fonts.emplace(std::move(key), std::make_unique<FontMeasures>(font, deviceHeight)).first;
  }
  last = {font, deviceHeight, found->second.get()};
  return *found->second;
}

}  // namespace

TextExtents MeasureText(const LOGFONT& font, double deviceHeight, const std::string& utf8) {
  FontMeasures& measures = MeasuresFor(font, deviceHeight);
  if (const auto found = measures.texts.find(utf8); found != measures.texts.end()) return found->second;
  if (measures.texts.size() >= kTextsRemembered) measures.texts.clear();
  if (const std::optional<TextExtents> shaped = measures.shaped.Measure(utf8))
    return measures.texts.emplace(utf8, *shaped).first->second;
  const TextLayout layout(font, deviceHeight, utf8);
  return measures.texts.emplace(utf8, TextExtents{layout.Width(), layout.Height()}).first->second;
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
