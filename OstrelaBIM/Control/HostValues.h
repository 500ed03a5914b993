#pragma once
// The checks a method makes of the numbers a host hands it before any of them reaches the model:
// a host is another program, and a value no model can hold must be refused, not drawn and stored.
#include <cmath>
#include <cstddef>
#include <limits>

namespace bim {

// The largest count of items a host's array can hold: the counts of the interface are longs.
inline constexpr double kLargestHostCount = double(std::numeric_limits<int>::max());

// A count passed as a double (a fractional one reaches one item more): a number no long exceeds.
inline bool IsHostCount(double count) { return count <= kLargestHostCount; }

}  // namespace bim
