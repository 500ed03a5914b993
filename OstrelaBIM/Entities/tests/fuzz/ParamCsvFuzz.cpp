// Any bytes up to the first NUL as a CSV line of a parameter and as the CSV of a point table of
// three points: parsing always ends, and what a line gave as description and name comes back the
// same from the line written for it (quotes doubled and read as one).
#include <cstdint>
#include <cstdlib>

#include "OstrelaBIM/Entities/ParamPointTable.h"
#include "OstrelaBIM/Model/ParamTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t length = 0;
  while (length < size && data[length] != 0) ++length;
  const CString text(reinterpret_cast<const char*>(data), int(length));
  CItemParam param;
  param.ParseCsvLine(text);
  CItemParam back;
  back.ParseCsvLine(param.FormatCsvLine());
  if (back.description != param.description || back.name != param.name) std::abort();
  CParamPointTable points;
  for (int i = 0; i < 3; ++i) points.Add(std::make_unique<CItemParamPoint>("0", "0", ""));
  if (points.ParseCsv(text) && points.GetCount() != 3) std::abort();
  return 0;
}
