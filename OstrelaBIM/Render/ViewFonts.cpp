#include "OstrelaBIM/Render/ViewFonts.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/Primitives/ListReplay.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/Fonts.h"

namespace {

// Each font takes one list more than it has glyphs: glCallLists of character 255 lands on that
// empty list, never on another font's.
constexpr GLsizei kRangeSize = kFontGlyphCount + 1;
constexpr int kBitmapPixels = 12;
constexpr int kBitmapWeight = 500;
constexpr double kOutlineEm = 1000;  // the outlines are read at this size and scaled to one em

// A bitmap glyph as glBitmap takes it: rows bottom-up, one bit a pixel, its origin the pen
// position on the baseline.
struct BitmapGlyph {
  bool drawn = false;  // the control characters draw nothing, not even an advance
  int width = 0, height = 0;
  float xOrigin = 0, yOrigin = 0, advance = 0;
  std::vector<GLubyte> bits;
};

// An outline glyph as its tessellation came out: primitives in the XY plane one em high, facing
// +Z, then the move to the next glyph.
struct OutlinePrimitive {
  GLenum mode;
  std::vector<std::array<double, 3>> vertices;
};
struct OutlineGlyph {
  bool drawn = false;
  std::vector<OutlinePrimitive> primitives;
};

// The glyphs kept beside their lists: a pass that replays lists draws them from here.
struct FontState {
  UINT bitmapBase = 0;
  UINT outlineBase = 0;
  bool callListsOk = false;
  bool glyphsMade = false;
  std::array<GLYPHMETRICSFLOAT, kFontGlyphCount> metrics{};
  std::array<BitmapGlyph, kFontGlyphCount> bitmaps{};
  std::array<OutlineGlyph, kFontGlyphCount> outlines{};
};
FontState& State() {
  static FontState state;
  return state;
}

// The character's text; empty for the control characters, which have no glyph.
std::string GlyphText(int character) {
  const char32_t cp = kv::Cp1252ToCodePoint(BYTE(character));
  if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return {};
  return kv::Cp1252ToUtf8(std::string(1, char(character)));
}

struct CairoDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
  void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};
template <typename T>
using Owned = std::unique_ptr<T, CairoDeleter>;

// A layout on a cairo context in "Arial" at an absolute pixel size, without hinting.
Owned<PangoLayout> ArialLayout(cairo_t* cr, double pixels, cairo_antialias_t antialias) {
  kv::gdi::EnsureFontAliases();
  Owned<PangoLayout> layout{pango_cairo_create_layout(cr)};
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, antialias);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
  cairo_font_options_destroy(options);
  pango_layout_context_changed(layout.get());
  Owned<PangoFontDescription> description{pango_font_description_new()};
  pango_font_description_set_family(description.get(), "Arial");
  pango_font_description_set_weight(description.get(), PangoWeight(kBitmapWeight));
  pango_font_description_set_absolute_size(description.get(), pixels * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), description.get());
  return layout;
}

