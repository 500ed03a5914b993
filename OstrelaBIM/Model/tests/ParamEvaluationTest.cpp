// Parameter evaluation: whole-word substitution, the two-pass recalculation of a table, the value
// texts that name references, the CSV lines, the set's naming and default table, the calculator
// of a parametric entity and the calculated listing. Numbers in the user's format follow
// OstrelaNum's separator, so the same cases hold in the run under a Spanish locale.
#include <gtest/gtest.h>

#include "OstrelaBIM/Model/tests/ParamTestSupport.h"

#include "OstrelaBIM/Geometry/Calculadora.h"
#include "OstrelaBIM/Model/ParamCalculator.h"
#include "OstrelaBIM/Model/ParamTable.h"
#include "OstrelaBIM/Model/ParamText.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Shell.h"

namespace {

// Kept outside the fixture because the reporter is a plain function without access to the test
// object. SetUp empties it, so each test sees only its own errors.
std::vector<CString> g_errors;
void RecordError(const CString& message, const CString&) { g_errors.push_back(message); }

class ParamEvaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    g_errors.clear();
    CCalculadora::SetErrorReporter(RecordError);
  }
  void TearDown() override {
    CCalculadora::SetErrorReporter(nullptr);
    // One test changes the separator for the whole process; putting OstrelaNum's back keeps the
    // tests after it independent of their order.
    params::SetUserDecimalSeparator(nuGetSDecimal());
  }
};


// Expected texts are built with this instead of a fixed point or comma, so they hold under either
// locale.
CString Sep() { return nuGetSDecimal(); }

