/*
 * Exercises the expression calculator by giving it short texts and checking the number, text or
 * error that comes back. The fixture holds a new CCalculadora for each test and installs a
 * reporter that records messages instead of showing them. Most numeric checks go through Eval,
 * which also checks whether the evaluation succeeds, while text results come from EvaluateText.
 * Variables and arrays are set on the calculator first and then read by expressions, so those
 * tests depend on the order of their steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "OstrelaBIM/Geometry/Calculadora.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {
// The reporter is a plain function without a context argument, so what it records has to land
// outside the fixture. The vector outlives each test, which is why SetUp empties it.
std::vector<std::pair<CString, CString>> g_shown;
void RecordShown(const CString& message, const CString& caption) { g_shown.emplace_back(message, caption); }

class CalculadoraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_shown.clear();
    CCalculadora::SetErrorReporter(RecordShown);
  }
  // The reporter is set on the class, not on the object, so it would stay installed for later
  // tests if it were not taken out here.
  void TearDown() override { CCalculadora::SetErrorReporter(nullptr); }

  double Eval(const char* text, bool expectOk = true) {
    // No test expects this starting value, so an Evaluate that returns without writing its result
    // fails the caller's comparison.
    double value = -12345;
    // This has to be an EXPECT: the ASSERT macros return without a value and do not compile in a
    // function that returns double.
    EXPECT_EQ(calc.Evaluate(text, value, 0, 0), expectOk) << text << ": " << calc.GetErrorText();
    return value;
  }
  CCalculadora calc;
};
}  // namespace

// The table fixes the grammar as much as the arithmetic. Powers group from the right, 2^(3^2) =
// 2^9 = 512, but the leading minus binds tighter than the power, (-2)^2 = 4. A function without
// parentheses takes just the next operand, so "sen 2+1" is sin(2)+1. Text after a complete
// expression is ignored, as in "3 4", and division by zero or the root of a negative number gives
// 0 without an error.
TEST_F(CalculadoraTest, NumericTable) {
  struct Case {
    const char* text;
    double expected;
  } const cases[] = {
      {"2+3*4", 14},       {"2^3^2", 512},     {"-2^2", 4},        {"10/0", 0},          {"10/4", 2.5},
      {"(2+3)*4", 20},     {"1<2 & 3>2", 1},   {"0.5 @ 0", 0},     {"0 @ 0.5", 1},       {"1 || 0", 1},
      {"2 && 0", 0},       {"max(2;7)", 7},    {"min(2;7)", 2},    {"pow(2;10)", 1024},  {"sen(pi/2)", 1},
      {"SEN(PI/2)", 1},    {"p", 3.1415926},   {"sqrt(16)", 4},    {"sqrt(-4)", 0},      {"sqrt(-0.000000001)", 0},
      {"int(-2.5)", -3},   {"ceil(2.1)", 3},   {"abs(-3)", 3},     {"ln(1)", 0},         {"log(1000)", 3},
      {"exp(0)", 1},       {"round(2.345;1)", 2.3}, {"3 4", 3},    {"sen 2+1", std::sin(2.0) + 1},
      {"1<=1", 1},         {"2>=3", 0},        {"1<>2", 1},        {"2=2", 1},           {"!0", 1},
      {"!3", 0},           {"7-2-1", 4},       {"atof(\"2.5\")", 2.5}, {"cos(0)+tan(0)", 1}, {"atan(0)+asen(0)", 0},
      {"acos(1)", 0},      {"3 $", 3},
  };
  // The tolerance is tight enough to tell the constant p, 3.1415926, from a full-precision pi,
  // which differs by about 5e-8.
  for (const Case& c : cases) EXPECT_NEAR(Eval(c.text), c.expected, 1e-12) << c.text;
  EXPECT_TRUE(g_shown.empty());
}

TEST_F(CalculadoraTest, VariablesPersistUntilSet) {
  EXPECT_NEAR(Eval("p*2"), 6.2831852, 1e-12);
  ASSERT_TRUE(calc.SetVariable('p', 1.5));
  ASSERT_TRUE(calc.SetVariable('B', 4));
  // A bare letter and the same letter after % read one numeric variable: 1.5 + 4 + 4 = 9.5.
  EXPECT_EQ(Eval("p+B+%B"), 9.5);
  EXPECT_FALSE(calc.SetVariable('1', 2));
  ASSERT_TRUE(calc.SetStringVariable('t', "hola"));
  CString text;
  ASSERT_TRUE(calc.EvaluateText("$t+\" mundo\"", text));
  EXPECT_EQ(text, "hola mundo");
}

TEST_F(CalculadoraTest, TextRules) {
  CString text;
  ASSERT_TRUE(calc.EvaluateText("\"ab\"+\"cd\"", text));
  EXPECT_EQ(text, "abcd");
  ASSERT_TRUE(calc.EvaluateText("\"ab\"+3", text));
  // A number added to a text joins as a letter, here 3 as c, not as its digits; ftoa further down
  // is what gives the digits.
  EXPECT_EQ(text, "abc");
  // Multiplying a text by a number works as a condition: 1 keeps the text, while 2 and 0 leave it
  // empty, and the evaluation still succeeds.
  ASSERT_TRUE(calc.EvaluateText("\"ab\"*1", text));
  EXPECT_EQ(text, "ab");
  ASSERT_TRUE(calc.EvaluateText("\"ab\"*2", text));
  EXPECT_EQ(text, "");
  ASSERT_TRUE(calc.EvaluateText("0*\"ab\"", text));
  EXPECT_EQ(text, "");
  ASSERT_TRUE(calc.EvaluateText("ftoa(3)", text));
  EXPECT_EQ(text, "3");
  EXPECT_EQ(Eval("\"x\"=\"x\""), 1.0);
  EXPECT_EQ(Eval("\"x\"<>\"y\""), 1.0);
  EXPECT_EQ(Eval("!\"\""), 1.0);
  double value = 0;
  // Two texts can be compared and give 1 or 0, but a text against a number is an error, and so is
  // the product of two texts.
  EXPECT_FALSE(calc.Evaluate("\"x\"=1", value, 0, 0));
  EXPECT_TRUE(calc.GetErrorText().IsEmpty());  // flagged without a message
  EXPECT_FALSE(calc.Evaluate("\"a\"*\"b\"", value, 0, 0));
}

TEST_F(CalculadoraTest, ErrorMessages) {
  struct Case {
    const char* text;
    // A hex escape takes in every hex digit that follows it, so the literals are split before
    // "foo"; unsplit, the f would become part of the escape.
    const char* message;
  } const cases[] = {
      {"max(2 7)", "Falta \xAB;\xBB"},
      {"foo(1)", "Expresi\xF3n desconocida: \xAB" "foo\xBB"},
      {"(2+3", "Falta \xAB)\xBB"},
      {"[2+3", "Falta \xAB]\xBB"},
  };
  for (const Case& c : cases) {
    double value = 0;
    EXPECT_FALSE(calc.Evaluate(c.text, value, 0, 0)) << c.text;
    EXPECT_EQ(calc.GetErrorText(), c.message) << c.text;
  }
  // Nesting from a damaged model file ends in an error, not in a stack overflow.
  for (const char* unit : {"(", "-(", "!", "2^", "sen ", "%A[", "%A[1;", "max(1;", "1@", "1&", "1<", "1=", "1||"}) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += unit;
    deep += "1";
    double value = 0;
    EXPECT_FALSE(calc.Evaluate(deep.c_str(), value, 0, 0)) << unit;
  }
  // Closed array parentheses nested as deep are bracketed in one pass before the parse refuses them.
  std::string deepElements;
  for (int i = 0; i < 200000; ++i) deepElements += "%A(";
  deepElements += "1" + std::string(200000, ')');
  double deepValue = 0;
  EXPECT_FALSE(calc.Evaluate(deepElements.c_str(), deepValue, 0, 0));
  // Fifty nested parentheses, and the chain of 150 operators after them, must still evaluate, so
  // the depth limit cannot be lowered to where ordinary formulas fail.
  std::string fine = std::string(50, '(') + "1" + std::string(50, ')');
  EXPECT_EQ(Eval(fine.c_str()), 1.0);
  std::string chain = "0";
  for (int i = 0; i < 50; ++i) chain += "@0&1<2";
  EXPECT_EQ(Eval(chain.c_str()), 0.0);
  // The next evaluation starts clean.
  EXPECT_EQ(Eval("1+1"), 2.0);
  EXPECT_TRUE(calc.GetErrorText().IsEmpty());
}

TEST_F(CalculadoraTest, ShowsTheMessageOnlyWhenAsked) {
  double value = 0;
  EXPECT_FALSE(calc.Evaluate("foo", value, 0, 0));
  EXPECT_TRUE(g_shown.empty());
  // The last argument asks for the message to be shown, and the third, when it is not 0, adds the
  // line that names the entity. The call with 0 below gives the same message without that line.
  EXPECT_FALSE(calc.Evaluate("foo", value, 42, 1));
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(g_shown[0].second, "Error en expresi\xF3n param\xE9trica");
  EXPECT_EQ(g_shown[0].first, "Expresi\xF3n: \xAB" "foo\xBB\nEntidad: \xAB" "42\xBB\nExpresi\xF3n desconocida: \xAB" "foo\xBB");
  EXPECT_FALSE(calc.Evaluate("foo", value, 0, 1));
  EXPECT_EQ(g_shown[1].first, "Expresi\xF3n: \xAB" "foo\xBB\nExpresi\xF3n desconocida: \xAB" "foo\xBB");
}

TEST_F(CalculadoraTest, NumericArrays) {
  calc.DimArray1('%', 'A', 3);
  // Flat indices start at 0 but indices in expressions start at 1, so the 10 stored at 0 is read
  // as A[1].
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(calc.SetArrayElement('%', 'A', i, 10 * (i + 1)));
  EXPECT_EQ(Eval("A[2]"), 20.0);
  EXPECT_EQ(Eval("%A(3)"), 30.0);  // parentheses after %X become brackets
  EXPECT_EQ(Eval("%A[1]+%A(2)*2"), 50.0);
  // The inner %A(1) is 10, so the index is 3*(10-9) = 3 and the element is 30. Only parentheses
  // that belong to an array may turn into brackets, which the next line checks with plain ones
  // around and after the element.
  EXPECT_EQ(Eval("%A((1+2)*(%A(1)-9))"), 30.0);  // nested parentheses inside the indices
  EXPECT_EQ(Eval("(%A(1)+(2))"), 12.0);
  double value = 0;
  EXPECT_FALSE(calc.Evaluate("A[4]", value, 0, 0));
  EXPECT_EQ(calc.GetErrorText(), "Rango excedido en la variable A");
  EXPECT_FALSE(calc.Evaluate("A[0]", value, 0, 0));
  EXPECT_FALSE(calc.Evaluate("A[-5]", value, 0, 0));
  EXPECT_FALSE(calc.Evaluate("A[1e300]", value, 0, 0));
  EXPECT_FALSE(calc.Evaluate("%A(2", value, 0, 0));

  calc.DimArray2('%', 'M', 2, 3);
  for (int i = 0; i < 6; ++i) calc.SetArrayElement('%', 'M', i, i);
  // The last index runs fastest: M[2;3] is flat element (2-1)*3 + (3-1) = 5, and each element
  // holds its own flat index.
  EXPECT_EQ(Eval("M[2;3]"), 5.0);
  EXPECT_EQ(Eval("M[1;2]"), 1.0);
  EXPECT_FALSE(calc.Evaluate("M[3;1]", value, 0, 0));
  calc.DimArray3('%', 'C', 2, 2, 2);
  // The text of a numeric element is evaluated before it is stored. Flat index 7 is the last of
  // 2*2*2 elements, which an expression reaches as C[2;2;2].
  calc.SetArrayElementText('%', 'C', 7, "3*3");
  EXPECT_EQ(Eval("C[2;2;2]"), 9.0);
  EXPECT_EQ(calc.GetArrayElement('C', 7), 9.0);
  calc.DimArray4('%', 'D', 2, 2, 2, 2);
  calc.SetArrayElement('%', 'D', 15, 4);
  EXPECT_EQ(Eval("D[2;2;2;2]"), 4.0);
  EXPECT_FALSE(calc.Evaluate("D[1;1;1;1;1]", value, 0, 0));  // five indices
  // Out-of-range flat indices are refused rather than written past the elements.
  EXPECT_FALSE(calc.SetArrayElement('%', 'A', 3, 1));
  EXPECT_FALSE(calc.SetArrayElement('%', 'A', -1, 1));
  // Reading outside the array gives 0 and no error, so a caller cannot tell it from a stored 0.
  EXPECT_EQ(calc.GetArrayElement('A', 99), 0.0);
  EXPECT_EQ(Eval("Z[1]", false), 0.0);  // never dimensioned
}

TEST_F(CalculadoraTest, DimensionsFromFilesAreBounded) {
  calc.DimArray2('%', 'A', -3, 4);
  // A refused size must leave no elements at all, so even index 0 is turned down.
  EXPECT_FALSE(calc.SetArrayElement('%', 'A', 0, 1));
  calc.DimArray4('%', 'B', 100000, 100000, 100000, 100000);  // overflows 32 and 64 bits
  EXPECT_FALSE(calc.SetArrayElement('%', 'B', 0, 1));
  calc.DimArray1('%', 'C', 0);
  EXPECT_FALSE(calc.SetArrayElement('%', 'C', 0, 1));
  calc.DimArray1('%', '#', 5);  // not a letter: nothing happens
  calc.DimArray1('x', 'A', 5);  // not a kind
  calc.DimArray1('%', 'E', 4);
  EXPECT_EQ(calc.GetArrayElement('E', 3), 0.0);  // allocated elements start at 0
}

TEST_F(CalculadoraTest, TextArrays) {
  calc.DimArray1('$', 'N', 2);
  // The quoted text is stored without its quotes and the bare word below as it stands, so the two
  // join to "unodos".
  ASSERT_TRUE(calc.SetArrayElementText('$', 'N', 0, "\"uno\""));
  ASSERT_TRUE(calc.SetArrayElementText('$', 'N', 1, "dos"));
  EXPECT_FALSE(calc.SetArrayElementText('$', 'N', 2, "tres"));  // full
  CString text;
  ASSERT_TRUE(calc.EvaluateText("$N[1]+$N(2)", text));
  EXPECT_EQ(text, "unodos");
  EXPECT_FALSE(calc.EvaluateText("$N[3]", text));
  EXPECT_EQ(calc.GetErrorText(), "No existe o rango excedido de la variable $N");
  EXPECT_TRUE(calc.SetArrayElementText('?', 'N', 0, "x"));
}

TEST_F(CalculadoraTest, ExpressionsAndDecimalTexts) {
  struct Case {
    const char* text;
    bool expression;
  } const cases[] = {{"", false}, {"12.5", false}, {"-3", false}, {"-3+1", true}, {"2*a", true}, {"1e5", true},
                     {"(1)", true}};
  // A sign and a decimal point still make a plain number, but any operator, letter or parenthesis
  // makes an expression, which is why 1e5 counts as one.
  for (const Case& c : cases) EXPECT_EQ(CCalculadora::IsExpression(c.text), c.expression) << c.text;
  CString out;
  calc.FormatValue(out, "0", 2, 3, 1);
  EXPECT_EQ(out, "");
  // Shown numbers and expressions take the user's decimal separator.
  const CString d = nuGetSDecimal();
  calc.FormatValue(out, "1.5", 2, 3, 1);
  // The expected text is built from the separator in use, so the test passes under any regional
  // setting.
  EXPECT_EQ(out, "1" + d + "50");
  calc.FormatValue(out, "2*1.5", 2, 3, 0);
  EXPECT_EQ(out, "2*1" + d + "5");
  CString text = "1.5+2.5";
  calc.ToLocalDecimal(text, 3);
  calc.FromLocalDecimal(text);
  EXPECT_EQ(text, "1.5+2.5");
  CString chars = "abcdef";
  // The start counts from 1: three characters from the second on leave "aef". A count past the
  // end, as in the next call, stops at the end of the text. FindChar counts from 0 and answers -1
  // when nothing is found.
  calc.DeleteChars(chars, 2, 3);
  EXPECT_EQ(chars, "aef");
  calc.DeleteChars(chars, 3, 10);
  EXPECT_EQ(chars, "ae");
  EXPECT_EQ(calc.FindChar("abc", 'c'), 2);
  EXPECT_EQ(calc.FindChar("abc", 'z'), -1);
}

TEST(Calculadora, ModuleInstanceIsShared) {
  EXPECT_EQ(&TheCalculadora(), &TheCalculadora());
  double value = 0;
  EXPECT_TRUE(TheCalculadora().Evaluate("1+1", value, 0, 0));
  EXPECT_EQ(value, 2.0);
}
