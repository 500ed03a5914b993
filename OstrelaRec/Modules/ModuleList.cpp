#include "OstrelaRec/Modules/ModuleList.h"

#include <algorithm>

namespace rec {

int ModuleList::Fill(const std::vector<CString>& modulePaths, const CString& extraInfo) {
  m_records.clear();
  m_rows.clear();
  for (const CString& path : modulePaths) {
    std::unique_ptr<ModuleRecord> record = MakeModuleRecord(path);
    if (!record) continue;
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

void ModuleList::Sort(int key) {
  // Only rows with records take part, which keeps the comparison a strict ordering.
  const auto modulesEnd = std::stable_partition(m_rows.begin(), m_rows.end(),
                                                [](const ModuleRow& row) { return row.record != nullptr; });
  std::stable_sort(m_rows.begin(), modulesEnd, [key](const ModuleRow& first, const ModuleRow& second) {
    return CompararModulos(first.record, second.record, key) < 0;
  });
}

}  // namespace rec