// Each glyph drawn without antialiasing into a small picture, its ink kept as a bitmap.
void MakeBitmapGlyphs(std::array<BitmapGlyph, kFontGlyphCount>& glyphs) {
  constexpr int kSide = 48, kPen = 12;
  Owned<cairo_surface_t> surface{cairo_image_surface_create(CAIRO_FORMAT_A8, kSide, kSide)};
  Owned<cairo_t> cr{cairo_create(surface.get())};
  Owned<PangoLayout> layout = ArialLayout(cr.get(), kBitmapPixels, CAIRO_ANTIALIAS_NONE);
  for (int c = 0; c < kFontGlyphCount; ++c) {
    BitmapGlyph& glyph = glyphs[std::size_t(c)];
    glyph = {};
    const std::string text = GlyphText(c);
    if (text.empty()) continue;
    pango_layout_set_text(layout.get(), text.c_str(), int(text.size()));
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    const int baseline = pango_layout_get_baseline(layout.get()) / PANGO_SCALE;
    cairo_save(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr.get());
    cairo_restore(cr.get());
    cairo_move_to(cr.get(), kPen, kPen);
    pango_cairo_show_layout(cr.get(), layout.get());
    cairo_surface_flush(surface.get());
    // The ink within the picture.
    const int left = std::max(0, kPen + ink.x), top = std::max(0, kPen + ink.y);
    const int width = std::min(kSide, kPen + ink.x + ink.width) - left;
    const int height = std::min(kSide, kPen + ink.y + ink.height) - top;
    // A glyph without ink (a space) is one clear pixel: drivers refuse to record empty bitmaps.
    const bool inked = width > 0 && height > 0;
    glyph.drawn = true;
    glyph.width = inked ? width : 1;
    glyph.height = inked ? height : 1;
    const int rowBytes = (glyph.width + 7) / 8;
    glyph.bits.assign(std::size_t(rowBytes * glyph.height), 0);
    if (inked) {
      const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
      const int stride = cairo_image_surface_get_stride(surface.get());
      for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
          if (pixels[(top + y) * stride + left + x] >= 128)
            glyph.bits[std::size_t((glyph.height - 1 - y) * rowBytes + x / 8)] |= GLubyte(0x80 >> (x % 8));
    }
    glyph.xOrigin = inked ? float(kPen - left) : 0;
    glyph.yOrigin = inked ? float(top + glyph.height - (kPen + baseline)) : 0;
    glyph.advance = float(logical.width);
  }
}

// The rows are packed to the byte, their first pixel the highest bit.
class CGlyphUnpacking {
 public:
  CGlyphUnpacking() {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  }
  ~CGlyphUnpacking() { glPopClientAttrib(); }
  CGlyphUnpacking(const CGlyphUnpacking&) = delete;
  CGlyphUnpacking& operator=(const CGlyphUnpacking&) = delete;
};

// Under a CGlyphUnpacking.
void DrawBitmapGlyph(const BitmapGlyph& glyph) {
  if (glyph.drawn)
    glBitmap(glyph.width, glyph.height, glyph.xOrigin, glyph.yOrigin, glyph.advance, 0, glyph.bits.data());
}

// The tessellation's output, gathered into the glyph being made.
struct TessellatedGlyph {
  OutlineGlyph* glyph;
  // The vertices made where outlines cross; they live while the glyph is tessellated.
  std::deque<std::array<double, 3>> combined;
};

void GLAPIENTRY BeginPrimitive(GLenum mode, void* data) {
  static_cast<TessellatedGlyph*>(data)->glyph->primitives.push_back({mode, {}});
}

void GLAPIENTRY AddVertex(void* vertex, void* data) {
  const auto* coords = static_cast<const double*>(vertex);
  auto& primitives = static_cast<TessellatedGlyph*>(data)->glyph->primitives;
  if (!primitives.empty()) primitives.back().vertices.push_back({coords[0], coords[1], coords[2]});
}

void GLAPIENTRY CombineGlyphVertex(const GLdouble coords[3], void*[4], const GLfloat[4], void** out, void* data) {
  auto& combined = static_cast<TessellatedGlyph*>(data)->combined;
  combined.push_back({coords[0], coords[1], coords[2]});
  *out = combined.back().data();
}

using TessCallback = void(GLAPIENTRY*)();

