/*
 * Brings file text to Windows-1252 in up to two passes: UTF-8 is decoded first, characters without
 * a byte becoming escapes, then escapes whose character has a byte are replaced by it. Both passes
 * ask Cp1252Byte, so the second leaves the first's escapes alone.
 */
#include "Platform/Drawing/DxfCharacters.h"

#include <cstdio>

#include "Platform/Core/Encoding.h"
#include "Platform/Core/HexDigit.h"

namespace kv::drawing {

namespace {

constexpr std::string_view kEscape = "\\U+";
constexpr std::size_t kEscapeLength = 7;  // \U+ and four hexadecimal digits

void AppendEscape(std::string& out, char32_t cp) {
  if (cp > 0xFFFF) {
    cp -= 0x10000;
    // U+1F600 becomes \U+D83D\U+DE00; both halves are below 0x10000, so the recursion ends there.
    AppendEscape(out, 0xD800 + (cp >> 10));
    AppendEscape(out, 0xDC00 + (cp & 0x3FF));
    return;
  }
  char escape[16];
  std::snprintf(escape, sizeof escape, "\\U+%04X", unsigned(cp));
  out += escape;
}

// The byte of a code point Windows-1252 has, or none; NUL stays an escape too, as no text holds it.
bool Cp1252Byte(char32_t cp, char& byte) {
  // A '?' counts as no byte unless the character is itself a question mark.
  byte = kv::CodePointToCp1252(cp);
  return cp != 0 && (byte != '?' || cp == U'?');
}

std::string Utf8ToCp1252Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t length = kv::DecodeUtf8(text, i, cp);
    char byte = '?';
    if (length == 0) out += '?';
    else if (Cp1252Byte(cp, byte)) out += byte;
    else AppendEscape(out, cp);
    // A malformed sequence advances one byte, so the loop always ends.
    i += length ? length : 1;
  }
  return out;
}

}  // namespace

std::string FileTextToCp1252(std::string_view raw, bool utf8) {
  std::string text = utf8 ? Utf8ToCp1252Escaped(raw) : std::string(raw);
  // Resuming after the replaced byte keeps a decoded backslash from starting another escape.
  for (std::size_t at = text.find(kEscape); at != std::string::npos; at = text.find(kEscape, at + 1)) {
    if (at + kEscapeLength > text.size()) break;
    char32_t cp = 0;
    bool hex = true;
    for (std::size_t i = at + kEscape.size(); i < at + kEscapeLength && hex; ++i) {
      const int digit = HexDigitValue(text[i]);
      hex = digit >= 0;
      cp = cp * 16 + char32_t(digit);
    }
    char byte = '?';
    if (hex && Cp1252Byte(cp, byte)) text.replace(at, kEscapeLength, 1, byte);
  }
  return text;
}

}  // namespace kv::drawing
