/*
 * Compares whole encoder results with literal expected strings: RTF and HTML escaping, Base64, and
 * ANSI to UTF-8 conversion. The cases are short, independent and share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "OstrelaDoc/TextCoding.h"

using namespace doc;

TEST(TextCoding, RtfEscaping) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // Each newline is kept and gains a \par of its own, so the two in "x\n\ny" give two.
  const Case cases[] = {
      {"a{b}\\c\t\n", "a\\{b\\}\\\\c\t\\tab\n\\par "},
      {"plain", "plain"},
      {"", ""},
      {"\\{", "\\\\\\{"},
      {"x\n\ny", "x\n\\par \n\\par y"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeRtf(c.text), c.escaped) << c.text;
}

TEST(TextCoding, HtmlEscaping) {
  EXPECT_EQ(EscapeHtml("<b>\"Tom\" & 'Jerry'</b>"), "&lt;b&gt;&quot;Tom&quot; &amp; &#39;Jerry&#39;&lt;/b&gt;");
  EXPECT_EQ(EscapeHtml("Válvula 3/4\""), "Válvula 3/4&quot;");
  // Whole numeric references pass, so a currency symbol shows as itself; anything short of one is escaped.
  EXPECT_EQ(EscapeHtml("12,50 &#8364; C&#0036;"), "12,50 &#8364; C&#0036;");
  EXPECT_EQ(EscapeHtml("&#; &#12 &#x20AC; &#8364"), "&amp;#; &amp;#12 &amp;#x20AC; &amp;#8364");
}

TEST(TextCoding, Base64MatchesTheRfcVectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    const std::string bytes(plain);
    EXPECT_EQ(EncodeBase64({reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()}), encoded) << plain;
  }
  // Five bytes leave two after the first group of three, so the result ends in one "=". The
  // leading zero byte must be encoded, not taken as an end.
  const BYTE binary[] = {0x00, 0xFF, 0xFE, 0x10, 0x83};
  EXPECT_EQ(EncodeBase64(binary), "AP/+EIM=");
}

TEST(TextCoding, AnsiToUtf8) {
  // In the expected bytes í takes two and € three.
  EXPECT_EQ(AnsiToUtf8("Línea €").str(), "L\xC3\xAD" "nea \xE2\x82\xAC");
}
