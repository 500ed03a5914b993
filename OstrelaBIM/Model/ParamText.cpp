/*
 * Prepares the texts of parameter expressions for the calculator and carries them to and from CSV.
 * The decimal separator and the calculator are single instances created on first use and shared by
 * all callers, so a changed separator affects every later conversion. FormatCsvField and
 * SplitCsvLine agree on the quoting, but splitting does not turn localised separators back into
 * points.
 */
#include "OstrelaBIM/Model/ParamText.h"

#include <string>

#include "OstrelaBIM/Geometry/Calculadora.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/UserTempFolder.h"

namespace params {

namespace {

constexpr int kMaxSeparatorLength = 10;

CString& Separator() {
  // OstrelaNum is asked once, at the first call of any function that needs the separator; later
  // changes come through SetUserDecimalSeparator alone.
  static CString separator = nuGetSDecimal().Left(kMaxSeparatorLength);
  return separator;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A following "0" does not end a name: x is substituted into x0 but not into x2.
bool ContinuesName(char c) { return IsAsciiLetter(c) || (c >= '1' && c <= '9'); }

}  // namespace

const CString& UserDecimalSeparator() { return Separator(); }
void SetUserDecimalSeparator(const CString& separator) { Separator() = separator.Left(kMaxSeparatorLength); }
bool UserSeparatorIsComma() { return Separator().CompareNoCase(",") == 0; }

void ToCalculatorDecimals(CString& text) {
  text.Replace(',', '.');
  // A comma separator was already handled by the line above, and an empty one gives nothing to
  // search for.
  if (!UserSeparatorIsComma() && !Separator().IsEmpty()) text.Replace(Separator(), ".");
}

CCalculadora& SharedCalculator() {
  static CCalculadora calculator;
  return calculator;
}

CString PlainNumberText(double value) {
  CString text;
  text.Format("%.8f", value);
  // The fixed eight decimals guarantee a point, which stops the trimming of zeros: "100.00000000"
  // becomes "100." and then "100", never "1".
  text.TrimRight('0');
  text.TrimRight('.');
  return text;
}

bool IsPlainNumber(const CString& expression) {
  return !expression.IsEmpty() && CString(kPlainNumberStart).Find(expression[0]) >= 0;
}

CString FormatCsvField(const CString& text, bool localise) {
  CString field = text;
  if (localise) field.Replace(".", Separator());
  // Quotes are doubled after localising, so one that came in with the separator is doubled too.
  field.Replace("\"", "\"\"");
  return "\"" + field + "\";";
}

std::vector<CString> SplitCsvLine(const CString& line) {
  // Starting with one field keeps back() valid; an empty line gives one empty field, and "a;b;"
  // gives three.
  std::vector<CString> fields(1);
  bool quoted = false;
  const int length = line.GetLength();
  for (int i = 0; i < length; ++i) {
    const char c = line[i];
    if (c == '"') {
      // Only inside quotes does a pair stand for one quote. In an empty field, "" followed by ";",
      // the first quote opens and the second closes, adding nothing.
      if (quoted && i + 1 < length && line[i + 1] == '"') {
        fields.back().AppendChar('"');
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == ';' && !quoted) {
      fields.emplace_back();
    } else if (c != '\r' && c != '\n') {
      // Line breaks are dropped inside quotes as well, so no field contains one.
      fields.back().AppendChar(c);
    }
  }
  return fields;
}

CString ShowTextFile(const CString& prefix, const CString& text) {
  const CString folder = kv::UserTempFolder();
  const CString path = folder.IsEmpty() ? CString() : kv::CreateTempFile(folder, prefix, ".txt");
  if (path.IsEmpty()) return CString();
  // The bytes end before the terminating null, and the file is opened only after it was written
  // completely.
  if (!kv::WriteFileAtomically(path, std::vector<BYTE>(text.GetString(), text.GetString() + text.GetLength())))
    return CString();
  kv::OpenWithDesktop(path);
  return path;
}

}  // namespace params

// Scans the source and builds the result apart, so inserted text is never searched again and a
// replacement may contain the name itself. Replacing x by 5 in parentheses turns "ax+x*x2" into
// "ax+(5)*x2": the first x follows a letter and the last precedes a 2.
bool SubstituteWholeWord(CString& text, const CString& name, const CString& replacement, bool parenthesise) {
  const int first = name.IsEmpty() ? -1 : text.Find(name);
  if (first < 0) return true;
  const std::string source = text.GetString(), word = name.GetString();
  std::string result = source.substr(0, std::size_t(first));
  std::string inserted = replacement.GetString();
  if (parenthesise) inserted = "(" + inserted + ")";
  for (std::size_t i = std::size_t(first); i < source.size();) {
    const bool startsWhole = i == 0 || !params::IsAsciiLetter(source[i - 1]);
    const std::size_t end = i + word.size();
    if (startsWhole && source.compare(i, word.size(), word) == 0 &&
        (end >= source.size() || !params::ContinuesName(source[end]))) {
      result += inserted;
      i = end;
    } else {
      result += source[i++];
    }
    // Checked at each step, which bounds the growth and leaves text untouched on refusal, as it is
    // assigned only after the loop.
    if (result.size() > std::size_t(params::kMaxSubstitutedLength)) return false;
  }
  text = result.c_str();
  return true;
}
