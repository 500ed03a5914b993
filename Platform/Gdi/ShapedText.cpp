#include "Platform/Gdi/ShapedText.h"

#include <hb.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Gdi/TextFont.h"

namespace kv::gdi {
namespace {

constexpr gunichar kCharactersClassed = 0x2200;  // the code points below this may be shaped alone

enum class CharClass : std::uint8_t { kOther, kSpace, kCommon, kLatin };

// A layout starts a new item wherever the script or the bidirectional level changes (some Pango
// versions also where the orientation in vertical text does), and leaves controls, marks and
// format characters to rules of its own. A text of these characters is one left-to-right item:
// Latin-1 and Latin Extended without the signs upright in vertical text (§ © ® ± ¼ ½ ¾ × ÷) and
// the soft hyphen, and the typographic punctuation of code page 1252.
bool ShapedAlone(gunichar c) {
  if (c >= 0x20 && c < 0x7F) return true;
  if (c >= 0xA0 && c < 0x250) {
    switch (c) {
      case 0xA7: case 0xA9: case 0xAD: case 0xAE: case 0xB1: case 0xBC: case 0xBD: case 0xBE: case 0xD7: case 0xF7:
        return false;
      default:
        return true;
    }
  }
  switch (c) {
    case 0x2C6: case 0x2DC: case 0x2013: case 0x2014: case 0x2018: case 0x2019: case 0x201A: case 0x201C:
    case 0x201D: case 0x201E: case 0x2022: case 0x2026: case 0x2039: case 0x203A: case 0x20AC:
      return true;
    default:
      return false;
  }
}

CharClass ClassOf(gunichar c) {
  static const auto classes = [] {
    std::array<CharClass, kCharactersClassed> table{};
    for (gunichar code = 0; code < kCharactersClassed; ++code) {
      if (!ShapedAlone(code)) continue;
      if (!g_unichar_isgraph(code)) table[code] = CharClass::kSpace;  // a layout picks no font for these
      else if (g_unichar_get_script(code) == G_UNICODE_SCRIPT_LATIN) table[code] = CharClass::kLatin;
      else table[code] = CharClass::kCommon;
    }
    return table;
  }();
  return c < kCharactersClassed ? classes[c] : CharClass::kOther;
}

}  // namespace

// The font a layout shapes a one-item text of one script with, and what its shaping takes from
// the item: the item's language, the font's features and the line height its glyphs give.
class ShapingFace {
 public:
  ShapingFace(const LOGFONT& font, double deviceHeight, PangoScript script) {
    PangoContext* context = SharedContext();
    const SizedFont sized = SizeFont(font, deviceHeight);
    // The language a layout gives an item of this script: the context's, by default the locale's
    // (it can change the font's features, Spanish shapes "fi" without its ligature), unless that
    // language is not written in the script.
    PangoLanguage* language = pango_context_get_language(context);
    if (!language) language = pango_language_get_default();
    if (!pango_language_includes_script(language, script)) {
      language = pango_script_get_sample_language(script);
      if (!language) language = pango_language_from_string("xx");
    }
    PangoFontset* fontset = pango_context_load_fontset(context, sized.description.get(), language);
    if (!fontset) return;
    pango_fontset_foreach(
        fontset,
        [](PangoFontset*, PangoFont* font, gpointer first) {
          *static_cast<PangoFont**>(first) = PANGO_FONT(g_object_ref(font));
          return gboolean(TRUE);
        },
        &m_font);
    g_object_unref(fontset);
    if (!m_font) return;
    m_hbFont = pango_font_get_hb_font(m_font);
    m_script = hb_script_t(g_unicode_script_to_iso15924(GUnicodeScript(script)));
    m_language = hb_language_from_string(pango_language_to_string(language), -1);
    hb_feature_t features[32];
    guint featureCount = 0;
    pango_font_get_features(m_font, features, G_N_ELEMENTS(features), &featureCount);
    m_features.assign(features, features + featureCount);
    // Every glyph of a Pango font has the font's logical height, the empty glyph included.
    PangoRectangle logical;
    pango_font_get_glyph_extents(m_font, PANGO_GLYPH_EMPTY, nullptr, &logical);
    m_height = logical.height;
  }
  ~ShapingFace() {
    if (m_font) g_object_unref(m_font);
  }
  ShapingFace(const ShapingFace&) = delete;
  ShapingFace& operator=(const ShapingFace&) = delete;

