#pragma once
// What every reader of XML files in the family shares with this library: node names, texts,
// numbers in the C format, the declared encoding and the nesting limit. Built into a small static
// library with the node classes, so OstrelaCAD keeps its schema files in the same nodes.
#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Encoding.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

namespace xml {

// Records nest a few levels; a file nested deeper than this many levels below its document
// element is refused, never followed.
inline constexpr int kMaxDepth = 1000;

using kv::AsciiPrefix;
inline bool IsAscii(std::string_view text) { return AsciiPrefix(text) == text.size(); }

// An XML name: no blanks or markup characters, and not starting with a digit, "-" or ".".
bool IsValidName(const std::string& name);
// The text of every text and character-data node below node, joined in document order.
std::string JoinedText(pugi::xml_node node);
// The encoding named by the XML declaration at the start, in lower case; empty when none.
std::string DeclaredEncoding(const std::vector<BYTE>& bytes);
inline constexpr const char* kLatin9Name = "iso-8859-15";
// Whether an encoding name is Latin-1's, or names a single-byte Western encoding (Windows-1252,
// Latin-1 or ISO-8859-15), which the files are read in as Windows-1252.
bool NamesLatin1(const std::string& encoding);
bool NamesWindows1252(const std::string& encoding);
// True when the XML declaration at the start names a single-byte Western encoding.
bool DeclaresWindows1252(const std::vector<BYTE>& bytes);
// The first element nested deeper than kMaxDepth below the document element, or none.
pugi::xml_node FirstTooDeep(pugi::xml_document& document);

// atof and atoi of the C library in the C format: they stop at the first character that cannot
// continue the number, and give 0 when there is none.
double ReadDouble(const char* text);
int ReadInt(const char* text);

}  // namespace xml
