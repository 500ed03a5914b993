#pragma once
// CCalculadora: the expression calculator of parametric entities and tables. A recursive-descent
// evaluator over the expression text with 52 numeric and 52 text variables (A-Z, a-z), numeric
// and text arrays of one to four dimensions, and functions with Spanish names. Errors set a flag
// and a message; they never throw.
#include <memory>

#include "Platform/Core/Array.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

// Token codes of PeekToken.
namespace calc {
inline constexpr int kEnd = 0;
inline constexpr int kPlus = 1;
inline constexpr int kMinus = 2;
inline constexpr int kTimes = 4;
inline constexpr int kDivide = 8;
inline constexpr int kPower = 16;
inline constexpr int kSeparator = 20;
inline constexpr int kOpenParen = 32;
inline constexpr int kCloseParen = 64;
inline constexpr int kCloseBracket = 100;
inline constexpr int kOpenBracket = 110;
inline constexpr int kFunction = 128;
inline constexpr int kVariable = 256;
inline constexpr int kArrayElement = 300;
inline constexpr int kNumber = 512;
inline constexpr int kAnd = 1024;
inline constexpr int kOr = 2048;
inline constexpr int kLess = 3000;
inline constexpr int kLessEqual = 3010;
inline constexpr int kGreater = 3020;
inline constexpr int kGreaterEqual = 3030;
inline constexpr int kNotEqual = 3040;
inline constexpr int kEqual = 3050;
inline constexpr int kNot = 3060;
inline constexpr int kTextVariable = 3070;
inline constexpr int kTextArrayElement = 3080;
inline constexpr int kTextLiteral = 3090;

inline constexpr int kLetterCount = 52;
// Arrays are dimensioned from expressions stored in model files: more elements are refused.
inline constexpr long long kMaxArrayElements = 1 << 22;
inline constexpr int kMaxNesting = 400;
}  // namespace calc

// Dimension words shared by both array kinds: 0 when a dimension is absent.
struct CalcArrayShape {
  int last = 0;
  int secondToLast = 0;
  int second = 0;
  int count = 0;
};

class CMatrizFloat : public CObject {
 public:
  CalcArrayShape shape;
  std::unique_ptr<double[]> elements;
};

class CMatrizChar : public CObject {
 public:
  CalcArrayShape shape;
  CArray<CString, const CString&> elements;
};

// Shows an evaluation error to the user (a message box in the control); the kernel has no window.
using ExpressionErrorReporter = void (*)(const CString& message, const CString& caption);

class CCalculadora : public CObject {
 public:
  CCalculadora();
  ~CCalculadora() override;
  CCalculadora(const CCalculadora&) = delete;
  CCalculadora& operator=(const CCalculadora&) = delete;

  // Where errors go when Evaluate is asked to show them; null writes them to the error stream.
  static void SetErrorReporter(ExpressionErrorReporter reporter);
  // Shows an error of the expression text (of the entity, when not 0) as Evaluate does.
  static void ReportError(const CString& text, int entity, const CString& error);

  virtual void Advance(int length);
  virtual int FindChar(const CString& text, char c);
  virtual int PeekToken(int& length);
  virtual int LetterIndex(char c);
  virtual double GetVariable(const CString& name);
  virtual double Divide(double a, double b);
  virtual double ParseSum(CString& text);
  virtual double ParseProduct(CString& text);
  virtual double ParsePower(CString& text);
  virtual double ParseFactor(CString& text);
  virtual double ParseFunction(CString& text);
  virtual double VariableValue();
  virtual void StringVariableValue(CString& out);
  virtual double NumberValue();
  virtual double ArrayElementValue();
  virtual void StringArrayElementValue(CString& out);
  virtual void DeleteChars(CString& text, int position, int count);
  virtual bool IsTrue(double value);
  virtual double ParseAnd(CString& text);
  virtual double ParseOr(CString& text);
  virtual double ParseComparison(CString& text);
  virtual double ParseNegation(CString& text);
  virtual bool BracketArrayIndices(CString& text);
  // True when the text evaluated without error; the value is written in every case.
  virtual bool Evaluate(const CString& text, double& value, int entity, int show);
  virtual bool EvaluateText(const CString& text, CString& result);
  virtual void ToLocalDecimal(CString& text, int mode);
  virtual void FromLocalDecimal(CString& text);
  virtual bool SetVariable(char letter, double value);
  virtual bool SetStringVariable(char letter, const CString& text);
  virtual void FormatValue(CString& out, const CString& text, int decimals, int mode, int blankZero);
  virtual void DimArray4(char kind, char letter, int d1, int d2, int d3, int d4);
  virtual void DimArray3(char kind, char letter, int d1, int d2, int d3);
  virtual void DimArray2(char kind, char letter, int d1, int d2);
  virtual void DimArray1(char kind, char letter, int n);
  virtual bool SetArrayElementText(char kind, char letter, int index, const CString& text);
  virtual bool SetArrayElement(char kind, char letter, int index, double value);
  virtual double GetArrayElement(char letter, int index);
  virtual CString GetErrorText() const { return m_errorText; }

  // An operator, a parenthesis or a letter past a leading minus makes a text an expression.
  static bool IsExpression(const CString& text);

  bool HasError() const { return m_error != 0; }

 private:
  void SetError(const CString& message);
  void SetMissingError(char missing);
  bool IsLetter(char c) const { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  // Parses the [ ... ] indices after an array name; false with a zero-based position of -1 when out of range.
  bool ParseArrayPosition(const CalcArrayShape& shape, int available, long long& position);
  void DimArray(char kind, char letter, int dimensions, const int sizes[4]);
  CMatrizFloat* NumericArray(char letter);
  CMatrizChar* TextArray(char letter);
  void RunParser(const CString& text, double& value, CString& textResult);

  const char* m_position = nullptr;
  int m_reserved = 0;
  char m_decimal = '.';
  CString m_token;
  int m_tokenCode = 0;
  int m_tokenLength = 0;
  int m_error = 0;
  double m_variables[calc::kLetterCount];
  CString m_textVariables[calc::kLetterCount];
  std::unique_ptr<CMatrizFloat[]> m_numericArrays;
  std::unique_ptr<CMatrizChar[]> m_textArrays;
  CString m_errorText;
  int m_isText = 0;
  class NestingGuard;
  int m_depth = 0;  // nesting of the operands being parsed
  bool m_tooDeep = false;
};

// The one calculator of the module, built when the module loads.
CCalculadora& TheCalculadora();
