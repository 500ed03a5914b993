#pragma once
// The texts of parameter evaluation: whole-word substitution of names, the user's decimal
// separator (OstrelaNum's, read once and replaceable by the document and by tests), plain number
// texts and the quoted fields of the parameters' CSV lines.
#include <vector>

#include "Platform/Core/String.h"

class CCalculadora;

namespace params {

// A substituted text longer than this is refused (an expression error for its parameter).
inline constexpr int kMaxSubstitutedLength = 2047;
// The first characters of an expression that is a plain number, not a formula.
inline constexpr const char* kPlainNumberStart = "+-,.0123456789";

// The user's decimal separator, at most 10 characters.
const CString& UserDecimalSeparator();
void SetUserDecimalSeparator(const CString& separator);
// Whether that separator is "," (case-insensitive).
bool UserSeparatorIsComma();
// Every "," and every user separator become ".", the calculator's decimal point.
void ToCalculatorDecimals(CString& text);

// The one calculator that evaluates every parameter expression.
CCalculadora& SharedCalculator();

// "%.8f" without its trailing zeros and then a trailing point: 2.5, 3, -0.25.
CString PlainNumberText(double value);
bool IsPlainNumber(const CString& expression);

// The text quoted and followed by ";"; inner quotes doubled; with localise every "." first
// becomes the user's separator.
CString FormatCsvField(const CString& text, bool localise);
// The line's fields split at ";" outside quotes; quotes dropped, "" inside quotes one quote.
std::vector<CString> SplitCsvLine(const CString& line);

// The text in a new file "<prefix>XXXXXX.txt" of the user's temporary folder, opened on the
// desktop; the path, empty when it could not be written.
CString ShowTextFile(const CString& prefix, const CString& text);

}  // namespace params

// Every whole-word occurrence of name in text becomes replacement (in parentheses when asked): the
// character before is no ASCII letter and the one after neither a letter nor a digit 1 to 9. False,
// with the text unchanged, when the result would be longer than kMaxSubstitutedLength.
bool SubstituteWholeWord(CString& text, const CString& name, const CString& replacement, bool parenthesise);
