#pragma once
// The open dialog of the model's imports: one filter list, a remembered starting folder, the
// chosen files in the dialog's order and the folder they came from.
#include <vector>

#include "Platform/Core/String.h"

class CWnd;

struct ImportFileChoice {
  std::vector<CString> paths;
  CString folder;       // the folder of the chosen files, without a trailing separator
  int filterIndex = 0;  // 1-based, the filter shown when the dialog closed
};

// Dialog flags of the imports: one file, or several.
inline constexpr unsigned long kImportOneFile = 0x80006, kImportSeveralFiles = 0x80206;

// The dialog titled "Importar" over the filter ("label|patterns|...|"), starting on the filter
// index (0: the dialog's default) in the folder when it is not empty; false when cancelled.
bool ChooseImportFiles(CWnd* parent, unsigned long flags, const char* filter, int filterIndex,
                       const CString& initialFolder, ImportFileChoice& choice);
