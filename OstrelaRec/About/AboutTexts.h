#pragma once
// What the about box shows, worked out from the program's version record, the caller's texts and
// the online-services answers.
#include <ctime>

#include "Platform/Core/String.h"

namespace rec {

struct VersionStrings {
  CString productName;
  CString fileDescription;
  CString internalName;
  CString legalCopyright;
  CString originalFilename;
  CString fileVersion;
  // Derived.
  CString versionWithoutBlanks;
  CString editionCode;  // InternalName after its last "#" up to the first blank
  CString copyright;    // LegalCopyright without the word "Copyright", trimmed
};

// The strings of a file's version record; false without OriginalFilename or FileVersion.
bool ReadVersionStrings(const CString& path, VersionStrings& out);

// The edition code of an InternalName: the characters after its last "#" up to the first blank.
CString EditionCode(const CString& internalName);

// The next numeric field of a version text from position (moved past the separator, or to -1 at
// the end); every character that is neither a digit nor a blank separates fields.
int NextVersionField(const CString& text, int& position);
// Compares four numeric fields: negative, 0 or positive (first minus second at the first difference).
int CompareVersions(const CString& first, const CString& second);

// "2.1.0" shown as "2 . 1 . 0" ("." and "," each become " . ").
CString SpacedVersion(const CString& version);
// The application name before its first ":", trimmed; empty without a ":".
CString ShortName(const CString& appName);
// The edition text when the caller gave none: the edition code, else the program's date as
// "marzo 2019", with a capital first letter, in the format "Edición - %s"; empty when neither.
CString EditionText(const CString& editionFormat, const CString& editionCode, std::time_t programModified);
// The first "*InfoV*" entry of the extra information, without its mark; empty when none.
CString ExtraInfoText(const CString& extraInfo);

struct AvailableVersion {
  CString version;
  CString updateCode;
};
// The online service's answer: blanks removed; "version#code" splits at the first "#".
AvailableVersion ParseAvailableVersion(const CString& answer);

}  // namespace rec
