#include "Platform/Gdi/TextFont.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/Fonts.h"

namespace kv::gdi {
namespace {

constexpr double kReferenceSize = 1000.0;  // device pixels per em when a face is measured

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

}  // namespace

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

SizedFont SizeFont(const LOGFONT& font, double deviceHeight) {
  SizedFont sized;
  sized.description.reset(Describe(font));
  // The face measured at a large size turns a cell height into a character (em) height.
  pango_font_description_set_absolute_size(sized.description.get(), kReferenceSize * PANGO_SCALE);
  const auto [ascentPerEm, descentPerEm, widthPerEm] = MetricsPerEm(SharedContext(), sized.description.get());

  const double cellPerEm = ascentPerEm + descentPerEm > 0 ? ascentPerEm + descentPerEm : 1.0;
  if (deviceHeight < 0) sized.em = -deviceHeight;
  else if (deviceHeight > 0) sized.em = deviceHeight / cellPerEm;
  else sized.em = 16.0 / cellPerEm;
  sized.em = std::max(sized.em, 0.01);
  sized.ascent = ascentPerEm * sized.em;
  sized.descent = descentPerEm * sized.em;
  sized.averageWidth = widthPerEm * sized.em;
  pango_font_description_set_absolute_size(sized.description.get(), sized.em * PANGO_SCALE);
  return sized;
}

std::string SizedFontKey(const LOGFONT& font, double deviceHeight) {
  const std::size_t faceLength = strnlen(font.lfFaceName, LF_FACESIZE);
  const LONG weight = font.lfWeight;
  std::string key;
  key.reserve(faceLength + 1 + sizeof weight + 1 + sizeof deviceHeight);
  key.append(font.lfFaceName, faceLength).push_back('\0');
  key.append(reinterpret_cast<const char*>(&weight), sizeof weight);
  key.push_back(char(font.lfItalic));
  key.append(reinterpret_cast<const char*>(&deviceHeight), sizeof deviceHeight);
  return key;
}

}  // namespace kv::gdi
