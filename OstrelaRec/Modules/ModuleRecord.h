#pragma once
// The records of the loaded-modules list: what the list shows of each module, how rows compare
// when sorted, how extra rows are given, and the saved text.
#include <array>
#include <ctime>
#include <memory>
#include <vector>

#include "Platform/Core/String.h"

namespace rec {

struct ModuleRecord {
  CString name;      // file name with extension
  CString location;  // folder, ending with a separator
  CString fileVersion;
  CString size;      // bytes, decimal (low 32 bits)
  CString date;      // in the user's short date form
  std::time_t modified = 0;
  CString description;
  CString productName;
  CString productVersion;
  CString company;   // not shown; chooses the row's colours
};

inline constexpr int kModuleColumns = 8;

// A module's version record and file status. Every text starts as "??". False when the record
// lacks one of its five strings or the file's status cannot be read; a file without a record
// gives true with the texts left as "??".
bool LeerInfoVersion(const CString& path, CString& fileVersion, CString& productName, CString& description,
                     CString& productVersion, CString& size, CString& date, std::time_t& modified, CString& company);

// The record of a loaded module; null when the path names no file (an empty name).
std::unique_ptr<ModuleRecord> MakeModuleRecord(const CString& path);

// The texts of a record's row, columns 0 to 7.
std::array<CString, kModuleColumns> RowTexts(const ModuleRecord& record);

// Extra rows: entries separated by ";", columns by "|". Entries starting "*InfoV*" and entries
// with an empty first part give no row; empty parts leave their column empty; parts beyond the
// eighth are ignored.
std::vector<std::array<CString, kModuleColumns>> ParseExtraRows(const CString& text);

// The list's comparison of two rows (a row without a record equals every row). The key is the
// column + 1, negative for descending: sizes compare as numbers, dates by time, the rest as text
// without regard to case.
int CompararModulos(const ModuleRecord* first, const ModuleRecord* second, int key);
// The key after a click on column: the same column reverses the order, another sorts ascending.
int NextSortKey(int key, int column);

// Row colours by company: red text for "ORVANDEL", green on light yellow for "OSTRELA" and for
// rows without a record, else black on the window colour (background CLR_DEFAULT).
struct RowColours {
  COLORREF text;
  COLORREF background;
};
inline constexpr COLORREF kWindowBackground = 0xFF000000;  // the window's own colour
RowColours ModuleRowColours(const ModuleRecord* record);

// The saved list: a title line and one line per record ("\n" ends lines; the file gets CR LF).
CString FormatModuleList(const std::vector<const ModuleRecord*>& records);
// Writes the list as a text file; false when the file cannot be written (or is read-only).
bool SaveModuleList(const CString& path, const std::vector<const ModuleRecord*>& records);

}  // namespace rec