  // Whether a layout would shape c with this font: the first font of the fontset has it (a
  // layout would fall back to another font otherwise) and HarfBuzz finds its glyph.
  bool Has(gunichar c) {
    if (!m_font) return false;
    std::uint8_t& known = m_has[c];
    if (!known) {
      hb_codepoint_t glyph;
      known = pango_font_has_char(m_font, c) && hb_font_get_nominal_glyph(m_hbFont, c, &glyph) ? 1 : 2;
    }
    return known == 1;
  }

  // The logical width of a layout's one run, in Pango units, as HarfBuzz advances the glyphs
  // under the settings a layout shapes with (positions unrounded).
  int Width(const std::string& utf8) const {
    thread_local const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                                        &hb_buffer_destroy);
    hb_buffer_clear_contents(buffer.get());
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), m_script);
    hb_buffer_set_language(buffer.get(), m_language);
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_set_flags(buffer.get(), hb_buffer_flags_t(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
    hb_buffer_set_invisible_glyph(buffer.get(), PANGO_GLYPH_EMPTY);
    hb_buffer_add_utf8(buffer.get(), utf8.data(), int(utf8.size()), 0, int(utf8.size()));
    hb_shape(m_hbFont, buffer.get(), m_features.data(), unsigned(m_features.size()));
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    int width = 0;
    for (unsigned i = 0; i < count; ++i) width += positions[i].x_advance;
    return width;
  }

  int Height() const { return m_height; }

 private:
  PangoFont* m_font = nullptr;
  hb_font_t* m_hbFont = nullptr;  // the font's own
  hb_script_t m_script = HB_SCRIPT_COMMON;
  hb_language_t m_language = HB_LANGUAGE_INVALID;
  std::vector<hb_feature_t> m_features;
  int m_height = 0;
  std::array<std::uint8_t, kCharactersClassed> m_has{};  // 0 not asked yet, 1 has, 2 lacks
};

ShapedText::ShapedText(const LOGFONT& font, double deviceHeight) : m_font(font), m_deviceHeight(deviceHeight) {}

ShapedText::~ShapedText() = default;

std::optional<TextExtents> ShapedText::Measure(const std::string& utf8) {
  if (!g_utf8_validate(utf8.data(), gssize(utf8.size()), nullptr)) return std::nullopt;
  const char* const end = utf8.data() + utf8.size();
  bool latin = false, printed = false;
  for (const char* p = utf8.data(); p < end; p = g_utf8_next_char(p)) {
    const CharClass charClass = ClassOf(g_utf8_get_char(p));
    if (charClass == CharClass::kOther) return std::nullopt;
    latin |= charClass == CharClass::kLatin;
    printed |= charClass != CharClass::kSpace;
  }
  // With nothing but spaces a layout takes the font from elsewhere; an empty one has no run.
  if (!printed) return std::nullopt;
  // A layout gives common characters the script of the Latin ones among them.
  std::unique_ptr<ShapingFace>& face = latin ? m_latin : m_common;
  if (!face) face = std::make_unique<ShapingFace>(m_font, m_deviceHeight, latin ? PANGO_SCRIPT_LATIN : PANGO_SCRIPT_COMMON);
  for (const char* p = utf8.data(); p < end; p = g_utf8_next_char(p))
    if (!face->Has(g_utf8_get_char(p))) return std::nullopt;
  const int width = face->Width(utf8);
  if (width < 0) return std::nullopt;  // a line's logical box starts at its origin
  return TextExtents{width / double(PANGO_SCALE), face->Height() / double(PANGO_SCALE)};
}

}  // namespace kv::gdi
