// Typed lines of the record dialog: what they show, what they take when typed, and the checks
// that keep a user in the edit.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaXML/GridDefaultProperty.h"
#include "OstrelaXML/PropertyColor.h"
#include "OstrelaXML/PropertyLine.h"
#include "OstrelaXML/XMLNode.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using Attributes = std::initializer_list<std::pair<const char*, const char*>>;

// Define must come before Line, which looks the name up in m_definition. Googletest builds a new
// fixture for each test, so definitions and recorded message boxes don't carry over.
class TypedLine : public ::testing::Test {
 protected:
  CXMLNode* Define(const char* name, Attributes attributes) {
    CXMLNode* node = m_definition.AddChild("Propiedad", "");
    node->SetAttribute("Nombre", name);
    for (const auto& [key, value] : attributes) node->SetAttribute(key, value);
    return node;
  }
  CMFCPropertyGridProperty* Line(const char* name, const char* value, xml::LineContext context = {}) {
    return xml::MakePropertyLine(m_definition, name, value, context, m_group);
  }
  CXMLNode m_definition;
  CGridDefaultProperty m_group{"Compresor"};
  // Supplies the answers to message boxes and records their texts, so a refused value can be
  // tested without a user.
  kv::MessageBoxScript m_boxes;
};

TEST_F(TypedLine, ChecksKeepTheBoundsWithinTheTolerance) {
  Define("Potencia", {{"Tipo", "double"}, {"Min", "0"}, {"Max", "10"}});
  Define("Ruedas", {{"Tipo", "int"}});
  Define("Horas", {{"Tipo", "long"}});
  Define("Peso", {{"Tipo", "float"}, {"Max", "1"}});
  auto* power = CGridDefaultProperty::Typed(Line("Potencia", "5"));
  auto* wheels = CGridDefaultProperty::Typed(Line("Ruedas", "4"));
  auto* hours = CGridDefaultProperty::Typed(Line("Horas", "8"));
  auto* weight = CGridDefaultProperty::Typed(Line("Peso", "0.5"));
  ASSERT_TRUE(power && wheels && hours && weight);
  // The tolerance lies between the two overshoots of Max 10: 0.0000005 over is taken, 0.00001 over
  // is refused. Decimal texts are built with nuConvertFltToIntlStr instead of literals, so they
  // follow the number format in use.
  struct Case {
    CGridDefaultProperty* line;
    CString text;
    bool taken;
  } cases[] = {
      {power, nuConvertFltToIntlStr(10.0000005, 7, 2), true},
      {power, nuConvertFltToIntlStr(10.00001, 5, 2), false},
      {power, nuConvertFltToIntlStr(-0.0000005, 7, 2), true},
      {power, "abc", false},
      {hours, "2147483647", true},
      {hours, "-2147483648", true},
      {hours, "2147483648", false},
      // A 16-bit line refuses what 16 bits cannot hold, instead of keeping 70000 as 4464.
      {wheels, "32767", true},
      {wheels, "-32768", true},
      {wheels, "70000", false},
      {weight, nuConvertFltToIntlStr(1.0000001, 7, 2), true},
  };
  for (const Case& c : cases) {
    // The answer has to be queued before CheckText, because a refusal opens its box during the
    // call.
    if (!c.taken) m_boxes.Answer(IDOK);
    EXPECT_EQ(c.line->CheckText(c.text) != 0, c.taken) << c.text.GetString();
  }
  // One box per refusal: 10.00001, abc, 2147483648 and 70000. Accepted texts open none.
  EXPECT_EQ(m_boxes.Texts().size(), 4u);
}

// Definitions give any texts as bounds and values: numbers past an integer's or a float's range,
// or no number at all, leave lines within their types.
TEST_F(TypedLine, BoundsAndValuesPastTheTypesRange) {
  // Neither bound narrows the type: with nan as Min and 1e300 as Max, the line still takes -32768
  // and refuses 32768, the 16-bit limits.
  Define("Ruedas", {{"Tipo", "int"}, {"Min", "nan"}, {"Max", "1e300"}});
  Define("Vueltas", {{"Tipo", "int"}, {"Botón", "ButtonSpin"}, {"Min", "-1e300"}, {"Max", "nan"}});
  Define("Peso", {{"Tipo", "float"}});
  auto* wheels = CGridDefaultProperty::Typed(Line("Ruedas", "4"));
  ASSERT_NE(wheels, nullptr);
  EXPECT_TRUE(wheels->CheckText("-32768"));
  m_boxes.Answer(IDOK);
  EXPECT_FALSE(wheels->CheckText("32768"));
  auto* turns = CGridDefaultProperty::Typed(Line("Vueltas", "1"));
  ASSERT_NE(turns, nullptr);
  // The huge negative Min stops at the limit of int, while a Max that is no number falls back to
  // the 16-bit maximum.
  EXPECT_EQ(turns->GetSpinMin(), INT_MIN);
  EXPECT_EQ(turns->GetSpinMax(), SHRT_MAX);
  auto* weight = CGridDefaultProperty::Typed(Line("Peso", "-1e300"));
  ASSERT_NE(weight, nullptr);
  // A float reaches about 3.4e38 in size, so -1e300 becomes minus infinity and not the lowest
  // finite float.
  EXPECT_EQ(weight->GetValue().Double(), -HUGE_VAL);
}

