/*
 * Holds kv::ParseDecimal to the results of std::from_chars. Each text goes through both, and the
 * two Readings must agree in the length consumed and in the bits of the value. Fixed texts cover
 * the odd forms and limits, and random coordinates cover ordinary numbers in bulk.
 */
#include "Platform/Core/DecimalText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

struct Reading {
  double value;
  std::ptrdiff_t length;  // -1: no number
};

// ParseDecimal reports failure by returning the start of the text, which becomes length -1 here.
// The starting value -12345 is the same as in Standard, so a failed parse must also leave the
// caller's value untouched to pass.
Reading Ours(const std::string& text) {
  double value = -12345;
  const char* end = kv::ParseDecimal(text.data(), text.data() + text.size(), value);
  return {value, end == text.data() ? -1 : end - text.data()};
}

Reading Standard(const std::string& text) {
  double value = -12345;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return {value, result.ec == std::errc() ? result.ptr - text.data() : -1};
}

void ExpectSameAsStandard(const std::string& text) {
  const Reading ours = Ours(text), standard = Standard(text);
  EXPECT_EQ(ours.length, standard.length) << '"' << text << '"';
  // Bit for bit: the sign of zero and the last rounding step included.
  EXPECT_EQ(std::memcmp(&ours.value, &standard.value, sizeof(double)), 0)
      << '"' << text << "\" " << ours.value << " vs " << standard.value;
}

TEST(DecimalTextTest, ReadsEveryFormAsTheStandardConversionDoes) {
  for (const char* text :
       {"0", "-0", "12", "440012.345", "-4474000.125", ".5", "5.", "-.25", "1.2.3", "12abc", "0x1A", "1e5", "-2.5E-3",
        "12e", "1e400", "-1e-400", "inf", "-nan", "", "-", ".", "+3", "abc", " 7", "9007199254740993",
        "9007199254740992.5", "0.1", "0.30000000000000004", "123456789012345678901234", "0.00000000000000000000001",
        "0.000000000000000000000001", "1.7976931348623157e308", "4.9e-324", "00000000000000000000012.5"})
    ExpectSameAsStandard(text);
}

TEST(DecimalTextTest, CoordinatesOfEveryPrecisionMatchTheStandardConversion) {
  // The fixed seed repeats the same 20000 numbers on each run with a given library, so a failure
  // can be reproduced. Five formats make 100000 texts.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> coordinate(-5e6, 5e6);
  char text[64];
  for (int i = 0; i < 20000; ++i) {
    const double x = coordinate(random);
    for (const char* format : {"%.0f", "%.3f", "%.6f", "%.9f", "%.17g"}) {
      std::snprintf(text, sizeof text, format, x);
      ExpectSameAsStandard(text);
    }
  }
}

}  // namespace
