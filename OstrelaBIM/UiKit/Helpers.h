#pragma once
// The helper functions every part of the 3D control shares: paths and temporary files, the common
// components folder, small text edits, string-table texts, the drawing font and collections. The
// 2D helpers of the same family (fitting a size, copying point arrays) are in the geometry kernel.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Geometry/Helpers2D.h"
#include "Platform/Core/String.h"
#include "Platform/Gdi/GdiTypes.h"

// A relative path taken from the folder of a base file (a document path); an absolute path or an
// empty base gives the path unchanged. The result has no "." or ".." components.
CString GetAbsolutePath(const CString& path, const CString& baseFile);
// The path as seen from the folder of a base file, beginning with "./" or "../"; unchanged when the
// base is empty or the two share no root.
CString GetRelativePath(const CString& path, const CString& baseFile);

// A temporary file name in the user's own temporary folder, starting with the first three
// characters of the prefix in lower case. With `create` a new unique file is made (as ".tmp" when the
// extension is empty or "tmp"; with another extension the name ends in it and the file exists,
// empty, for the caller to fill). Without it the name is always the same for a prefix and no file
// is made. Empty when the folder cannot be had.
CString MakeTempFileName(const CString& prefix, int create, const CString& extension);
// Removes a file when it exists; a failure is of no interest to the callers.
void DeleteFileIfExists(const CString& path);
// Moves a file to the user's trash (freedesktop.org Trash), where it can be restored from.
void MoveFileToRecycleBin(const CString& path);
// The length of a file; throws CFileException when it cannot be opened.
std::uint64_t GetFileSize64(const CString& path);
// "Componentes Comunes" of the machine-wide key "Software\Ostrela\Carpetas", empty when not set.
CString GetCommonComponentsFolder();

// A number text without trailing zeros after the user's decimal separator, nor a bare separator at
// its end ("2,50" -> "2,5", "7,0" -> "7"); a text without the separator is kept ("100").
CString TrimNumberZeros(const CString& number);
// The pattern equals the text (wholeText) or occurs in it, with or without regard to case.
bool TextMatches(const CString& text, const CString& pattern, bool wholeText, bool matchCase);
// Replaces the whole text when it equals `find` (wholeText); otherwise every occurrence when the
// case must match, else the first one in any case. An empty `find` changes nothing. True when done.
bool ReplaceInString(CString& text, const CString& find, const CString& replacement, bool wholeText, bool matchCase);

// A string-table text, empty when the id has none.
CString LoadResourceString(UINT id);
// Field `index` of a string-table text split at the separator; empty when either is missing.
CString GetResourceStringField(UINT id, int index, char separator);
// "Si" for non-zero, "No" for zero (string 10257).
CString YesNoText(int value);

// The face of drawn texts: the first installed of "Technic", "Segoe UI", "Segoe", "Century Gothic",
// else "Arial"; found once for the process.
CString GetDrawingFontName();
// Whether a scalable (TrueType-like) face of exactly this family is installed; `font` receives its
// description (face name, ANSI character set).
bool FindTrueTypeFont(const CString& faceName, LOGFONT& font);

// Appends the value unless the array holds it already.
template <typename T>
void AddUniqueValue(std::vector<T>& values, const T& value) {
  if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
}
