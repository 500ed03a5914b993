#pragma once
// The rows of the loaded-modules list in display order: one per loaded module (with its record),
// then the caller's extra rows (without one).
#include <memory>
#include <vector>

#include "OstrelaRec/Modules/ModuleRecord.h"

namespace rec {

struct ModuleRow {
  std::array<CString, kModuleColumns> texts;
  const ModuleRecord* record = nullptr;  // null for an extra row
};

// The order of two rows for the key: rows with records by CompararModulos, before the rows
// without one, which keep their order. -1, 0 or 1, as a list control's item comparison.
int CompareModuleRows(const ModuleRecord* first, const ModuleRecord* second, int key);

class ModuleList {
 public:
  // Records for the module paths (skipping paths without a file name) and rows for the extra
  // information; returns the number of rows.
  int Fill(const std::vector<CString>& modulePaths, const CString& extraInfo);

  const std::vector<ModuleRow>& Rows() const { return m_rows; }
  // The records in the order they were read (what is saved).
  std::vector<const ModuleRecord*> Records() const;

 private:
  std::vector<std::unique_ptr<ModuleRecord>> m_records;
  std::vector<ModuleRow> m_rows;
};

}  // namespace rec
