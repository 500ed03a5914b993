#include "OstrelaBIM/Exchange/ExchangeStrings.h"

namespace {
const kv::StringEntry kStrings[] = {
    {exchange_ids::kProjectionTitle, "Calculando proyección"},
    {exchange_ids::kDateLine, "Fecha:\t%s\r\n"},
    {exchange_ids::kTimeLine, "Hora:\t%s\r\n"},
};
}  // namespace

std::span<const kv::StringEntry> ExchangeStringTable() { return kStrings; }

CString ExchangeString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return CString();
}
