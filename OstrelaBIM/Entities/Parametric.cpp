/*
 * Turns a repetitions text into a bounded whole count and carries renamed parameters into
 * expression texts and point tables. The count is evaluated on a copy of the text with the table's
 * values already substituted, so the entity's own text keeps its names.
 */
#include "OstrelaBIM/Entities/Parametric.h"

#include <algorithm>

namespace parametric {

int EvaluateRepetitions(const CString& text, const CParamTable& table, int entityHandle) {
  CString substituted = text;
  table.SubstituteValues(substituted);
  // Stays 1 when a failed evaluation leaves it untouched.
  double value = 1;
  const bool evaluated = params::SharedCalculator().Evaluate(substituted, value, entityHandle, 1);
  // Only the upper limit is an error: 10001 is reported and gives 1, while 2.9 is cut to 2 and -3
  // comes back as -3.
  if (evaluated && (!std::isfinite(value) || value > kMaxRepetitions)) {
    CString error;
    error.Format("Las repeticiones deben ser un número finito de %d como mucho", kMaxRepetitions);
    CCalculadora::ReportError(substituted, entityHandle, error);
    return 1;
  }
  if (!std::isfinite(value)) return 1;
  // What a failed evaluation left in the number counts, within the limit either way.
  return int(std::trunc(std::clamp(value, -double(kMaxRepetitions), double(kMaxRepetitions))));
}

int ApplyRenames(const CParamTable& table, const std::vector<CString*>& texts) {
  int changed = 0;
  for (int i = 0; i < table.GetCount(); ++i) {
    const CItemParam& param = *table.GetAt(i);
    // An empty previous name means there is nothing to replace for this parameter.
    if (param.previousName.IsEmpty()) continue;
    for (CString* text : texts)
      if (text->Find(param.previousName) >= 0 && text->Replace(param.previousName, param.name) > 0) ++changed;
  }
  // Counted per parameter and text, so one text touched by two renames adds 2.
  return changed;
}

int ApplyPointRenames(const CParamTable& table, CParamPointTable& points) {
  int changed = 0;
  for (int i = 0; i < table.GetCount(); ++i)
    if (const CItemParam& param = *table.GetAt(i); !param.previousName.IsEmpty())
      changed += points.ReplaceParamName(param.name, param.previousName);
  return changed;
}

}  // namespace parametric
