#include "Platform/Core/Encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "Platform/Core/HexDigit.h"

namespace kv {
namespace {

// Code points of bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The smallest code point each count of continuation bytes may carry.
constexpr std::array<char32_t, 4> kShortestOfLength = {0, 0x80, 0x800, 0x10000};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// The byte Windows-1252 leaves undefined that starts a byte of a file name it cannot hold.
constexpr unsigned char kEscapeByte = 0x81;

// The byte escaped at text[i], or -1 when no escape of a byte from 0x80 up starts there (the
// encoding escapes no other, so a path cannot gain a separator or a NUL by it).
int EscapedByte(std::string_view text, std::size_t i) {
  if (static_cast<unsigned char>(text[i]) != kEscapeByte || i + 2 >= text.size()) return -1;
  const int high = HexDigitValue(text[i + 1]), low = HexDigitValue(text[i + 2]);
  return high >= 8 && low >= 0 ? high * 16 + low : -1;
}

}  // namespace

std::string FileNameToCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t ascii = AsciiPrefix(bytes.substr(i));
    out.append(bytes.data() + i, ascii);
    if ((i += ascii) == bytes.size()) break;
    char32_t cp = 0;
    std::size_t length = DecodeUtf8(bytes, i, cp);
    const char held = length ? CodePointToCp1252(cp) : '?';
    if (length && held != '?' && static_cast<unsigned char>(held) != kEscapeByte) {
      out += held;
    } else {
      for (const unsigned char byte : bytes.substr(i, std::max<std::size_t>(length, 1))) {
        out += char(kEscapeByte);
        AppendHexByte(out, byte);
      }
    }
    i += std::max<std::size_t>(length, 1);
  }
  return out;
}

std::string Cp1252ToFileName(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const int byte = EscapedByte(text, i); byte >= 0) {
      out += char(byte);
      i += 2;
    } else {
      AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(text[i])));
    }
  }
  return out;
}

std::string Cp1252ToShownUtf8(std::string_view text) {
  const std::string bytes = Cp1252ToFileName(text);
  std::string out;
  out.reserve(bytes.size());
  char32_t cp = 0;
  for (std::size_t i = 0, length = 0; i < bytes.size(); i += std::max<std::size_t>(length, 1)) {
    length = DecodeUtf8(bytes, i, cp);
    if (length) out.append(bytes, i, length);
    else AppendUtf8(out, 0xFFFD);
  }
  return out;
}

std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  const unsigned char lead = text[i];
  const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
  cp = extra <= 0 ? lead : lead & (0x3F >> extra);
  bool valid = extra >= 0 && i + extra < text.size();
  for (int k = 1; valid && k <= extra; ++k) {
    const unsigned char next = text[i + k];
    valid = (next & 0xC0) == 0x80;
    cp = (cp << 6) | (next & 0x3F);
  }
  // An overlong form (C0 80 for NUL) or a value past U+10FFFF is malformed too.
  return valid && cp >= kShortestOfLength[std::size_t(extra)] && cp <= 0x10FFFF ? std::size_t(extra) + 1 : 0;
}

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

std::wstring Cp1252ToWide(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (unsigned char c : text) out += wchar_t(Cp1252ToCodePoint(c));
  return out;
}

char CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return char(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp) return char(0x80 + i);
  return '?';
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (unsigned char c : text) AppendUtf8(out, Cp1252ToCodePoint(c));
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  Utf8ToCp1252(text, out);
  return out;
}

void Utf8ToCp1252(std::string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // Runs of ASCII, most of any text, are the same bytes in both.
    const std::size_t ascii = AsciiPrefix(text.substr(i));
    out.append(text.data() + i, ascii);
    if ((i += ascii) == text.size()) break;
    char32_t cp = 0;
    const std::size_t length = DecodeUtf8(text, i, cp);
    if (!length) {
      out += '?';
      ++i;
      continue;
    }
    out += CodePointToCp1252(cp);
    i += length;
  }
}

std::size_t AsciiPrefix(std::string_view text) {
  std::size_t i = 0;
  // Whole files go through here: 32 bytes a step while none has its high bit set.
  for (std::uint64_t words[4]; i + sizeof words <= text.size(); i += sizeof words) {
    std::memcpy(words, text.data() + i, sizeof words);
    if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080u) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

bool IsUtf8(std::string_view text) {
  char32_t cp = 0;
  for (std::size_t i = 0, length = 0; i < text.size(); i += length)
    if (!(length = DecodeUtf8(text, i, cp))) return false;
  return true;
}

std::string Utf16ToCp1252(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
    if (pair) {
      ++i;  // a surrogate pair is never in Windows-1252
      out += '?';
      continue;
    }
    out += CodePointToCp1252(unit);
  }
  return out;
}

}  // namespace kv