TEST_F(ParamEvaluation, WholeWordSubstitution) {
  const struct {
    const char* text;
    const char* name;
    const char* replacement;
    bool parenthesise;
    const char* expected;
  } cases[] = {
      {"x0", "x", "5", false, "50"},        // a following 0 does not continue the name
      {"2x", "x", "5", false, "25"},        // a digit before is no letter
      {"x2", "x", "5", false, "x2"},
      {"max", "x", "5", false, "max"},
      {"ab", "a", "1", false, "ab"},        // the last character is tested too
      {"a+b", "a", "1", false, "1+b"},
      {"ba", "a", "1", false, "ba"},
      {"a*a-a", "a", "2", false, "2*2-2"},
      {"2-a", "a", "-1.5", true, "2-(-1.5)"},
      {"ancho+1", "an", "3", false, "ancho+1"},
      {"", "a", "1", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CString text = c.text;
    // True means that the text was not refused, not that something was replaced: "max" and the
    // empty text return true and stay as they are.
    EXPECT_TRUE(SubstituteWholeWord(text, c.name, c.replacement, c.parenthesise));
    EXPECT_EQ(text, c.expected);
  }
}

TEST_F(ParamEvaluation, ASubstitutionPastTheLimitIsRefusedAndLeavesTheText) {
  CString text;
  // The text has 1000 characters. With five characters in place of each of the 500 names it would
  // grow to 3000, which is past the limit.
  for (int i = 0; i < 500; ++i) text += "a+";
  const CString before = text;
  EXPECT_FALSE(SubstituteWholeWord(text, "a", "12345", false));
  EXPECT_EQ(text, before);

  // The final "0" gives the last plus sign an operand, so the length is the reason for the failure
  // and not the syntax.
  CParamTable table = ParamTableOf({{"a", "123456789"}, {"b", text + "0"}});
  EXPECT_FALSE(table.Recalculate());
  ASSERT_FALSE(g_errors.empty()) << "an expression error for the parameter";
  // A failed recalculation clears the mark as well, so the same error is not raised again until
  // something changes.
  EXPECT_FALSE(table.NeedsRecalculation());
}

TEST_F(ParamEvaluation, LongerNamesFirstAndTwoPasses) {
  // "ab" has to be substituted before "a". The text of c goes from "ab*a" to "(a+1)*a" and then to
  // "((2)+1)*(2)", which is 6; the parentheses keep the sum together under the product.
  CParamTable table = ParamTableOf({{"a", "2"}, {"ab", "a+1"}, {"c", "ab*a"}});
  EXPECT_TRUE(table.Recalculate());
  EXPECT_EQ(table.GetAt(0)->name, "ab") << "the table keeps the new order";
  EXPECT_EQ(table.GetAt(0)->value, 3);
  EXPECT_EQ(table.FindParam("c")->value, 6) << "a name used by an inserted expression is resolved in the second pass";
  EXPECT_EQ(table.FindParam("c")->workingText, "((2)+1)*(2)");
  EXPECT_TRUE(g_errors.empty());
}

TEST_F(ParamEvaluation, HashNamesKeepTheirValuesAndUnknownNamesStopTheEvaluation) {
  CParamTable table = ParamTableOf({{"#fijo", "4"}, {"doble", "#fijo*2"}});
  // The value 7 differs from the expression 4 on purpose: doble gives 4*2 = 8 and not 14, which
  // shows that the expression is used and not the stored value.
  table.FindParam("#fijo")->value = 7;
  EXPECT_TRUE(table.Recalculate());
  EXPECT_EQ(table.FindParam("#fijo")->value, 7);
  EXPECT_EQ(table.FindParam("doble")->value, 8) << "its expression is still substituted";

  // The longer name bb is evaluated first and fails on the unknown "ancho", so c is never reached
  // and keeps 1 instead of becoming 5.
  CParamTable broken = ParamTableOf({{"bb", "ancho*2"}, {"c", "5"}});
  broken.FindParam("c")->value = 1;
  EXPECT_FALSE(broken.Recalculate());
  EXPECT_EQ(g_errors.size(), 1u);
  EXPECT_EQ(broken.FindParam("c")->value, 1) << "parameters after the failing one keep their values";
  EXPECT_FALSE(broken.NeedsRecalculation());
}

TEST_F(ParamEvaluation, CommasAndTheUserSeparatorAreDecimalPoints) {
  // Both spellings must give 2.5 whichever separator the user has.
  for (const char* separator : {",", "."}) {
    SCOPED_TRACE(separator);
    params::SetUserDecimalSeparator(separator);
    CParamTable table = ParamTableOf({{"a", "2,5"}, {"b", "2.5"}});
    EXPECT_TRUE(table.Recalculate());
    EXPECT_EQ(table.FindParam("a")->value, 2.5);
    EXPECT_EQ(table.FindParam("b")->value, 2.5);
  }
}

TEST_F(ParamEvaluation, ValuesSubstitutedIntoOtherExpressions) {
  CParamTable table = ParamTableOf({{"a", "-1,5"}, {"b", "2"}});
  table.Recalculate();
  CString text = "2-a+b";
  // The result is 1 although two names were replaced, so it is not a count of replacements.
  EXPECT_EQ(table.SubstituteValues(text), 1);
  EXPECT_EQ(text, "2-(-1.5)+2") << "negative values in parentheses, positive ones bare";
}

TEST_F(ParamEvaluation, ValueTextsAndSuffixes) {
  CParamTable half = ParamTableOf({{"p", "0,5"}, {"q", "0"}});
  half.Recalculate();
  // The zero before the separator and the zeros at the end are dropped, and q is left out because
  // its value is 0.
  EXPECT_EQ(half.FormatValues(4), "#p=" + Sep() + "5");
  EXPECT_EQ(half.GetValuesSuffix(), "_P50000");

  CParamTable whole = ParamTableOf({{"n", "3"}});
  whole.Recalculate();
  EXPECT_EQ(whole.FormatValues(4), "#n=3") << "trimming stops at the separator";

  const struct {
    const char* title;
    std::vector<double> values;
    const char* suffix;
  } cases[] = {{"all zero", {0, 0}, ""},
               {"a weighted sum of 0", {2, -1}, "_P00000"},
               {"a mean past INT_MAX is clamped", {1e300}, "_P2147483647"},
               {"scaled to five digits", {1.25}, "_P12500"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    CParamTable table;
    for (double value : c.values) {
      auto param = std::make_unique<CItemParam>("", "v", "0");
      // The value is set directly and the table is not recalculated, as that would replace it with
      // the 0 of the expression.
      param->value = value;
      table.Add(std::move(param));
    }
    EXPECT_EQ(table.GetValuesSuffix(), c.suffix);
  }
}

TEST_F(ParamEvaluation, CsvLines) {
  // A semicolon inside quotes belongs to the field and does not split it.
  const std::vector<CString> fields = params::SplitCsvLine("\"a;b\";c");
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0], "a;b");
  EXPECT_EQ(fields[1], "c");
  CItemParam parsed;
  parsed.ParseCsvLine("\"a;b\";c");
  EXPECT_EQ(parsed.description, "a;b");
  EXPECT_EQ(parsed.name, "c");
  EXPECT_EQ(parsed.expression, "") << "missing fields are empty";
  EXPECT_EQ(parsed.value, 0);

  // With the flag set, the decimal point becomes the user's separator. Each field is quoted and
  // ends with its own semicolon.
  EXPECT_EQ(params::FormatCsvField("2.5", true), "\"2" + Sep() + "5\";");
  EXPECT_EQ(params::FormatCsvField("10", true), "\"10\";");

  // The description holds both a quote, which must be doubled, and a semicolon, which must stay
  // inside the quotes, so the way back through the parser tests both.
  CItemParam param("Ancho \"útil\"; en m", "ancho", "2*b+0.1");
  param.value = 1.25;
  param.type = 1;
  const CString line = param.FormatCsvLine();
  EXPECT_TRUE(line.Find("\"Ancho \"\"útil\"\"; en m\";") == 0) << line.GetString();
  // Type 1 is written as the word "private" and is read back as 1 below.
  EXPECT_EQ(line.Right(10), "private;\r\n");
  CItemParam back;
  back.ParseCsvLine(line);
  EXPECT_EQ(back.description, param.description);
  EXPECT_EQ(back.name, param.name);
  EXPECT_EQ(back.expression, "2*b+0" + Sep() + "1") << "the expression in the user's format";
  EXPECT_DOUBLE_EQ(back.value, 1.25);
  EXPECT_EQ(back.type, 1);
}

