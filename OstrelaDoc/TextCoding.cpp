/*
 * Rewrites text and bytes into the forms other formats can carry: RTF, HTML, Base64 and UTF-8. The
 * functions share no state and each returns a new string, or the given one where nothing needs
 * escaping. The three encoders build their output in one pass from left to right.
 */
#include "OstrelaDoc/TextCoding.h"

#include "Platform/Core/Encoding.h"

namespace doc {

CString EscapeRtf(const CString& text) {
  std::string out;
  out.reserve(std::size_t(text.GetLength()) + 16);
  for (char c : text.str()) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      case '\t': out += "\t\\tab"; break;
      // The space after \par ends the control word; without it the letters that follow would be
      // read as part of its name.
      case '\n': out += "\n\\par "; break;
      default: out += c;
    }
  }
  return CString(std::move(out));
}

namespace {

// The length of a numeric character reference ("&#8364;") starting at i, else 0.
std::size_t ReferenciaNumerica(const std::string& text, std::size_t i) {
  if (text.compare(i, 2, "&#") != 0) return 0;
  // For "&#8364;" at i = 0 the scan starts at 2 and stops on the semicolon at 6, so the length is
  // 7. "&#;" has no digit and gives 0, as does a reference cut off before its semicolon.
  std::size_t fin = i + 2;
  while (fin < text.size() && text[fin] >= '0' && text[fin] <= '9') ++fin;
  return fin > i + 2 && fin < text.size() && text[fin] == ';' ? fin + 1 - i : 0;
}

}  // namespace

CString EscapeHtml(const CString& text) {
  // A numeric reference contains an ampersand, so text holding one doesn't leave here and reaches
  // the loop.
  if (text.FindOneOf("&<>\"'") < 0) return text;
  const std::string& in = text.str();
  std::string out;
  out.reserve(std::size_t(text.GetLength()) + 16);
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char c = in[i];
    // A value may carry a character the code page lacks as a reference (the currency symbols).
    if (const std::size_t n = ReferenciaNumerica(in, i)) {
      out.append(in, i, n);
      // The loop adds the last 1 itself, so the next character looked at is the one after the
      // semicolon.
      i += n - 1;
      continue;
    }
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return CString(std::move(out));
}

CString EncodeBase64(std::span<const BYTE> bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const DWORD group = DWORD(bytes[i]) << 16 | DWORD(bytes[i + 1]) << 8 | bytes[i + 2];
    out += kAlphabet[group >> 18 & 63];
    out += kAlphabet[group >> 12 & 63];
    out += kAlphabet[group >> 6 & 63];
    out += kAlphabet[group & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One or two bytes are left, placed at the top of the group with zero bits below. The single
    // byte 0x4D gives indexes 19 and 16, thus "TQ=="; two bytes give three characters and one "=".
    const DWORD group = DWORD(bytes[i]) << 16 | (rest == 2 ? DWORD(bytes[i + 1]) << 8 : 0);
    out += kAlphabet[group >> 18 & 63];
    out += kAlphabet[group >> 12 & 63];
    out += rest == 2 ? kAlphabet[group >> 6 & 63] : '=';
    out += '=';
  }
  return CString(std::move(out));
}

CString AnsiToUtf8(const CString& text) { return CString(kv::Cp1252ToUtf8(text.str())); }

}  // namespace doc
