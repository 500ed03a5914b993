#include "Platform/Core/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace kv {

namespace {

// Powers of ten a double holds exactly (more than the 19 decimals a mantissa can have).
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Integers up to this are exact in a double.
constexpr std::uint64_t kExactMantissa = std::uint64_t(1) << 53;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from p on into mantissa, at most limit of them; the end of those read.
const char* ReadDigits(const char* p, const char* last, std::ptrdiff_t limit, std::uint64_t& mantissa) {
  const char* const end = p + std::min(last - p, limit);
  for (; p < end && IsDigit(*p); ++p) mantissa = mantissa * 10 + std::uint64_t(*p - '0');
  return p;
}

}  // namespace

const char* ParseDecimal(const char* first, const char* last, double& value) {
  // Digits and at most one point, the mantissa and the power of ten both exact: the one division
  // is then correctly rounded, the same double from_chars gives. Anything else goes to from_chars.
  const bool negative = first < last && *first == '-';
  const char* p = first + negative;
  std::uint64_t mantissa = 0;
  // 19 digits always fit in 64 bits; a longer run stops at a digit and so leaves the fast path.
  const char* const integerEnd = ReadDigits(p, last, 19, mantissa);
  std::ptrdiff_t digits = integerEnd - p, decimals = 0;
  p = integerEnd;
  if (p < last && *p == '.') {
    const char* const fractionEnd = ReadDigits(p + 1, last, 19 - digits, mantissa);
    decimals = fractionEnd - (p + 1);
    digits += decimals;
    p = fractionEnd;
  }
  const bool plainEnd = p == last || (*p != 'e' && *p != 'E' && !IsDigit(*p));
  if (digits > 0 && plainEnd && mantissa <= kExactMantissa) {
    const double magnitude = double(mantissa) / kExactPowers[decimals];
    value = negative ? -magnitude : magnitude;
    return p;
  }
  const std::from_chars_result result = std::from_chars(first, last, value);
  return result.ec == std::errc() ? result.ptr : first;
}

}  // namespace kv
