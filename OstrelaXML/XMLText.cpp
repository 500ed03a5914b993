/*
 * Gives XML readers their shared basics: name checks, joined text, the declared encoding, a depth
 * check and number parsing. DeclaredEncoding lower-cases the name it finds, and the Names
 * functions compare exact lower-case text, so a name from elsewhere must be lower-cased first.
 */
#include "OstrelaXML/XMLText.h"

#include <locale.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace xml {
namespace {

// Made on first use and kept for the life of the process. It makes the point the decimal sign
// whatever locale the process has set.
locale_t CLocale() {
  static locale_t locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

}  // namespace

bool IsValidName(const std::string& name) {
  if (name.empty()) return false;
  unsigned char first = static_cast<unsigned char>(name[0]);
  if ((first >= '0' && first <= '9') || first == '-' || first == '.') return false;
  return name.find_first_of(" \t\r\n<>&\"'/=?!") == std::string::npos;
}

// Walks with parent and sibling links instead of recursion, so depth costs no stack. For
// <R>a<b>c</b>d</R> it goes down into b, climbs back and gives "acd".
std::string JoinedText(pugi::xml_node root) {
  std::string text;
  pugi::xml_node node = root.first_child();
  while (node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    if (node.type() == pugi::node_element && node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != root && !node.next_sibling()) node = node.parent();
    // The climb stops at root, so the text of root's own siblings is not taken in.
    if (node == root) break;
    node = node.next_sibling();
  }
  return text;
}

std::string DeclaredEncoding(const std::vector<BYTE>& bytes) {
  std::string head(bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min<std::size_t>(bytes.size(), 200)));
  // The declaration must start at the first byte: a byte order mark or a blank in front gives an
  // empty result.
  if (head.rfind("<?xml", 0) != 0) return std::string();
  std::size_t end = head.find("?>");
  std::string declaration = head.substr(0, end);
  std::transform(declaration.begin(), declaration.end(), declaration.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::size_t at = declaration.find("encoding");
  if (at == std::string::npos) return std::string();
  // Searching from "encoding" passes over the quotes of version="1.0". Either quote character
  // opens the name, and the same one closes it.
  std::size_t quote = declaration.find_first_of("'\"", at);
  if (quote == std::string::npos) return std::string();
  std::size_t close = declaration.find(declaration[quote], quote + 1);
  return declaration.substr(quote + 1, close - quote - 1);
}

bool NamesLatin1(const std::string& encoding) {
  return encoding == "iso-8859-1" || encoding == "latin1" || encoding == "iso_8859-1";
}

bool NamesWindows1252(const std::string& encoding) {
  return encoding == "windows-1252" || encoding == "cp1252" || NamesLatin1(encoding) || encoding == kLatin9Name;
}

bool DeclaresWindows1252(const std::vector<BYTE>& bytes) { return NamesWindows1252(DeclaredEncoding(bytes)); }

pugi::xml_node FirstTooDeep(pugi::xml_document& document) {
  // The library's own walk: it keeps the depth and calls back once per node, where a walk through
  // the node interface pays several calls into the library for every node.
  struct Walker : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
      // The document element has depth 0 here, so an element at depth 1000 passes and one at 1001
      // ends the walk.
      if (depth() <= kMaxDepth || node.type() != pugi::node_element) return true;
      found = node;
      return false;
    }
    pugi::xml_node found;
  } walker;
  document.traverse(walker);
  return walker.found;
}

double ReadDouble(const char* text) { return ::strtod_l(text ? text : "", nullptr, CLocale()); }

int ReadInt(const char* text) {
  // strtoll itself stops at the limits of long long, so even longer digit strings reach the clamps
  // below: "99999999999" gives INT_MAX.
  long long value = std::strtoll(text ? text : "", nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return int(value);
}

}  // namespace xml
