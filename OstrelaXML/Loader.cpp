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

// True when the XML declaration at the start names a single-byte Western encoding.
bool DeclaresWindows1252(const std::vector<BYTE>& bytes) {
  std::string head(bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min<std::size_t>(bytes.size(), 200)));
  if (head.rfind("<?xml", 0) != 0) return false;
  std::size_t end = head.find("?>");
  std::string declaration = head.substr(0, end);
  std::transform(declaration.begin(), declaration.end(), declaration.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::size_t at = declaration.find("encoding");
  if (at == std::string::npos) return false;
  std::size_t quote = declaration.find_first_of("'\"", at);
  if (quote == std::string::npos) return false;
  std::size_t close = declaration.find(declaration[quote], quote + 1);
  std::string name = declaration.substr(quote + 1, close - quote - 1);
  return name == "windows-1252" || name == "cp1252" || name == "iso-8859-1" || name == "latin1" ||
         name == "iso-8859-15" || name == "iso_8859-1";
}

CString Position(const std::string& text, std::ptrdiff_t offset) {
  int line = 1;
  int column = 1;
  for (std::ptrdiff_t i = 0; i < offset && i < std::ptrdiff_t(text.size()); ++i) {
    if (text[std::size_t(i)] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  CString lineText, columnText;
  lineText.Format("%d", line);
  columnText.Format("%d", column);
  return LoadText(IDS_MOTIVO_POSICION, {lineText, columnText});
}

}  // namespace

LoadResult ParseFile(const CString& path, ParseMode mode) {
  LoadResult result;
  std::error_code error;
  if (!std::filesystem::is_regular_file(kv::NativePath(path), error)) {
    result.reason = LoadText(IDS_MOTIVO_NO_EXISTE);
    return result;
  }
  auto bytes = kv::ReadWholeFile(path);
  if (!bytes) {
    result.reason = LoadText(IDS_MOTIVO_NO_LEGIBLE);
    return result;
  }
  auto dom = std::make_unique<CDomDocument>();
  std::string text;
  pugi::xml_encoding encoding = pugi::encoding_auto;
  if (DeclaresWindows1252(*bytes)) {
    text = kv::Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    encoding = pugi::encoding_utf8;
    dom->windows1252 = true;
  } else {
    text.assign(bytes->begin(), bytes->end());
  }
  unsigned int options = mode == ParseMode::Full ? (pugi::parse_full | pugi::parse_ws_pcdata) : pugi::parse_default;
  pugi::xml_parse_result parsed = dom->document.load_buffer(text.data(), text.size(), options, encoding);
  if (!parsed) {
    result.reason = LoadText(IDS_MOTIVO_MAL_FORMADO, {Position(text, parsed.offset)});
    return result;
  }
  if (!dom->document.document_element()) {
    result.reason = LoadText(IDS_MOTIVO_SIN_ELEMENTO);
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
  dom.document.save(out, indent, formatFlags | pugi::format_no_declaration, pugi::encoding_utf8);
  return dom.windows1252 ? kv::Utf8ToCp1252(out.str()) : out.str();
}

}  // namespace xml
