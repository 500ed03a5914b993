#include "Platform/Gdi/TextLayout.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/Fonts.h"

namespace kv::gdi {
namespace {

constexpr double kReferenceSize = 1000.0;  // device pixels per em when a face is measured
constexpr std::size_t kTextsRemembered = 1 << 16;  // past this the measured texts start over

// One Pango context per thread: Pango is not thread-safe and its font map is per thread.
PangoContext* SharedContext() {
  thread_local struct Holder {
    PangoContext* context = nullptr;
    Holder() {
      EnsureFontAliases();
      context = pango_font_map_create_context(pango_cairo_font_map_get_default());
      cairo_font_options_t* options = cairo_font_options_create();
      cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
      cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
      cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
      pango_cairo_context_set_font_options(context, options);
      cairo_font_options_destroy(options);
      pango_context_set_round_glyph_positions(context, FALSE);
    }
    ~Holder() { g_object_unref(context); }
  } holder;
  return holder.context;
}

PangoFontDescription* Describe(const LOGFONT& font) {
  PangoFontDescription* description = pango_font_description_new();
  char face[LF_FACESIZE + 1] = {};
  std::memcpy(face, font.lfFaceName, LF_FACESIZE);
  const std::string family = face[0] ? kv::Cp1252ToUtf8(face) : std::string("MS Shell Dlg");
  pango_font_description_set_family(description, family.c_str());
  const int weight = font.lfWeight <= 0 ? FW_NORMAL : std::min<int>(font.lfWeight, 1000);
  pango_font_description_set_weight(description, PangoWeight(weight));
  pango_font_description_set_style(description, font.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return description;
}

struct EmMetrics {
  double ascent, descent, width;  // per em
};

// A face's metrics per em, asked of Pango once per face and thread: asking costs far more than
// laying a short text out, and drawings measure thousands of texts in a handful of faces. The
// context's fonts and options are fixed once it is made, so the answer never changes.
EmMetrics MetricsPerEm(PangoContext* context, const PangoFontDescription* description) {
  thread_local std::unordered_map<std::string, EmMetrics> known;
  char* name = pango_font_description_to_string(description);
  std::string key(name);
  g_free(name);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  PangoFontMetrics* metrics = pango_context_get_metrics(context, description, nullptr);
  const auto perEmOf = [](int units) { return units / double(PANGO_SCALE) / kReferenceSize; };
  const EmMetrics perEm{perEmOf(pango_font_metrics_get_ascent(metrics)), perEmOf(pango_font_metrics_get_descent(metrics)),
                        perEmOf(pango_font_metrics_get_approximate_char_width(metrics))};
  pango_font_metrics_unref(metrics);
  return known.emplace(std::move(key), perEm).first->second;
}

// What a layout depends on: the face, weight, style and effects, the device height and the text.
std::string MeasureKey(const LOGFONT& font, double deviceHeight, const std::string& utf8) {
  const std::size_t faceLength = strnlen(font.lfFaceName, LF_FACESIZE);
  const LONG weight = font.lfWeight;
  const char effects[3] = {char(font.lfItalic), char(font.lfUnderline), char(font.lfStrikeOut)};
  std::string key;
  key.reserve(faceLength + sizeof weight + sizeof effects + sizeof deviceHeight + 1 + utf8.size());
  key.append(font.lfFaceName, faceLength).push_back('\0');
  key.append(reinterpret_cast<const char*>(&weight), sizeof weight);
  key.append(effects, sizeof effects);
  key.append(reinterpret_cast<const char*>(&deviceHeight), sizeof deviceHeight);
  key += utf8;
  return key;
}

}  // namespace

TextExtents MeasureText(const LOGFONT& font, double deviceHeight, const std::string& utf8) {
  thread_local std::unordered_map<std::string, TextExtents> known;
  std::string key = MeasureKey(font, deviceHeight, utf8);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  if (known.size() >= kTextsRemembered) known.clear();
  const TextLayout layout(font, deviceHeight, utf8);
  return known.emplace(std::move(key), TextExtents{layout.Width(), layout.Height()}).first->second;
}

TextLayout::TextLayout(const LOGFONT& font, double deviceHeight, const std::string& utf8) {
  PangoContext* context = SharedContext();
  PangoFontDescription* description = Describe(font);
  // The face measured at a large size turns a cell height into a character (em) height.
  pango_font_description_set_absolute_size(description, kReferenceSize * PANGO_SCALE);
  const auto [ascentPerEm, descentPerEm, widthPerEm] = MetricsPerEm(context, description);

  const double cellPerEm = ascentPerEm + descentPerEm > 0 ? ascentPerEm + descentPerEm : 1.0;
  if (deviceHeight < 0) m_em = -deviceHeight;
  else if (deviceHeight > 0) m_em = deviceHeight / cellPerEm;
  else m_em = 16.0 / cellPerEm;
  m_em = std::max(m_em, 0.01);
  m_ascent = ascentPerEm * m_em;
  m_descent = descentPerEm * m_em;
  m_averageWidth = widthPerEm * m_em;

  pango_font_description_set_absolute_size(description, m_em * PANGO_SCALE);
  m_layout = pango_layout_new(context);
  pango_layout_set_font_description(m_layout, description);
  pango_font_description_free(description);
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