// Each glyph's outline, flattened and tessellated into filled polygons, with its metrics.
void MakeOutlineGlyphs(std::array<OutlineGlyph, kFontGlyphCount>& glyphs,
                       std::array<GLYPHMETRICSFLOAT, kFontGlyphCount>& metricsOf) {
  Owned<cairo_surface_t> surface{cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)};
  Owned<cairo_t> cr{cairo_create(surface.get())};
  cairo_set_tolerance(cr.get(), 2.0);
  Owned<PangoLayout> layout = ArialLayout(cr.get(), kOutlineEm, CAIRO_ANTIALIAS_GRAY);
  GLUtesselator* tessellator = gluNewTess();
  if (tessellator) {
    gluTessCallback(tessellator, GLU_TESS_BEGIN_DATA, reinterpret_cast<TessCallback>(&BeginPrimitive));
    gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<TessCallback>(&AddVertex));
    gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<TessCallback>(&CombineGlyphVertex));
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tessellator, 0, 0, 1);
  }
  for (int c = 0; c < kFontGlyphCount; ++c) {
    GLYPHMETRICSFLOAT& metrics = metricsOf[std::size_t(c)];
    OutlineGlyph& glyph = glyphs[std::size_t(c)];
    metrics = {};
    glyph = {};
    const std::string text = GlyphText(c);
    if (text.empty()) continue;
    glyph.drawn = true;
    pango_layout_set_text(layout.get(), text.c_str(), int(text.size()));
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    const double em = kOutlineEm * PANGO_SCALE, baseline = pango_layout_get_baseline(layout.get());
    metrics.gmfBlackBoxX = float(ink.width / em);
    metrics.gmfBlackBoxY = float(ink.height / em);
    metrics.gmfptGlyphOrigin.x = float(ink.x / em);
    metrics.gmfptGlyphOrigin.y = float((baseline - ink.y) / em);
    metrics.gmfCellIncX = float(logical.width / em);
    cairo_new_path(cr.get());
    cairo_move_to(cr.get(), 0, -baseline / PANGO_SCALE);
    pango_cairo_layout_path(cr.get(), layout.get());
    cairo_path_t* path = cairo_copy_path_flat(cr.get());
    if (tessellator && path->status == CAIRO_STATUS_SUCCESS && path->num_data > 0) {
      std::deque<std::array<double, 3>> points;
      TessellatedGlyph output{&glyph, {}};
      gluTessBeginPolygon(tessellator, &output);
      bool open = false;
      for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& data = path->data[i];
        if (data.header.type == CAIRO_PATH_MOVE_TO) {
          if (open) gluTessEndContour(tessellator);
          gluTessBeginContour(tessellator);
          open = true;
        }
        if (data.header.type == CAIRO_PATH_MOVE_TO || data.header.type == CAIRO_PATH_LINE_TO) {
          points.push_back({path->data[i + 1].point.x / kOutlineEm, -path->data[i + 1].point.y / kOutlineEm, 0});
          gluTessVertex(tessellator, points.back().data(), points.back().data());
        }
      }
      if (open) gluTessEndContour(tessellator);
      gluTessEndPolygon(tessellator);
    }
    cairo_path_destroy(path);
  }
  if (tessellator) gluDeleteTess(tessellator);
}

void DrawOutlineGlyph(const OutlineGlyph& glyph, float advance) {
  if (!glyph.drawn) return;
  glNormal3d(0, 0, 1);
  for (const OutlinePrimitive& primitive : glyph.primitives) {
    glBegin(primitive.mode);
    for (const auto& vertex : primitive.vertices) glVertex3dv(vertex.data());
    glEnd();
  }
  glTranslated(advance, 0, 0);
}

// The glyphs' lists from the base; the glyph after the last one, 255, stays an empty list.
template <class DrawGlyph>
void CompileGlyphLists(UINT base, DrawGlyph&& draw) {
  for (int c = 0; c < kFontGlyphCount; ++c) {
    glNewList(base + UINT(c), GL_COMPILE);
    draw(c);
    glEndList();
  }
  glNewList(base + kFontGlyphCount, GL_COMPILE);
  glEndList();
}

