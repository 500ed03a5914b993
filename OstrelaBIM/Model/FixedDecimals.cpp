#include "OstrelaBIM/Model/FixedDecimals.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using UInt128 = unsigned __int128;

constexpr int kFastDecimals = 17;  // 5^17 times a 53-bit mantissa stays within 128 bits
// A sign, 20 integer digits, the point and the decimals of a scaled value.
constexpr int kScaledMaxChars = 2 + 20 + kFastDecimals;

template <std::uint64_t Base>
constexpr std::array<std::uint64_t, kFastDecimals + 1> kPowers = [] {
  std::array<std::uint64_t, kFastDecimals + 1> powers{};
  powers[0] = 1;
  for (int i = 1; i <= kFastDecimals; ++i) powers[i] = powers[i - 1] * Base;
  return powers;
}();

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The value times 10^decimals rounded to an integer, exactly: the mantissa m of value = m * 2^e
// times 5^decimals, then shifted by e + decimals with the bits shifted out rounded to nearest and
// ties to even. False for values whose result needs more than 64 bits, or infinities and NaNs.
bool ScaledMagnitude(double value, int decimals, std::uint64_t& scaled) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biasedExponent = int(bits >> 52 & 0x7ff);
  if (biasedExponent == 0x7ff) return false;
  std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
  int exponent = -1074;
  if (biasedExponent != 0) {
    mantissa |= std::uint64_t(1) << 52;
    exponent = biasedExponent - 1075;
  }
  const UInt128 product = UInt128(mantissa) * kPowers<5>[decimals];
  const int shift = exponent + decimals;
  if (shift >= 0) {
    if (shift >= 64 || (product >> (64 - shift)) != 0) return false;
    scaled = std::uint64_t(product << shift);
    return true;
  }
  const int dropped = -shift;
  if (dropped >= 128) {  // the product has fewer than 94 bits: below a half
    scaled = 0;
    return true;
  }
  UInt128 quotient = product >> dropped;
  const UInt128 remainder = product - (quotient << dropped), half = UInt128(1) << (dropped - 1);
  if (remainder > half || (remainder == half && (quotient & 1))) ++quotient;
  if (quotient >> 64) return false;
  scaled = std::uint64_t(quotient);
  return true;
}

char* Zero(char* first, char* last) {
  if (first == last) return first;
  *first = '0';
  return first + 1;
}

// The scaled value with the point before its last decimals; out holds kScaledMaxChars.
char* WriteScaled(char* out, bool negative, std::uint64_t scaled, int decimals) {
  if (negative) *out++ = '-';
  const std::uint64_t unit = kPowers<10>[decimals];
  out = std::to_chars(out, out + 20, scaled / unit).ptr;
  if (decimals == 0) return out;
  *out++ = '.';
  std::uint64_t fraction = scaled % unit;
  char* digit = out + decimals;
  for (; digit - out >= 2; fraction /= 100) {
    digit -= 2;
    std::memcpy(digit, kDigitPairs + 2 * (fraction % 100), 2);
  }
  if (digit != out) *out = char('0' + fraction);
  return out + decimals;
}

}  // namespace

char* WriteFixedC(char* first, char* last, double value, int decimals) {
  std::uint64_t scaled = 0;
  if (decimals < 0 || decimals > kFastDecimals || !ScaledMagnitude(value, decimals, scaled)) {
    const auto result = std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? result.ptr : Zero(first, last);
  }
  const bool negative = std::signbit(value);
  if (last - first >= kScaledMaxChars) return WriteScaled(first, negative, scaled, decimals);
  char text[kScaledMaxChars];
  char* const end = WriteScaled(text, negative, scaled, decimals);
  return end - text <= last - first ? std::copy(text, end, first) : Zero(first, last);
}

std::string FormatFixedC(double value, int decimals) {
  char text[kFixedCMaxChars];
  return std::string(text, WriteFixedC(text, text + sizeof text, value, decimals));
}
