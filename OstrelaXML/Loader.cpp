#include "OstrelaXML/Loader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "OstrelaXML/Library.h"
#include "OstrelaXML/res/Resource.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/App.h"

namespace xml {
namespace {


// Files in UTF-16 or UTF-32 start with a byte order mark or with a zero byte beside the "<".
bool IsWideText(const std::vector<BYTE>& bytes) {
  if (bytes.size() < 2) return false;
  BYTE first = bytes[0];
  BYTE second = bytes[1];
  return first == 0 || second == 0 || (first == 0xFE && second == 0xFF) || (first == 0xFF && second == 0xFE);
}

// The code point of the UTF-8 sequence at text[i] and its length in bytes; 0 when no well-formed
// sequence starts there, a surrogate's included, which UTF-8 may not carry.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  const std::size_t length = kv::DecodeUtf8(text, i, cp);
  return cp >= 0xD800 && cp <= 0xDFFF ? 0 : length;
}

// Offset of the first byte from start on that does not begin a well-formed UTF-8 sequence, or
// npos when the text is UTF-8.
std::size_t FirstInvalidUtf8(std::string_view text, std::size_t start) {
  std::size_t i = start;
  while (i < text.size()) {
    i += AsciiPrefix(text.substr(i));
    if (i == text.size()) break;
    char32_t cp;
    std::size_t length = DecodeUtf8(text, i, cp);
    if (!length) return i;
    i += length;
  }
  return std::string_view::npos;
}

// The eight letters ISO-8859-15 puts in place of Latin-1's: their byte there and in Windows-1252,
// which holds them all.
constexpr std::pair<unsigned char, unsigned char> kLatin9Letters[] = {
    {0xA4, 0x80}, {0xA6, 0x8A}, {0xA8, 0x9A}, {0xB4, 0x8E}, {0xB8, 0x9E}, {0xBC, 0x8C}, {0xBD, 0x9C}, {0xBE, 0x9F}};

std::string Latin9ToCp1252(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    for (auto [latin9, cp1252] : kLatin9Letters)
      if (static_cast<unsigned char>(c) == latin9) c = char(cp1252);
  return out;
}

// The byte of a code point in a single-byte encoding; 0 when the encoding has none for it.
unsigned char ByteOf(char32_t cp, FileEncoding encoding) {
  if (encoding == FileEncoding::Windows1252) {
    const unsigned char byte = kv::CodePointToCp1252(cp);
    return byte == '?' && cp != '?' ? 0 : byte;
  }
  if (cp < 0x100) {
    if (encoding == FileEncoding::Latin9)
      for (auto [latin9, cp1252] : kLatin9Letters)
        if (cp == latin9) return 0;
    return static_cast<unsigned char>(cp);
  }
  if (encoding == FileEncoding::Latin9)
    for (auto [latin9, cp1252] : kLatin9Letters)
      if (kv::Cp1252ToCodePoint(cp1252) == cp) return latin9;
  return 0;
}

// UTF-8 text in a single-byte encoding; a character it lacks becomes a character reference.
std::string ToSingleByte(std::string_view utf8, FileEncoding encoding) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t ascii = AsciiPrefix(utf8.substr(i));
    out.append(utf8.substr(i, ascii));
    i += ascii;
    if (i == utf8.size()) break;
    char32_t cp;
    const std::size_t length = DecodeUtf8(utf8, i, cp);
    if (!length) {
      out += '?';
      ++i;
      continue;
    }
    i += length;
    if (const unsigned char byte = ByteOf(cp, encoding)) out += char(byte);
    else out += "&#" + std::to_string(std::uint32_t(cp)) + ";";
  }
  return out;
}

