// Numbers with fixed decimals in the C format: the exact value rounded as the C library rounds it,
// whatever the magnitude, the sign or the count of decimals.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "OstrelaBIM/Model/FixedDecimals.h"

namespace {

std::string Reference(double value, int decimals) {
  char text[kFixedCMaxChars];
  return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
}

TEST(FixedDecimals, ExactValuesRoundToNearestWithTiesToEven) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {std::ldexp(1.0, -16), 15, "0.000015258789062"},  // an exact tie below an even digit
      {std::ldexp(3.0, -17), 17, "0.00002288818359375"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {-0.0, 3, "-0.000"},
      {-1e-20, 15, "-0.000000000000000"},
      {0.0, 0, "0"},
      {40.4, 15, "40.399999999999999"},  // the double just below 40.4
      {-3.7, 15, "-3.700000000000000"},
      {0.1, 17, "0.10000000000000001"},
      {5e-324, 17, "0.00000000000000000"},
      {123456.789, 3, "123456.789"},
      {9223.372036854777, 15, "9223.372036854776525"},  // beyond 64 bits once scaled
      {1e300, 2, nullptr},
      {-std::numeric_limits<double>::max(), 17, nullptr},
  };
  for (const auto& c : cases) {
    const std::string expected = c.text ? c.text : Reference(c.value, c.decimals);
    EXPECT_EQ(FormatFixedC(c.value, c.decimals), expected) << c.value << " with " << c.decimals;
  }
}

TEST(FixedDecimals, AnyDoubleAsTheExactExpansionGives) {
  std::mt19937_64 random(20261220);
  for (int i = 0; i < 200000; ++i) {
    // Magnitudes around the coordinates, heights and lengths exports write, and any bits at all.
    const double sign = random() & 1 ? -1.0 : 1.0;
    const double value = i % 4 == 0 ? std::bit_cast<double>(random())
                                    : sign * std::ldexp(double(random() >> 11), int(random() % 80) - 100);
    if (!std::isfinite(value)) continue;
    const int decimals = int(random() % 18);
    ASSERT_EQ(FormatFixedC(value, decimals), Reference(value, decimals)) << std::hexfloat << value << " " << decimals;
  }
}

TEST(FixedDecimals, ANumberThatDoesNotFitWritesZero) {
  char text[8];
  EXPECT_EQ(std::string(text, WriteFixedC(text, text + sizeof text, 12.5, 9)), "0");
  EXPECT_EQ(std::string(text, WriteFixedC(text, text + sizeof text, 12.5, 3)), "12.500");
}

}  // namespace
