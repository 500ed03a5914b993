/*
 * Checks conversion, decimals and lookup on small fixture files, mostly with a CBaseUnidades local
 * to the test so that no units pass from one test to the next. The expected values follow one
 * rule: take off the source offset, divide by the source ratio, multiply by the target ratio and
 * add the target offset. Failures show in the results, 0 from Convertir and -1 from Decimales. The
 * last test goes through the exports and so adds to the units shared by the whole process.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "OstrelaUnd/BaseUnidades.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/MessageBox.h"

namespace {

const CString kFixture = KV_TEST_DATA_DIR "/Conversiones.xml";

class ConversionTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can rely on a loaded base.
  void SetUp() override { ASSERT_TRUE(m_base.CargaConversiones(kFixture)); }
  CBaseUnidades m_base;
};

// With ratio 1.8 and offset 32 for °F, 100 °C gives 100 * 1.8 + 32 = 212, and 32 °F gives (32 -
// 32) / 1.8 = 0. The last three cases give 0 because a name must match exactly: psi is not among
// the fixture's units, Presion lacks its accent and kpa differs in case.
TEST_F(ConversionTest, ConvertsBetweenUnitsOfAMagnitude) {
  struct Case {
    double value;
    const char* from;
    const char* to;
    const char* type;
    double expected;
  } cases[] = {
      {7, "bar", "kPa", "Presión", 700},
      {700, "kPa", "bar", "Presión", 7},
      {100, "°C", "°F", "Temperatura", 212},
      {32, "°F", "°C", "Temperatura", 0},
      {-40, "°C", "°F", "Temperatura", -40},
      {1.5, "m", "m", "Longitud", 1.5},
      {1.5, "m", "km", "Longitud", 0.0015},
      {7, "bar", "psi", "Presión", 0},
      {7, "bar", "kPa", "Presion", 0},
      {7, "bar", "kpa", "Presión", 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(m_base.Convertir(c.value, c.from, c.to, c.type), c.expected, 1e-9) << c.value << c.from << "->" << c.to;
}

// A unit 100 times smaller needs two decimals fewer: 2 in bar become 0 in kPa, and 0 in kPa become
// 2 in bar. The result stops at 0, as for m to mm with 1 decimal, where 1 - 3 would be negative.
// An unknown unit or magnitude gives -1, which no valid result can be.
TEST_F(ConversionTest, DecimalsFollowTheRatio) {
  struct Case {
    const char* from;
    const char* to;
    const char* type;
    int decimals;
    int expected;
  } cases[] = {
      {"bar", "kPa", "Presión", 2, 0}, {"kPa", "bar", "Presión", 0, 2}, {"m", "mm", "Longitud", 3, 0},
      {"m", "km", "Longitud", 3, 6},   {"m", "mm", "Longitud", 1, 0}, {"m", "m", "Longitud", 2, 2},
      {"m", "x", "Longitud", 2, -1},   {"m", "mm", "Nada", 2, -1},
      // Decimals at the int limits stay within them.
      {"kPa", "bar", "Presión", INT_MAX, INT_MAX}, {"bar", "kPa", "Presión", INT_MIN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(m_base.Decimales(c.from, c.to, c.type, c.decimals), c.expected) << c.from << "->" << c.to;
}

// A damaged file can give any ratios: the decimals stay a number of decimals.
TEST(DecimalesUnidad, RatiosOfNoOrderOfMagnitudeKeepTheDecimals) {
  // The quotient of the ratios overflows to infinity or underflows to zero in the first two cases,
  // and the others have a negative or zero ratio. None has a usable logarithm, so the 2 decimals
  // come back unchanged.
  struct Case {
    double from, to;
  } cases[] = {{1e300, 1e-300}, {1e-300, 1e300}, {-2, 1}, {1, 0}};
  for (const Case& c : cases) {
    CUnidad from("a"), to("b");
    from.m_ratio = c.from;
    to.m_ratio = c.to;
    EXPECT_EQ(DecimalesUnidad(from, to, 2), 2) << c.from << "/" << c.to;
  }
}

TEST_F(ConversionTest, ReadsTheFileAsItStands) {
  ASSERT_EQ(m_base.m_magnitudes.size(), 3u) << "elements of other names are skipped";
  CMagnitud* pressure = m_base.BuscaMagnitud("Presión");
  ASSERT_TRUE(pressure);
  EXPECT_EQ(pressure->BuscaUnidad("kPa")->m_nombre, "kilopascal") << "of two units with one symbol the first wins";
  CUnidad* fahrenheit = m_base.BuscaMagnitud("Temperatura")->BuscaUnidad("°F");
  EXPECT_DOUBLE_EQ(fahrenheit->m_ratio, 1.8) << "numbers are read as far as they go";
  EXPECT_DOUBLE_EQ(fahrenheit->m_offset, 32);
  EXPECT_EQ(m_base.BuscaMagnitud("Longitud")->BuscaUnidad("")->m_nombre, "sin símbolo");
  std::vector<CString> symbols;
  m_base.ListaUnidades("Presión", symbols);
  // An unknown magnitude adds nothing and leaves the symbols already gathered. The list keeps both
  // kPa entries, though a lookup by symbol reaches just the first.
  m_base.ListaUnidades("Nada", symbols);
  EXPECT_EQ(symbols, (std::vector<CString>{"bar", "kPa", "kPa"}));
}

TEST_F(ConversionTest, ASecondFileAppendsAndTheFirstWins) {
  ASSERT_TRUE(m_base.CargaConversiones(KV_TEST_DATA_DIR "/Otras.xml"));
  // The count goes from 3 to 4, so a further file adds to the base instead of replacing it.
  EXPECT_EQ(m_base.m_magnitudes.size(), 4u);
  EXPECT_DOUBLE_EQ(m_base.Convertir(1, "bar", "kPa", "Presión"), 100);
}

TEST(Conversion, RatiosThatAreNotPositiveNumbersMakeTheirUnitsUnusable) {
  CBaseUnidades base;
  ASSERT_TRUE(base.CargaConversiones(KV_TEST_DATA_DIR "/RatiosNoValidos.xml"));
  for (const char* symbol : {"neg", "cero", "nan", "inf"}) {
    // Decimales is asked in both directions because the bad unit may be the source or the target.
    EXPECT_EQ(base.Decimales("l/s", symbol, "Caudal", 2), -1) << symbol;
    EXPECT_EQ(base.Decimales(symbol, "l/s", "Caudal", 2), -1) << symbol;
    EXPECT_EQ(base.Convertir(3, "l/s", symbol, "Caudal"), 0) << symbol;
  }
  // The rest of the magnitude still converts.
  EXPECT_DOUBLE_EQ(base.Convertir(2, "l/s", "l/min", "Caudal"), 120);
  // The ratio of 60 between the units is rounded to the nearest power of ten: log10(60) is about
  // 1.78, hence 2 more decimals.
  EXPECT_EQ(base.Decimales("l/min", "l/s", "Caudal", 0), 2);
}

TEST(Conversion, AMissingFileAddsNothingAndSaysWhy) {
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  CBaseUnidades base;
  EXPECT_FALSE(base.CargaConversiones(KV_TEST_DATA_DIR "/NoExiste.xml"));
  EXPECT_TRUE(base.m_magnitudes.empty());
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_GE(boxes.Texts()[0].Find("NoExiste.xml"), 0);
  // An empty base answers like an unknown magnitude, so callers need no separate check after a
  // failed load.
  EXPECT_DOUBLE_EQ(base.Convertir(7, "bar", "kPa", "Presión"), 0);
  EXPECT_EQ(base.Decimales("bar", "kPa", "Presión", 2), -1);
}

// A conversion file named by a relative path is read from the current directory, as given.
TEST(Conversion, ARelativePathIsReadAsGiven) {
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);  // the variables file, wherever it is not
  // The process id in the name keeps test programs running side by side out of each other's
  // folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kvund_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "sub");
  std::ofstream(folder / "sub" / "Convert.xml")
      << "<convert><scale type=\"Relativa\"><unit><ratio>1</ratio><symbol>a</symbol></unit>"
         "<unit><ratio>4</ratio><symbol>b</symbol></unit></scale></convert>";
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  // The file is read during this call, so the current directory can be restored and the folder
  // removed before the conversion is checked.
  cuInicializaUnidades("sub/Convert.xml");
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
  // With ratios 1 and 4, 2 a are 2 / 1 * 4 = 8 b.
  EXPECT_DOUBLE_EQ(cuConvertir(2, "a", "b", "Relativa"), 8);
}

}  // namespace
