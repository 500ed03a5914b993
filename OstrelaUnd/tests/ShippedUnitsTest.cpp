/*
 * Checks the shipped conversion and variables files, both through the exports and by reading the
 * conversion file into a separate base. Fixed examples cover the everyday calls, and a pass over
 * the variables makes sure that names, tags and units fit together. The factors themselves are
 * compared with an independent source: GNU units where it knows the unit, the gas law for flows at
 * normal and standard conditions. A unit added to the conversion file therefore needs an entry in
 * kUnitsNames or kCondiciones, or the comparison fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "OstrelaUnd/BaseUnidades.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "OstrelaUnd/Unidades.h"
#include "Platform/Core/Shell.h"
#include "Shipped.h"

namespace {

const CString kConvert = KV_DATA_DIR "/Convert.xml";
const CString kVariables = KV_DATA_DIR "/Unidades.xml";

TEST(ShippedUnits, ConvertThroughTheExports) {
  InitShipped();
  EXPECT_NEAR(cuConvertir(7, "bar", "kPa", "Presión"), 700, 1e-9);
  EXPECT_NEAR(cuConvertir(100, "°C", "°F", "Temperatura"), 212, 1e-9);
  EXPECT_NEAR(cuConvertir(32, "°F", "°C", "Temperatura"), 0, 1e-9);
  // Kelvin differs from °C by its offset alone: 0 * 1 + 273.15.
  EXPECT_NEAR(cuConvertir(0, "°C", "K", "Temperatura"), 273.15, 1e-9);
  // 1000 l/min are 1 m³ a minute, hence 60 m³ an hour.
  EXPECT_NEAR(cuConvertir(1000, "l/min", "m³/h", "Caudal"), 60, 1e-9);
  EXPECT_EQ(cuDecimales("bar", "kPa", "Presión", 2), 0);
  EXPECT_EQ(cuDecimales("bar", "x", "Presión", 2), -1);
  EXPECT_STREQ(cuSimbolo("Pérdidas"), "mbar");
  // An unknown variable gives a null pointer and not an empty text, so callers must test before
  // they use the symbol.
  EXPECT_EQ(cuSimbolo("Nada"), nullptr);
  EXPECT_NEAR(cuUsuario(12.5, "Pérdidas"), 12.5, 1e-9);
  // The 1 asks for the symbol after the number, and -1 takes the variable's own decimals, which
  // gives 150.0 and not 150.
  EXPECT_EQ(cuCadena(150, "Pérdidas", 1, -1, 0), "150.0 mbar");
  double value = 9;
  EXPECT_EQ(cuValorBase("no", "Caudal", value, 0), 0);
  // Refused text leaves the caller's value untouched; the last argument of 0 keeps the prompt from
  // showing.
  EXPECT_EQ(value, 9);
  EXPECT_EQ(cuReemplazarEtiqueta("Caudal (~CAUDAL~)"), "Caudal (l/min)");
}

TEST(ShippedUnits, EveryVariableNamesKnownUnits) {
  CBaseUnidades base;
  ASSERT_TRUE(base.CargaConversiones(kConvert));
  InitShipped();
  const char* variables[] = {"Caudal",    "Presión",   "Longitud",           "Dimensiones", "Pérdidas",   "Pérdidas Lineales",
                             "Velocidad", "Potencia eléctrica", "Temperatura", "Superficie", "Volumen"};
  // The tags stand in the same order as the variables above, since the loop pairs them by index; a
  // new variable needs an entry in both arrays and a higher loop bound.
  const char* tags[] = {"~CAUDAL~", "~PRES~", "~LONG~", "~DIM~", "~PERD~", "~PLIN~", "~VEL~", "~PELEC~", "~TEMP~", "~SUP~", "~VOL~"};
  for (int i = 0; i < 11; ++i) {
    // The null check must stop the test, because the symbol is used as text just below.
    ASSERT_NE(cuSimbolo(variables[i]), nullptr) << variables[i];
    EXPECT_EQ(cuReemplazarEtiqueta(tags[i]), cuSimbolo(variables[i])) << tags[i];
    EXPECT_FALSE(cuCadena(1, variables[i], 1, -1, 3).IsEmpty()) << variables[i] << ": both units are in its magnitude";
  }
}

TEST(ShippedUnits, FlowsAtNormalAndStandardConditionsAndGaugePressures) {
  InitShipped();
  // These are rounded values for 1000 l/min and 7 bar, so the tolerances are half a unit of their
  // last digit.
  EXPECT_NEAR(cuConvertir(1000, "l/min", "Nm³/h", "Caudal"), 55.18, 0.005);
  EXPECT_NEAR(cuConvertir(1000, "l/min", "scfm", "Caudal"), 34.32, 0.005);
  EXPECT_NEAR(cuConvertir(7, "bar", "atm", "Presión"), 6.908, 0.0005);
  EXPECT_NEAR(cuConvertir(7, "bar", "kgf/cm²", "Presión"), 7.138, 0.0005);
}

// Flows at normal or standard conditions from free air (1 bar absolute, 20 °C): GNU units has no
// such conditions, so their factors are checked against the gas law here.
TEST(ShippedUnits, NormalAndStandardFlowsFollowTheGasLaw) {
  CBaseUnidades base;
  ASSERT_TRUE(base.CargaConversiones(kConvert));
  const CMagnitud* caudal = base.BuscaMagnitud("Caudal");
  ASSERT_NE(caudal, nullptr);
  const double aire = 273.15 + 20;
  // At a fixed amount of gas the volume goes with temperature over pressure. Going from 1 bar and
  // 293.15 K to 1.01325 bar and 273.15 K gives 0.9869 * 0.9318, about 0.9196, so 1000 l/min of
  // free air are about 919.6 Nl/min.
  const double normal = (1 / 1.01325) * (273.15 / aire);
  // The pressure is 14.696 psi turned into bar, and the temperature 60 °F turned into kelvin: (60
  // + 459.67) / 1.8 is about 288.71. The factor comes to about 0.972.
  const double estandar = (1 / (14.696 * 0.0689475729316836)) * ((60 + 459.67) / 1.8 / aire);
  const std::pair<const char*, double> factores[] = {
      {"Nl/min", normal}, {"Nm³/h", 0.06 * normal}, {"scfm", 0.0353146667214886 * estandar}};
  // The 0.06 in the table turns l/min into m³/h, 60 minutes over 1000 litres, and the factor of
  // scfm turns litres into cubic feet.
  for (const auto& [simbolo, factor] : factores) {
    const CUnidad* unidad = caudal->BuscaUnidad(simbolo);
    ASSERT_NE(unidad, nullptr) << simbolo;
    EXPECT_NEAR(unidad->m_ratio, factor, 1e-12) << simbolo;
    EXPECT_EQ(unidad->m_offset, 0) << simbolo;
  }
}

// GNU units' name of each shipped symbol; temperatures are functions of degrees Celsius.
const std::map<CString, std::string> kUnitsNames = {
    {"l/min", "liter/min"}, {"m³/h", "m^3/hour"}, {"m³/min", "m^3/min"}, {"cfm", "ft^3/min"},
    {"bar", "bar"},         {"kPa", "kPa"},       {"MPa", "MPa"},        {"psi", "psi"},
    {"mbar", "millibar"},   {"m", "m"},           {"mm", "mm"},          {"ft", "ft"},
    {"in", "inch"},         {"m/s", "m/s"},       {"ft/s", "ft/s"},      {"°C", "tempC"},
    {"°F", "tempF"},        {"K", "K"},           {"kW", "kW"},          {"CV", "metrichorsepower"},
    {"HP", "hp"},           {"m²", "m^2"},        {"ft²", "ft^2"},       {"mbar/m", "millibar/m"},
    {"Pa/m", "Pa/m"},       {"psi/100 ft", "psi/(100 ft)"},
    {"l/s", "liter/s"},     {"m³/s", "m^3/s"},    {"Pa", "Pa"},          {"atm", "atm"},
    {"kgf/cm²", "kgf/cm^2"}, {"mmH2O", "mmH2O"},  {"mH2O", "1000 mmH2O"}, {"inH2O", "inH2O"},
    {"cm", "cm"},           {"ft/min", "ft/min"}, {"W", "W"},            {"cm²", "cm^2"},
    {"bar/100 m", "bar/(100 m)"}, {"l", "liter"}, {"m³", "m^3"},          {"ft³", "ft^3"},
    {"gal (US)", "usgallon"}, {"gal (UK)", "brgallon"},
};
// Checked against the gas law instead (NormalAndStandardFlowsFollowTheGasLaw).
const char* const kCondiciones[] = {"Nl/min", "Nm³/h", "scfm"};

// value of the reference quantity (x reference units) in target, computed by GNU units.
double UnitsConvert(const std::string& reference, double x, const std::string& target) {
  char amount[64];
  // Seventeen significant digits carry a double through text without loss.
  std::snprintf(amount, sizeof amount, "%.17g", x);
  // GNU units treats tempC as a function, so the amount goes in parentheses; written as a product
  // it would not be read as a temperature on the scale.
  std::string from = reference == "tempC" ? "tempC(" + std::string(amount) + ")" : std::string(amount) + " " + reference;
  CString output = kv::CreateTempFile(CString(), "kvunits");
  // Terse output leaves the bare number on the first line, and 15 digits are enough for the
  // relative tolerance of 1e-9 used below.
  kv::ProcessResult result = kv::RunProcess({"units", "-t", "-d", "15", from.c_str(), target.c_str()}, true, output);
  std::ifstream in(output.GetString());
  std::string text;
  std::getline(in, text);
  std::filesystem::remove(output.GetString());
  EXPECT_TRUE(result.started && result.exitCode == 0) << from << " -> " << target << ": " << text;
  // Text that is no number gives 0 here; the expectation above has then reported the command and
  // its output if the run failed.
  return std::strtod(text.c_str(), nullptr);
}

TEST(ShippedUnits, FactorsAgreeWithGnuUnits) {
  if (std::system("units --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "GNU units is not installed";
  CBaseUnidades base;
  ASSERT_TRUE(base.CargaConversiones(kConvert));
  // Without this check an empty base would pass, since the loop would have nothing to compare.
  ASSERT_FALSE(base.m_magnitudes.empty());
  for (const auto& magnitud : base.m_magnitudes) {
    const CUnidad* reference = nullptr;
    for (const auto& unidad : magnitud->m_unidades)
      if (unidad->m_ratio == 1 && unidad->m_offset == 0 && !reference) reference = unidad.get();
    ASSERT_TRUE(reference) << magnitud->m_tipo << " has a reference unit";
    // The lookup with at() throws for a missing key, so the name is checked first and the message
    // tells which symbol lacks one.
    ASSERT_TRUE(kUnitsNames.count(reference->m_simbolo)) << reference->m_simbolo;
    const std::string& from = kUnitsNames.at(reference->m_simbolo);
    for (const auto& unidad : magnitud->m_unidades) {
      if (std::find(std::begin(kCondiciones), std::end(kCondiciones), unidad->m_simbolo) != std::end(kCondiciones)) continue;
      ASSERT_TRUE(kUnitsNames.count(unidad->m_simbolo)) << "no GNU units name for " << unidad->m_simbolo;
      const std::string& to = kUnitsNames.at(unidad->m_simbolo);
      // Converting 0 yields the offset, and the step from 0 to 1 yields the ratio. From °C to °F
      // this gives 32, then 33.8 - 32 = 1.8.
      double offset = UnitsConvert(from, 0, to);
      double ratio = UnitsConvert(from, 1, to) - offset;
      EXPECT_NEAR(unidad->m_ratio, ratio, 1e-9 * std::fabs(ratio)) << magnitud->m_tipo << " " << unidad->m_simbolo;
      // The tolerance has a floor of 1e-9, because a purely relative one would shrink to zero for
      // the many units whose offset is 0.
      EXPECT_NEAR(unidad->m_offset, offset, 1e-9 * std::max(1.0, std::fabs(offset))) << magnitud->m_tipo << " " << unidad->m_simbolo;
    }
  }
}

}  // namespace