TEST_F(TypedLine, ListsShowTheirOptions) {
  // ListaIndice stores a position counted from 0, so 1 shows Acero; Lista stores the option's text
  // itself.
  Define("Material", {{"Tipo", "ListaIndice"}, {"Lista", "Cobre;Acero;PE"}});
  Define("Marca", {{"Tipo", "Lista"}, {"Lista", "A;B"}});
  Define("Sin", {{"Tipo", "ListaIndice"}});
  // An index past the end shows the last option: 7 gives PE. 4294967297 is 2^32 + 1 and would show
  // Acero if it were cut to 32 bits first. Text that names an option shows that option, and text
  // that is neither shows the first.
  struct Case {
    const char* name;
    const char* stored;
    const char* shown;
  } cases[] = {{"Material", "1", "Acero"}, {"Material", "7", "PE"}, {"Material", "4294967297", "PE"},
               {"Material", "Cobre", "Cobre"}, {"Material", "x", "Cobre"}, {"Marca", "B", "B"}};
  for (const Case& c : cases) {
    CMFCPropertyGridProperty* line = Line(c.name, c.stored);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->FormatProperty(), c.shown) << c.name << " " << c.stored;
    // The value can only be picked from the options, not typed.
    EXPECT_FALSE(line->IsAllowEdit());
  }
  EXPECT_EQ(Line("Sin", "0"), nullptr) << "a list without options makes no line";
  EXPECT_EQ(Line("Ninguna", "0"), nullptr) << "no definition, no line";
}

TEST_F(TypedLine, ColoursNameTheLayerAndTheBlock) {
  Define("Color", {{"Tipo", "int"}, {"Botón", "ButtonColor"}});
  // The button kind decides the class here: Tipo is int, yet ButtonColor yields a CPropertyColor.
  auto* colour = dynamic_cast<CPropertyColor*>(Line("Color", "257"));
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->FormatProperty(), "Por bloque");
  EXPECT_EQ(colour->Colours().Colour(257), RGB(0, 0, 0));
  // The rows run in order on one line that starts at 257, so their order matters. 0 and 4294967297
  // leave the 12 set just before, the latter instead of wrapping round to 1. TextToVar returns
  // true for these too.
  struct Case {
    const char* typed;
    short index;
  } cases[] = {{"300", 257}, {"Por capa", 256}, {"12", 12}, {"0", 12}, {"4294967297", 12}, {"Por bloque", 257}};
  for (const Case& c : cases) {
    EXPECT_TRUE(colour->TextToVar(c.typed));
    EXPECT_EQ(colour->Index(), c.index) << c.typed;
  }
}

TEST_F(TypedLine, SeparatedRealsAreShownAndReadElementByElement) {
  Define("Presiones", {{"Tipo", "float"}, {"Separador", ";"}, {"Decimales", "1"}});
  auto* line = CGridDefaultProperty::Typed(Line("Presiones", "1.5;2"));
  ASSERT_NE(line, nullptr);
  // Decimales applies to each element, so the stored 2 is also shown with one decimal.
  const CString shown = nuConvertFltToIntlStr(1.5, 1, 3) + ";" + nuConvertFltToIntlStr(2, 1, 3);
  EXPECT_EQ(line->FormatProperty(), shown);
  // The empty element between the two separators is dropped, leaving two values. 2.25 is typed
  // with two decimals but comes back with the one that the definition allows.
  EXPECT_TRUE(line->TextToVar(nuConvertFltToIntlStr(2.25, 2, 3) + ";;" + nuConvertFltToIntlStr(3, 0, 3)));
  EXPECT_EQ(line->GetValue().Text(), nuConvertFltToIntlStr(2.25, 1, 3) + ";" + nuConvertFltToIntlStr(3, 1, 3));
}

// A "long" list holds 32-bit numbers: larger ones, stored or typed, stop at the 32-bit limits.
TEST_F(TypedLine, SeparatedLongsStayWithin32Bits) {
  Define("Cotas", {{"Tipo", "long"}, {"Separador", ";"}});
  // The element x is no number and becomes 0, keeping its place in the list, unlike an empty
  // element, which is left out.
  auto* line = CGridDefaultProperty::Typed(Line("Cotas", "3000000000;-5;x"));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->FormatProperty(), "2147483647;-5;0");
  EXPECT_TRUE(line->TextToVar("-3000000000;7"));
  EXPECT_EQ(line->GetValue().Text(), "-2147483648;7");
}

TEST_F(TypedLine, NewRecordsShowTheDefinitionsValueAndDisabledLinesReadOnly) {
  Define("Codigo", {{"Tipo", "unique"}, {"Valor", "K-0"}, {"Deshabilitar", "true"}});
  // The stored value is empty, so with this context the line shows Valor from the definition.
  // Deshabilitar then leaves it visible but not enabled.
  CMFCPropertyGridProperty* line = Line("Codigo", "", xml::LineContext{true, true, nullptr, nullptr});
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->FormatProperty(), "K-0");
  EXPECT_FALSE(line->IsEnabled());
}

}  // namespace
