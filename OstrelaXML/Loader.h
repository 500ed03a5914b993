#pragma once
// Reading XML files for the flat interface, the merge and the record model.
#include <pugixml.hpp>

#include <memory>
#include <vector>

#include "OstrelaXML/XMLText.h"
#include "Platform/Core/String.h"

namespace xml {

// The encodings a file is read in and saved back in.
enum class FileEncoding {
  Unicode,      // UTF-8, or UTF-16/32 as saveEncoding says
  Windows1252,  // declared Windows-1252
  Latin1,       // declared ISO-8859-1: read as Windows-1252, which files labelled so often are
  Latin9,       // declared ISO-8859-15: Latin-1 with eight letters replaced, the euro among them
};

// A parsed document and the encoding of its file, so a save writes the same one.
struct CDomDocument {
  pugi::xml_document document;
  FileEncoding encoding = FileEncoding::Unicode;
  // The Unicode form a save writes: that of a wide file, else UTF-8.
  pugi::xml_encoding saveEncoding = pugi::encoding_utf8;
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

// Reads and parses a file. Files that declare Windows-1252, Latin-1 or ISO-8859-15 are converted
// to UTF-8 first. Document type declarations are kept as text and never resolved, nor are external
// entities. Elements nested deeper than kMaxDepth fail the parse.
LoadResult ParseFile(const CString& path, ParseMode mode);

// The loader of the flat interface: on failure shows message 3000 naming the path and the reason.
std::unique_ptr<CDomDocument> LoadDOMDocument(const CString& path);

// The document as file bytes, in the encoding of its file. A character a single-byte encoding
// lacks is written as a character reference, so none is lost.
std::string Serialize(const CDomDocument& dom, unsigned int formatFlags, const char* indent = "\t");

}  // namespace xml
