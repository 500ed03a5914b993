/*
 * Turns raw version data into the texts and comparisons the about box needs. One part reads a
 * program file's version record and derives further strings from it; the rest are functions
 * without state that cut names, codes and version fields out of marked texts. CompareVersions
 * walks two versions in step through NextVersionField, each with its own position. Missing parts
 * give empty strings or zeros, not errors.
 */
#include "OstrelaRec/About/AboutTexts.h"

#include <cctype>

#include "Platform/Core/VersionInfo.h"

namespace rec {
namespace {

// Month names of the time locale the edition date is written in ("es-ES").
constexpr const char* kSpanishMonths[] = {"enero", "febrero", "marzo",     "abril",   "mayo",      "junio",
                                          "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

// Unlike std::isdigit, this ignores the locale and accepts negative char values.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Without a readable record the output is left untouched. Otherwise the fields are filled even
// when the result is false, which means that the original file name or the version is missing.
bool ReadVersionStrings(const CString& path, VersionStrings& out) {
  auto info = kv::VersionInfo::ReadFile(path);
  DWORD translation = 0;
  if (!info || !info->FirstTranslation(translation)) return false;
  const CString block = kv::VersionInfo::BlockName(translation);
  info->QueryString(block, "ProductName", out.productName);
  info->QueryString(block, "FileDescription", out.fileDescription);
  info->QueryString(block, "InternalName", out.internalName);
  info->QueryString(block, "LegalCopyright", out.legalCopyright);
  const bool named = info->QueryString(block, "OriginalFilename", out.originalFilename);
  const bool versioned = info->QueryString(block, "FileVersion", out.fileVersion);

  out.versionWithoutBlanks = out.fileVersion;
  out.versionWithoutBlanks.Remove(' ');
  out.editionCode = EditionCode(out.internalName);
  out.copyright = out.legalCopyright;
  // Replace is case-sensitive, hence the three spellings; legalCopyright keeps the full text.
  for (const char* word : {"Copyright", "copyright", "CopyRight"}) out.copyright.Replace(word, "");
  out.copyright.Trim();
  return named && versioned;
}

// Takes what follows the last '#', up to a blank: "Red#Junio x" gives "Junio".
CString EditionCode(const CString& internalName) {
  const int hash = internalName.ReverseFind('#');
  return hash < 0 ? CString() : internalName.Mid(hash + 1).SpanExcluding(" ");
}

// Steps over one separator of any kind and sets position to -1 at the end, after which further
// calls give 0. In "5.12" the first call reads "5" and moves to 2; the second reads "12" and sets
// -1.
int NextVersionField(const CString& text, int& position) {
  if (position < 0 || position >= text.GetLength()) return 0;
  int end = position;
  while (end < text.GetLength() && (IsDigit(text[end]) || text[end] == ' ')) ++end;
  const CString field = text.Mid(position, end - position);
  position = end < text.GetLength() ? end + 1 : -1;
  return kv::VersionFieldNumber(field);
}

int CompareVersions(const CString& first, const CString& second) {
  int firstPosition = 0, secondPosition = 0;
  for (int field = 0; field < 4; ++field) {
    const int difference = NextVersionField(first, firstPosition) - NextVersionField(second, secondPosition);
    if (difference != 0) return difference;
  }
  return 0;
}

CString SpacedVersion(const CString& version) {
  CString spaced = version;
  spaced.Replace(".", " . ");
  spaced.Replace(",", " . ");
  return spaced;
}

// "Red: aire" gives "Red"; without a colon the result is empty.
CString ShortName(const CString& appName) {
  const int colon = appName.Find(':');
  if (colon < 0) return CString();
  CString name = appName.Left(colon);
  return name.Trim();
}

CString EditionText(const CString& editionFormat, const CString& editionCode, std::time_t programModified) {
  CString edition = editionCode;
  if (edition.IsEmpty() && programModified > 0) {
    std::tm local{};
    localtime_r(&programModified, &local);
    // tm_mon starts at 0 and tm_year counts from 1900, so month 2 of year 115 gives "marzo 2015",
    // capitalised below.
    edition.Format("%s %d", kSpanishMonths[local.tm_mon], local.tm_year + 1900);
  }
  if (edition.IsEmpty()) return CString();
  edition.SetAt(0, char(std::toupper(static_cast<unsigned char>(edition[0]))));
  CString text;
  text.Format(editionFormat.GetString(), edition.GetString());
  return text;
}

// The first entry with the mark wins: "a;*InfoV*Red;b" gives "Red".
CString ExtraInfoText(const CString& extraInfo) {
  int start = 0;
  while (start < extraInfo.GetLength()) {
    int end = extraInfo.Find(';', start);
    if (end < 0) end = extraInfo.GetLength();
    const CString entry = extraInfo.Mid(start, end - start);
    if (entry.Left(7) == "*InfoV*") return entry.Mid(7);
    start = end + 1;
  }
  return CString();
}

// "5.1 #AB" gives version "5.1" and code "AB"; without '#' the whole text is the version.
AvailableVersion ParseAvailableVersion(const CString& answer) {
  CString text = answer;
  text.Trim();
  text.Remove(' ');
  AvailableVersion available{text, CString()};
  const int hash = text.Find('#');
  if (hash >= 0) {
    available.version = text.Left(hash);
    available.updateCode = text.Mid(hash + 1);
  }
  return available;
}

}  // namespace rec
