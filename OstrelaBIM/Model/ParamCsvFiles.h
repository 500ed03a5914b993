#pragma once
// The CSV files of parameter lists and parametric points: the shared file dialogs with the CSV type
// and the caption "Importar", reading a file's non-empty lines, and writing a file that is then
// opened on the desktop.
#include <optional>
#include <vector>

#include "Platform/Core/String.h"

class CWnd;

namespace params {

// The import (open) or export (save) dialog; false when cancelled.
bool ChooseCsvFile(CWnd* parent, bool forExport, CString& path);
// The file's text, or nothing, said to the user, when it cannot be read.
std::optional<CString> ReadCsvFile(const CString& path);
// The lines of a text without their CR, empty ones left out (a line of spaces is kept).
std::vector<CString> NonEmptyLines(const CString& text);
// The text written over the file and, when the file exists afterwards, opened on the desktop.
bool WriteAndOpen(const CString& path, const CString& text);

}  // namespace params
