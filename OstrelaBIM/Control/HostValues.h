#pragma once
// The checks a method makes of the numbers a host hands it before any of them reaches the model:
// a host is another program, and a value no model can hold is refused, not drawn and stored.
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>

namespace bim {

// The largest count of items a host's array can hold: the counts of the interface are longs.
inline constexpr double kLargestHostCount = double(std::numeric_limits<int>::max());

// A count passed as a double (a fractional one reaches one item more): a number no long exceeds.
inline bool IsHostCount(double count) { return count <= kLargestHostCount; }

// The largest coordinate, length, angle, value or matrix entry a host may hand the model, in
// either sign: a million million metres is far past any site, and the model's products of two
// such numbers stay finite.
inline constexpr double kLargestModelValue = 1e12;

// A number the model can hold: finite and within the largest value (a NaN is neither).
inline bool IsModelValue(double value) { return std::fabs(value) <= kLargestModelValue; }

inline bool AreModelValues(std::initializer_list<double> values) {
  for (double value : values)
    if (!IsModelValue(value)) return false;
  return true;
}

// The count values of a host's array; no array (which the method refuses or reads as its
// default) holds nothing to refuse, nor does a count below one.
inline bool AreModelValues(const double* values, long long count) {
  if (!values) return true;
  for (long long i = 0; i < count; ++i)
    if (!IsModelValue(values[i])) return false;
  return true;
}

// A point or vector of three doubles; a matrix of sixteen (none stands for the identity).
inline bool IsModelPoint(const double* xyz) { return AreModelValues(xyz, 3); }
inline bool IsModelMatrix(const double* values) { return AreModelValues(values, 16); }

// count points of three doubles each.
inline bool AreModelPoints(const double* xyz, long long count) { return AreModelValues(xyz, 3 * count); }
// count plan points of two doubles each, as contours and sections give them.
inline bool AreModelPlanPoints(const double* xy, long long count) { return AreModelValues(xy, 2 * count); }

// Points a method cannot do without: each given, and within what a model holds.
inline bool AreGivenModelPoints(std::initializer_list<const double*> points) {
  for (const double* xyz : points)
    if (!xyz || !IsModelPoint(xyz)) return false;
  return true;
}
inline bool IsGivenModelPoint(const double* xyz) { return AreGivenModelPoints({xyz}); }

}  // namespace bim