TEST_F(ParamEvaluation, SetNamingAndDefaultTable) {
  CParamTableSet set, other;
  // Asking an empty set for its default table creates one, named "Defecto", with the first handle,
  // 100.
  EXPECT_EQ(set.GetDefaultTable(), 100);
  EXPECT_EQ(set.FindTable(100)->GetName(), "Defecto");
  EXPECT_EQ(set.GetDefaultTable(), 100) << "the first table once there is one";
  CParamTable t;
  t.SetName("T");
  set.AddTableCopy(t);
  // The set holds a copy, so renaming t here leaves the table "T" in it as it was.
  t.SetName("copia de T");
  // Each set numbers its own tables, so the first one here gets 100 again.
  EXPECT_EQ(other.AddTableCopy(t), 100);
  // The prefix is added until the other set has no table of that name: "copia de T" is taken, so a
  // second prefix follows.
  EXPECT_EQ(set.MakeCopyName("T", other), "copia de copia de T");
  EXPECT_EQ(set.MakeCopyName("Z", other), "copia de Z") << "at least one prefix";

  CParamTableSet names;
  for (const char* name : {"b", "a", "B", "A"}) {
    t.SetName(name);
    names.AddTableCopy(t);
  }
  CString order;
  for (const CParamTable* table : names.GetTablesSortedByName()) order += table->GetName();
  // Names are grouped by letter regardless of case; within a letter the lower case one, which was
  // also added first, comes first.
  EXPECT_EQ(order, "aAbB");
}

TEST_F(ParamEvaluation, RecalculateAllStopsAtTheFirstFailure) {
  CParamTableSet set;
  set.AddTableCopy(ParamTableOf({{"a", "1"}}));
  // "nadie" is not a parameter of this table, so the second of the tables 100, 101 and 102 fails.
  // Its own mark is cleared all the same.
  set.AddTableCopy(ParamTableOf({{"a", "nadie*2"}}));
  set.AddTableCopy(ParamTableOf({{"a", "3"}}));
  EXPECT_FALSE(set.RecalculateAll());
  EXPECT_FALSE(set.FindTable(101)->NeedsRecalculation());
  EXPECT_TRUE(set.FindTable(102)->NeedsRecalculation()) << "the later tables stay marked";
}

TEST_F(ParamEvaluation, CalculatorFillsTheNumbersOfItsTexts) {
  CParamTable table = ParamTableOf({{"a", "1,5"}, {"b", "-2"}});
  table.Recalculate();
  CParamCalculator calculator;
  CVector point(9, 9, 9);
  // The calculator keeps references to the coordinates and writes to them in Evaluate, so point
  // and broken must outlive it. The text "0" sets y at once, from 9 to 0, and is not kept.
  calculator.AddPointExpressions(point, "a*2", "0", "b");
  double broken = 7;
  calculator.Add("zz+", broken);
  EXPECT_EQ(point.y, 0);
  // The three are x, z and the broken text.
  EXPECT_EQ(calculator.GetCount(), 3) << "a text that is exactly 0 is not evaluated";
  // Evaluate returns 1 even though "zz+" fails; x becomes 1.5*2 = 3 and z becomes -2.
  EXPECT_EQ(calculator.Evaluate(&table, 12), 1);
  EXPECT_EQ(point.x, 3);
  EXPECT_EQ(point.z, -2);
  ASSERT_EQ(g_errors.size(), 1u) << "a failure does not stop the others";
  EXPECT_NE(g_errors[0].Find("12"), -1) << "the entity's handle is in the message";
}

TEST_F(ParamEvaluation, TheCalculatedListIsAUniqueTextFileOpenedOnTheDesktop) {
  std::vector<CString> opened;
  // The hook only records the path, so no desktop program is started by the test.
  const kv::DesktopOpener previous = kv::SetDesktopOpenerHook([&](const CString& path) {
    opened.push_back(path);
    return true;
  });
  CParamTable table = ParamTableOf({{"a", "2"}, {"bb", "a*3"}});
  table.Recalculate();
  const CString first = table.WriteCalculatedList(), second = table.WriteCalculatedList();
  // Restored before the first fatal check: a test that stopped there would otherwise leave a hook
  // referring to the local vector after it is gone.
  kv::SetDesktopOpenerHook(previous);
  ASSERT_FALSE(first.IsEmpty());
  EXPECT_NE(first, second);
  EXPECT_EQ(first.Right(4), ".txt");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], first);
  const auto bytes = kv::ReadWholeFile(first);
  ASSERT_TRUE(bytes.has_value());
  const CString text(reinterpret_cast<const char*>(bytes->data()), int(bytes->size()));
  // Each line has the index, name, expression, substituted text and value with four decimals. bb
  // comes first because recalculation puts longer names first.
  EXPECT_EQ(text, "00: bb = a*3 = (2)*3 = 6" + Sep() + "0000\r\n01: a = 2 = 2 = 2" + Sep() + "0000\r\n");
}

}  // namespace
