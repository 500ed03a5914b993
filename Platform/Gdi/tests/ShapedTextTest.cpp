// Texts measured by shaping alone give the layout's extents to the bit, and the texts a layout
// would split, break or shape with another font are left to the layout.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/ShapedText.h"
#include "Platform/Gdi/TextFont.h"
#include "Platform/Gdi/TextLayout.h"

namespace {

struct FontCase {
  const char* face;
  LONG weight;
  BYTE italic, underline, strikeOut;
  double height;
};

constexpr FontCase kFonts[] = {
    {"Arial", FW_NORMAL, 0, 0, 0, -20},         {"Arial", FW_BOLD, 0, 0, 0, -12.5},
    {"Arial", FW_NORMAL, 1, 0, 0, -9},          {"Arial", FW_BOLD, 1, 1, 0, -20},
    {"Arial", FW_NORMAL, 0, 0, 1, 33.5},        {"Arial", FW_NORMAL, 0, 0, 0, 0},
    {"Arial", FW_NORMAL, 0, 0, 0, -0.37},       {"Arial", FW_NORMAL, 0, 0, 0, -250},
    {"Times New Roman", FW_NORMAL, 0, 0, 0, -17}, {"Times New Roman", FW_BOLD, 1, 0, 0, -11},
    {"Courier New", FW_NORMAL, 0, 0, 0, -13},   {"Segoe UI", FW_NORMAL, 0, 0, 0, -14},
    {"Verdana", FW_NORMAL, 0, 0, 0, -10},       {"Calibri", FW_NORMAL, 1, 0, 0, -15},
    {"", FW_NORMAL, 0, 0, 0, 16},
};

LOGFONT LogFont(const FontCase& c) {
  LOGFONT font{};
  std::strncpy(font.lfFaceName, c.face, LF_FACESIZE - 1);
  font.lfWeight = c.weight, font.lfItalic = c.italic, font.lfUnderline = c.underline, font.lfStrikeOut = c.strikeOut;
  return font;
}

// Compares with a fresh layout; answers whether shaping alone measured the text.
bool ShapedLikeTheLayout(const FontCase& c, const std::string& utf8) {
  const LOGFONT font = LogFont(c);
  const std::optional<kv::gdi::TextExtents> shaped = kv::gdi::ShapedText(font, c.height).Measure(utf8);
  if (!shaped) return false;
  const kv::gdi::TextLayout layout(font, c.height, utf8);
  EXPECT_EQ(shaped->width, layout.Width()) << c.face << ' ' << c.weight << ' ' << c.height << " \"" << utf8 << '"';
  EXPECT_EQ(shaped->height, layout.Height()) << c.face << ' ' << c.weight << ' ' << c.height << " \"" << utf8 << '"';
  return true;
}

TEST(ShapedText, OneItemTextsMeasureAsTheLayoutAndOthersAreLeftToIt) {
  const struct {
    const char8_t* utf8;
    bool shaped;
  } texts[] = {
      {u8"0123456789", true},
      {u8"6,99728 bar", true},
      {u8"Válvula de bola DN25, presión nominal", true},
      {u8"Añadir ÁÉÍÓÚ áéíóú Ññ Üü ¿¡", true},
      {u8"Ø 25 mm", true},
      {u8"Øint 21,03", true},
      {u8"m³/s", true},
      {u8"2000 l/min · 7 bar · 4,244 m/s · 1,006e-3 bar/m · 20 °C", true},
      {u8"AVATAR To Wa Yo ff fi ffi office", true},
      {u8"“Calcular” – 3 € — ‘x’ … • ‹›", true},
      {u8"  leading and trailing  ", true},
      {u8"L=5.00 m; v=3.316 m/s; Δp=2.077 mbar", false},  // Greek among Latin: two items
      {u8"", false},
      {u8"   ", false},
      {u8"A12\r\nB", false},
      {u8"V-001.0\tVálvula", false},
      {u8"25 ± 3", false},
      {u8"½\" × 2", false},
      {u8"שלום", false},
      {u8"abc אבג", false},
      {u8"Tubería 漢字", false},
      {u8"e\u0301", false},  // e and a combining acute
      {u8"soft\u00adhyphen", false},
      {u8"\xff\xfe", false},  // not UTF-8
  };
  std::string longText;
  for (int i = 0; i < 40; ++i)
    longText += "Tramo " + std::to_string(i) + reinterpret_cast<const char*>(u8": Ø 32 mm, 12,5 m, ");
  for (const FontCase& c : kFonts) {
    for (const auto& text : texts) {
      const std::string utf8(reinterpret_cast<const char*>(text.utf8));
      EXPECT_EQ(ShapedLikeTheLayout(c, utf8), text.shaped) << c.face << ' ' << c.height << " \"" << utf8 << '"';
    }
    EXPECT_TRUE(ShapedLikeTheLayout(c, longText)) << c.face;
  }
}

// Every printable character of code page 1252, between letters that kern: where shaping alone
// answers, it answers as the layout does.
TEST(ShapedText, EveryCodePageCharacterMeasuresAsTheLayout) {
  for (const FontCase& c : {kFonts[0], kFonts[3], kFonts[8]}) {
    int shaped = 0;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
      if (byte == 0x7F) continue;
      const char middle[2] = {char(byte), 0};
      shaped += ShapedLikeTheLayout(c, kv::Cp1252ToUtf8(std::string("AV") + middle + "To1"));
    }
    EXPECT_GT(shaped, 180) << c.face;  // all but the upright signs and the soft hyphen
  }
}

// Every character shaping alone takes makes, between two letters, the one left-to-right item in the
// face's first font that the layout's itemizer makes: no script, direction, orientation or font
// change splits the text.
TEST(ShapedText, EveryCharacterItTakesIsOneItemForTheItemizer) {
  for (const FontCase& c : {kFonts[0], kFonts[8], kFonts[13]}) {
    const LOGFONT font = LogFont(c);
    kv::gdi::ShapedText shaped(font, c.height);
    const kv::gdi::SizedFont sized = kv::gdi::SizeFont(font, c.height);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_desc_new(sized.description.get()));
    int taken = 0;
    for (gunichar code = 1; code < 0x3000; ++code) {
      char utf8[8] = {'a'};
      const int length = 1 + g_unichar_to_utf8(code, utf8 + 1);
      utf8[length] = 'b';
      const std::string text(utf8, std::size_t(length + 1));
      if (!shaped.Measure(text)) continue;
      ++taken;
      GList* items = pango_itemize(kv::gdi::SharedContext(), text.c_str(), 0, int(text.size()), attributes, nullptr);
      ASSERT_EQ(g_list_length(items), 1u) << c.face << " U+" << std::hex << code;
      EXPECT_EQ(static_cast<PangoItem*>(items->data)->analysis.level, 0) << c.face << " U+" << std::hex << code;
      g_list_free_full(items, [](gpointer item) { pango_item_free(static_cast<PangoItem*>(item)); });
    }
    EXPECT_GT(taken, 400) << c.face;
    pango_attr_list_unref(attributes);
  }
}

}  // namespace