// True for the characters XML allows: tab, the line ends and the rest of Unicode but surrogates,
// U+FFFE and U+FFFF.
bool IsXmlChar(char32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
         (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Offset of the first character reference to a character XML does not allow, outside comments,
// character data sections and processing instructions; npos when there is none. The parse would
// write such a character into the text, where a NUL cuts it short and a surrogate is no UTF-8.
std::size_t FirstForbiddenReference(std::string_view text) {
  constexpr std::pair<std::string_view, std::string_view> kLiteral[] = {
      {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
  std::size_t i = text.find_first_of("<&");
  while (i != std::string_view::npos) {
    std::size_t next = i + 1;
    if (text[i] == '<') {
      for (auto [open, close] : kLiteral) {
        if (!text.substr(i).starts_with(open)) continue;
        const std::size_t end = text.find(close, i + open.size());
        if (end == std::string_view::npos) return std::string_view::npos;  // the parse reports it
        next = end + close.size();
        break;
      }
    } else if (text.substr(i).starts_with("&#")) {
      const bool hex = i + 2 < text.size() && text[i + 2] == 'x';
      std::size_t at = i + (hex ? 3 : 2);
      char32_t cp = 0;
      for (; at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at])); ++at) {
        const char c = text[at];
        if (!hex && !std::isdigit(static_cast<unsigned char>(c))) break;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10;
        cp = std::min<char32_t>(cp * (hex ? 16 : 10) + char32_t(digit), 0x110000);  // past the range stays past it
      }
      if (at < text.size() && text[at] == ';' && at > i + (hex ? 3 : 2) && !IsXmlChar(cp)) return i;
    }
    i = text.find_first_of("<&", next);
  }
  return std::string_view::npos;
}

// Line and column (in characters) of a byte offset of UTF-8 text.
CString Position(std::string_view text, std::ptrdiff_t offset) {
  int line = 1;
  int column = 1;
  for (std::ptrdiff_t i = 0; i < offset && i < std::ptrdiff_t(text.size()); ++i) {
    unsigned char byte = text[std::size_t(i)];
    if (byte == '\n') {
      ++line;
      column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      ++column;
    }
  }
  CString lineText, columnText;
  lineText.Format("%d", line);
  columnText.Format("%d", column);
  return LoadText(IDS_MOTIVO_POSICION, {lineText, columnText});
}

// The file's text as UTF-8 for the parser in dom.source: its bytes, converted when they declare
// a single-byte encoding (then dom.encoding names it). False with the reason when it cannot be
// read or is not UTF-8.
bool ReadText(const CString& path, CDomDocument& dom, CString& reason) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(kv::NativePath(path), error)) {
    reason = LoadText(IDS_MOTIVO_NO_EXISTE);
    return false;
  }
  auto bytes = kv::ReadWholeFile(path);
  if (!bytes) {
    reason = LoadText(IDS_MOTIVO_NO_LEGIBLE);
    return false;
  }
  std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  const std::string declared = DeclaredEncoding(*bytes);
  const bool singleByte = NamesWindows1252(declared);
  if (singleByte)
    dom.encoding = declared == kLatin9Name  ? FileEncoding::Latin9
                   : NamesLatin1(declared) ? FileEncoding::Latin1
                                           : FileEncoding::Windows1252;
  const bool wide = !singleByte && IsWideText(*bytes);
  // ASCII past the byte order mark the parse drops; a character reference may stand for any letter.
  const std::size_t bom = !singleByte && view.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  const std::size_t ascii = bom + AsciiPrefix(view.substr(bom));
  dom.asciiAttributes = !wide && ascii == view.size() && view.find("&#") == std::string_view::npos;
  if (singleByte) {
    std::string converted =
        kv::Cp1252ToUtf8(dom.encoding == FileEncoding::Latin9 ? std::string_view(Latin9ToCp1252(view)) : view);
    dom.source.assign(converted.begin(), converted.end());
  } else {
    // Without a declaration naming another encoding the file is UTF-8; Windows-1252 bytes in it
    // are an error, not characters to guess.
    std::size_t invalid = wide ? std::string::npos : FirstInvalidUtf8(view, ascii);
    if (invalid != std::string::npos) {
      reason = LoadText(IDS_MOTIVO_MAL_FORMADO, {Position(view, std::ptrdiff_t(invalid))});
      return false;
    }
    dom.source = std::move(*bytes);
  }
  const std::string_view text(reinterpret_cast<const char*>(dom.source.data()), dom.source.size());
  const bool references = !wide && text.find("&#") != std::string_view::npos;
  const std::size_t forbidden = references ? FirstForbiddenReference(text) : std::string_view::npos;
  if (forbidden != std::string_view::npos) {
    reason = LoadText(IDS_MOTIVO_MAL_FORMADO, {Position(text, std::ptrdiff_t(forbidden))});
    return false;
  }
  return true;
}

// Line and column of an offset of the file's text. The parse works in place and changes the
// text it went over, so the position is counted on the text read again.
CString PositionInFile(const CString& path, std::ptrdiff_t offset) {
  CDomDocument dom;
  CString reason;
  ReadText(path, dom, reason);
  return Position(std::string_view(reinterpret_cast<const char*>(dom.source.data()), dom.source.size()), offset);
}

}  // namespace

LoadResult ParseFile(const CString& path, ParseMode mode) {
  LoadResult result;
  auto dom = std::make_unique<CDomDocument>();
  if (!ReadText(path, *dom, result.reason)) return result;
  pugi::xml_encoding encoding = dom->encoding != FileEncoding::Unicode ? pugi::encoding_utf8 : pugi::encoding_auto;
  unsigned int options = mode == ParseMode::Full ? (pugi::parse_full | pugi::parse_ws_pcdata) : pugi::parse_default;
  // In place: the names and values stay in the bytes read, with no copy of the whole text.
  pugi::xml_parse_result parsed =
      dom->document.load_buffer_inplace(dom->source.data(), dom->source.size(), options, encoding);
  dom->saveEncoding = parsed.encoding;
  if (!parsed && parsed.status != pugi::status_no_document_element) {
    result.reason = LoadText(IDS_MOTIVO_MAL_FORMADO, {PositionInFile(path, parsed.offset)});
    return result;
  }
  // An empty file, or one of only a declaration, comments and blanks, has no root to read.
  if (!parsed || !dom->document.document_element()) {
    result.reason = LoadText(IDS_MOTIVO_SIN_ELEMENTO);
    return result;
  }
  if (pugi::xml_node deep = FirstTooDeep(dom->document)) {
    CString limit;
    limit.Format("%d", kMaxDepth);
    // The offset is that of the element's name, just after its "<".
    result.reason = LoadText(IDS_MOTIVO_PROFUNDO, {limit, PositionInFile(path, deep.offset_debug() - 1)});
    return result;
  }
  result.document = std::move(dom);
  return result;
}

std::unique_ptr<CDomDocument> LoadDOMDocument(const CString& path) {
  CWaitCursor wait;
  LoadResult loaded = ParseFile(path, ParseMode::Full);
  if (!loaded.document) ShowMessage(LoadText(IDS_ERROR_LEYENDO, {path, loaded.reason}));
  return std::move(loaded.document);
}

std::string Serialize(const CDomDocument& dom, unsigned int formatFlags, const char* indent) {
  std::ostringstream out;
  // A wide file keeps its form and its byte order mark: its declaration may name it.
  const unsigned int bom = dom.saveEncoding != pugi::encoding_utf8 ? pugi::format_write_bom : 0;
  dom.document.save(out, indent, formatFlags | pugi::format_no_declaration | bom, dom.saveEncoding);
  return dom.encoding == FileEncoding::Unicode ? out.str() : ToSingleByte(out.str(), dom.encoding);
}

}  // namespace xml
