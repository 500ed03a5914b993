#pragma once
// Reading XML files for the flat interface, the merge and the record model.
#include <pugixml.hpp>

#include <memory>
#include <vector>

#include "OstrelaXML/XMLText.h"
#include "Platform/Core/String.h"

namespace xml {

// A parsed document and the encoding its file declared, so a save writes the same one.
struct CDomDocument {
  pugi::xml_document document;
  bool windows1252 = false;
  // Every attribute name and value the parse made is ASCII, so they read as Windows-1252 as they
  // stand (only ever set when certain).
  bool asciiAttributes = false;
  // The text a file was parsed in: its names and values point into it.
  std::vector<BYTE> source;
};

enum class ParseMode {
  Full,     // white space, comments, processing instructions, declaration and doctype kept
  Default,  // elements, text and character data only (the merge)
};

struct LoadResult {
  std::unique_ptr<CDomDocument> document;  // none on failure
  CString reason;                          // why it failed, for message 3000
};

// Reads and parses a file. Files that declare Windows-1252 or Latin-1 are converted to UTF-8
// first. Document type declarations are kept as text and never resolved, nor are external
// entities. Elements nested deeper than kMaxDepth fail the parse.
LoadResult ParseFile(const CString& path, ParseMode mode);

// The loader of the flat interface: on failure shows message 3000 naming the path and the reason.
std::unique_ptr<CDomDocument> LoadDOMDocument(const CString& path);

// The document as file bytes, in the encoding it declared.
std::string Serialize(const CDomDocument& dom, unsigned int formatFlags, const char* indent = "\t");

}  // namespace xml
