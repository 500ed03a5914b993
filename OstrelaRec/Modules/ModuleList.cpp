/*
 * Holds the module records and the rows that point to them; Fill replaces both together, so row
 * pointers from before a Fill must not be used after it.
 */
#include "OstrelaRec/Modules/ModuleList.h"

namespace rec {

int CompareModuleRows(const ModuleRecord* first, const ModuleRecord* second, int key) {
  if (first && second) {
    const int order = CompararModulos(first, second, key);
    return (order > 0) - (order < 0);
  }
  // The key plays no part here, so rows without a record stay last in descending order too.
  return first ? -1 : second ? 1 : 0;
}

int ModuleList::Fill(const std::vector<CString>& modulePaths, const CString& extraInfo) {
  m_records.clear();
  m_rows.clear();
  for (const CString& path : modulePaths) {
    std::unique_ptr<ModuleRecord> record = MakeModuleRecord(path);
    if (!record) continue;
    // The pointer stays good after the move below, since only ownership changes and the record
    // keeps its address.
    m_rows.push_back({RowTexts(*record), record.get()});
    m_records.push_back(std::move(record));
  }
  for (const auto& texts : ParseExtraRows(extraInfo)) m_rows.push_back({texts, nullptr});
  return int(m_rows.size());
}

std::vector<const ModuleRecord*> ModuleList::Records() const {
  std::vector<const ModuleRecord*> records;
  for (const auto& record : m_records) records.push_back(record.get());
  return records;
}


}  // namespace rec
