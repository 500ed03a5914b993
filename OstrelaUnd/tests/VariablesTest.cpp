/*
 * Checks how the library turns the variables of a fixture file into texts, typed values, range
 * checks and tag replacements. The suite fills the library's state once and its tests share it.
 * Expected number texts come from the library's own formatter, so they follow the separators in
 * force, and message boxes are answered by a script queued before the call that shows them. The
 * folder test stands apart and works on a temporary configuration home.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/Unidades.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/Registry.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The library's state, filled once from the fixtures.
class VariablesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Set before Inicializa, which is handed the path of the conversion file alone.
    und::Estado().archivoVariables = "Variables.xml";  // found beside the conversion file
    und::Inicializa(KV_TEST_DATA_DIR "/Conversiones.xml");
  }
  // The 3 is the same format the tests pass to Cadena and TextoParaControl, so both sides are
  // shaped alike.
  static CString Number(double value, int decimals) { return nuConvertFltToIntlStr(value, decimals, 3); }
};

TEST_F(VariablesTest, ReadsTheVariablesFile) {
  ASSERT_EQ(und::Variables().GetSize(), 4);
  CVariable* pressure = und::BuscaVariable("Presión");
  // ASSERT rather than EXPECT: the next lines dereference the pointer.
  ASSERT_TRUE(pressure);
  EXPECT_EQ(pressure->DameDescripcion(), "Presión de trabajo");
  EXPECT_EQ(pressure->m_tipo, "Presión");
  EXPECT_EQ(pressure->m_base, "bar");
  EXPECT_EQ(pressure->m_simbolo, "kPa");
  EXPECT_EQ(pressure->m_precision, 2);
  EXPECT_EQ(pressure->m_etiqueta, "~PRES~");
  EXPECT_EQ(und::BuscaVariable("Longitud")->DameDescripcion(), "Longitud") << "an empty description takes the name";
  // Names match by case: a small p finds nothing.
  EXPECT_EQ(und::BuscaVariable("presión"), nullptr);
  EXPECT_EQ(und::ArchivoVariables(), KV_TEST_DATA_DIR "/Variables.xml");

  // Handle 0 asks for the document element.
  CString root;
  xmlGetNodeName(xmlGetFirstChildNode(0), root);
  EXPECT_EQ(root, "ListaVariables") << "the variables file stays OstrelaXML's current document";
}

TEST_F(VariablesTest, ValuesAsTextInTheDisplayUnit) {
  // With decimals -1 the count follows from the variable's precision and the unit: two decimals of
  // bar are steps of 0.01 bar, or 1 kPa, so 7 shows as 700 with none. "Nada" and "Rota" give an
  // empty text then, but with an explicit count the number comes out unconverted, for "Rota" with
  // its symbol.
  struct Case {
    double value;
    const char* variable;
    int symbol;
    int decimals;
    CString expected;
  } cases[] = {
      {7, "Presión", 1, -1, Number(700, 0) + " kPa"},
      {7, "Presión", 0, -1, Number(700, 0)},
      {7, "Presión", 1, 3, Number(700, 3) + " kPa"},
      {1.2345, "Longitud", 1, -1, Number(1234.5, 0) + " mm"},
      {1.2345, "Lejos", 0, -1, Number(0.0012345, 6)},
      {2.5, "Nada", 1, -1, ""},
      {2.5, "Nada", 1, 2, Number(2.5, 2)},
      {2.5, "Rota", 1, -1, ""},
      {2.5, "Rota", 1, 1, Number(2.5, 1) + " parsec"},
  };
  for (const Case& c : cases) EXPECT_EQ(und::Cadena(c.value, c.variable, c.symbol, c.decimals, 3), c.expected) << c.variable;
  EXPECT_DOUBLE_EQ(und::Usuario(7, "Presión"), 700);
  // Usuario has no such fallback: without a conversion the result is 0, not the 7 passed in.
  EXPECT_DOUBLE_EQ(und::Usuario(7, "Nada"), 0);
  EXPECT_DOUBLE_EQ(und::Usuario(7, "Rota"), 0);
}

TEST_F(VariablesTest, TypedValuesComeBackInTheBaseUnit) {
  kv::MessageBoxScript boxes;
  // 42 is a marker: a failed read must leave it in place.
  double value = 42;
  EXPECT_TRUE(und::ValorBase("5", "Presión", value, 1));
  // 5 kPa divided by 100 is 0.05 bar.
  EXPECT_DOUBLE_EQ(value, 0.05);
  EXPECT_TRUE(und::ValorBase("5", "Nada", value, 1));
  EXPECT_DOUBLE_EQ(value, 5);

  value = 42;
  EXPECT_FALSE(und::ValorBase("abc", "Presión", value, 0)) << "no prompt, still no number";
  EXPECT_DOUBLE_EQ(value, 42);
  EXPECT_TRUE(boxes.Boxes().empty());

  boxes.Answer(IDOK);
  EXPECT_FALSE(und::ValorBase("abc", "Presión", value, 1));
  EXPECT_DOUBLE_EQ(value, 42);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Escriba un número.");
}

TEST_F(VariablesTest, TagsBecomeDisplaySymbols) {
  // A repeated tag is replaced at both places, and an unknown one stays as written.
  EXPECT_EQ(und::ReemplazaEtiquetas("Presión (~PRES~), ~LONG~ y ~LONG~, ~OTRA~"), "Presión (kPa), mm y mm, ~OTRA~");
}

TEST_F(VariablesTest, DialogExchangeRoundsToTheDisplayDecimals) {
  kv::MessageBoxScript boxes;
  double value = 0;
  ASSERT_TRUE(und::ValorDeControl(CString("512") + nuGetSDecimal() + "7", "Presión", value));
  // 512.7 kPa is rounded to the 0 display decimals first, giving 513 kPa and so 5.13 bar;
  // unrounded it would be 5.127.
  EXPECT_DOUBLE_EQ(value, 5.13);
  EXPECT_EQ(und::TextoParaControl(value, "Presión", -1, 3), Number(513, 0));
  ASSERT_TRUE(und::ValorDeControl("7" + nuGetSDecimal() + "25", "Nada", value));
  EXPECT_DOUBLE_EQ(value, 7.25);
  // 1e70 has 71 digits before its decimals, so the text is cut at 63 characters.
  EXPECT_EQ(und::TextoParaControl(1e70, "Nada", 2, 3).GetLength(), 63);

  boxes.Answer(IDOK);
  value = 3;
  EXPECT_FALSE(und::ValorDeControl("1x", "Presión", value));
  EXPECT_DOUBLE_EQ(value, 3);
  EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(VariablesTest, RangeChecksShowTheLimitsInTheDisplayUnit) {
  kv::MessageBoxScript boxes;
  // A value 0.0000005 past either limit still counts as inside; 16.1 does not.
  EXPECT_TRUE(und::DentroDeRango(16.0000005, 1, 16, "Presión", false));
  EXPECT_TRUE(und::DentroDeRango(0.9999995, 1, 16, "Presión", true));
  EXPECT_TRUE(boxes.Boxes().empty());

  boxes.Answer(IDOK).Answer(IDOK);
  EXPECT_FALSE(und::DentroDeRango(16.1, 1, 16, "Presión", false));
  EXPECT_FALSE(und::DentroDeRango(20, 1.5, 16, "Nada", true));
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  // The limits 1 and 16 bar are shown converted, while "Nada" below shows its own unconverted with
  // six decimals.
  EXPECT_EQ(boxes.Texts()[0], "Escriba un número entre " + Number(100, 0) + " y " + Number(1600, 0) + ".");
  EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(boxes.Texts()[1], "Escriba un número entre " + Number(1.5, 6) + " y " + Number(16, 6) + ".");
}

TEST(Folders, TheCommonComponentsFolderComesFromTheMachineKey) {
  const char* previous = std::getenv("OSTRELA_CONFIG_HOME");
  // Copied because setenv may invalidate the text getenv returned; previous then serves only to
  // tell unset from set.
  std::string saved = previous ? previous : "";
  // The process id keeps parallel runs out of each other's folder.
  std::filesystem::path home = std::filesystem::temp_directory_path() / ("kvund_" + std::to_string(::getpid()));
  ::setenv("OSTRELA_CONFIG_HOME", home.c_str(), 1);
  EXPECT_EQ(und::DameCarpetaComunes(), "");
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes", "/opt/comunes"));
  // The stored path has no final slash; the result gains one.
  EXPECT_EQ(und::DameCarpetaComunes(), "/opt/comunes/");
  std::filesystem::remove_all(home);
  if (previous) ::setenv("OSTRELA_CONFIG_HOME", saved.c_str(), 1);
  else ::unsetenv("OSTRELA_CONFIG_HOME");
}

}  // namespace
