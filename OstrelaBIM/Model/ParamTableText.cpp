// The text forms of parameters: CSV lines, the value texts that name parametric references, the
// calculated listing and the information tree.
#include <climits>
#include <cmath>

#include "OstrelaBIM/Model/ParamTable.h"
#include "OstrelaBIM/Model/ParamText.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

constexpr double kValueTolerance = 1e-8;
constexpr int kUserFormat = 2;
constexpr double kSuffixScale = 10000;

bool IsZero(double value) { return std::fabs(value) <= kValueTolerance; }

}  // namespace

CString CItemParam::FormatCsvLine() const {
  // Four quoted fields are followed by the type without quotes. With a comma as the user's
  // separator the expression 2.5*b is written as 2,5*b.
  return params::FormatCsvField(description, false) + params::FormatCsvField(name, false) +
         params::FormatCsvField(expression, true) +
         params::FormatCsvField(nuConvertFltToIntlStr(value, 3, kUserFormat), false) +
         (type != 0 ? "private" : "public") + ";\r\n";
}

CString CParamTable::FormatCsv() const {
  CString text;
  for (const auto& param : m_params) text += param->FormatCsvLine();
  return text;
}

int CItemParam::ParseCsvLine(const CString& line) {
  std::vector<CString> fields = params::SplitCsvLine(line);
  // A written line ends in ";" and so splits into six fields, the last one empty. Resizing drops
  // that one, and fills up a short line with empty texts so that the indices below exist.
  fields.resize(5);
  description = fields[0];
  name = fields[1];
  expression = fields[2];
  value = nuConvertIntlStrToFlt(fields[3]);
  // Every text other than "private" reads as 0, and a type above 1 comes back as 1.
  type = fields[4] == "private" ? 1 : 0;
  return 1;
}

CString CParamTable::FormatValues(int decimals) const {
  CString out;
  for (const auto& param : m_params) {
    if (IsZero(param->value)) continue;
    CString text = nuConvertFltToIntlStr(param->value, decimals, kUserFormat);
    // Zeros go before the separator, since the separator can only be trimmed once it stands last:
    // "12,00" becomes "12," and then "12", while "0,50" becomes ",5".
    text.TrimLeft('0');
    text.TrimRight('0');
    text.TrimRight(params::UserDecimalSeparator());
    out.AppendFormat("#%s=%s", param->name.GetString(), text.GetString());
  }
  return out;
}

// Condenses the values into a short number: the mean of position times value, scaled up to at
// least 10000. Values 2.5, 0 and 3 give 2.5 + 9 = 11.5, halved to 5.75 and scaled to 57500, hence
// "_P57500". Different tables can share a suffix.
CString CParamTable::GetValuesSuffix() const {
  int counted = 0;
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) {
    if (IsZero(m_params[std::size_t(i)]->value)) continue;
    ++counted;
    // The weight is the position in the whole table, zeros included, so exchanging two different
    // values changes the sum.
    sum += (i + 1) * m_params[std::size_t(i)]->value;
  }
  if (counted == 0) return CString();
  double mean = std::fabs(sum) / counted;
  // A weighted sum of 0 cannot be scaled up; the suffix is then all zeros.
  if (!std::isfinite(mean) || mean <= 0) mean = std::isinf(mean) ? double(INT_MAX) : 0;
  while (mean > 0 && mean < kSuffixScale) mean *= 10;
  CString suffix;
  // The cap comes before the cast because converting a double beyond the int range is undefined.
  // Five digits are a minimum width, so larger means give longer suffixes.
  suffix.Format("_P%05d", mean >= double(INT_MAX) ? INT_MAX : int(mean));
  return suffix;
}

CString CParamTable::WriteCalculatedList() const {
  CString text;
  for (int i = 0; i < GetCount(); ++i) {
    const CItemParam& param = *m_params[std::size_t(i)];
    // The texts are passed as raw pointers because the format takes C strings; the converted
    // value's temporary lives until the call has returned.
    text.AppendFormat("%02d: %s = %s = %s = %s\r\n", i, param.name.GetString(), param.expression.GetString(),
                      param.workingText.GetString(), nuConvertFltToIntlStr(param.value, 4, kUserFormat).GetString());
  }
  return params::ShowTextFile("TablaCalculada", text);
}

InfoTreeItem CParamTable::FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  // An empty table adds no node, and its 0 tells the caller there is no item.
  if (m_params.empty()) return 0;
  CString count, text;
  count.Format("%ld parámetros", long(m_params.size()));
  text.Format("%s (%s kB)", count.GetString(), nuConvertFltToIntlStr(GetDataSize() / 1024.0, 1, 3).GetString());
  const InfoTreeItem item = tree.InsertItem(text, 10, parent);
  for (const auto& param : m_params) {
    const InfoTreeItem own = tree.InsertItem(param->name, 55, item);
    tree.InsertItem(param->description, 56, own);
    tree.InsertItem(param->expression, 56, own);
  }
  return item;
}
