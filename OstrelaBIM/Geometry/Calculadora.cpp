/*
 * Evaluates expressions over numbers, text, single-letter variables and arrays by recursive
 * descent, straight from the characters. RunParser resets the state and calls ParseOr; from there
 * each level binds tighter than the one before: or, and, comparisons, sums, products, powers,
 * factors. A level returns its number as the result and its text through the argument, and
 * m_isText tells which of the two counts. Position, current token and error are members, so a
 * calculator handles one expression at a time, while variables and arrays last from one evaluation
 * to the next.
 */
#include "OstrelaBIM/Geometry/Calculadora.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "OstrelaBIM/Geometry/GeometryStrings.h"
#include "OstrelaBIM/Geometry/NumberText.h"

using namespace calc;

namespace {
// One reporter for all calculators; while it is null, ReportError writes to stderr.
ExpressionErrorReporter g_reporter = nullptr;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Relies on the six comparison codes being consecutive, with kLess first and kEqual last.
bool IsComparison(int code) { return code >= kLess && code <= kEqual; }

// Truncation toward zero that stays defined for values no integer holds (NaN gives 0).
long long TruncateToInteger(double v) {
  constexpr double kLimit = 9.0e18;
  if (!(v == v)) return 0;
  // The limit is below the largest long long (about 9.22e18), so callers can still subtract 1 from
  // the result without overflow.
  if (v >= kLimit) return (long long)kLimit;
  if (v <= -kLimit) return -(long long)kLimit;
  return (long long)v;
}

// One-argument functions of the calculator, by name.
struct UnaryFunction {
  const char* name;
  double (*apply)(double);
};
// Angles are in radians. int rounds down, so int(-2.5) is -3. Apart from sqrt, an argument outside
// the domain passes on what the math library returns, such as NaN for asen(2).
const UnaryFunction kUnaryFunctions[] = {
    {"sen", [](double x) { return std::sin(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"tan", [](double x) { return std::tan(x); }},
    {"asen", [](double x) { return std::asin(x); }},
    {"acos", [](double x) { return std::acos(x); }},
    {"atan", [](double x) { return std::atan(x); }},
    // A tiny negative value has no real root: it gives 0, as larger negative ones do.
    {"sqrt", [](double x) { return x < 0.0 ? 0.0 : std::sqrt(x); }},
    {"int", [](double x) { return std::floor(x); }},
    {"ceil", [](double x) { return std::ceil(x); }},
    {"abs", [](double x) { return std::fabs(x); }},
    {"ln", [](double x) { return std::log(x); }},
    {"log", [](double x) { return std::log10(x); }},
    {"exp", [](double x) { return std::exp(x); }},
};

struct BinaryFunction {
  const char* name;
  double (*apply)(double, double);
};
// round goes through text: it formats x with n decimals and reads the number back. n is truncated
// and held to 0..15, so round(x; -1) works as round(x; 0) and round(x; 20) as round(x; 15).
const BinaryFunction kBinaryFunctions[] = {
    {"max", [](double a, double b) { return a > b ? a : b; }},
    {"min", [](double a, double b) { return a < b ? a : b; }},
    {"pow", [](double a, double b) { return std::pow(a, b); }},
    {"round", [](double x, double n) { return geo::ParseNumber(geo::FormatNumber(x, int(std::clamp(TruncateToInteger(n), 0LL, 15LL)), 3)); }},
};
}  // namespace

// Every nesting (parentheses, powers, negations, function arguments, the right side of a logical
// or comparison operator) holds a guard: an expression from a model file nested deeper than any
// person writes ends in an error instead of exhausting the stack.
class CCalculadora::NestingGuard {
 public:
  // m_tooDeep stays set until RunParser clears it, so once the limit is passed each later guard
  // also reports TooDeep and the parse winds down instead of starting new nestings. The error is
  // raised only the first time.
  explicit NestingGuard(CCalculadora& calculator) : m_calculator(calculator) {
    if (++m_calculator.m_depth > kMaxNesting && !m_calculator.m_tooDeep) {
      m_calculator.SetError("Expresión demasiado anidada");
      m_calculator.m_tooDeep = true;
    }
  }
  // Runs on each way out of the holder, early returns included, which keeps m_depth equal to the
  // number of live guards.
  ~NestingGuard() { --m_calculator.m_depth; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  bool TooDeep() const { return m_calculator.m_tooDeep; }

 private:
  CCalculadora& m_calculator;
};

// One calculator made at the first call and shared by its callers, so a variable or array set by
// one is seen by the next.
CCalculadora& TheCalculadora() {
  static CCalculadora calculator;
  return calculator;
}

void CCalculadora::SetErrorReporter(ExpressionErrorReporter reporter) { g_reporter = reporter; }

CCalculadora::CCalculadora()
    : m_numericArrays(new CMatrizFloat[kLetterCount]), m_textArrays(new CMatrizChar[kLetterCount]) {
  for (double& v : m_variables) v = 0.0;
  // Variable p starts as this constant and can be overwritten through SetVariable; the function pi
  // is separate and does not read it.
  m_variables[LetterIndex('p')] = 3.1415926;
}

CCalculadora::~CCalculadora() = default;

// Consumes the token that PeekToken measured and leaves its text in m_token. The test for the
// terminator keeps the position inside the expression.
void CCalculadora::Advance(int length) {
  m_token.Empty();
  for (int i = 0; i < length && *m_position; ++i) m_token += *m_position++;
}

int CCalculadora::FindChar(const CString& text, char c) { return text.Find(c); }

// Classifies the next token without consuming it; only blanks are skipped. Operands also set
// m_isText, but operators leave it alone, so a level may still ask for the kind of its left
// operand after peeking at the operator. A length of 0 with kEnd stops the levels above.
int CCalculadora::PeekToken(int& length) {
  while (*m_position == ' ' || *m_position == '\t') ++m_position;
  const char* p = m_position;
  m_token = CString(*p ? *p : '\0', *p ? 1 : 0);
  length = 1;
  const char c = p[0], next = c ? p[1] : '\0';
  // A letter behind % or $ is a variable only when no further letter or bracket follows. %a( has
  // normally become %a[ in BracketArrayIndices before it gets here.
  auto followedByName = [](char n) { return IsAsciiLetter(n) || n == '(' || n == '['; };
  switch (c) {
    case '+': return kPlus;
    case '-': return kMinus;
    case '*': return kTimes;
    case '/': return kDivide;
    case '^': return kPower;
    case ';': return kSeparator;
    case '(': return kOpenParen;
    case ')': return kCloseParen;
    case ']': return kCloseBracket;
    case '[': return kOpenBracket;
    case '&':
      length = next == '&' ? 2 : 1;
      return kAnd;
    case '@': return kOr;
    case '|':
      // || and @ are the same operator; a single | ends the expression.
      if (next == '|') {
        length = 2;
        return kOr;
      }
      length = 0;
      return kEnd;
    case '<':
      if (next == '=' || next == '>') {
        length = 2;
        return next == '=' ? kLessEqual : kNotEqual;
      }
      return kLess;
    case '>':
      if (next == '=') {
        length = 2;
        return kGreaterEqual;
      }
      return kGreater;
    case '=': return kEqual;
    case '!': return kNot;
    case '"': {
      // A missing closing quote makes the literal run to the end of the expression. The length
      // includes the quotes, which ParseFactor removes.
      int n = 1;
      while (p[n] && p[n] != '"') ++n;
      length = p[n] ? n + 1 : n;
      m_isText = 1;
      return kTextLiteral;
    }
    case '%':
      if (IsAsciiLetter(next)) {
        length = 2;
        if (p[2] == '[') {
          m_isText = 0;
          return kArrayElement;
        }
        if (!followedByName(p[2])) {
          m_isText = 0;
          return kVariable;
        }
      }
      length = 0;
      return kEnd;
    case '$':
      if (IsAsciiLetter(next)) {
        m_isText = 1;
        length = 2;
        if (p[2] == '[') return kTextArrayElement;
        if (!followedByName(p[2])) return kTextVariable;
      }
      length = 0;
      return kEnd;
    default: break;
  }
  if (IsAsciiLetter(c)) {
    // Two or more letters together are a function name, so ab is not a times b but an unknown
    // function. A single letter is a variable, an array before [, or a function name before (.
    if (IsAsciiLetter(next)) {
      int n = 1;
      while (IsAsciiLetter(p[n])) ++n;
      length = n;
      return kFunction;
    }
    if (next == '(') return kFunction;
    m_isText = 0;
    return next == '[' ? kArrayElement : kVariable;
  }
  if (IsDigit(c) || c == m_decimal) {
    // Takes digits and decimal signs only, with no exponent: in 1e5 the token is 1.
    int n = 0;
    while (IsDigit(p[n]) || p[n] == m_decimal) ++n;
    length = n;
    m_isText = 0;
    return kNumber;
  }
  length = 0;
  return kEnd;
}

// A to Z take 0 to 25 and a to z take 26 to 51; p is 112 - 71 = 41. The letter must have been
// checked before, since other characters give indices outside the tables.
int CCalculadora::LetterIndex(char c) { return c > 96 ? c - 71 : c - 65; }

// Takes the name with or without its % sign and uses only the first letter. An empty name or one
// without a letter reads as 0.
double CCalculadora::GetVariable(const CString& name) {
  if (name.IsEmpty()) return 0.0;
  const char letter = name[0] == '%' && name.GetLength() > 1 ? name[1] : name[0];
  return IsLetter(letter) ? m_variables[LetterIndex(letter)] : 0.0;
}

// A divisor within 1e-8 of zero gives 0 rather than infinity, so 5/0 is 0 and raises no error.
double CCalculadora::Divide(double a, double b) { return IsTrue(b) ? a / b : 0.0; }

// Values within 1e-8 of zero are false, and so is NaN, which fails both comparisons.
bool CCalculadora::IsTrue(double value) { return value - 0 > 1e-8 || value < -1e-8; }

void CCalculadora::SetError(const CString& message) {
  // A later message replaces an earlier one, and the flag stays up until the next RunParser.
  m_error = 1;
  m_errorText = message;
}

void CCalculadora::SetMissingError(char missing) {
  CString message;
  message.Format(geo::GeometryString(geo::kIdsMissingChar), missing);
  SetError(message);
}

// The right side is parsed by ParseOr itself, so it takes in the rest of the chain. Both sides are
// always parsed, even when the left one already decides the result, because the position has to
// move past them.
double CCalculadora::ParseOr(CString& text) {
  double value = ParseAnd(text);
  int length = 0;
  while ((m_tokenCode = PeekToken(length)) == kOr) {
    Advance(length);
    // The right side recurses, so a long chain of operators nests as deep as parentheses would and
    // has to count against the same limit.
    const NestingGuard guard(*this);
    if (guard.TooDeep()) break;
    CString right;
    const double rightValue = ParseOr(right);
    value = (TruncateToInteger(value) != 0 || IsTrue(rightValue)) ? 1.0 : 0.0;
  }
  return value;
}

double CCalculadora::ParseAnd(CString& text) {
  double value = ParseComparison(text);
  int length = 0;
  while ((m_tokenCode = PeekToken(length)) == kAnd) {
    Advance(length);
    const NestingGuard guard(*this);
    if (guard.TooDeep()) break;
    CString right;
    const double rightValue = ParseAnd(right);
    value = (TruncateToInteger(value) != 0 && IsTrue(rightValue)) ? 1.0 : 0.0;
  }
  return value;
}

// Chains group from the right: 1 < 2 < 2 first finds 2 < 2 false and then tests 1 < 0, giving 0.
double CCalculadora::ParseComparison(CString& text) {
  double value = ParseSum(text);
  int length = 0;
  while (IsComparison(m_tokenCode = PeekToken(length))) {
    const int op = m_tokenCode;
    // Must be read before the right side is parsed, which overwrites m_isText.
    const bool leftIsText = m_isText != 0;
    Advance(length);
    const NestingGuard guard(*this);
    if (guard.TooDeep()) break;
    CString right;
    const double rightValue = ParseComparison(right);
    const bool rightIsText = m_isText != 0;
    if (leftIsText != rightIsText) {
      m_error = 1;  // a text compared with a number: flagged without a message
      return rightValue;
    }
    // Text and numbers are reduced to an order below, at or above 0, so one switch serves both.
    // Numbers are compared exactly, without the tolerance of IsTrue.
    int order = 0;
    if (leftIsText) order = text.Compare(right);
    else order = value < rightValue ? -1 : value > rightValue ? 1 : 0;
    bool result = false;
    switch (op) {
      case kLess: result = order < 0; break;
      case kLessEqual: result = order <= 0; break;
      case kGreater: result = order > 0; break;
      case kGreaterEqual: result = order >= 0; break;
      case kNotEqual: result = order != 0; break;
      default: result = order == 0; break;
    }
    value = result ? 1.0 : 0.0;
    // The result is a number even when two texts were compared, so the left text must not travel
    // up with it.
    m_isText = 0;
    text.Empty();
  }
  return value;
}

double CCalculadora::ParseSum(CString& text) {
  double value = ParseProduct(text);
  const bool leftIsText = m_isText != 0;
  int length = 0;
  while ((m_tokenCode = PeekToken(length)) == kPlus || m_tokenCode == kMinus) {
    const int op = m_tokenCode;
    Advance(length);
    CString right;
    const double rightValue = ParseProduct(right);
    const bool rightIsText = m_isText != 0;
    if (op == kMinus) {
      // Subtraction works on the numbers only; a text on the left keeps its characters and stays
      // text.
      value -= rightValue;
      m_isText = leftIsText;
    } else if (!leftIsText && !rightIsText) {
      value += rightValue;
    } else if (leftIsText && rightIsText) {
      text += right;
    } else if (leftIsText) {
      // A number added to a text appends a letter, counting 1 as a: "N" + 3 gives "Nc".
      text += char(TruncateToInteger(rightValue) + 96);
      m_isText = 1;
    } else {
      // A number in front of a text is dropped and the text becomes the result.
      text = right;
      m_isText = 1;
    }
  }
  return value;
}

double CCalculadora::ParseProduct(CString& text) {
  double value = ParsePower(text);
  const bool leftIsText = m_isText != 0;
  int length = 0;
  while ((m_tokenCode = PeekToken(length)) == kTimes || m_tokenCode == kDivide) {
    const int op = m_tokenCode;
    Advance(length);
    CString right;
    const double rightValue = ParsePower(right);
    const bool rightIsText = m_isText != 0;
    if (!leftIsText && !rightIsText) {
      value = op == kTimes ? value * rightValue : Divide(value, rightValue);
    } else if (leftIsText && rightIsText) {
      m_error = 1;  // text times text: flagged without a message
    } else if (leftIsText) {
      // Multiplying by a comparison makes a text conditional: "abc" * (2 > 1) keeps "abc", while a
      // factor of 0 empties it. With the text on the left only a factor of exactly 1 keeps it.
      if (rightValue != 1.0) text.Empty();
      m_isText = 1;
    } else {
      // With the number on the left, any value but 0 keeps the text.
      text = value == 0.0 ? CString() : right;
      m_isText = 1;
    }
  }
  return value;
}

// The exponent is parsed by ParsePower again, so powers group from the right: 2^3^2 is 2^9 = 512.
// The sign belongs to ParseFactor and binds tighter, so -2^2 is (-2)^2 = 4 and 2^-1 is 0.5.
double CCalculadora::ParsePower(CString& text) {
  const NestingGuard guard(*this);
  if (guard.TooDeep()) return 0.0;
  double value = ParseFactor(text);
  int length = 0;
  while ((m_tokenCode = PeekToken(length)) == kPower) {
    Advance(length);
    CString exponentText;
    const double exponent = ParsePower(exponentText);
    value = std::pow(value, exponent);
  }
  return value;
}

// Reads one operand with an optional minus sign. When nothing usable follows, it consumes nothing
// more and the value stays 0, so an empty expression evaluates to 0 without an error.
double CCalculadora::ParseFactor(CString& text) {
  const NestingGuard guard(*this);
  if (guard.TooDeep()) return 0.0;
  int length = 0;
  m_tokenCode = PeekToken(length);
  bool negative = false;
  if (m_tokenCode == kMinus) {
    Advance(length);
    negative = true;
    m_tokenCode = PeekToken(length);
  }
  double value = 0.0;
  switch (m_tokenCode) {
    case kOpenParen: {
      Advance(length);
      value = ParseOr(text);
      // A ; is no error and stays unread: it ends the first argument of a two-argument function,
      // whose caller goes on from there. In max(2;5) this case returns 2 with the position at the
      // ;.
      const int next = PeekToken(length);
      if (next == kCloseParen) Advance(length);
      else if (next != kSeparator) SetMissingError(')');
      break;
    }
    // Reads a later argument or index, starting at its ;. The closing sign is only checked and
    // left for ParseFunction or ParseArrayPosition to consume: in max(2;5) this case returns 5
    // with the position at the ).
    case kSeparator: {
      Advance(length);
      value = ParseOr(text);
      const int next = PeekToken(length);
      if (next != kCloseParen && next != kSeparator && next != kCloseBracket) SetMissingError(')');
      break;
    }
    case kOpenBracket: {
      Advance(length);
      value = ParseOr(text);
      const int next = PeekToken(length);
      if (next == kCloseBracket) Advance(length);
      else if (next != kSeparator) SetMissingError(']');
      break;
    }
    case kFunction:
      Advance(length);
      value = ParseFunction(text);
      break;
    case kVariable:
      Advance(length);
      value = VariableValue();
      m_isText = 0;
      break;
    case kArrayElement:
      Advance(length);
      value = ArrayElementValue();
      m_isText = 0;
      break;
    case kNumber:
      Advance(length);
      value = NumberValue();
      m_isText = 0;
      break;
    case kNot: {
      Advance(length);
      CString operandText;
      // The operand is a whole power, so !a^2 negates a^2, while !a+1 adds 1 to !a. An empty text
      // negates to 1, any other text to 0.
      const double operand = ParsePower(operandText);
      value = (m_isText ? operandText.IsEmpty() : operand == 0.0) ? 1.0 : 0.0;
      m_isText = 0;
      break;
    }
    case kTextVariable:
      Advance(length);
      StringVariableValue(text);
      m_isText = 1;
      break;
    case kTextArrayElement:
      Advance(length);
      StringArrayElementValue(text);
      m_isText = 1;
      break;
    case kTextLiteral:
      Advance(length);
      text = m_token;
      text.Remove('"');
      m_isText = 1;
      break;
    default:
      // The end of the expression or a character the grammar does not know: trailing text is ignored.
      break;
  }
  // The sign affects the number only; a text result is unchanged.
  return negative ? -value : value;
}

double CCalculadora::ParseFunction(CString& text) {
  // Copied because parsing the arguments overwrites m_token.
  const CString name = m_token;
  for (const UnaryFunction& f : kUnaryFunctions) {
    if (name.CompareNoCase(f.name) != 0) continue;
    CString argumentText;
    // The argument is a single factor, normally the parenthesised group. Without parentheses the
    // function takes just the next operand: sqrt 4 + 1 is 3.
    const double value = f.apply(ParseFactor(argumentText));
    m_isText = 0;
    return value;
  }
  for (const BinaryFunction& f : kBinaryFunctions) {
    if (name.CompareNoCase(f.name) != 0) continue;
    CString argumentText;
    const double a = ParseFactor(argumentText);
    int length = 0;
    // The first ParseFactor has stopped at the ; if there is a second argument. max(2) has already
    // consumed its ) by now and ends in the error.
    if (PeekToken(length) != kSeparator) {
      SetMissingError(';');
      m_isText = 0;
      return 0.0;
    }
    const double b = ParseFactor(argumentText);
    if (PeekToken(length) == kCloseParen) Advance(length);
    m_isText = 0;
    return f.apply(a, b);
  }
  if (name.CompareNoCase("atof") == 0) {
    CString argumentText;
    const double value = ParseFactor(argumentText);
    // A text argument is converted as far as it reads as a number, so atof("12abc") is 12; a
    // numeric argument passes through.
    const double result = m_isText ? std::atof(argumentText.GetString()) : value;
    m_isText = 0;
    return result;
  }
  if (name.CompareNoCase("ftoa") == 0) {
    CString argumentText;
    text = geo::FormatNumber(ParseFactor(argumentText), 0, 3);
    m_isText = 1;
    return 0.0;
  }
  if (name.CompareNoCase("pi") == 0) {
    m_isText = 0;
    return 3.141592653589793;
  }
  // The argument is not consumed, so the parse stops at the opening parenthesis and the expression
  // ends with this error.
  CString message;
  message.Format(geo::GeometryString(geo::kIdsUnknownExpression), name.GetString());
  SetError(message);
  m_isText = 0;
  return 0.0;
}

double CCalculadora::VariableValue() { return GetVariable(m_token); }

void CCalculadora::StringVariableValue(CString& out) {
  // Accepts the name with or without $; a name without a letter gives empty text.
  const CString name = m_token;
  const char letter = name.GetLength() > 1 && name[0] == '$' ? name[1] : (name.IsEmpty() ? '\0' : name[0]);
  out = IsLetter(letter) ? m_textVariables[LetterIndex(letter)] : CString();
}

double CCalculadora::NumberValue() { return std::atof(m_token.GetString()); }

// Indices count from 1. Every index is checked, and the element count bounds the extent they span
// before the position is used, so no index reaches outside the stored elements.
bool CCalculadora::ParseArrayPosition(const CalcArrayShape& shape, int available, long long& position) {
  long long index[4] = {0, 0, 0, 0};
  int count = 0;
  bool valid = true;
  CString indexText;
  int length = 0;
  // The first ParseFactor reads from [ and each further one from a ;. The test of m_tooDeep is
  // needed to end the loop: past the limit ParseFactor returns without consuming anything and
  // would meet the same ; forever.
  do {
    // Indices may be expressions and lose their fraction: 2.9 becomes 2 and is stored as 1,
    // counted from 0.
    const long long value = TruncateToInteger(ParseFactor(indexText)) - 1;
    if (count < 4) index[count++] = value;
    else valid = false;  // an element has at most four indices
  } while (!m_tooDeep && PeekToken(length) == kSeparator);
  if (PeekToken(length) == kCloseBracket) Advance(length);
  m_isText = 0;
  long long extent = 1;
  for (int i = 0; i < count && valid; ++i) {
    valid = index[i] >= 0 && index[i] < shape.count;
    extent *= index[i] + 1;
    valid = valid && extent <= shape.count;
  }
  if (!valid) return false;
  const long long last = shape.last, secondToLast = shape.secondToLast, second = shape.second;
  // The last index runs fastest. In a 2 by 3 array last is 3, so [2;3] is stored as 1 and 2 and
  // gives 1 * 3 + 2 = 5, the last of 6 elements. A single index addresses the same elements in
  // storage order: [4] is position 3, the same as [2;1].
  switch (count) {
    case 1: position = index[0]; break;
    case 2: position = index[0] * last + index[1]; break;
    case 3: position = (index[0] * secondToLast + index[1]) * last + index[2]; break;
    default: position = ((index[0] * second + index[1]) * secondToLast + index[2]) * last + index[3]; break;
  }
  // available can be smaller than the shape's count, since a text array holds only the elements
  // added so far.
  return position >= 0 && position < shape.count && position < available;
}

double CCalculadora::ArrayElementValue() {
  // The last character of the token is the letter, whether the name was written a or %a.
  const CString name = m_token.Right(1);
  const char letter = name.IsEmpty() ? '\0' : name[0];
  CMatrizFloat* array = IsLetter(letter) ? NumericArray(letter) : nullptr;
  long long position = -1;
  const CalcArrayShape shape = array ? array->shape : CalcArrayShape();
  // The indices are parsed even when there is no array, so that the position moves past them.
  // Without stored elements, available is 0 and each position is refused.
  const bool inside = ParseArrayPosition(shape, array && array->elements ? shape.count : 0, position);
  if (!array || !inside) {
    CString message;
    message.Format("Rango excedido en la variable %s", name.GetString());
    SetError(message);
    return 0.0;
  }
  return array->elements[std::size_t(position)];
}

void CCalculadora::StringArrayElementValue(CString& out) {
  const CString name = m_token.Right(1);
  const char letter = name.IsEmpty() ? '\0' : name[0];
  CMatrizChar* array = IsLetter(letter) ? TextArray(letter) : nullptr;
  long long position = -1;
  const CalcArrayShape shape = array ? array->shape : CalcArrayShape();
  // Passes the number of texts stored, not the dimensioned count: an element that has not been
  // added yet counts as out of range.
  const bool inside = ParseArrayPosition(shape, array ? int(array->elements.GetSize()) : 0, position);
  m_isText = 1;
  if (!array || !inside) {
    CString message;
    message.Format("No existe o rango excedido de la variable $%s", name.GetString());
    SetError(message);
    out.Empty();
    return;
  }
  out = array->elements[INT_PTR(position)];
}

void CCalculadora::DeleteChars(CString& text, int position, int count) {
  // Positions count from 1: deleting 2 characters at position 2 of "abcd" leaves "ad".
  if (position < 1 || position > text.GetLength() || count <= 0) return;
  text.Delete(position - 1, count);
}

double CCalculadora::ParseNegation(CString& text) {
  double value = ParseSum(text);
  int length = 0;
  if (PeekToken(length) != kNot) return value;
  value = m_isText ? (text.IsEmpty() ? 0.0 : 1.0) : value;
  while (PeekToken(length) == kNot) {
    Advance(length);
    value = IsTrue(value) ? 0.0 : 1.0;
  }
  m_isText = 0;
  return value;
}

bool CCalculadora::BracketArrayIndices(CString& text) {
  std::string& s = text.str();
  // Every parenthesis matched in one pass, so a deeply nested expression costs no more than a flat one.
  std::vector<std::size_t> closeOf(s.size(), std::string::npos), open;
  for (std::size_t j = 0; j < s.size(); ++j) {
    if (s[j] == '(') {
      open.push_back(j);
    } else if (s[j] == ')' && !open.empty()) {
      closeOf[open.back()] = j;
      open.pop_back();
    }
  }
  // Rewrites %a(2)+1 as %a[2]+1, so that PeekToken can tell an array from a variable. Other
  // parentheses stay as they are.
  for (std::size_t i = 0; i + 2 < s.size(); ++i) {
    if ((s[i] != '%' && s[i] != '$') || !IsAsciiLetter(s[i + 1]) || s[i + 2] != '(') continue;
    const std::size_t close = closeOf[i + 2];
    // The text may already be partly rewritten at this point; RunParser still parses it and then
    // reports the missing parenthesis.
    if (close == std::string::npos) return false;
    s[i + 2] = '[';
    s[close] = ']';
  }
  return true;
}

void CCalculadora::RunParser(const CString& text, double& value, CString& textResult) {
  // State left by the previous expression must go first; a leftover m_tooDeep, for one, would make
  // each guard refuse at once.
  m_error = 0;
  m_tokenCode = 0;
  m_errorText.Empty();
  m_isText = 0;
  m_depth = 0;
  m_tooDeep = false;
  // m_position points into this copy, so it has to live through ParseOr and must not be changed
  // after GetString. The pointer is cleared afterwards because the copy ends with this function.
  CString expression = text;
  bool bracketed = true;
  if (expression.FindOneOf("%$") >= 0) bracketed = BracketArrayIndices(expression);
  m_position = expression.GetString();
  value = ParseOr(textResult);
  m_position = nullptr;
  // Set after the parse so that this message replaces whatever the unbalanced text made the parser
  // report.
  if (!bracketed) SetMissingError(')');
}

// value is written even when the expression fails, so callers must go by the return value. A text
// result is discarded here; EvaluateText returns it.
bool CCalculadora::Evaluate(const CString& text, double& value, int entity, int show) {
  CString textResult;
  RunParser(text, value, textResult);
  if (m_error && show) ReportError(text, entity, m_errorText);
  return m_error == 0;
}

void CCalculadora::ReportError(const CString& text, int entity, const CString& error) {
  CString message;
  // Entity 0 stands for no entity and selects the message without a number.
  if (entity != 0)
    message.Format(geo::GeometryString(geo::kIdsExpressionErrorEntity), text.GetString(), entity, error.GetString());
  else message.Format(geo::GeometryString(geo::kIdsExpressionError), text.GetString(), error.GetString());
  const CString caption = geo::GeometryString(geo::kIdsExpressionErrorCaption);
  if (g_reporter) g_reporter(message, caption);
  else std::fprintf(stderr, "%s: %s\n", caption.ToUtf8().c_str(), message.ToUtf8().c_str());
}

bool CCalculadora::EvaluateText(const CString& text, CString& result) {
  double value = 0.0;
  // text and result must be different strings, because result is emptied before text is read.
  result.Empty();
  RunParser(text, value, result);
  return m_error == 0;
}

void CCalculadora::ToLocalDecimal(CString& text, int mode) {
  // Formats 1.5 and takes its second character as the decimal sign: from "1,5" it takes the comma,
  // and 2.5*a becomes 2,5*a.
  const CString sample = geo::FormatNumber(1.5, 1, mode);
  if (sample.GetLength() > 1) text.Replace('.', sample[1]);
}

void CCalculadora::FromLocalDecimal(CString& text) {
  // The reverse of ToLocalDecimal, always for mode 3.
  const CString sample = geo::FormatNumber(1.5, 1, 3);
  if (sample.GetLength() > 1) text.Replace(sample[1], '.');
}

bool CCalculadora::SetVariable(char letter, double value) {
  if (!IsLetter(letter)) return false;
  m_variables[LetterIndex(letter)] = value;
  return true;
}

bool CCalculadora::SetStringVariable(char letter, const CString& text) {
  if (!IsLetter(letter)) return false;
  m_textVariables[LetterIndex(letter)] = text;
  return true;
}

void CCalculadora::FormatValue(CString& out, const CString& text, int decimals, int mode, int blankZero) {
  if (text.IsEmpty()) {
    out.Empty();
    return;
  }
  // An expression is kept as written apart from its decimal sign; only a plain number is formatted
  // with the requested decimals.
  if (IsExpression(text)) {
    out = text;
    ToLocalDecimal(out, mode);
    return;
  }
  const double value = std::atof(text.GetString());
  // With blankZero at 1 a zero shows as empty text. The test is on the value before rounding, so
  // 0.001 with 2 decimals is still formatted.
  if (value == 0.0 && blankZero == 1) out.Empty();
  else out = geo::FormatNumber(value, decimals, mode);
}

CMatrizFloat* CCalculadora::NumericArray(char letter) {
  // The letter must be valid already. The calculator keeps ownership of the returned array.
  if (!m_numericArrays) m_numericArrays.reset(new CMatrizFloat[kLetterCount]);
  return &m_numericArrays[LetterIndex(letter)];
}

CMatrizChar* CCalculadora::TextArray(char letter) {
  if (!m_textArrays) m_textArrays.reset(new CMatrizChar[kLetterCount]);
  return &m_textArrays[LetterIndex(letter)];
}

// Sizes come from model files: each must be positive and the element count stays under a limit,
// checked as it is multiplied. A refused size leaves the array empty.
void CCalculadora::DimArray(char kind, char letter, int dimensions, const int sizes[4]) {
  if ((kind != '%' && kind != '$') || !IsLetter(letter)) return;
  long long count = 1;
  bool valid = true;
  for (int i = 0; i < dimensions && valid; ++i) {
    // Testing the count after each factor stops the product long before it could overflow. A size
    // of zero or less multiplies it by 0 and ends the loop.
    valid = sizes[i] > 0;
    count *= valid ? sizes[i] : 0;
    valid = valid && count <= kMaxArrayElements;
  }
  CalcArrayShape shape;
  if (valid) {
    shape.count = int(count);
    // These are the extents ParseArrayPosition multiplies by; the first dimension is not needed
    // there. A 2 by 3 by 4 array stores last = 4 and secondToLast = 3.
    if (dimensions >= 2) shape.last = sizes[dimensions - 1];
    if (dimensions >= 3) shape.secondToLast = sizes[dimensions - 2];
    if (dimensions >= 4) shape.second = sizes[1];
  }
  if (kind == '%') {
    CMatrizFloat* array = NumericArray(letter);
    array->elements.reset();
    array->shape = shape;
    // The parentheses zero the new elements. Dimensioning an array again discards its old values.
    if (shape.count > 0) array->elements.reset(new double[std::size_t(shape.count)]());
  } else {
    CMatrizChar* array = TextArray(letter);
    // A text array gets only its shape here; SetArrayElementText adds the elements one at a time.
    array->elements.RemoveAll();
    array->shape = shape;
  }
}

void CCalculadora::DimArray4(char kind, char letter, int d1, int d2, int d3, int d4) {
  const int sizes[4] = {d1, d2, d3, d4};
  DimArray(kind, letter, 4, sizes);
}

void CCalculadora::DimArray3(char kind, char letter, int d1, int d2, int d3) {
  // The trailing 0 fills the array up to four entries and is not read, since DimArray stops at the
  // number of dimensions.
  const int sizes[4] = {d1, d2, d3, 0};
  DimArray(kind, letter, 3, sizes);
}

void CCalculadora::DimArray2(char kind, char letter, int d1, int d2) {
  const int sizes[4] = {d1, d2, 0, 0};
  DimArray(kind, letter, 2, sizes);
}

void CCalculadora::DimArray1(char kind, char letter, int n) {
  const int sizes[4] = {n, 0, 0, 0};
  DimArray(kind, letter, 1, sizes);
}

bool CCalculadora::SetArrayElementText(char kind, char letter, int index, const CString& text) {
  if (kind == '%') {
    double value = 0.0;
    // The element's text may itself be an expression. Errors are shown, and the old element stays
    // when evaluation fails.
    if (!Evaluate(text, value, 0, 1)) return false;
    return SetArrayElement(kind, letter, index, value);
  }
  if (kind == '$') {
    if (!IsLetter(letter)) return false;
    CMatrizChar* array = TextArray(letter);
    // Texts are appended in the order of the calls and index is not used, so callers have to add
    // them in order. Once the dimensioned count is reached, further texts are refused.
    if (array->elements.GetSize() >= array->shape.count) return false;
    CString element = text;
    element.Remove('"');
    array->elements.Add(element);
  }
  return true;
}

bool CCalculadora::SetArrayElement(char kind, char letter, int index, double value) {
  if (kind != '%') return true;
  if (!m_numericArrays || !IsLetter(letter)) return false;
  CMatrizFloat* array = NumericArray(letter);
  // The index counts from 0 here, unlike in expressions: index 0 is the element an expression
  // reads as %a[1].
  if (index < 0 || index >= array->shape.count || !array->elements) return false;
  array->elements[std::size_t(index)] = value;
  return true;
}

double CCalculadora::GetArrayElement(char letter, int index) {
  // An unknown letter, an index out of range and an array without elements all read as 0, with no
  // error raised.
  if (!m_numericArrays || !IsLetter(letter)) return 0.0;
  const CMatrizFloat* array = NumericArray(letter);
  if (index < 0 || index >= array->shape.count || !array->elements) return 0.0;
  return array->elements[std::size_t(index)];
}

bool CCalculadora::IsExpression(const CString& text) {
  if (text.IsEmpty()) return false;
  static const char kOperators[] = "+-*/^()=<>!|&[]";
  // A leading minus is skipped so that -5 remains a plain number, while 3-2 is an expression. Any
  // letter also makes one, which covers variables and functions.
  for (int i = text[0] == '-' ? 1 : 0; i < text.GetLength(); ++i) {
    const char c = text[i];
    if (IsAsciiLetter(c) || CString(kOperators).Find(c) >= 0) return true;
  }
  return false;
}