// The string glyph by glyph from what the lists of the base were made of; nothing for a base
// that is no font's.
void ReplayString(const char* text, UINT base) {
  const FontState& state = State();
  if (base == state.bitmapBase) {
    const CGlyphUnpacking unpacking;
    for (const char* p = text; *p; ++p)
      if (BYTE(*p) < kFontGlyphCount) DrawBitmapGlyph(state.bitmaps[BYTE(*p)]);
  } else if (base == state.outlineBase) {
    for (const char* p = text; *p; ++p)
      if (BYTE(*p) < kFontGlyphCount) DrawOutlineGlyph(state.outlines[BYTE(*p)], state.metrics[BYTE(*p)].gmfCellIncX);
  }
}

void DrawString(const char* text, UINT base) {
  if (!text || !*text || !base) return;
  if (ListsReplayed()) {
    ReplayString(text, base);
    return;
  }
  if (State().callListsOk) {
    glCallLists(GLsizei(std::strlen(text)), GL_UNSIGNED_BYTE, text);
    return;
  }
  for (const char* p = text; *p; ++p)
    if (BYTE(*p) < kFontGlyphCount) glCallList(base + BYTE(*p));
}

// The glyphs belong to no context: they are made once, by the first view or the first text measured
// (a model's texts have their size before any view is open).
FontState& StateWithGlyphs() {
  FontState& state = State();
  if (!state.glyphsMade) {
    MakeBitmapGlyphs(state.bitmaps);
    MakeOutlineGlyphs(state.outlines, state.metrics);
    state.glyphsMade = true;
  }
  return state;
}

}  // namespace

void CreateViewFonts() {
  // Ranges of an earlier context are not freed here: their numbers may be taken in this one.
  FontState& state = StateWithGlyphs();
  state.bitmapBase = glGenLists(kRangeSize);
  state.outlineBase = glGenLists(kRangeSize);
  {
    const CGlyphUnpacking unpacking;
    CompileGlyphLists(state.bitmapBase, [&](int c) { DrawBitmapGlyph(state.bitmaps[std::size_t(c)]); });
  }
  CompileGlyphLists(state.outlineBase, [&](int c) {
    DrawOutlineGlyph(state.outlines[std::size_t(c)], state.metrics[std::size_t(c)].gmfCellIncX);
  });
  state.callListsOk = GlCapabilities().HardwareAccelerated;
}

void DeleteViewFonts() {
  FontState& state = State();
  if (state.bitmapBase) glDeleteLists(state.bitmapBase, kRangeSize);
  if (state.outlineBase) glDeleteLists(state.outlineBase, kRangeSize);
  state.bitmapBase = state.outlineBase = 0;
}

UINT BitmapFontListBase() { return State().bitmapBase; }
UINT OutlineFontListBase() { return State().outlineBase; }
bool& FontCallListsOk() { return State().callListsOk; }
const GLYPHMETRICSFLOAT& GlyphMetrics(BYTE character) {
  static const GLYPHMETRICSFLOAT kNone{};
  return character < kFontGlyphCount ? StateWithGlyphs().metrics[character] : kNone;
}

CTextExtent GetGLTextExtent(const char* text, double scale) {
  CTextExtent extent;
  for (const char* p = text; p && *p; ++p) {
    const GLYPHMETRICSFLOAT& metrics = GlyphMetrics(BYTE(*p));
    extent.width += metrics.gmfCellIncX;
    extent.height = std::max(extent.height, double(metrics.gmfBlackBoxY));
  }
  extent.width *= scale;
  extent.height *= scale;
  return extent;
}

void DrawStringWithFontLists(const char* text) { DrawString(text, State().bitmapBase); }
void DrawStringWithOutlineFontLists(const char* text) { DrawString(text, State().outlineBase); }
void DrawStringWithListBase(const char* text, UINT base) {
  glPushAttrib(GL_LIST_BIT);
  glListBase(base);
  DrawString(text, base);
  glPopAttrib();
}
void DrawBitmapString(const char* text) { DrawStringWithListBase(text, State().bitmapBase); }
void DrawOutlineString(const char* text) { DrawStringWithListBase(text, State().outlineBase); }
